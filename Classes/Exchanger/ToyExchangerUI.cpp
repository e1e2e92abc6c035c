/*
 * Runs the toy-ball exchanger screen: the offer table, its colour filter and the popups around an
 * exchange. init registers the screen with the data manager so that exchange answers reach
 * showCompletePopup, and the destructor takes it off again. open hands the screen to the table,
 * whose cards call back showExchagerPopup when pressed. The chosen colour is kept in _colour, and
 * refreshOffers draws both the table and the empty notice from it.
 */
#include "Exchanger/ToyExchangerUI.h"

#include "Data/DataMgr.h"
#include "Exchanger/ExchangerCompletePopup.h"
#include "Exchanger/ExchangerTable.h"
#include "Exchanger/ToyballExchangerPopup.h"
#include "Frame/STR.h"
#include "Hud/StageTownMoneyHud.h"
#include "Town/StageTown.h"
#include "UI/AttributePopup.h"
#include "UI/CommonToyballAttributePopup.h"
#include "UI/IconUtil.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/LayoutScreen.h"
#include "Util/CommonUtil.h"
#include "engine/base/RefPtr.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"

namespace {

// The colour chooser's tag among the screen's children.
constexpr int kAttributePopupTag = 0;

}  // namespace

ToyExchangerUI* ToyExchangerUI::createByCCB() {
    // The layout contains an ExchangerTable, so its loader has to be supplied for that class to be
    // built.
    return LayoutScreen::read<ToyExchangerUI, ToyExchangerUILoader>({{"ExchangerTable", ExchangerTableLoader::loader()}});
}

bool ToyExchangerUI::init() {
    if (!UILayerModal::init()) return false;
    // Registered after the base init succeeds, so a screen that failed to set up is not linked
    // here.
    if (ExchangerDataManager* exchanger = ExchangerDataManager::instance()) exchanger->setToyExchangerUILayer(this);
    return true;
}

ToyExchangerUI::~ToyExchangerUI() {
    ExchangerDataManager* exchanger = ExchangerDataManager::instance();
    // Clears the link only if it is still this screen's; a newer screen may have registered before
    // this one ends, and it must keep its answers.
    if (exchanger && exchanger->getToyExchangerUILayer() == this) exchanger->setToyExchangerUILayer(nullptr);
}

bool ToyExchangerUI::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "table_layer", _tableLayer)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "node_empty", _nodeEmpty)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_block_exchanger", _lblBlockExchanger)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "node_selectedFilter", _nodeSelectedFilter)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_selectedFilterColor", _spSelectedFilterColor)) return true;
    // Names this screen does not know go to the modal base, which may bind its own.
    return UILayerModal::onAssignCCBMemberVariable(target, memberName, node);
}

engine::SEL_MenuHandler ToyExchangerUI::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onClose", menu_selector(ToyExchangerUI::onClose)},
                                                         {"onAttribute", menu_selector(ToyExchangerUI::onAttribute)},
                                                         {"onGoBlock", menu_selector(ToyExchangerUI::onGoBlock)}});
}

void ToyExchangerUI::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    CommonUtil::setString(_lblBlockExchanger, STR::getUIText("BLOCK_GAME_CENTER_EXCHANGE_TITLE"));
}

// --- open and close ------------------------------------------------------------------------------------------

bool ToyExchangerUI::open() {
    // If the base refuses to open, the money HUD is left as it is.
    if (!UILayerModal::open()) return false;
    runTimeline("open");
    // Must come before refreshOffers: the table passes this node to each card as it builds the
    // cell, and the cards need it to open the exchange popup.
    if (_tableLayer) _tableLayer->setUILayer(this);
    StageTown* stage = StageTown::instance();
    if (StageTownMoneyHud* hud = stage ? stage->getMoneyHud() : nullptr) hud->hideView();
    refreshOffers();
    return true;
}

bool ToyExchangerUI::close() {
    if (!UILayerModal::close()) return false;
    StageTown* stage = StageTown::instance();
    if (StageTownMoneyHud* hud = stage ? stage->getMoneyHud() : nullptr) {
        // Undoes the hideView of open, bringing the HUD back in its block view.
        hud->showView(StageTownMoneyHud::BLOCK_MAIN);
        hud->refresh(false);
    }
    return true;
}

void ToyExchangerUI::refreshOffers() {
    if (_tableLayer) _tableLayer->reload(_colour);
    const ExchangerDataManager* exchanger = ExchangerDataManager::instance();
    // Asks with the same colour as the reload above, so the notice and the table agree. It also
    // shows when there is no data manager.
    CommonUtil::setVisible(_nodeEmpty, !exchanger || exchanger->getBlockExchangeInfo(_colour).empty());
}

// --- the colour filter ---------------------------------------------------------------------------------------

void ToyExchangerUI::showToyballAttributePopup() {
    // The choice comes back through selectToyballAttribute.
    openAttributePopup<CommonToyballAttributePopup>(this, kAttributePopupTag, &ToyExchangerUI::selectToyballAttribute);
}

void ToyExchangerUI::selectToyballAttribute(COLOR_TYPE colour) {
    // Stored before refreshOffers, which reads it. For COLOR_ALL the filter node is hidden and the
    // texture is left alone, since no single colour is chosen.
    _colour = colour;
    CommonUtil::setVisible(_spSelectedFilterColor, true);
    CommonUtil::setVisible(_nodeSelectedFilter, colour != COLOR_ALL);
    if (colour != COLOR_ALL)
        CommonUtil::setTexture(_spSelectedFilterColor, IconUtil::getColorAttributeFromType(colour, false, false));
    refreshOffers();
}

// --- popups and the jump -------------------------------------------------------------------------------------

void ToyExchangerUI::showExchagerPopup(const BlockExchangeInfo* info) {
    ToyballExchangerPopup* popup = ToyballExchangerPopup::createByCCB();
    if (!popup) return;
    // Adding the popup as a child makes the screen hold it. The offer is handed over after
    // opening, along with this screen.
    addChild(popup);
    popup->open();
    popup->setExchangeInfo(info, this);
}

// Reached from resBlockExchange once the new counts are in the inventory. An id without an item
// record still opens the popup, but no item is set on it.
void ToyExchangerUI::showCompletePopup(int itemId) {
    ExchangerCompletePopup* popup = ExchangerCompletePopup::createByCCB();
    if (!popup) return;
    addChild(popup);
    popup->open();
    if (const TbItem* item = DataMgr::instance()->getTbItem(itemId)) popup->setItem(item);
}

void ToyExchangerUI::moveBlockExchagner(int blockId) {
    // close() takes the screen off the stage, which would end it while this call still runs.
    const engine::RefPtr<ToyExchangerUI> keepAlive(this);
    // Closing first lets close() restore the money HUD before the block screen opens.
    close();
    if (StageTown* stage = StageTown::instance()) stage->openBlockExchangerUI(blockId);
}

// --- handlers ------------------------------------------------------------------------------------------------

void ToyExchangerUI::onClose(engine::Ref*) { close(); }

void ToyExchangerUI::onAttribute(engine::Ref*) { showToyballAttributePopup(); }

void ToyExchangerUI::onGoBlock(engine::Ref*) { moveBlockExchagner(0); }
