/*
 * Drives the toy gacha's reward screen from the rewards it was created with. refresh() loads the
 * price and restarts the reveal, update() then fills the cards one at a time from a frame counter,
 * and open() plays the board's timeline and sends the analytics event. The one-more button buys
 * another draw of the same gacha id and closes the screen once that draw is sent. The reveal
 * counters are shared by refreshItem(), which resets them, and update(), which advances them.
 */
#include "Gacha/GachaRewardUI.h"

#include "Adjust/TDManager.h"
#include "Data/CurrencyType.h"
#include "Data/DataMgr.h"
#include "Data/GachaInfo.h"
#include "Data/TbItem.h"
#include "Frame/STR.h"
#include "Gacha/GachaDataManager.h"
#include "Gacha/GachaDraw.h"
#include "Gacha/GachaRewardItem.h"
#include "Town/StageTown.h"
#include "UI/IconUtil.h"
#include "UI/IndicatorNode.h"
#include "Util/InfoCenterNode.h"
#include "UI/JellButton.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "Util/CommonUtil.h"
#include "Util/make_string.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"

namespace {

// The prize's name as the purchase event gives it.
std::string prizeName(const Reward& reward) {
    // The switch over types mirrors GachaRewardFace::of, but an unknown type or id gives an empty
    // name here without a failed check.
    const int id = static_cast<int>(reward.id);
    if (reward.type == "CURRENCY") return STR::getCurrencyText(id);
    if (reward.type == "ITEM" || reward.type == "OBJECT_UPGRADE") {
        const TbItem* item = DataMgr::instance()->getTbItem(id);
        if (!item) return "";
        return item->getType() == TbItem::ITEM_TOY_BALL ? item->getName() : STR::getItemNameText(id);
    }
    if (reward.type == "OBJECT") return DataMgr::instance()->getTbObject(id) ? STR::getObjectNameText(id) : "";
    return "";
}

}  // namespace

GachaRewardUI* GachaRewardUI::createByCCB(const std::vector<Reward>& rewards) {
    GachaRewardUI* screen = LayoutScreen::read<GachaRewardUI, GachaRewardUILoader>(
        {{"GachaRewardItem", GachaRewardItemLoader::loader()}, {"IndicatorNode", IndicatorNodeLoader::loader()}});
    if (!screen) return nullptr;
    // GachaRewardItem::setData refuses to fill a card that has no animation manager, so each bound
    // card gets its own before the reveal can start.
    for (GachaRewardItem* item : screen->_items) {
        if (item) item->setAnimationManager(LayoutFile::animationManagerOf(item));
    }
    return withRewards(screen, rewards);
}

// --- open and close -----------------------------------------------------------------------------------------

bool GachaRewardUI::open() {
    // Not on the modal stack: the opening that reveals it was the popup there.
    if (!UILayer::open()) return false;
    // The count comes from refreshItem(), so a refresh has to come before this line; two prizes
    // play "open_item_2item".
    runTimeline(make_string::format("open_item_%ditem", _rewardCount));
    if (_priceNode && _oneMoreButton) {
        // Icon, caption and price are centred as one group within the button's width, and the
        // resulting shift moves their common parent.
        const float shift = InfoCenterNode::centerNode(_oneMoreButton->getContentSize().width, _priceIcon,
                                                       _oneMoreCaption, _priceCount);
        _priceNode->setPositionX(shift);
    }
    sendGachaPurchaseEvent();
    return true;
}

bool GachaRewardUI::close() {
    if (!UILayer::close()) return false;
    if (StageTown* stage = StageTown::instance()) stage->refreshHUD(true);
    // Comes last because removal can destroy the screen; no member is touched after it.
    removeFromParentAndCleanup(true);
    return true;
}

void GachaRewardUI::refresh() {
    const GachaInfo* gacha = DataMgr::instance()->getGachaInfoById(getGachaId());
    // For an id without gacha data neither the price nor the reveal is touched.
    if (!gacha) return;
    _price = gacha->price;
    CommonUtil::setTexture(_priceIcon, IconUtil::getTypeForCurreny(static_cast<CURRENCY_TYPE>(_price.typeId), true));
    CommonUtil::setString(_priceCount, make_string::formatNumber(_price.value));
    refreshItem();
}

void GachaRewardUI::refreshItem() {
    for (GachaRewardItem* item : _items) CommonUtil::setVisible(item, false);
    _rewardCount = static_cast<int>(getRewards().size());
    // Both counters restart along with the hidden cards, so a refresh in the middle of a reveal
    // begins again at the first card.
    _nextIndex = 0;
    _frames = 0;
    scheduleUpdate();
}

void GachaRewardUI::update(float) {
    // With three prizes the cards appear on the 10th, 20th and 30th update; on the 40th the index
    // equals the count and the updates stop.
    if (++_frames < kFramesPerCard) return;
    _frames = 0;
    if (_nextIndex >= _rewardCount) {
        unscheduleUpdate();
        return;
    }
    // Prizes past the last card still use up their turn: with five prizes, indexes 3 and 4 find no
    // card and just advance. The check above keeps the index within the rewards as long as the
    // list is not replaced during the reveal.
    if (GachaRewardItem* item = getSearchAndSetRewardNode(_nextIndex)) {
        item->setVisible(true);
        item->setData(getRewards()[_nextIndex]);
    }
    ++_nextIndex;
}

GachaRewardItem* GachaRewardUI::getSearchAndSetRewardNode(int index) const {
    return index >= 0 && index < kCardCount ? _items[index] : nullptr;
}

void GachaRewardUI::sendGachaPurchaseEvent() {
    std::vector<TDManager::RewardInfo> prizes;
    // Goes through the whole reward list, including prizes that have no card to show them.
    for (const Reward& reward : getRewards()) {
        TDManager::RewardInfo prize;
        prize.setInfo(static_cast<int32_t>(reward.id), prizeName(reward), reward.value);
        prizes.push_back(prize);
    }
    // Without the data manager the draw is reported as a first one.
    const bool retry = GachaDataManager::checkInstance() && GachaDataManager::instance()->isGachaRetry();
    TDManager::instance()->trackGachaPurchase(getGachaId(), prizes, retry);
}

// --- handlers -----------------------------------------------------------------------------------------------

void GachaRewardUI::onOneMore(engine::Ref*) {
    StageTown* stage = StageTown::instance();
    // The pending check keeps a second tap from paying for another draw while one is still
    // awaited.
    if (!stage || GachaDraw::isPending()) return;
    // sendGachaPurchaseEvent() reads this flag to report a draw as a repeat.
    if (GachaDataManager::checkInstance()) GachaDataManager::instance()->setGachaRetry(true);
    const GachaInfo* gacha = DataMgr::instance()->getGachaInfoById(getGachaId());
    if (!gacha) return;
    const GachaDraw::Outcome outcome = GachaDraw::buyToyDraw(*gacha, GachaDraw::isCostAction(gacha->price));
    if (outcome == GachaDraw::Outcome::SHORT) GachaDraw::tellToyShortage(gacha->price);
    // Runs for every outcome, and before close(), which may destroy this screen.
    stage->refreshHUD(false);
    // Any outcome other than SENT leaves the screen open, so the player can try again.
    if (outcome == GachaDraw::Outcome::SENT) close();
}

void GachaRewardUI::onClose(engine::Ref*) { close(); }

// --- layout -------------------------------------------------------------------------------------------------

bool GachaRewardUI::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    static const char* const kItemNames[kCardCount] = {"item1", "item2", "item3"};
    for (int i = 0; i < kCardCount; ++i) {
        // The slot in _items follows the node's name, "item1" going to index 0, and that index is
        // also the order of the reveal.
        if (UI_BIND_MEMBER(target, memberName, node, kItemNames[i], _items[i])) {
            _items[i]->setName(kItemNames[i]);
            return true;
        }
    }
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_two_btn", _closeCaption)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "price_node", _priceNode)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_one_more_btn", _oneMoreCaption)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "price_icon", _priceIcon)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "price_count", _priceCount)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_caution", _caution)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "oneMoreBtn", _oneMoreButton)) return true;
    return UILayerModal::onAssignCCBMemberVariable(target, memberName, node);
}

engine::SEL_MenuHandler GachaRewardUI::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onClose", menu_selector(GachaRewardUI::onClose)},
                                                         {"on_one_more", menu_selector(GachaRewardUI::onOneMore)}});
}

void GachaRewardUI::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    CommonUtil::setString(_closeCaption, STR::getUIText("OK"));
    CommonUtil::setString(_oneMoreCaption, STR::getUIText("GACHA_POPUP_MORE"));
    CommonUtil::setString(_caution, STR::getUIText("GACHA_RESULT_INFO_TEXT"));
}
