#include "Exchanger/BlockExchangerUI.h"

#include "UI/LayoutScreen.h"

BlockExchangerUI* BlockExchangerUI::createByCCB() { return LayoutScreen::read<BlockExchangerUI, BlockExchangerUILoader>(); }

bool BlockExchangerUI::init() {
    if (!UILayerModal::init()) return false;
    if (ExchangerDataManager::checkInstance()) ExchangerDataManager::instance()->setBlockExchangerUILayer(this);
    return true;
}

BlockExchangerUI::~BlockExchangerUI() = default;

bool BlockExchangerUI::open() { return UILayerModal::open(); }

bool BlockExchangerUI::close() { return UILayerModal::close(); }

void BlockExchangerUI::refresh() {}

void BlockExchangerUI::openBlockId(int) {}

void BlockExchangerUI::onColorType(COLOR_TYPE) {}

void BlockExchangerUI::selectedIdx(int) {}

void BlockExchangerUI::resCombine(int, int) {}

void BlockExchangerUI::endCombineAni(int, int) {}

void BlockExchangerUI::onClose(engine::Ref*) { close(); }
void BlockExchangerUI::onBlock1(engine::Ref*) {}
void BlockExchangerUI::onBlock2(engine::Ref*) {}
void BlockExchangerUI::onBlock3(engine::Ref*) {}
void BlockExchangerUI::onBlock4(engine::Ref*) {}
void BlockExchangerUI::onCntMin(engine::Ref*) {}
void BlockExchangerUI::onCntMax(engine::Ref*) {}
void BlockExchangerUI::onCntMinus(engine::Ref*) {}
void BlockExchangerUI::onCntPlus(engine::Ref*) {}
void BlockExchangerUI::onCombine(engine::Ref*) {}

bool BlockExchangerUI::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    return UILayerModal::onAssignCCBMemberVariable(target, memberName, node);
}

engine::SEL_MenuHandler BlockExchangerUI::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onClose", menu_selector(BlockExchangerUI::onClose)}});
}

void BlockExchangerUI::onNodeLoaded(engine::Node*, engine::NodeLoader*) {}

int BlockExchangerUI::calCombineCount(bool) const { return 0; }
void BlockExchangerUI::refreshPrice() {}
void BlockExchangerUI::refreshControlButton() {}
void BlockExchangerUI::hideSlotEffect() {}
bool BlockExchangerUI::bindSlotMember(engine::Ref*, const char*, engine::Node*) { return false; }
