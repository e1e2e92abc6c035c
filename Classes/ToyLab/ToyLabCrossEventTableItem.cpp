/*
 * Fills one event card and runs its countdown. refresh() looks up the promised toy and its ball,
 * chooses the locked or the priced look, draws the figure and colours, and then starts a
 * one-second timer. When the time is up the card asks the popup to list its events again, which
 * may hand this card another event or drop it. The positions and widths taken in onNodeLoaded()
 * must be in place before the first refresh(), as the colour row and time background are laid out
 * from them.
 */
#include "ToyLab/ToyLabCrossEventTableItem.h"

#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Data/TbItem.h"
#include "Data/TbToy.h"
#include "Frame/EnvMgr.h"
#include "Frame/GameLog.h"
#include "Toy/Toy.h"
#include "Toy/ToyFigure.h"
#include "Town/StageTown.h"
#include "UI/IconLabel.h"
#include "UI/IconUtil.h"
#include "UI/LayersAndTags.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/NodeSortUtil.h"
#include "Util/CommonUtil.h"
#include "Util/TimeUtil.h"
#include "Util/make_string.h"
#include "engine/base/RefPtr.h"
#include "engine/label/Label.h"
#include "engine/sprites/Scale9Sprite.h"
#include "engine/sprites/Sprite.h"

namespace {

// Index i here is slot i of _colors, so this order decides which mark shows a toy's first colour.
const char* const kColorNames[] = {"sp_color_1", "sp_color_2", "sp_color_3"};

// Looked up at each use, so a card keeps no pointer to the popup. Without a stage, or with the
// popup missing or not open, the result is null and callers do nothing.
ToyLabCrossEventPopup* openPopup() {
    StageTown* stage = StageTown::instance();
    auto* popup = stage ? dynamic_cast<ToyLabCrossEventPopup*>(stage->getChildByTag(StageTag::kToyLabCrossEvent)) : nullptr;
    return popup && popup->isOpen() ? popup : nullptr;
}

// The result toy and its ball's row; false when either is missing.
bool toyAndBall(const EventBase* event, const TbToy*& toy, const TbItem*& ball) {
    // Both outputs are written in every case; a null event or unknown toy leaves the ball null
    // too.
    DataMgr* data = DataMgr::instance();
    toy = event ? data->getTbToy(event->eventToyId) : nullptr;
    ball = toy ? data->getTbItem(toy->getLinkItemId()) : nullptr;
    return toy && ball;
}

}  // namespace

ToyLabCrossEventTableItem* ToyLabCrossEventTableItem::createByCCB() {
    auto* card = LayoutFile::read<ToyLabCrossEventTableItem>(
        kLayoutFile,
        {{"ToyLabCrossEventTableItem", ToyLabCrossEventTableItemLoader::loader()}});
    if (!card) GAME_FAILED_CHECK("Failed to load toy_lab_lucky_cross_item.");
    return card;
}

ToyLabCrossEventTableItem::~ToyLabCrossEventTableItem() {
    unschedule(schedule_selector(ToyLabCrossEventTableItem::updateRemainTime));
}

bool ToyLabCrossEventTableItem::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_event_time", _eventTime)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_event_time_bg", _eventTimeBg)) return true;
    for (int i = 0; i < 3; ++i) {
        if (UI_BIND_MEMBER(target, memberName, node, kColorNames[i], _colors[i])) return true;
    }
    return false;
}

engine::SEL_MenuHandler ToyLabCrossEventTableItem::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                                 const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName,
                                  {{"onHint", menu_selector(ToyLabCrossEventTableItem::onHint)},
                                   {"onBuy", menu_selector(ToyLabCrossEventTableItem::onBuy)},
                                   {"onInfo", menu_selector(ToyLabCrossEventTableItem::onInfo)}});
}

void ToyLabCrossEventTableItem::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // The middle mark's layout position serves as the centre of the row. It has to be saved now
    // because showColors() moves the marks later.
    if (_colors[1]) _colorCenterX = _colors[1]->getPositionX();
    // The background's spare width around the label, as drawn in the layout: a 120 wide background
    // with a 90 wide label gives 30, so a text 110 wide later asks for 140.
    if (_eventTime && _eventTimeBg)
        _timeMargin = _eventTimeBg->getPreferredSize().width - _eventTime->getContentSize().width;
}

std::string ToyLabCrossEventTableItem::getToyGradeCardFromType(int grade) {
    switch (grade) {
        case 0: return "toy_lab_lucky_cross_card_bg_rank_d.png";
        case 1: return "toy_lab_lucky_cross_card_bg_rank_c.png";
        case 2: return "toy_lab_lucky_cross_card_bg_rank_b.png";
        case 3: return "toy_lab_lucky_cross_card_bg_rank_a.png";
        case 4: return "toy_lab_lucky_cross_card_bg_rank_s.png";
        // Grades 0 to 4 have a card background; any other fails the check and yields an empty file
        // name.
        default: GAME_FAILED_CHECK("Unknown type."); return "";
    }
}

// --- filling -------------------------------------------------------------------------------------------------

void ToyLabCrossEventTableItem::refresh() {
    // Stopped first so that a card whose toy or ball is missing returns below with no timer left
    // running from its previous event.
    unschedule(schedule_selector(ToyLabCrossEventTableItem::updateRemainTime));
    const TbToy* toy = nullptr;
    const TbItem* ball = nullptr;
    if (!toyAndBall(_event.get(), toy, ball)) return;
    const int unlockLevel = ball->getUnlockUserLevel();
    // With an unlock level of 12, a level 11 player sees the lock and "Lv.12", while a level 12
    // player sees the price. The price nodes are filled only in the second case.
    if (InventoryMgr::instance()->getLevel() < unlockLevel) {
        runTimeline("lock");
        CommonUtil::setStringByName(this, "tx_unlock_level", make_string::format("Lv.%d", unlockLevel));
    } else {
        runTimeline("normal");
        CommonUtil::setTextureByName(this, "sp_price_icon",
                                     IconUtil::getTypeForCurrenyFromString(ball->getCurrencyType(), true, false));
        CommonUtil::setStringByName(this, "lbl_price", make_string::formatNumber(ball->getCurrencyValue()));
    }
    CommonUtil::setStringByName(this, "lbl_toy_name", toy->getName());
    showFigure(*toy);
    CommonUtil::setTextureByName(this, "sp_card_bg", getToyGradeCardFromType(toy->getGrade()));
    CommonUtil::setTextureByName(this, "sp_toy_grade", IconUtil::getToyGradeIconFromType(toy->getGrade(), true));
    showColors(*toy);
    // Called directly so the time is right at once instead of a second later.
    updateRemainTime(0.f);
    // The event is read again because the call above may have made the popup re-list and refill
    // this card. An event already over gets no timer.
    if (_event && _event->endDate >= EnvMgr::instance()->getCurrentTime())
        schedule(schedule_selector(ToyLabCrossEventTableItem::updateRemainTime), 1.f);
}

void ToyLabCrossEventTableItem::showFigure(const TbToy& toy) {
    engine::Node* holder = CommonUtil::findNodeByNameRecursive(this, "node_toy");
    if (!holder) return;
    // A card can be refilled for another toy, so the old figure is removed first or the two would
    // stand on top of each other. If no new figure can be made, the holder stays empty.
    if (dynamic_cast<Toy*>(holder->getChildByTag(kFigureTag))) holder->removeChildByTag(kFigureTag, true);
    if (Toy* figure = ToyFigure::create(toy, kFigureLevel)) holder->addChild(figure, 0, kFigureTag);
}

void ToyLabCrossEventTableItem::showColors(const TbToy& toy) {
    // All marks are hidden first, since a toy with one colour may follow one with three on the
    // same card. Colours past the third are not shown.
    for (engine::Sprite* mark : _colors) CommonUtil::setVisible(mark, false);
    NodeSortInfo row(NodeSortDir::Right);
    const std::vector<COLOR_TYPE>& colours = toy.getColors();
    for (std::size_t i = 0; i < colours.size() && i < 3; ++i) {
        engine::Sprite* mark = _colors[i];
        if (!mark) continue;
        mark->setVisible(true);
        CommonUtil::setTexture(mark, IconUtil::getColorAttributeFromType(colours[i], false, false));
        row.addNodeWithGap(mark, kColorGap);
    }
    // Only the marks in use are in the row, so one or two of them are still laid out about the
    // saved centre.
    NodeSortUtil::nodeSortToCenterWithGap(_colorCenterX, row);
}

void ToyLabCrossEventTableItem::updateRemainTime(float) {
    if (!_event) return;
    const int64_t remaining = _event->endDate - EnvMgr::instance()->getCurrentTime();
    // Zero seconds left still counts as running, matching the popup's filter. An event that gets
    // here is therefore left out of the new listing.
    if (remaining < 0) {
        // Stopped before asking, otherwise a card whose popup is not open would come back here
        // every second.
        unschedule(schedule_selector(ToyLabCrossEventTableItem::updateRemainTime));
        // The popup's listing may let go of this card's cell.
        const engine::RefPtr<ToyLabCrossEventTableItem> keepAlive(this);
        if (ToyLabCrossEventPopup* popup = openPopup()) popup->refresh();
        return;
    }
    if (!_eventTime) return;
    const std::string text = TimeUtil::toString(static_cast<int>(remaining));
    // Most of the layout work below is needed only when the text changes, so an unchanged text
    // ends the tick.
    if (text == _eventTime->getString()) return;
    _eventTime->setString(text);
    if (_eventTimeBg) {
        // The background follows the text's width but does not shrink below kMinTimeWidth.
        const float width = std::max(_eventTime->getContentSize().width + _timeMargin, kMinTimeWidth);
        _eventTimeBg->setPreferredSize(engine::Size(width, _eventTimeBg->getPreferredSize().height));
    }
    _eventTime->forceContentDirty();
}

// --- buttons -------------------------------------------------------------------------------------------------

void ToyLabCrossEventTableItem::onHint(engine::Ref*) {
    // The hint receives the shared record itself, so it stays valid after this card is given
    // another event.
    if (ToyLabCrossEventPopup* popup = openPopup()) popup->showHintPopup(_event);
}

void ToyLabCrossEventTableItem::onBuy(engine::Ref*) {
    ToyLabCrossEventPopup* popup = openPopup();
    if (_event && popup) popup->showToyballPurchasePopup(_event->eventToyId);
}

void ToyLabCrossEventTableItem::onInfo(engine::Ref*) {
    const TbToy* toy = nullptr;
    const TbItem* ball = nullptr;
    StageTown* stage = StageTown::instance();
    if (!stage || !toyAndBall(_event.get(), toy, ball)) return;
    // This goes straight to the stage and does not need the popup to be open. The cast is there
    // because the call takes a non-const row, while the lookup returns a const one.
    stage->openCommonToyballInfoPopup(const_cast<TbItem*>(ball), 1);
}
