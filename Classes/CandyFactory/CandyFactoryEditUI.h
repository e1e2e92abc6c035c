#pragma once
// The candy factory's edit bar: the default bar's contract, read from its own layout.
#include "MapEdit/MapObjectEditUI.h"

class CandyFactoryEditUI : public MapObjectEditUI {
public:
    static constexpr const char* kLayoutFile = "candy_factory_edit_message.ccbi";

    ENGINE_CREATE_FUNC(CandyFactoryEditUI)
    // Null when its layout cannot be read as this class.
    static CandyFactoryEditUI* createByCCB();
    // For the tutorial's pointing arrows.
    engine::Vec2 getOkBtnPos() const { return okButtonWorldPos(); }
    engine::Vec2 getGemBtnPos() const { return gemButtonWorldPos(); }
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;

protected:
    CandyFactoryEditUI() = default;
};

// Makes the layout class "CandyFactoryEditUI".
using CandyFactoryEditUILoader = LayoutLoader<CandyFactoryEditUI, engine::LayerLoader>;

inline CandyFactoryEditUI* CandyFactoryEditUI::createByCCB() {
    return readBar<CandyFactoryEditUI, CandyFactoryEditUILoader>(kLayoutFile, "CandyFactoryEditUI");
}
