#pragma once
// The short scene over the toy detail popup when feeding lifts a toy into its next appearance: the toy one
// level lower, then at its new level, after which the scene closes itself and takes down the stage's wait
// layer that covered the level-up. Leaving the tree any other way (its popup closing) takes it down too.
#include "UI/LayoutLoader.h"
#include "UI/UILayerModaless.h"
#include "UI/UILayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"

class Toy;

class ToyBuildingToyStyleUpCutScene : public UILayerModaless, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayoutFile = "toy_building_popup_style_up.ccbi";
    static constexpr const char* kClassName = "ToyBuildingToyStyleUpCutScene";
    static constexpr int kAfterToyTag = 2;
    static constexpr int kBeforeToyTag = 3;

    ENGINE_CREATE_FUNC(ToyBuildingToyStyleUpCutScene)
    // Neither added nor open; null (a failed check) when the layout gives no such scene.
    static ToyBuildingToyStyleUpCutScene* createByCCB();

    // The toy at its level after, and one level lower (at least 1) before; a missing member is skipped.
    void setToy(Toy* toy);
    // False when the layer does not open; then "open", whose end (or at once without it) calls
    // callback_open.
    bool open() override;
    // The new toy shows itself; "ing" plays and the scene closes after its length.
    void callback_open();
    void onClose(float dt);
    // The wait layer down, the pending close cancelled, the layer closed.
    bool close() override;
    void onExit() override;

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

protected:
    ToyBuildingToyStyleUpCutScene() = default;

private:
    void addToy(engine::Node* holder, Toy* toy, int level, int tag);
    void onOpenTimelineEnd();

    engine::Node* m_nodeAfterToy = nullptr;
    engine::Node* m_nodeBeforeToy = nullptr;
    bool m_opened = false;
};

// Makes the layout class "ToyBuildingToyStyleUpCutScene".
using ToyBuildingToyStyleUpCutSceneLoader = LayoutLoader<ToyBuildingToyStyleUpCutScene, UILayerLoader>;
