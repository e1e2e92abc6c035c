/*
 * Runs both tabs from one field, the open type, which picks the timelines, the disabled tab button
 * and the half of the screen that a refresh redraws. The stamp tab is a chain of completion
 * callbacks: the refresh draws the card and waits for a screen timeline, its end starts the
 * stamping of one slot, and the end of that effect shows the reward or schedules the close. The
 * chosen slot number is carried between the last two steps in a member. Card definitions come from
 * DataMgr and are read afresh at each step, while progress comes from SocialMgr.
 */
#include "Social/SocialGiftUI.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Adjust/AdjustCaller.h"
#include "Data/DataMgr.h"
#include "Data/TbSocialRecords.h"
#include "Data/TbToy.h"
#include "Frame/GameLog.h"
#include "Frame/STR.h"
#include "Frame/SoundMgr.h"
#include "Hud/StageTownMoneyHud.h"
#include "Social/SocialGiftRewardShow.h"
#include "Social/SocialGiftStamp.h"
#include "Social/SocialGiftStamping.h"
#include "Social/SocialGiftTableLayer.h"
#include "Social/SocialMgr.h"
#include "Town/StageTown.h"
#include "Toy/Toy.h"
#include "Toy/ToyFigure.h"
#include "Tutorial/TutorialMgr.h"
#include "UI/IconUtil.h"
#include "UI/JellButton.h"
#include "UI/LayersAndTags.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/LayoutScreen.h"
#include "Util/CommonUtil.h"
#include "engine/actions/ActionComposite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"
#include "engine/label/Label.h"
#include "engine/menu/MenuItem.h"
#include "engine/sprites/Sprite.h"

namespace {

// The order matters: the name at index i is bound to the stamp at index i, so "stamp_1" must come
// first for slot k to be found at k - 1.
const char* const kSlotNames[SocialGiftUI::kSlotCount] = {"stamp_1", "stamp_2", "stamp_3", "stamp_4", "stamp_5",
                                                          "stamp_6", "stamp_7", "stamp_8", "stamp_9", "stamp_10"};

// The first reward of the card for that slot; null for none.
const SocialStampReward* rewardOfSlot(const SocialStampInfo& card, int slot) {
    // The result points into the card passed in, so it may be used only while that card lives.
    for (const SocialStampReward& reward : card.rewards) {
        if (reward.stampStandardValue == slot) return &reward;
    }
    return nullptr;
}

// A currency or more than one of a thing shows the big reward look.
bool isBigReward(const SocialStampReward& reward) { return reward.rewardType == "CURRENCY" || reward.rewardValue > 1; }

// A null reward gives the plain looks. Otherwise the reward's size picks the pair and the stamped
// flag the half: a "CURRENCY" of 1 that is not stamped gives "reward", a stamped item of value 1
// gives "reward_item_x1_stamp", and a stamped item of value 3 gives "reward_stamp".
const char* slotTimeline(const SocialStampReward* reward, bool stamped) {
    if (!reward) return stamped ? "stamp" : "normal";
    if (isBigReward(*reward)) return stamped ? "reward_stamp" : "reward";
    return stamped ? "reward_item_x1_stamp" : "reward_item_x1";
}

}  // namespace

SocialGiftUI* SocialGiftUI::createByCCB() {
    SocialGiftUI* screen = LayoutScreen::read<SocialGiftUI, SocialGiftUILoader>(
        {{"Social_tableLayer", SocialGiftTableLayerLoader::loader()},
         {"SocalGiftStampItem", SocialGiftStampLoader::loader()},
         {"Stamping_effect", SocialGiftStampingLoader::loader()}});
    // The loop below reads a member of the screen, so a failed read has to leave here.
    if (!screen) return nullptr;
    // Each slot and its stamping effect is a layout of its own: each root holds its file's manager.
    for (SocialGiftStamp* slot : screen->_stamps) {
        // A slot name that the layout does not bind stays null in the array, so each use of a slot
        // checks for it.
        if (!slot) continue;
        slot->setAnimationManager(LayoutFile::animationManagerOf(slot));
        if (SocialGiftStamping* stamping = slot->getStamping())
            stamping->setAnimationManager(LayoutFile::animationManagerOf(stamping));
    }
    return screen;
}

// --- open, refresh and close -------------------------------------------------------------------------------------

bool SocialGiftUI::open() {
    // The base class opens first; if it refuses, no timeline, HUD change or guide story is started
    // for a screen that is not open.
    if (!UILayerModal::open()) return false;
    runTimeline(_openType == STAMP ? "open_stamp" : "open_gift");
    StageTown* stage = StageTown::instance();
    if (StageTownMoneyHud* money = stage ? stage->getMoneyHud() : nullptr) money->showView(StageTownMoneyHud::NO_EXP);
    TutorialMgr* tutorial = TutorialMgr::instance();
    // The guide story waits until the opening tutorial is completed and starts at each open until
    // it counts as cleared.
    if (tutorial->isOpeningCompleted() && !tutorial->isClearStory(kGuideStory)) tutorial->excuteStory(kGuideStory, nullptr);
    return true;
}

void SocialGiftUI::refresh() {
    refreshTabButtons();
    if (_openType == STAMP) stampTabRefresh();
    else giftPageRefresh();
}

void SocialGiftUI::refreshTabButtons() {
    // The button of the tab on show is disabled, so just the other one can be pressed.
    CommonUtil::setEnableButton(_btnGiftTab, _openType != GIFT);
    CommonUtil::setEnableButton(_btnStampTab, _openType != STAMP);
}

void SocialGiftUI::giftPageRefresh() {
    if (_tableLayer) _tableLayer->reload();
    // Without a representative toy the one already shown stays.
    if (const RepresentToyData* toy = SocialMgr::instance()->getRepresentToy()) setRepresentToy(toy->toy_id, toy->toy_level);
}

void SocialGiftUI::stampTabRefresh() {
    // The slots are drawn before the callback is set, because showStamping picks its slot by the
    // visibility that this call settles.
    stampPageRefresh();
    engine::AnimationManager* manager = getAnimationManager();
    if (!manager) return;
    // The timeline is started here only if "stamp" was not the last to complete, for example after
    // "gift" or "open_gift". In either case the callback set below leads on to showStamping when
    // the manager reports a completion.
    if (manager->getLastCompletedSequenceName() != "stamp") runTimeline("stamp");
    manager->setAnimationCompletedCallback(this, callfunc_selector(SocialGiftUI::showStamping));
}

bool SocialGiftUI::close() {
    if (_tableLayer) _tableLayer->hideGiftTooltip();
    SocialMgr* social = SocialMgr::instance();
    // A gift sent on this screen leaves a reservation; the toy goes out here, on closing, and
    // without a reservation nothing is sent.
    if (social->getReservationSendToy()) social->sendToy();
    if (StageTown* stage = StageTown::instance()) stage->showHomeHUD();
    return UILayerModal::close();
}

void SocialGiftUI::autoClose() {
    // The wait is an action of this screen, so the node that the callback captures is the one that
    // runs it.
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(kAutoCloseSeconds), engine::CallFunc::create([this] { close(); })}));
}

// --- the gift tab -------------------------------------------------------------------------------------------------

void SocialGiftUI::setRepresentToy(int toyId, int level) {
    const TbToy* record = DataMgr::instance()->getTbToy(toyId);
    // The check comes before anything is touched, so an unknown id leaves figure, grade icon and
    // name still matching one another.
    if (!record) {
        GAME_FAILED_CHECK("SocialGift Target Toy Info is NULL");
        return;
    }
    if (_toyNode) {
        // The old figure is found by its tag and removed before the new one is added under the
        // same tag; otherwise both would stand in the node and the next look-up by tag could
        // return the wrong one.
        if (engine::Node* shown = _toyNode->getChildByTag(kToyTag)) shown->removeFromParentAndCleanup(true);
        if (Toy* figure = ToyFigure::create(*record, level, ToyFigure::Pose::Still)) {
            figure->animateRandomIdle();
            _toyNode->addChild(figure, 0, kToyTag);
        }
    }
    CommonUtil::setTexture(_rank, IconUtil::getToyGradeIconFromType(record->getGrade(), false));
    std::string name = STR::getToyNameText(toyId);
    // Line breaks are dropped without a space in their place, so a name stored as "Big\nBear"
    // shows as "BigBear".
    name.erase(std::remove(name.begin(), name.end(), '\n'), name.end());
    CommonUtil::setString(_lblName, name);
}

void SocialGiftUI::refreshToy(Toy* toy) {
    if (toy) setRepresentToy(toy->getId(), toy->getLevel());
}

void SocialGiftUI::showToySelectPopup() {
    StageTown* stage = StageTown::instance();
    if (!stage) return;
    // The chooser may outlive this screen: its choice reaches the screen only while it stands.
    engine::RefPtr<SocialGiftUI> self(this);
    stage->openRepresentToySelectPopup(ZLayer::kPopup, [self](Toy* toy) {
        // The reference held by the callback keeps the object alive, but being alive does not mean
        // being on stage, hence the test for running.
        if (self->isRunning()) self->refreshToy(toy);
    });
}

// --- the stamp tab ------------------------------------------------------------------------------------------------

SocialGiftStamp* SocialGiftUI::getStamp(int number) const {
    // Numbers count from 1: 1 gives index 0 and 10 gives index 9, while 0 and 11 give null instead
    // of reading outside the array.
    return number >= 1 && number <= kSlotCount ? _stamps[static_cast<std::size_t>(number - 1)] : nullptr;
}

void SocialGiftUI::stampPageRefresh() {
    // The vector is held locally because the card below refers into it, and so do the reward
    // pointers taken from the card. Only the first card is used; with none, the slots stay as they
    // are.
    const std::vector<SocialStampInfo> cards = DataMgr::instance()->getSocialStampInfo();
    if (cards.empty()) return;
    const SocialStampInfo& card = cards.front();
    const int max = card.stampMaxValue;
    const int stamped = SocialMgr::instance()->getStampedSlotCount(max);
    for (int k = 1; k <= kSlotCount; ++k) {
        SocialGiftStamp* slot = getStamp(k);
        if (!slot) continue;
        // On a card of 8, slots 9 and 10 are hidden here. showStamping passes over hidden slots,
        // so this is also what keeps it within the card's size.
        if (k > max) {
            slot->setVisible(false);
            continue;
        }
        slot->setInfoNomal(k);
        const SocialStampReward* reward = rewardOfSlot(card, k);
        if (reward) slot->setInfoReward(reward->rewardType, reward->rewardId, reward->rewardValue);
        // With 3 slots stamped, slots 1 to 3 get their stamped look and slot 4 onwards the open
        // one. A slot without a reward passes null and gets a plain look.
        slot->runAni(slotTimeline(reward, k <= stamped));
    }
}

void SocialGiftUI::showStamping() {
    SocialMgr* social = SocialMgr::instance();
    int chosen = 0;
    // The loop ends at the first hit, because a chosen number other than 0 stops it; the lowest
    // visible slot that SocialMgr does not report as stamped wins. If 1 to 3 are reported, slot 4
    // is chosen.
    for (int k = 1; k <= kSlotCount && !chosen; ++k) {
        SocialGiftStamp* slot = getStamp(k);
        if (slot && slot->isVisible() && !social->isStamping(k)) chosen = k;
    }
    // With nothing left to stamp the chain ends here, with touch untouched and no close scheduled.
    if (!chosen) return;
    SocialGiftStamp* slot = getStamp(chosen);
    SocialGiftStamping* stamping = slot->getStamping();
    engine::AnimationManager* manager = stamping ? stamping->getAnimationMgr() : nullptr;
    // This has to leave before touch is turned off: touch returns in showReward, which runs from
    // this manager's callback, so without a manager nothing would turn it on again.
    if (!manager) return;
    setTouchEnabled(false);
    slot->setVisible(true);
    stamping->setVisible(true);
    manager->runAnimationsForSequenceNamed("stamping");
    // The callback goes on the effect's own manager, not the screen's, so it follows the end of
    // "stamping" and not that of a tab timeline.
    manager->setAnimationCompletedCallback(this, callfunc_selector(SocialGiftUI::showReward));
    // Kept for showReward, which gets no argument from the callback and reads here which slot was
    // stamped.
    _stampingSlot = chosen;
}

void SocialGiftUI::showReward() {
    // Touch comes back whatever follows, so that a card without definitions cannot lock the screen.
    setTouchEnabled(true);
    const std::vector<SocialStampInfo> cards = DataMgr::instance()->getSocialStampInfo();
    if (cards.empty()) return;
    const SocialStampInfo& card = cards.front();
    // The event goes out only for the card's last slot: on a card of 10, stamping slot 10 sends it
    // and slot 9 does not.
    if (_stampingSlot == card.stampMaxValue) AdjustCaller::instance()->sendGameEvent(kCardCompleteEvent);
    bool shown = false;
    if (const SocialStampReward* reward = rewardOfSlot(card, _stampingSlot)) {
        SocialGiftRewardShow* show = SocialGiftRewardShow::createByCCB();
        StageTown* stage = StageTown::instance();
        if (show && stage) {
            show->setReward(reward->rewardType, reward->rewardId, reward->rewardValue);
            // The reward is opened only once the stage has taken it, and counts as shown only if
            // both succeed. Any failure, like a slot without a reward, falls through to the timed
            // close below.
            shown = stage->addScreen(show, ZLayer::kPopup) && show->open();
        }
    }
    if (!shown) autoClose();
}

// --- handlers -------------------------------------------------------------------------------------------------------

void SocialGiftUI::onClose(engine::Ref*) { close(); }

void SocialGiftUI::onExchange(engine::Ref*) { showToySelectPopup(); }

void SocialGiftUI::onTabGift(engine::Ref*) {
    // A press on the tab already open ends here, before the sound and before its timeline would
    // start over.
    if (_openType == GIFT) return;
    SoundMgr::instance()->playEff(JellButton::kDefaultSound, false);
    // The check comes before the open type changes, so a refusal leaves the stamp tab and its
    // buttons as they are.
    if (!SocialMgr::instance()->checkPossibleSendGift(true)) return;
    _openType = GIFT;
    runTimeline("gift");
    refresh();
}

void SocialGiftUI::onTabStamp(engine::Ref*) {
    if (_openType == STAMP) return;
    SoundMgr::instance()->playEff(JellButton::kDefaultSound, false);
    // The type must change before the refresh, which reads it to choose the buttons and the half
    // to draw.
    _openType = STAMP;
    runTimeline("stamp");
    refresh();
}

// --- layout ---------------------------------------------------------------------------------------------------------

bool SocialGiftUI::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "toy_node", _toyNode)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "rank", _rank)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_name", _lblName)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_gift_tab", _btnGiftTab)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_stamp_tab", _btnStampTab)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "table_layer", _tableLayer)) return true;
    for (std::size_t i = 0; i < _stamps.size(); ++i) {
        if (UI_BIND_MEMBER(target, memberName, node, kSlotNames[i], _stamps[i])) return true;
    }
    // Names that are not this screen's own go on to the base class, which may have members of its
    // own to bind.
    return UILayerModal::onAssignCCBMemberVariable(target, memberName, node);
}

engine::SEL_MenuHandler SocialGiftUI::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onClose", menu_selector(SocialGiftUI::onClose)},
                                                         {"onExchange", menu_selector(SocialGiftUI::onExchange)},
                                                         {"onTabGift", menu_selector(SocialGiftUI::onTabGift)},
                                                         {"onTabStamp", menu_selector(SocialGiftUI::onTabStamp)}});
}
