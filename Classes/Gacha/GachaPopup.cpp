#include "Gacha/GachaPopup.h"

#include "UI/LayoutScreen.h"

GachaPopup* GachaPopup::createByCCB() { return LayoutScreen::read<GachaPopup>(); }
bool GachaPopup::open() { return UILayerModal::open(); }
bool GachaPopup::close() { return UILayerModal::close(); }
void GachaPopup::onBuy(engine::Ref*) {}
void GachaPopup::onClose(engine::Ref*) { close(); }
void GachaPopup::onListBtn(engine::Ref*) {}
void GachaPopup::pickGacha(bool) {}
void GachaPopup::objectPurchased(bool) {}
std::vector<Price> GachaPopup::getInsufficientPrices(bool) { return {}; }
bool GachaPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    return UILayerModal::onAssignCCBMemberVariable(target, memberName, node);
}
engine::SEL_MenuHandler GachaPopup::onResolveCCBCCMenuItemSelector(engine::Ref*, const char*) { return nullptr; }
void GachaPopup::onNodeLoaded(engine::Node*, engine::NodeLoader*) {}
void GachaPopup::setNecessaryCurrency() {}
