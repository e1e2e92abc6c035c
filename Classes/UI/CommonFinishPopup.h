#pragma once
// The finish-now popup offered over a running timer, read from "common_finish_popup.ccbi". Here as far as
// the town reaches it: built from its layout, started for a building and found by its name.
#include <string>

#include "UI/LayoutLoader.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"

class Building;

class CommonFinishPopup : public UILayerModal {
public:
    static constexpr const char* kLayoutFile = "common_finish_popup.ccbi";
    // The popup's name among the stage's children.
    static const std::string NAME;

    ENGINE_CREATE_FUNC(CommonFinishPopup)
    // The popup, neither added nor open; null (a failed check) when its layout gives none.
    static CommonFinishPopup* createByCCB();

    // Opens the offer for the building; a building without a record opens nothing. The countdown, the
    // price and the buy button come with the popup's own screen.
    void start(Building* building);

protected:
    CommonFinishPopup() = default;
};

// Makes the layout class "CommonFinishPopup".
using CommonFinishPopupLoader = LayoutLoader<CommonFinishPopup, UILayerLoader>;
