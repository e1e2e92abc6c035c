#pragma once
// The loading screen of a block game: six steps (start request, rules, support toys, game screen,
// clapper board, done) checked every 0.1 s, the server steps moved on by their answers, the screen steps by
// a gauge that fills a quarter per step at 1.0 a second (ticking every 0.02 s). Step 0 spends the block
// machine's energy; without its row or with too little energy the game layer refuses the start.
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class Scale9Sprite;
}
class BlockGameLayer;

class BlockGameLoading : public UILayerModal, public LayoutSelectorResolver, public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutFile = "block_game_loading.ccbi";
    static constexpr const char* kClassName = "BlockGameLoading";
    static constexpr float kStepInterval = 0.1f;
    static constexpr float kGaugeInterval = 0.02f;
    static constexpr int kLastStep = 5;

    ENGINE_CREATE_FUNC(BlockGameLoading)
    // Not yet opened; null (a failed check) when the layout yields no BlockGameLoading.
    static BlockGameLoading* createByCCB();

    // --- open and close -----------------------------------------------------------------------------------
    // Runs "loading" and starts the step checks.
    bool open() override;
    // Asks the parent game layer to remove the screen; false without one.
    bool close() override;

    // --- steps ---------------------------------------------------------------------------------------------
    void updateLoadingProcess(float dt);
    // The awaited answer arrived (or the gauge filled a screen step): the next step.
    void nextLoadingProcess();
    void updateLoadingGaugeAction(float dt);
    int getStep() const { return _step; }
    float getProgress() const { return _progress; }

    // --- layout -------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    BlockGameLoading() = default;

private:
    BlockGameLayer* gameLayer() const;
    void runStep();
    // Step 0: false when the game cannot start (the layer has been told).
    bool startGame();
    void waitForGauge();

    int _step = 0;
    bool _stepBusy = false;
    bool _waitingForGauge = false;
    float _progress = 0.0f;
    engine::Scale9Sprite* _gauge = nullptr;
};

// Makes the layout class "BlockGameLoading".
using BlockGameLoadingLoader = LayoutLoader<BlockGameLoading, UILayerLoader>;
