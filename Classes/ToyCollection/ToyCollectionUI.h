#pragma once
// The toy collection book, as far as the town HUD opens it and the claim answers reach it.
#include "UI/LayoutScreen.h"

class ToyCollectionUI : public PlainScreen {
public:
    static constexpr const char* kLayoutFile = "toy_collection_ui.ccbi";
    static constexpr const char* kClassName = "ToyCollectionUI";
    // Its node name on the stage.
    static constexpr const char* NAME = "ToyCollectionUI";

    ENGINE_CREATE_FUNC(ToyCollectionUI)
    // Not yet opened; null (a failed check) when the layout yields no ToyCollectionUI.
    static ToyCollectionUI* createByCCB() { return LayoutScreen::read<ToyCollectionUI>(); }
    ~ToyCollectionUI() override;

    // Registers with the collection data on every open.
    bool open() override;
    // A set reward was taken.
    void receivedRewardSetCell(int collectionId);

protected:
    ToyCollectionUI() = default;
};

// Makes the layout class "ToyCollectionUI".
using ToyCollectionUILoader = LayoutLoader<ToyCollectionUI, UILayerLoader>;
