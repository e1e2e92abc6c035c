#pragma once
// Scrolls the shop so that the cell of id "target_id" in tab "custom_flag" comes first.
#include "Tutorial/TutorialStep.h"

class TutorialShopUIScroll : public TutorialStep {
public:
    ENGINE_CREATE_FUNC(TutorialShopUIScroll)

    // Gives up while the stage has no shop screen.
    bool execute(const sTutorialEventProgress* step) override;

protected:
    TutorialShopUIScroll() = default;
};
