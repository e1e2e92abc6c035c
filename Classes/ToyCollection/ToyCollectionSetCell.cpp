/*
 * Builds one set's row from its layout, fills it from the collection data and plays its timelines.
 * setData is called once per toy and keeps a copy of the set's reward record; the status in that
 * copy then picks the timeline, the reward effect and the label colours. An opening timeline hands
 * over to the steady one through its completion callback. A tap on the take button sends the
 * request, and applyReceivedReward later swaps the copy for the new record and plays the row's
 * change. Until a reward record has been found, the timeline and colour methods do nothing.
 */
#include "ToyCollection/ToyCollectionSetCell.h"

#include <algorithm>

#include "Data/TbTownRecords.h"
#include "Frame/STR.h"
#include "ToyCollection/ToyCollectionItem.h"
#include "Town/StageTown.h"
#include "UI/CommonRewardEffect.h"
#include "UI/JellButton.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/ListReveal.h"
#include "Util/CommonUtil.h"
#include "Util/NodeUtil.h"
#include "Util/make_string.h"
#include "engine/label/Label.h"
#include "engine/menu/MenuItem.h"
#include "engine/sprites/Sprite.h"

// --- the stamp -------------------------------------------------------------------------------------------

void ToyCollectionSetStampEffect::runAnimation(int aniType) { runTimeline(aniType == STAMPING ? "stamping" : "normal"); }

// --- reading ---------------------------------------------------------------------------------------------

ToyCollectionSetCell::ToyCollectionSetCell()
    : m_normalColors{"#938574", "#ffffff", "#ffffff", "#ffffff", "#963a04"},
      m_completeColors{"#98452f", "#ffffff", "#ffffff", "#ffffff", "#963a04"},
      m_receivedColors{"#ed8434", "#ffe150", "#ffe150", "#ffe150", "#963a04"} {}

ToyCollectionSetCell* ToyCollectionSetCell::createByCCB() {
    auto* cell = LayoutFile::read<ToyCollectionSetCell>(kLayoutFile, {{"ToyCollectionSetCell", ToyCollectionSetCellLoader::loader()},
                                                                      {"CommonRewardEffect", CommonRewardEffectLoader::loader()},
                                                                      {"ToyCollectionSetStampEffect", ToyCollectionSetStampEffectLoader::loader()},
                                                                      {"ToyCollectionItem", ToyCollectionItemLoader::loader()}});
    if (!cell) {
        GAME_FAILED_CHECK("Failed to load ToyCollectionSetCell.");
        return nullptr;
    }
    // The nested cards, effect and stamp run timelines of their own, so they get their own
    // animation managers once the whole layout has been read. A part that was not bound is still
    // null and is skipped.
    for (ToyCollectionItem* item : cell->m_items) {
        if (item) item->setAnimationManager(LayoutFile::animationManagerOf(item));
    }
    if (cell->m_rewardEffect) cell->m_rewardEffect->setAnimationManager(LayoutFile::animationManagerOf(cell->m_rewardEffect));
    if (cell->m_stampEffect) cell->m_stampEffect->setAnimationManager(LayoutFile::animationManagerOf(cell->m_stampEffect));
    return cell;
}

bool ToyCollectionSetCell::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    static const char* const kNames[kCards] = {"item1", "item2", "item3", "item4", "item5"};
    for (int index = 0; index < kCards; ++index) {
        // Layout names count from one and the array from zero: "item3" lands in m_items[2].
        if (UI_BIND_MEMBER(target, memberName, node, kNames[index], m_items[index])) {
            if (m_items[index]) m_items[index]->setName(kNames[index]);
            return true;
        }
    }
    if (UI_BIND_MEMBER(target, memberName, node, "reward_effect", m_rewardEffect)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "stamp_effect", m_stampEffect)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "tx_title", m_txTitle)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "tx_cur_count", m_txCurCount)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "tx_slash", m_txSlash)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "tx_total_count", m_txTotalCount)) return true;
    // The reward area claims the names of its own nodes; a name that nothing here claims ends in
    // false.
    if (m_rewardArea.bind(this, target, memberName, node)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "img_complete", m_imgComplete)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_receive", m_btnReceive)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "tx_receive", m_txReceive)) return true;
    return false;
}

engine::SEL_MenuHandler ToyCollectionSetCell::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onTake", menu_selector(ToyCollectionSetCell::onTake)}});
}

void ToyCollectionSetCell::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // Lets the row's opacity reach its descendants, so that a fade of the row takes its labels and
    // cards along.
    NodeUtil::setCascadeOpacityRecursive(this);
    CommonUtil::setString(m_txReceive, STR::getUIText("TAKE"));
}

// --- filling ---------------------------------------------------------------------------------------------

ToyCollectionItem* ToyCollectionSetCell::getItem(int index) const {
    // Null for an index out of range, so the sixth toy of a set (index 5) is dropped by setData
    // and setEmpty instead of reading past the array.
    return index >= 0 && index < kCards ? m_items[index] : nullptr;
}

void ToyCollectionSetCell::setEmpty(int index) {
    if (ToyCollectionItem* item = getItem(index)) item->setVisible(false);
}

// The table calls this for each toy with the same entries, so the row-wide part runs again with
// the same result and just the card differs. Without a reward record the call stops after the
// cards' visibility: texts, card contents and m_collectionId keep their previous values.
void ToyCollectionSetCell::setData(int index, const ToyCollectionDataManager::CollectionInfo* entry,
                                   const std::vector<ToyCollectionDataManager::CollectionInfo>& entries) {
    ToyCollectionItem* card = getItem(index);
    if (!card || !entry) return;
    // The full size, not capped at kCards: a set of seven shows five cards but reads 7 in the
    // total.
    m_toyCount = static_cast<int>(entries.size());
    for (int j = 0; j < kCards; ++j) {
        if (m_items[j]) m_items[j]->setVisible(j < m_toyCount);
    }
    const ToyCollectionDataManager::RewardInfo* reward = ToyCollectionDataManager::instance()->getRewardInfo(entry->m_collectionId);
    if (!reward) return;
    m_rewardInfo = *reward;
    // Has to be set before runAnimation below, which returns at once while the flag is false.
    m_hasRewardInfo = true;
    // A freshly filled row shows the stamp in its steady state; the stamping motion is kept for
    // applyReceivedReward.
    if (m_stampEffect) m_stampEffect->runAnimation(ToyCollectionSetStampEffect::NORMAL);
    runAnimation();
    setReward(reward->m_rewardType, reward->m_rewardId, reward->m_rewardValue, reward->m_status);
    int owned = 0;
    // Progress counts the entries whose status is GET: with three such toys out of five the labels
    // read 3 and 5.
    for (const ToyCollectionDataManager::CollectionInfo& each : entries) {
        if (each.m_status == tbToyCollection::GET) ++owned;
    }
    CommonUtil::setString(m_txCurCount, make_string::formatNumber(owned));
    CommonUtil::setString(m_txTotalCount, make_string::formatNumber(m_toyCount));
    CommonUtil::setString(m_txTitle, STR::getCollectionNameText(entry->m_collectionId));
    card->setData(entry, false);
    // onTake sends this id, and the table finds the row by it when the reward arrives.
    m_collectionId = entry->m_collectionId;
}

void ToyCollectionSetCell::setReward(PRODUCT_TYPE type, int id, int value, int status) {
    // The returned flag tells onTake whether to call showReceivedToy. The button is live for
    // COMPLETE alone, when the reward is earned but not yet taken.
    m_isToyReward = m_rewardArea.show(type, id, value, status == tbToyCollection::RECEIVED);
    CommonUtil::setEnableButton(m_btnReceive, status == tbToyCollection::COMPLETE);
}

// --- timelines -------------------------------------------------------------------------------------------

void ToyCollectionSetCell::runAnimation() {
    if (!m_hasRewardInfo) return;
    const int status = m_rewardInfo.m_status;
    // The names are shifted against the statuses: COMPLETE, still claimable, plays
    // "mission_complete", while plain "complete" belongs to RECEIVED.
    runTimeline(status == tbToyCollection::COMPLETE ? "mission_complete" : status == tbToyCollection::RECEIVED ? "complete" : "normal");
    if (m_rewardEffect) {
        m_rewardEffect->runAnimation(status == tbToyCollection::COMPLETE ? CommonRewardEffect::NORMAL : CommonRewardEffect::END);
    }
    setLabelColors();
}

void ToyCollectionSetCell::openAnimation() {
    if (!m_hasRewardInfo) return;
    const int status = m_rewardInfo.m_status;
    if (engine::AnimationManager* manager = getAnimationManager()) {
        // The callback is in place before the timeline starts, so that its end leads to
        // onOpenAnimationEnd and on to the steady timeline. Without a manager neither happens and
        // the row just gets its colours.
        manager->setAnimationCompletedCallback(this, callfunc_selector(ToyCollectionSetCell::onOpenAnimationEnd));
        runTimeline(status == tbToyCollection::COMPLETE   ? "mission_complete_open"
                    : status == tbToyCollection::RECEIVED ? "complete_open"
                                                          : "normal_open");
    }
    setLabelColors();
}

// Once: the steady timeline that follows must not call back again.
void ToyCollectionSetCell::onOpenAnimationEnd() {
    if (engine::AnimationManager* manager = getAnimationManager()) manager->clearAnimationCompletedCallback();
    runAnimation();
}

void ToyCollectionSetCell::setLabelColors() {
    if (!m_hasRewardInfo) return;
    const int status = m_rewardInfo.m_status;
    const std::vector<std::string>& colours = status == tbToyCollection::COMPLETE   ? m_completeColors
                                              : status == tbToyCollection::RECEIVED ? m_receivedColors
                                                                                    : m_normalColors;
    // The order has to match the three palettes: colour k goes to label k, so the last entry,
    // "#963a04" in all three, is the reward count's.
    engine::Label* const labels[] = {m_txTitle, m_txCurCount, m_txSlash, m_txTotalCount, m_rewardArea.txRewardCount};
    for (int k = 0; k < 5; ++k) CommonUtil::setTextColor(labels[k], colours[k]);
}

double ToyCollectionSetCell::revealEnd(int rowIndex) const {
    // The row waits rowIndex × m_toyCount steps: row 2 with four toys starts after 8 × 0.03 = 0.24
    // s. The offset uses the row's own toy count, so rows of different sizes need not end in row
    // order. The number of cards is capped to stay inside m_items.
    return ListReveal::revealEnd(m_items, std::min(m_toyCount, kCards), rowIndex * m_toyCount, kRevealStep);
}

// The row's own opening timeline starts with its first card.
void ToyCollectionSetCell::startRunAction(int rowIndex, const std::function<void()>& completion) {
    // Takes the same count, offset and step as revealEnd; if the two differed, the end time the
    // table works with would no longer fit the row. An empty completion is passed on as null
    // rather than wrapped in a call.
    ListReveal::revealCards(m_items, std::min(m_toyCount, kCards), rowIndex * m_toyCount, kRevealStep,
                            engine::CallFunc::create([this] { openAnimation(); }),
                            completion ? engine::CallFunc::create(completion) : nullptr);
}

// --- the reward ------------------------------------------------------------------------------------------

void ToyCollectionSetCell::onTake(engine::Ref*) {
    // A second tap before the row is rebuilt claims nothing more.
    if (!m_btnReceive || !m_btnReceive->isEnabled()) return;
    CommonUtil::setEnableButton(m_btnReceive, false);
    if (ToyCollectionDataManager::checkInstance()) ToyCollectionDataManager::instance()->reqGetReward(m_collectionId);
    // The toy reward, the cards' checks and the reward effect change at once, ahead of the answer.
    // The row's timeline and the stamp wait for applyReceivedReward.
    if (m_isToyReward) m_rewardArea.showReceivedToy();
    for (ToyCollectionItem* item : m_items) {
        if (item) item->setCheck(false);
    }
    if (m_rewardEffect) m_rewardEffect->runAnimation(CommonRewardEffect::END);
}

void ToyCollectionSetCell::applyReceivedReward(int collectionId) {
    // Looked up again, since m_rewardInfo still holds the status from before the claim.
    const ToyCollectionDataManager::RewardInfo* reward = ToyCollectionDataManager::instance()->getRewardInfo(collectionId);
    if (!reward) return;
    StageTown* stage = StageTown::instance();
    engine::Sprite* start = m_rewardArea.iconItem;
    // The town's effect starts from the icon's place on screen, hence the parent test. When it is
    // left out, the row still changes below.
    if (start && start->getParent() && stage) {
        stage->showEffect(NodeUtil::worldPositionOf(start), reward->m_rewardTypeText, reward->m_rewardId,
                          reward->m_rewardValue, true, 0.f);
    }
    // Replaced before openAnimation, which chooses its timeline and colours from this copy.
    // setReward is not called here, so the button keeps the state onTake gave it.
    m_rewardInfo = *reward;
    m_hasRewardInfo = true;
    openAnimation();
    if (m_stampEffect) m_stampEffect->runAnimation(ToyCollectionSetStampEffect::STAMPING);
}
