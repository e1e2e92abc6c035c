#include "Gacha/BlockGachaShop.h"

#include "UI/JellButton.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/LayoutScreen.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"

BlockGachaShop* BlockGachaShop::createByCCB() { return LayoutScreen::read<BlockGachaShop, BlockGachaShopLoader>(); }

bool BlockGachaShop::open() { return UILayerModal::open(); }

bool BlockGachaShop::close() { return UILayerModal::close(); }

void BlockGachaShop::onBuy(engine::Ref*) {}

void BlockGachaShop::onListBtn(engine::Ref*) {}

void BlockGachaShop::onClose(engine::Ref*) { close(); }

bool BlockGachaShop::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "btn_buy", _btnBuy)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "icon", _icon)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_gacha", _lblGacha)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_price", _lblPrice)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_gacha_list", _lblGachaList)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_caution", _lblCaution)) return true;
    return UILayerModal::onAssignCCBMemberVariable(target, memberName, node);
}

engine::SEL_MenuHandler BlockGachaShop::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onBuy", menu_selector(BlockGachaShop::onBuy)},
                                                         {"onGachaList", menu_selector(BlockGachaShop::onListBtn)},
                                                         {"onClose", menu_selector(BlockGachaShop::onClose)}});
}
