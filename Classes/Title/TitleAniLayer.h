#pragma once
// The title's two animations on a layer of their own ("title_ani.ccbi"): the title appearing, with its
// length, and the "checking" state of a running login with three texts of growing dots. It carries the
// title scene's background pictures, scaled alike.
#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "UI/UILayerLoader.h"
#include "engine/core/Layer.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class TitleAniLayer : public engine::Layer,
                      public engine::MemberVariableAssigner,
                      public engine::NodeLoaderListener,
                      public LayoutAnimated {
public:
    static constexpr const char* kLayoutFile = "title_ani.ccbi";
    // The length answered when the layout has no "title" timeline.
    static constexpr float kDefaultTitleDuration = 1.f;

    ENGINE_CREATE_FUNC(TitleAniLayer)

    // The layer, not added; null when its layout cannot be read.
    static TitleAniLayer* createByCCB();

    // --- animations -------------------------------------------------------------------------------------
    // Runs the timeline "title" and gives its length in seconds.
    float doTitleAnimation();
    // Fills the three "checking" texts, then runs the timeline "login".
    void doLoginAnimation();
    // Shows or hides the title picture only; the running timeline goes on.
    void showTitle(bool visible);

    // --- layout -----------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    TitleAniLayer() = default;

private:
    engine::Sprite* _bg = nullptr;
    engine::Sprite* _flower = nullptr;
    engine::Label* _labelState[3] = {nullptr, nullptr, nullptr};
    engine::Sprite* _title = nullptr;
};

// Makes the layout class "TitleAniLayer".
using TitleAniLayerLoader = LayoutLoader<TitleAniLayer, UILayerLoader>;
