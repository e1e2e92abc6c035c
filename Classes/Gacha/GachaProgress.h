#pragma once
// The toy gacha's opening animation, above the reward screen that waits unopened under its stage tag:
// when the opening ends, or at a tap during it, it closes and opens that reward screen, once.
#include "Gacha/GachaResultScreens.h"
#include "engine/layout/NodeLoaderListener.h"

class GachaProgress : public GachaProgressScreen, public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutFile = "toy_gacha_shop_progress.ccbi";
    static constexpr const char* kClassName = "GachaProgress";
    static constexpr const char* kOpeningTimeline = "normal_box_progress_bc";

    ENGINE_CREATE_FUNC(GachaProgress)
    // Not yet opened; null (a failed check) when the layout yields no GachaProgress.
    static GachaProgress* createByCCB();

    // Opens the modal and plays the opening; false when already open.
    bool open() override;
    bool close() override;
    // The end of the opening: closes and opens the waiting reward screen. Runs once.
    void showResultUI();
    // A tap during the opening skips it (the sound effects stop); a tap after it does nothing.
    void onBg() override;

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    GachaProgress() = default;

private:
    bool _shown = false;
};

// Makes the layout class "GachaProgress".
using GachaProgressLoader = LayoutLoader<GachaProgress, UILayerLoader>;
