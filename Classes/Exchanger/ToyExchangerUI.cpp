#include "Exchanger/ToyExchangerUI.h"

#include "UI/LayoutScreen.h"

ToyExchangerUI* ToyExchangerUI::createByCCB() { return LayoutScreen::read<ToyExchangerUI, ToyExchangerUILoader>(); }

bool ToyExchangerUI::init() {
    if (!UILayerModal::init()) return false;
    if (ExchangerDataManager* exchanger = ExchangerDataManager::instance()) exchanger->setToyExchangerUILayer(this);
    return true;
}

ToyExchangerUI::~ToyExchangerUI() {
    ExchangerDataManager* exchanger = ExchangerDataManager::instance();
    if (exchanger && exchanger->getToyExchangerUILayer() == this) exchanger->setToyExchangerUILayer(nullptr);
}

bool ToyExchangerUI::open() { return UILayerModal::open(); }

bool ToyExchangerUI::close() { return UILayerModal::close(); }

void ToyExchangerUI::refreshOffers() {}
void ToyExchangerUI::showExchagerPopup(const BlockExchangeInfo*) {}
void ToyExchangerUI::showCompletePopup(int) {}
void ToyExchangerUI::moveBlockExchagner(int) {}
void ToyExchangerUI::showToyballAttributePopup() {}
void ToyExchangerUI::selectToyballAttribute(COLOR_TYPE colour) { _colour = colour; }
void ToyExchangerUI::onClose(engine::Ref*) { close(); }
void ToyExchangerUI::onAttribute(engine::Ref*) { showToyballAttributePopup(); }
void ToyExchangerUI::onGoBlock(engine::Ref*) { moveBlockExchagner(0); }

bool ToyExchangerUI::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    return UILayerModal::onAssignCCBMemberVariable(target, memberName, node);
}

engine::SEL_MenuHandler ToyExchangerUI::onResolveCCBCCMenuItemSelector(engine::Ref*, const char*) { return nullptr; }

void ToyExchangerUI::onNodeLoaded(engine::Node*, engine::NodeLoader*) {}
