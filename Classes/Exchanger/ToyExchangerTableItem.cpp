/*
 * Draws one exchange offer as a card and passes its button presses on. The layout loader binds the
 * named nodes first; setExchangeInfo then stores an offer and calls refresh, which empties the
 * card, picks the exchange button and draws the linked toy's figure, grade, name and colours. The
 * table reuses cards, so whatever one offer draws has to be undone by clearToy before the next. An
 * exchange press goes to the screen set with setUILayer, an info press to the town stage.
 */
#include "Exchanger/ToyExchangerTableItem.h"

#include "Data/BlockExchangeInfo.h"
#include "Data/DataMgr.h"
#include "Data/TbItem.h"
#include "Data/TbToy.h"
#include "Exchanger/ExchangerDataManager.h"
#include "Exchanger/ToyExchangerUI.h"
#include "Toy/Toy.h"
#include "Toy/ToyFigure.h"
#include "Town/StageTown.h"
#include "UI/IconUtil.h"
#include "UI/JellButton.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/NodeSortInfo.h"
#include "UI/NodeSortUtil.h"
#include "Util/CommonUtil.h"
#include "engine/label/Label.h"
#include "engine/menu/MenuItem.h"
#include "engine/sprites/Sprite.h"

namespace {

// The toy-ball info popup's plain mode.
constexpr int kToyballInfoMode = 0;

}  // namespace

// --- layout ------------------------------------------------------------------------------------------------------

bool ToyExchangerTableItem::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    // The strings must match the names in the layout file. A match returns true and ends the
    // search; an unknown name falls through to false.
    if (UI_BIND_MEMBER(target, name, node, "btn_cardToyball", _btnCardToyball)) return true;
    if (UI_BIND_MEMBER(target, name, node, "btn_buyToyball", _btnBuyToyball)) return true;
    if (UI_BIND_MEMBER(target, name, node, "node_toyball", _nodeToyball)) return true;
    if (UI_BIND_MEMBER(target, name, node, "sp_grade", _spGrade)) return true;
    if (UI_BIND_MEMBER(target, name, node, "sp_grade_bg", _spGradeBg)) return true;
    if (UI_BIND_MEMBER(target, name, node, "node_grade_s", _nodeGradeS)) return true;
    if (UI_BIND_MEMBER(target, name, node, "node_light_eff", _nodeLightEff)) return true;
    if (UI_BIND_MEMBER(target, name, node, "lbl_toyballName", _lblToyballName)) return true;
    if (UI_BIND_MEMBER(target, name, node, "sp_toyballColor_1", _spToyballColor[0])) return true;
    if (UI_BIND_MEMBER(target, name, node, "sp_toyballColor_2", _spToyballColor[1])) return true;
    if (UI_BIND_MEMBER(target, name, node, "sp_toyballColor_3", _spToyballColor[2])) return true;
    if (UI_BIND_MEMBER(target, name, node, "lbl_change", _lblChange)) return true;
    if (UI_BIND_MEMBER(target, name, node, "btn_exchange", _btnExchange)) return true;
    if (UI_BIND_MEMBER(target, name, node, "btn_not_exchange", _btnNotExchange)) return true;
    return false;
}

engine::SEL_MenuHandler ToyExchangerTableItem::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    // The layout's "onPurchased" is bound to onSelect; the other three names match their handlers.
    return UI_BIND_MENU_SELECTORS(target, selectorName,
                                  {{"onPurchased", menu_selector(ToyExchangerTableItem::onSelect)},
                                   {"onInfo", menu_selector(ToyExchangerTableItem::onInfo)},
                                   {"onExchange", menu_selector(ToyExchangerTableItem::onExchange)},
                                   {"onNotExchange", menu_selector(ToyExchangerTableItem::onNotExchange)}});
}

// Set once on loading, as the text is the same for each offer and clearToy leaves it alone.
void ToyExchangerTableItem::onNodeLoaded(engine::Node*, engine::NodeLoader*) { CommonUtil::setString(_lblChange, kChangeText); }

engine::Rect ToyExchangerTableItem::getItemRect() const {
    // ExchangerTable takes its cell width from this size, so the card button's content size sets
    // the spacing of the row.
    if (!_btnCardToyball) return engine::Rect();
    return engine::Rect(_btnCardToyball->getPosition(), _btnCardToyball->getContentSize());
}

// --- drawing -----------------------------------------------------------------------------------------------------

void ToyExchangerTableItem::setExchangeInfo(const BlockExchangeInfo* info) {
    _info = info;
    refresh();
}

void ToyExchangerTableItem::refresh() {
    // A reused card starts over with both buttons enabled and the card button's scale reverted.
    CommonUtil::setEnableButton(_btnCardToyball, true);
    CommonUtil::setEnableButton(_btnBuyToyball, true);
    if (_btnCardToyball) _btnCardToyball->revertScale();
    // A recycled card would otherwise keep the previous offer's toy when this one links none.
    clearToy();
    // A null offer ends here and leaves the card empty, with neither exchange button showing.
    if (!_info) return;
    // Drawn ahead of the toy lookup, so an offer whose item links no toy still gets its exchange
    // button.
    showExchangeFace();
    const TbToy* toy = DataMgr::instance()->getTbToyLinkItemId(_info->itemId);
    if (!toy) return;
    runTimeline("toyball");
    showToy(*toy);
    showGrade(*toy);
    CommonUtil::setString(_lblToyballName, toy->getName());
    showColors(*toy);
}

// The cast makes sure that the child under the tag is a toy figure before it is removed; the
// removal also cleans up its running actions.
void ToyExchangerTableItem::clearToy() {
    if (_nodeToyball && dynamic_cast<Toy*>(_nodeToyball->getChildByTag(kToyTag)))
        _nodeToyball->removeChildByTag(kToyTag, true);
    // The casts give the braced list a single element type, without which the loop would not
    // compile.
    for (engine::Node* part : {static_cast<engine::Node*>(_nodeGradeS), _nodeLightEff,
                               static_cast<engine::Node*>(_spGrade), static_cast<engine::Node*>(_spGradeBg)})
        CommonUtil::setVisible(part, false);
    CommonUtil::setString(_lblToyballName, "");
    for (engine::Sprite* mark : _spToyballColor) CommonUtil::setVisible(mark, false);
    // Both are hidden here; showExchangeFace then shows exactly one of them.
    CommonUtil::setVisible(_btnExchange, false);
    CommonUtil::setVisible(_btnNotExchange, false);
}

void ToyExchangerTableItem::showToy(const TbToy& toy) {
    if (!_nodeToyball) return;
    // The tag lets clearToy find the figure later. If none can be made, the rest of the card is
    // still drawn.
    if (Toy* figure = ToyFigure::create(toy, kShownToyLevel)) _nodeToyball->addChild(figure, 0, kToyTag);
}

void ToyExchangerTableItem::showGrade(const TbToy& toy) {
    // Grade S has its own node and light effect in place of the icon and background that other
    // grades share. Those two stay hidden for S, so their textures are left as they were.
    const bool gradeS = toy.getGrade() == TbToy::GRADE_S;
    CommonUtil::setVisible(_nodeGradeS, gradeS);
    CommonUtil::setVisible(_nodeLightEff, gradeS);
    CommonUtil::setVisible(_spGrade, !gradeS);
    CommonUtil::setVisible(_spGradeBg, !gradeS);
    if (gradeS) return;
    CommonUtil::setTexture(_spGrade, IconUtil::getToyGradeIconFromType(toy.getGrade(), true));
    CommonUtil::setTexture(_spGradeBg, IconUtil::getToyGradeCardFromType(toy.getGrade()));
}

void ToyExchangerTableItem::showColors(const TbToy& toy) {
    NodeSortInfo row(NodeSortDir::Right);
    const auto& colours = toy.getColors();
    // Bounded by the three marks in the layout: a toy with two colours leaves the third mark
    // hidden by clearToy, and one with four shows its first three.
    for (std::size_t i = 0; i < colours.size() && i < static_cast<std::size_t>(kMaxColors); ++i) {
        setColorAttribute(_spToyballColor[i], colours[i]);
        row.addNodeWithGap(_spToyballColor[i], kColorGap);
    }
    // Centres the row on 72, so one mark or three sit balanced around the same point.
    NodeSortUtil::nodeSortToCenterWithGap(kColorRowCenter, row);
}

void ToyExchangerTableItem::showExchangeFace() {
    const ExchangerDataManager* exchanger = ExchangerDataManager::instance();
    // Reads _info unchecked, so refresh must have ruled out null first. The answer goes by item
    // id: two visible offers for one item show the same face. Without a data manager the card
    // shows as not payable.
    const bool payable = exchanger && exchanger->isPossibleExchange(_info->itemId);
    CommonUtil::setVisible(_btnExchange, payable);
    CommonUtil::setVisible(_btnNotExchange, !payable);
}

void ToyExchangerTableItem::setColorAttribute(engine::Sprite* mark, COLOR_TYPE colour) {
    if (colour == COLOR_ALL) {
        CommonUtil::setVisible(mark, false);
        return;
    }
    CommonUtil::setVisible(mark, true);
    CommonUtil::setTexture(mark, IconUtil::getColorAttributeFromType(colour, false, false));
}

// --- buttons -----------------------------------------------------------------------------------------------------

void ToyExchangerTableItem::onSelect(engine::Ref*) {}

void ToyExchangerTableItem::onInfo(engine::Ref*) {
    StageTown* stage = StageTown::instance();
    if (!stage || !_info) return;
    // The table hands out a const record while the popup's parameter is not const, hence the cast.
    // An id without a record opens nothing.
    if (const TbItem* item = DataMgr::instance()->getTbItem(_info->itemId))
        stage->openCommonToyballInfoPopup(const_cast<TbItem*>(item), kToyballInfoMode);
}

void ToyExchangerTableItem::onExchange(engine::Ref*) {
    // _uiLayer is held as a plain node, so the cast both checks the type and covers a card that
    // was given no screen.
    if (auto* screen = dynamic_cast<ToyExchangerUI*>(_uiLayer)) screen->showExchagerPopup(_info);
}

// The unpayable face opens the same popup, so what is held decides which button shows, not whether
// the popup opens.
void ToyExchangerTableItem::onNotExchange(engine::Ref* sender) { onExchange(sender); }
