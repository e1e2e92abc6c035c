#pragma once
// A short floating message over everything: a text at a point that fades out by its layout's timeline
// and then leaves its parent. At most five live at a time; a sixth request takes the oldest.
#include <string>
#include <vector>

#include "UI/LayoutLoader.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"

namespace engine {
class Label;
}

class InfoUI : public engine::Layer, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayoutFile = "info_ui.ccbi";
    static constexpr std::size_t kMaxLive = 5;
    static constexpr int kZOrder = 2147483645;

    // The live tooltips, oldest first; each held once.
    static std::vector<engine::RefPtr<InfoUI>> g_InfoUIs;

    ENGINE_CREATE_FUNC(InfoUI)
    // A tooltip ready to show; null while one shows and `onlyIfNone` is set, or when the layout fails.
    static InfoUI* createByCCB(bool onlyIfNone);

    // On the current stage; without one it is set up, shown nowhere and no longer counted as live.
    void show(const engine::Vec2& position, const std::string& text, bool fix);
    // On the parent; without one as `show` without a stage.
    void showToUI(const engine::Vec2& position, const std::string& text, engine::Node* parent, bool fix);
    // At the centre of the design resolution.
    void show(const std::string& text);
    void setTextColor(const engine::Color4B& color);
    const std::string& getText() const;

    void onExit() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

protected:
    InfoUI() = default;

private:
    void removeSelf();
    // Its first entry in the registry, if any, goes.
    void leaveRegistry();

    engine::Label* _msg = nullptr;
};

// Makes the layout class "info_ui".
using InfoUILoader = LayoutLoader<InfoUI, engine::LayerLoader>;
