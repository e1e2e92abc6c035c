#include "Gacha/GachaRewardUI.h"

GachaRewardUI* GachaRewardUI::createByCCB(const std::vector<Reward>& rewards) {
    return withRewards(LayoutScreen::read<GachaRewardUI>(), rewards);
}
bool GachaRewardUI::open() { return UILayer::open(); }
bool GachaRewardUI::close() { return UILayerModal::close(); }
void GachaRewardUI::refresh() {}
void GachaRewardUI::refreshItem() {}
void GachaRewardUI::update(float) {}
GachaRewardItem* GachaRewardUI::getSearchAndSetRewardNode(int index) const {
    return index >= 0 && index < kCardCount ? _items[index] : nullptr;
}
void GachaRewardUI::onOneMore(engine::Ref*) {}
void GachaRewardUI::onClose(engine::Ref*) { close(); }
bool GachaRewardUI::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    return UILayerModal::onAssignCCBMemberVariable(target, memberName, node);
}
engine::SEL_MenuHandler GachaRewardUI::onResolveCCBCCMenuItemSelector(engine::Ref*, const char*) { return nullptr; }
void GachaRewardUI::onNodeLoaded(engine::Node*, engine::NodeLoader*) {}
void GachaRewardUI::sendGachaPurchaseEvent() {}
