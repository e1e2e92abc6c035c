#pragma once
// The short message bubble on the town map at a map object (why a plot cannot be opened yet). There is
// one at a time, a child of the map node, reused by the next message; it keeps its size on screen while
// the map zooms and fades out by its layout's "fade_out".
#include <string>

#include "UI/LayoutLoader.h"
#include "engine/base/Geometry.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"

namespace engine {
class AnimationManager;
class Label;
}

class UnlockInfoUI : public engine::Layer, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayoutFile = "unlock_info_ui.ccbi";
    static constexpr int kZOrder = 2147483645;
    // Kept this far from the screen's left and right edges.
    static constexpr float kEdgeMargin = 7.f;

    // The single bubble; not held here, the map node holds it. Null while there is none.
    static UnlockInfoUI* g_unlockInfoUI;

    ENGINE_CREATE_FUNC(UnlockInfoUI)
    ~UnlockInfoUI() override;

    // The message above the target, `offset` map units away at scale 1, kept inside the screen's width;
    // false (logged) when nothing is shown: no target, no town map, or no layout.
    static bool show(const std::string& message, engine::Node* target, const engine::Vec2& offset);
    // Shows again where it stands: the fade starts over and the size follows the zoom.
    void show();
    // At the target plus the offset in the map node's space; neither the text, the size nor the zoom.
    void show(engine::Node* target, const engine::Vec2& offset);
    void setMsg(const std::string& message);
    const std::string& getMsg() const;

    // The fade ended: the size no longer follows the zoom.
    void onFadeOut();
    // Keeps the body's size on screen against the map's zoom.
    void updateFrame(float dt);

    void onExit() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

protected:
    UnlockInfoUI() = default;

private:
    // 1 / the map node's scale on the body.
    void followZoom();
    // Visible, its actions stopped and "fade_out" started over; the layout's manager, null without one.
    engine::AnimationManager* restartFade();

    engine::Label* _msg = nullptr;
    engine::Node* _topNode = nullptr;
};

// Makes the layout class "unlock_info_ui".
using UnlockInfoUILoader = LayoutLoader<UnlockInfoUI, engine::LayerLoader>;
