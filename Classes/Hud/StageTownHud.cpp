/*
 * Drives the town screen's button bar: it shows the state of the town on view, turns taps into
 * calls on the stage and plays the layout's timelines. createByCCB reads the layout, which binds
 * nodes and handlers by name, and then hands out the animation managers; refresh fills in the
 * town's data. EnvMgr decides between the player's own town and a visited one, and its user id
 * names the owner that the visiting handlers act on. m_friendStatus steers the friend and bookmark
 * buttons, and m_eventBoxWasOpen carries the event box's state from outEventButton to
 * inEevntButton.
 */
#include "Hud/StageTownHud.h"

#include <algorithm>
#include <initializer_list>

#include "Adjust/TDManager.h"
#include "AppDelegate.h"
#include "Comm/Comm.h"
#include "Data/ColorType.h"
#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Event/EventMgr.h"
#include "Frame/EnvMgr.h"
#include "Frame/GameLog.h"
#include "Frame/SoundMgr.h"
#include "Gacha/GachaDataManager.h"
#include "Hud/HudEventIcon.h"
#include "Hud/HudEventIconBox.h"
#include "Hud/HudEventIconBoxTable.h"
#include "Hud/HudGlobalMessage.h"
#include "Hud/HudIcon.h"
#include "Hud/HudIconEffect.h"
#include "Hud/HudIconTimer.h"
#include "Hud/InfoMessageUI.h"
#include "Hud/StageTownMoneyHud.h"
#include "Mail/MailMgr.h"
#include "Mission/MissionMgr.h"
#include "Notice/NoticeMgr.h"
#include "PortraitMgr.h"
#include "Social/FriendInfo.h"
#include "Social/SocialMgr.h"
#include "ToyAdmin/ToyAdminUI.h"
#include "ToyCollection/ToyCollectionDataManager.h"
#include "ToyCollection/ToyCollectionUI.h"
#include "ToyLab/ToyLabMgr.h"
#include "Tutorial/TutorialMgr.h"
#include "UI/BypassMenu.h"
#include "UI/JellButton.h"
#include "UI/LayersAndTags.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/NewMark.h"
#include "UI/NewMarkLabel.h"
#include "UI/NewMarkLabelRepeat.h"
#include "Util/CommonUtil.h"
#include "Util/NodeUtil.h"
#include "Util/make_string.h"
#include "engine/label/Label.h"
#include "engine/menu/MenuItemImage.h"
#include "engine/platform/UserDefault.h"
#include "engine/sprites/Scale9Sprite.h"
#include "engine/sprites/Sprite.h"

namespace {

constexpr const char* kInflowPath = "TownHud";
// The gauge keeps its end caps: this wide at no progress.
constexpr float kGaugeMinWidth = 11.f;
// The highest mail count printed as it is: 99 reads "99" and 100 reads "99+".
constexpr int kMailCountShown = 99;
// Unlike the mail limit, this and the next are the first values no longer printed: 999,999 is
// shown in full and 1,000,000 becomes "999,999+". The fixed texts in onNodeLoaded must change
// along with them.
constexpr long kTotalVisitorsShown = 1000000;
constexpr int kTodayVisitorsShown = 10000;
// The view the money HUD returns to when onCamera brings the button bar back.
constexpr int kCameraMoneyView = StageTownMoneyHud::HOME_IN;
// Timeline names from the layout. onCamera plays the first two and compares the manager's sequence
// name with the first and the third, so the spelling must match the layout.
constexpr const char* kCameraOut = "fix_camera_btn_all_out";
constexpr const char* kCameraIn = "fix_camera_btn_all_in";
constexpr const char* kCameraOn = "fix_camera_ing";

// Gives a nested node the animation manager that LayoutFile holds for it. Works for any type with
// a setAnimationManager; a member that the layout did not bind is skipped.
template <class Animated>
void handOwnManager(Animated* node) {
    if (node) node->setAnimationManager(LayoutFile::animationManagerOf(node));
}

// Slots count from 0 in the arrays and from 1 in the layout: slotName("ccb_event_", 0) gives
// "ccb_event_1".
std::string slotName(const char* prefix, std::size_t slot) { return prefix + std::to_string(slot + 1); }

}  // namespace

StageTownHud* StageTownHud::createByCCB() {
    // Each pair maps a class name used in the layout to the loader that builds it, so a new custom
    // class in the layout needs its own entry here.
    StageTownHud* hud = LayoutFile::read<StageTownHud>(
        kLayoutFile, {{"StageTownBottomHud", StageTownHudLoader::loader()},
                      {"BypassMenu", BypassMenuLoader::loader()},
                      {"hud_icon", HudIconLoader::loader()},
                      {"hud_effect", HudIconEffectLoader::loader()},
                      {"HudEventIcon", HudEventIconLoader::loader()},
                      {"HudEventIconBox", HudEventIconBoxLoader::loader()},
                      {"HudEventIconBoxTable", HudEventIconBoxTableLoader::loader()},
                      {"NewMarkLabel", NewMarkLabelLoader::loader()},
                      {"NewMarkLabelRepeat", NewMarkLabelRepeatLoader::loader()},
                      {"NewMark", NewMarkLoader::loader()},
                      {"HudGlobalMessage", HudGlobalMessageLoader::loader()}});
    if (!hud) {
        GAME_FAILED_CHECK("Failed to load StageTownHud ui.");
        return nullptr;
    }
    // Has to wait until the read has returned, because it goes through members that are bound
    // during the read.
    hud->handOutAnimationManagers();
    return hud;
}

// The other badges pop without a timeline of their own.
void StageTownHud::handOutAnimationManagers() {
    handOwnManager(_expEffect);
    handOwnManager(_mailNewCount);
    handOwnManager(_gachaNew);
    for (std::size_t slot = 0; slot < kEventSlots; ++slot) {
        handOwnManager(_eventIcons[slot]);
        handOwnManager(_eventNews[slot]);
    }
    handOwnManager(_globalMessage);
}

void StageTownHud::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // The width as laid out counts as the full gauge. It is taken before refreshLevel overwrites
    // the preferred size; read later, "full" would shrink to whatever progress was last shown.
    if (_expGauge) m_expGaugeWidth = _expGauge->getPreferredSize().width;
    // A key that was never written reads as false, so a new player starts without the mark.
    showStorageNewMark(engine::UserDefault::getInstance()->getBoolForKey(kStorageNewMarkKey, false));
    // Taken once at load, so timelines that move the bar afterwards do not change it.
    m_storageWorldPos = NodeUtil::worldPositionOf(_storageBtnNode);
    for (NewMark* badge : {_shopNew, _myToyNew, _socialNew, _collectNew}) CommonUtil::setVisible(badge, false);

    EnvMgr* env = EnvMgr::instance();
    const long totalVisitors = env->getTotalVisitorCount();
    // The cast to int is made only below the limit of 1,000,000, so the long value always fits.
    CommonUtil::setStringByName(this, "lbl_visitor_total",
                                totalVisitors < kTotalVisitorsShown
                                    ? make_string::formatNumber(static_cast<int>(totalVisitors))
                                    : "999,999+");
    const int todayVisitors = env->getTodayVisitorCount();
    CommonUtil::setStringByName(this, "lbl_visitor_today",
                                todayVisitors < kTodayVisitorsShown ? make_string::formatNumber(todayVisitors)
                                                                    : "9,999+");
}

void StageTownHud::onExit() {
    // The timer's handler, setIconEffect, arms the timer again, so without this it would go on
    // after the HUD has left the scene. hasInstance avoids asking for a timer object that does not
    // exist.
    if (SimpleTimer::hasInstance()) SimpleTimer::instance()->removeTimer(kIconTimer);
    engine::Layer::onExit();
}

// Until the opening is completed, the callers pick the timeline variants without the right-hand
// menu.
bool StageTownHud::openingCompleted() { return TutorialMgr::instance()->isOpeningCompleted(); }

// --- the shown town ---------------------------------------------------------------------------------------

void StageTownHud::refresh() {
    refreshPortrait();
    EnvMgr* env = EnvMgr::instance();
    setCollectionPoint(env->getTownCollectionPoint());
    // Without an animation manager the whole choice between home and visit is skipped, including
    // the event, gift and friend parts; portrait, points, level and badges are still refreshed.
    if (getAnimationManager()) {
        if (env->amIHome()) {
            runTimeline(openingCompleted() ? "home" : "home_no_right_menu");
            Comm::instance()->toyCompositeEventGet();
            refreshEventBtn();
        } else {
            runTimeline(env->amIGuideTownHome() ? "master" : "other");
            CommonUtil::setString(_otherName, env->getTownName());
            refreshGiftBtn();
            // Both friend panels stay hidden until refreshFriendStatus receives the owner's status
            // and shows one of them. Otherwise a panel from the town seen before could stand there
            // in the meantime.
            CommonUtil::setVisible(_otherFriend, false);
            CommonUtil::setVisible(_otherRequest, false);
            Comm::instance()->friendStatusGet(env->getUserId());
            CommonUtil::setVisible(_expEffect, false);
        }
    }
    refreshLevel();
    refreshNewBtn();
}

void StageTownHud::refreshLevel() {
    InventoryMgr* inventory = InventoryMgr::instance();
    // A neighbour's level goes to a label of its own, and the gauge, which shows the player's own
    // experience, is left alone.
    if (EnvMgr::instance()->amINeighborHome()) {
        CommonUtil::setString(_levelOther, "Lv." + std::to_string(inventory->getNeighborLevel()));
        return;
    }
    const int level = inventory->getLevel();
    if (_expGauge) {
        engine::Size size = _expGauge->getPreferredSize();
        const float progress = EnvMgr::instance()->getExpGaugeScale();
        // Only the part above the minimum grows with the progress: a full width of 111 gives 11 at
        // 0, 61 at 0.5 and 111 at 1. Scaling the whole width would squeeze the end caps at low
        // progress.
        size.width = (m_expGaugeWidth - kGaugeMinWidth) / 100.f * (progress * 100.f) + kGaugeMinWidth;
        _expGauge->setPreferredSize(size);
    }
    inventory->getExpFromQueue();
    if (level >= DataMgr::instance()->getMaxLevel()) CommonUtil::setVisibleByName(this, "node_max_level", true);
    CommonUtil::setString(_level, std::to_string(level));
}

void StageTownHud::refreshPortrait() {
    const std::string url = EnvMgr::instance()->getUserPictureUrl();
    CommonUtil::setTexture(_portrait, PortraitMgr::instance()->getPortrait(url.c_str(), false));
}

void StageTownHud::setCollectionPoint(int points) {
    // Home and visit have a label each. Both get the same text, so it does not matter which one
    // the current timeline shows.
    const std::string text = make_string::formatNumber(points);
    CommonUtil::setString(_collectionPoint, text);
    CommonUtil::setString(_collectionPointOther, text);
}

// --- badges -----------------------------------------------------------------------------------------------

void StageTownHud::refreshNewBtn() {
    // In a neighbour's town the collection badge is hidden and the other badges keep their last
    // state; the next refresh or showButton at home reads them all again.
    if (EnvMgr::instance()->amINeighborHome()) {
        CommonUtil::setVisible(_collectNew, false);
        return;
    }
    showMailNewMark(MailMgr::instance()->isMailNew());
    // checkInstance comes first, so instance() is not reached while there is no data manager, and
    // the badge is then hidden. The collection badge below follows the same pattern.
    showGachaNewMark(GachaDataManager::checkInstance() && GachaDataManager::instance()->isGachaNew());
    showCollectionNewMark(ToyCollectionDataManager::checkInstance() &&
                          ToyCollectionDataManager::instance()->getSetBookRewardCount() > 0);
    NoticeMgr* notices = NoticeMgr::instance();
    setVisibleNoticeNew(notices->isExistNewNotice() || notices->isExistNewBanner());
    setVisibleMissionNew(MissionMgr::instance()->existRewardable());
    refreshSocialNew();
}

// Two marks with separate reasons: the count badge follows the number of mails, the other mark
// follows isDeleteSoon, whatever the count is. forceNew is passed on to MailMgr after the count
// badge has been set, so it does not alter the number shown by this call.
void StageTownHud::showMailNewMark(bool forceNew) {
    MailMgr* mail = MailMgr::instance();
    if (_mailNewCount) {
        const int count = mail->getMailViewCount();
        if (count < 1) {
            _mailNewCount->setVisible(false);
        } else {
            std::string text = make_string::formatNumber(std::min(count, kMailCountShown));
            if (count > kMailCountShown) text += "+";
            // The text is set before the badge appears and pops, so the animation does not start
            // on an old number.
            _mailNewCount->setCount(text);
            _mailNewCount->setVisible(true);
            _mailNewCount->runAnimation();
        }
        if (forceNew) mail->setMailNewForce();
    }
    CommonUtil::setVisible(_mailNew, mail->isDeleteSoon());
}

void StageTownHud::showGachaNewMark(bool visible) { CommonUtil::setVisible(_gachaNew, visible); }

void StageTownHud::showCollectionNewMark(bool visible) { CommonUtil::setVisible(_collectNew, visible); }

void StageTownHud::showStorageNewMark(bool visible) {
    // Stored as well as shown: onNodeLoaded reads the same key, so a HUD built later starts with
    // the mark as it was left.
    engine::UserDefault::getInstance()->setBoolForKey(kStorageNewMarkKey, visible);
    CommonUtil::setVisible(_storageNew, visible);
}

void StageTownHud::setVisibleNoticeNew(bool visible) { CommonUtil::setVisible(_noticeNew, visible); }

void StageTownHud::setVisibleMissionNew(bool visible) { CommonUtil::setVisible(_questNew, visible); }

void StageTownHud::setVisibleInviteNew(bool visible) { CommonUtil::setVisible(_inviteNew, visible); }

void StageTownHud::refreshSocialNew() { CommonUtil::setVisible(_socialNew, SocialMgr::instance()->getNewFlag()); }

// --- event buttons ----------------------------------------------------------------------------------------

void StageTownHud::refreshEventBtn() {
    EventMgr* events = EventMgr::instance();
    events->refreshInfo();
    std::size_t slot = 0;
    // Fills the slots from the front without gaps: a box event and a cross event take slots 0 and
    // 1, while a cross event alone takes slot 0. The slot is captured by reference so that the
    // second call carries on after the first; once kEventSlots are used up, further calls do
    // nothing.
    auto fillNext = [this, &slot](HudEventIcon::EventIconType type) {
        if (slot >= kEventSlots) return;
        CommonUtil::setVisible(_eventNodes[slot], true);
        if (_eventIcons[slot]) _eventIcons[slot]->setIconType(type);
        ++slot;
    };
    if (events->getHudEventTypeCount() != 0) fillNext(HudEventIcon::EVENT_BOX);
    const ToyCrossEventInfo* cross = ToyLabMgr::instance()->getCrossEventInfo();
    if (cross && cross->isEvent()) fillNext(HudEventIcon::CROSS_EVENT);
    // Comes last because it reads the icon types that were just set.
    refreshEventNew();
}

void StageTownHud::refreshEventNew() {
    // Goes by each icon's type and not by its position, since the cross event can land in slot 0
    // or 1 depending on the box.
    for (std::size_t slot = 0; slot < kEventSlots; ++slot) {
        HudEventIcon* icon = _eventIcons[slot];
        if (!icon) continue;
        if (icon->getIconType() == HudEventIcon::EVENT_BOX) {
            CommonUtil::setVisible(_eventNews[slot], EventMgr::instance()->isNewMarkHudEvent());
            icon->refreshBoxNewMark();
        } else if (icon->getIconType() == HudEventIcon::CROSS_EVENT) {
            const ToyCrossEventInfo* cross = ToyLabMgr::instance()->getCrossEventInfo();
            CommonUtil::setVisible(_eventNews[slot], cross && cross->isNewMark());
        }
    }
}

void StageTownHud::outEventButton() {
    // Closes an open event box and remembers that it was open. A second call finds the box shut
    // and leaves the flag alone, so hideButton after hideAll still lets the box come back.
    for (HudEventIcon* icon : _eventIcons) {
        if (!icon || icon->getIconType() != HudEventIcon::EVENT_BOX || !icon->isShowBox()) continue;
        m_eventBoxWasOpen = true;
        icon->hideBox();
    }
}

void StageTownHud::inEevntButton() {
    // Undoes outEventButton. A box that was already closed back then stays closed, because the
    // flag was not set. If no slot holds a box icon, the flag is kept for a later call.
    if (!m_eventBoxWasOpen) return;
    for (HudEventIcon* icon : _eventIcons) {
        if (!icon || icon->getIconType() != HudEventIcon::EVENT_BOX) continue;
        m_eventBoxWasOpen = false;
        icon->showBox();
    }
}

// --- visiting -------------------------------------------------------------------------------------------

// A gift that cannot go keeps the button's handler, which explains why; the button only looks disabled.
void StageTownHud::refreshGiftBtn() {
    SocialMgr* social = SocialMgr::instance();
    if (social->isSendGift(EnvMgr::instance()->getUserId())) CommonUtil::setVisible(_giftComplete, true);
    // Asked with false here and with true in onSocialGift: this call needs no more than the
    // answer, to choose the button's look.
    if (social->checkPossibleSendGift(false) || !_giftBtn) return;
    auto* disabled = dynamic_cast<engine::Sprite*>(_giftBtn->getDisabledImage());
    if (!disabled) return;
    // A new sprite is needed because the disabled image already belongs to the button, and a node
    // can have only one parent.
    engine::Sprite* look = engine::Sprite::createWithTexture(disabled->getTexture());
    if (!look) return;
    _giftBtn->setNormalImage(look);
    // Moved behind the button's other children, so that whatever the layout puts on the button
    // stays visible.
    _giftBtn->reorderChild(look, -1);
}

void StageTownHud::refreshFriendStatus(int status) {
    // Kept for onAddFriend and refreshFriendBookmark, which decide by it. FRIEND shows the friend
    // panel and any other status the request panel. There, APPLY disables the button and swaps the
    // add icon for the complete one, while the rest leave the button enabled.
    m_friendStatus = status;
    if (status == FriendInfo::FRIEND) {
        CommonUtil::setVisible(_otherFriend, true);
        CommonUtil::setVisible(_otherRequest, false);
        // The guide town shows no collection points, even at FRIEND status.
        const bool showPoints = !EnvMgr::instance()->amIGuideTownHome();
        CommonUtil::setVisible(_collectionPointOther, showPoints);
        CommonUtil::setVisible(_collectionPointOtherIcon, showPoints);
        return;
    }
    CommonUtil::setVisible(_otherFriend, false);
    CommonUtil::setVisible(_otherRequest, true);
    const bool requested = status == FriendInfo::APPLY;
    CommonUtil::setEnableButton(_addFriendBtn, !requested);
    CommonUtil::setVisible(_addFriendIcon, !requested);
    CommonUtil::setVisible(_completeFriendIcon, requested);
}

void StageTownHud::refreshFriendBookmark(bool isBookmark) {
    // Depends on refreshFriendStatus having run: while m_friendStatus is not FRIEND the call is
    // dropped and not made up for later. Past this line exactly one of the two bookmark buttons is
    // shown.
    if (EnvMgr::instance()->amIGuideTownHome() || m_friendStatus != FriendInfo::FRIEND) return;
    CommonUtil::setVisible(_bookmarkBtn, !isBookmark);
    CommonUtil::setVisible(_bookmarkCancelBtn, isBookmark);
}

// --- the button bar -------------------------------------------------------------------------------------

void StageTownHud::setEnableMenu(bool enable) {
    // Just these six are switched. The quest, social, notice, event and camera buttons keep their
    // state, so a caller that must block them too has to do so itself.
    for (engine::MenuItem* button : std::initializer_list<engine::MenuItem*>{_shopBtn, _storageBtn, _gachaBtn, _profileBtn,
                                                                            _profileOtherBtn, _mailBtn})
        CommonUtil::setEnableButton(button, enable);
}

void StageTownHud::hideAll() {
    outEventButton();
    // Differs from hideButton only once the opening is completed; before that both play the same
    // timeline.
    runTimeline(openingCompleted() ? "button_all_out" : "home_out_no_right_menu");
}

void StageTownHud::hideButton() {
    outEventButton();
    runTimeline(openingCompleted() ? "button_out" : "home_out_no_right_menu");
}

void StageTownHud::showButton() {
    inEevntButton();
    runTimeline(openingCompleted() ? "button_in" : "home_in_no_right_menu");
    // The badges are read again because mail or missions may have changed while the bar was out.
    refreshNewBtn();
}

void StageTownHud::runIntroAnimation(bool atHome) {
    // At home the variant depends on the opening, on a visit it depends on whether this is the
    // guide town. This plays the timeline and nothing else, so texts and badges still need
    // refresh.
    if (atHome) {
        runTimeline(openingCompleted() ? "home_in" : "home_in_no_right_menu");
    } else {
        runTimeline(EnvMgr::instance()->amIGuideTownHome() ? "master_in" : "other_in");
    }
}

void StageTownHud::showGlobalMessage() {
    if (_globalMessage) _globalMessage->showMsg();
}

// --- the experience icon's shine ------------------------------------------------------------------------

void StageTownHud::expIconEffect(bool run) {
    if (!_expEffect) return;
    if (run) {
        // A pending timer would call setIconEffect and drop the icon to idle in the middle of the
        // effect. The timer stays off until setIconEffect arms it again, as expIconEffect(false)
        // does.
        SimpleTimer::instance()->removeTimer(kIconTimer);
        _expEffect->run();
        return;
    }
    setIconEffect();
    _expEffect->idle();
}

void StageTownHud::setIconEffect() {
    // The handler is this same method, so each firing arms the next one. The timer is given
    // StageTown::getHud and not this object, so the HUD is looked up through the stage.
    armHudIconTimer(kIconIdleSeconds, kIconTimer, &StageTown::getHud, &StageTownHud::setIconEffect);
    if (_expEffect) _expEffect->idle();
}

void StageTownHud::onExpEffect() {
    // Leaves the timer alone: if one is pending, its next firing takes the icon back to idle.
    if (_expEffect) _expEffect->run();
}

void StageTownHud::runStorageButtonAni() {
    if (_storageBtn) _storageBtn->highlight();
}

void StageTownHud::refreshExp() {
    if (StageTown* stage = StageTown::instance()) stage->refreshLevelByExp();
}

// --- where the fly-ins go -------------------------------------------------------------------------------

engine::Vec2 StageTownHud::getExpIconWorldPos() const {
    // At home the target is the experience position; on a visit the button that leads back to the
    // player's town stands in for it. The cast gives both branches the same pointer type.
    return NodeUtil::worldPositionOf(EnvMgr::instance()->amIHome() ? _expPos : static_cast<engine::Node*>(_myTownBtn));
}

engine::Vec2 StageTownHud::getMailBtnPos() const { return NodeUtil::worldPositionOf(_mailBtn); }

engine::Vec2 StageTownHud::getShopBtnPos() const { return NodeUtil::worldPositionOf(_shopBtn); }

engine::Vec2 StageTownHud::getProfilePos() const { return NodeUtil::worldPositionOf(_portrait); }

engine::Vec2 StageTownHud::getMyTownBtnPos() const { return NodeUtil::worldPositionOf(_myTownBtn); }

// --- button handlers ------------------------------------------------------------------------------------

void StageTownHud::onProfile(engine::Ref*) {
    // Played before the stage is looked up, so the tap is heard even when no popup can open.
    SoundMgr::instance()->playEff(JellButton::kDefaultSound, false);
    StageTown* stage = StageTown::instance();
    if (!stage) return;
    EnvMgr* env = EnvMgr::instance();
    if (env->amIHome()) {
        stage->openProfilePopup();
    } else {
        stage->openProfilePopupUserId(env->getUserId());
    }
}

void StageTownHud::onShop(engine::Ref*) {
    StageTown* stage = StageTown::instance();
    if (!stage) return;
    // Comes after the stage check, so a shop that cannot open is not counted as opened.
    TDManager::instance()->trackOpenShop(kInflowPath);
    stage->openShopUI(0, COLOR_ALL);
}

// The mark goes even without a stage: the player has looked.
void StageTownHud::onStorage(engine::Ref*) {
    if (StageTown* stage = StageTown::instance()) stage->openStorageBoxUI();
    showStorageNewMark(false);
}

void StageTownHud::onGachaShop(engine::Ref*) {
    if (StageTown* stage = StageTown::instance()) stage->openGachaShop();
}

void StageTownHud::onLetterBtn(engine::Ref*) {
    if (StageTown* stage = StageTown::instance()) stage->openMailUI();
}

void StageTownHud::onQuest(engine::Ref*) {
    if (StageTown* stage = StageTown::instance()) stage->openMissionUI();
}

void StageTownHud::onExp(engine::Ref*) {
    if (EnvMgr::instance()->amINeighborHome()) return;
    // The same limit makes refreshLevel show "node_max_level": at the top there is no next level
    // to tell about, so the tap does nothing.
    if (InventoryMgr::instance()->getLevel() >= DataMgr::instance()->getMaxLevel()) return;
    InfoMessageUI* popup = InfoMessageUI::createByCCB(InfoMessageUI::OPEN_ARROW, InfoMessageUI::TARGET_LEVEL);
    if (!popup) return;
    // createByCCB returns the popup unfilled, so it is filled first and attached afterwards. No
    // pointer is kept, since the popup removes itself and the next tap builds a new one.
    popup->refresh();
    if (_expInfoPos) _expInfoPos->addChild(popup);
}

void StageTownHud::onMyTown(engine::Ref*) {
    EnvMgr* env = EnvMgr::instance();
    // This class takes EnvMgr's user id for the owner of the town shown. It goes back to the
    // login's own id before the town stage is asked for; in the opposite order the stage could
    // start with the old owner.
    env->setUserId(env->getLoginId());
    if (AppDelegate* app = AppDelegate::instance()) app->gotoTownStage();
}

void StageTownHud::onSocial(engine::Ref*) {
    if (StageTown* stage = StageTown::instance()) stage->openSocialListUI();
}

void StageTownHud::onSocialGift(engine::Ref*) {
    StageTown* stage = StageTown::instance();
    // The stage is tested first, so the check with true is not made when no gift screen could open
    // anyway.
    if (stage && SocialMgr::instance()->checkPossibleSendGift(true)) stage->openSocialGiftUI(true);
}

void StageTownHud::onSocialGiftStamp(engine::Ref*) {
    if (StageTown* stage = StageTown::instance()) stage->openSocialGiftUI(false);
}

void StageTownHud::openStageScreen(UILayer* screen, int tag) {
    StageTown* stage = StageTown::instance();
    // The screen is opened only after the stage has accepted it under its tag; with no stage or a
    // refusal, open is not called.
    if (stage && stage->addScreen(screen, ZLayer::kShopScreen, tag)) screen->open();
}

void StageTownHud::onCollection(engine::Ref*) { openStageScreen(ToyCollectionUI::createByCCB(), StageTag::kToyCollection); }

void StageTownHud::onRank(engine::Ref*) {
    if (StageTown* stage = StageTown::instance()) stage->openRankingUI(1, 0);
}

void StageTownHud::onBookmark(engine::Ref*) {
    EnvMgr* env = EnvMgr::instance();
    // Sends the request and leaves the buttons as they are; refreshFriendBookmark is what swaps
    // them. The guide town sends no request, here or in onBookmarkCancel.
    if (!env->amIGuideTownHome()) SocialMgr::instance()->reqFriendBookmarkAdd(env->getUserId());
}

void StageTownHud::onBookmarkCancel(engine::Ref*) {
    EnvMgr* env = EnvMgr::instance();
    if (!env->amIGuideTownHome()) SocialMgr::instance()->reqFriendBookmarkRemove(env->getUserId());
}

// A request already sent, or a friend already made, asks nothing more.
void StageTownHud::onAddFriend(engine::Ref*) {
    const long owner = EnvMgr::instance()->getUserId();
    // With NONE the player asks the owner. With WAIT a request is there to be answered, so the
    // same button accepts it and does not send a second one. Each case is tracked under its own
    // event.
    if (m_friendStatus == FriendInfo::NONE) {
        TDManager::instance()->trackApplyFriend(owner, kInflowPath);
        SocialMgr::instance()->reqFriendApply(owner);
    } else if (m_friendStatus == FriendInfo::WAIT) {
        TDManager::instance()->trackAddFriend(owner, kInflowPath);
        SocialMgr::instance()->reqFriendAccept(owner);
    }
}

void StageTownHud::onToyAdmin(engine::Ref*) { openStageScreen(ToyAdminUI::createByCCB(), StageTag::kToyAdmin); }

void StageTownHud::onNotice(engine::Ref*) {
    if (StageTown* stage = StageTown::instance()) stage->openNoticeUI(false);
}

void StageTownHud::onEvent(engine::Ref* sender) {
    auto* item = dynamic_cast<engine::Node*>(sender);
    if (!item) return;
    // The slot's icon is the button's child or, as the layout places it, its menu's sibling.
    engine::Node* menu = item->getParent();
    // The button's own children are searched first, then those of the menu's parent; a button
    // without a parent gives a null holder, which is skipped. The first HudEventIcon found takes
    // the tap, so each slot's icon needs a holder of its own, or one slot's button would open
    // another's event.
    for (engine::Node* holder : {item, menu ? menu->getParent() : nullptr}) {
        if (!holder) continue;
        // A copy: a face's tap may change the holder's children.
        const auto children = holder->getChildren();
        for (engine::Node* child : children) {
            if (auto* icon = dynamic_cast<HudEventIcon*>(child)) {
                // Returns at once, because the nodes walked through here may have changed after
                // the tap.
                icon->onSelect();
                return;
            }
        }
    }
}

void StageTownHud::onCamera(engine::Ref*) {
    engine::AnimationManager* manager = getAnimationManager();
    if (!manager) return;
    const char* running = manager->getRunningSequenceName();
    // A running sequence counts before the last finished one, so a tap in mid-movement is judged
    // by where the bar is heading. The std::string makes the comparisons below go by text and not
    // by pointer.
    const std::string state = running ? running : manager->getLastCompletedSequenceName();
    StageTown* stage = StageTown::instance();
    StageTownMoneyHud* moneyHud = stage ? stage->getMoneyHud() : nullptr;
    // The button is a toggle: a bar that is out, going out or in the kCameraOn state comes back
    // in. Any other sequence, such as "home" or "button_in", counts as shown and sends the bar
    // out.
    if (state == kCameraOut || state == kCameraOn) {
        inEevntButton();
        if (moneyHud) moneyHud->showView(kCameraMoneyView);
        CommonUtil::runAnimationsForSequenceNamed(manager, kCameraIn);
    } else {
        outEventButton();
        // Without a stage there is no money HUD to hide, but the bar's own timeline still plays.
        if (moneyHud) moneyHud->hideView();
        CommonUtil::runAnimationsForSequenceNamed(manager, kCameraOut);
    }
}

// --- layout ---------------------------------------------------------------------------------------------

bool StageTownHud::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    // The names must be spelled as in the layout, and the first match ends the search. A name that
    // is missing from the layout leaves its member unbound, which is why the methods above test
    // members for null.
    if (UI_BIND_MEMBER(target, memberName, node, "shopBtn", _shopBtn)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "storageBtn", _storageBtn)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "gachaBtn", _gachaBtn)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_gift", _giftBtn)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_gift_complete", _giftComplete)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "gachaNew", _gachaNew)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "exp_gauge", _expGauge)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "exp", _exp)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_level", _level)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_level_other", _levelOther)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_collection_point", _collectionPoint)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_collection_point_other", _collectionPointOther)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "exp_effect", _expEffect)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "storageBtnNode", _storageBtnNode)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "mail_btn", _mailBtn)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "mail_new", _mailNew)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "mail_new_count", _mailNewCount)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "collectionBtn", _collectionBtn)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "portrait", _portrait)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_profile", _profileBtn)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_profile_other", _profileOtherBtn)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "other_name", _otherName)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "ccb_storage_new", _storageNew)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "node_other_friend", _otherFriend)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "node_other_request", _otherRequest)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_bookmark", _bookmarkBtn)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_bookmark_cancel", _bookmarkCancelBtn)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_add_friend", _addFriendBtn)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_add_friend_icon", _addFriendIcon)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_complete_friend_icon", _completeFriendIcon)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "exp_pos", _expPos)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "exp_info_pos", _expInfoPos)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_mytown", _myTownBtn)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_notice", _noticeBtn)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_invite", _inviteBtn)) return true;
    // Slot 0 is tried against "node_event_1", "ccb_event_1" and "ccb_event_new_1". The built name
    // is a temporary that lives until the condition has been evaluated, so its c_str() holds for
    // the call but must not be kept.
    for (std::size_t slot = 0; slot < kEventSlots; ++slot) {
        if (UI_BIND_MEMBER(target, memberName, node, slotName("node_event_", slot).c_str(), _eventNodes[slot])) return true;
        if (UI_BIND_MEMBER(target, memberName, node, slotName("ccb_event_", slot).c_str(), _eventIcons[slot])) return true;
        if (UI_BIND_MEMBER(target, memberName, node, slotName("ccb_event_new_", slot).c_str(), _eventNews[slot])) return true;
    }
    if (UI_BIND_MEMBER(target, memberName, node, "notice_new", _noticeNew)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "invite_new", _inviteNew)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "quest_new", _questNew)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "shop_new", _shopNew)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "mytoy_new", _myToyNew)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "social_new", _socialNew)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "collect_new", _collectNew)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "icon_collection_point_other", _collectionPointOtherIcon)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lyr_global_message", _globalMessage)) return true;
    return false;
}

engine::SEL_MenuHandler StageTownHud::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    // The strings belong to the layout and must keep its mixed spelling; the methods can be
    // renamed freely. The two do not always agree: "on_quest" opens the mission screen, "on_mytoy"
    // leads to onToyAdmin and "on_stamp" to onSocialGiftStamp.
    return UI_BIND_MENU_SELECTORS(target, selectorName,
                                  {{"on_profile", menu_selector(StageTownHud::onProfile)},
                                   {"on_shop", menu_selector(StageTownHud::onShop)},
                                   {"onStorage", menu_selector(StageTownHud::onStorage)},
                                   {"on_gacha", menu_selector(StageTownHud::onGachaShop)},
                                   {"onLetterBtn", menu_selector(StageTownHud::onLetterBtn)},
                                   {"on_quest", menu_selector(StageTownHud::onQuest)},
                                   {"on_exp", menu_selector(StageTownHud::onExp)},
                                   {"onMyTown", menu_selector(StageTownHud::onMyTown)},
                                   {"on_social", menu_selector(StageTownHud::onSocial)},
                                   {"on_gift", menu_selector(StageTownHud::onSocialGift)},
                                   {"on_stamp", menu_selector(StageTownHud::onSocialGiftStamp)},
                                   {"on_collection", menu_selector(StageTownHud::onCollection)},
                                   {"onRank", menu_selector(StageTownHud::onRank)},
                                   {"onBookmark", menu_selector(StageTownHud::onBookmark)},
                                   {"onBookmarkCancel", menu_selector(StageTownHud::onBookmarkCancel)},
                                   {"onAddFriend", menu_selector(StageTownHud::onAddFriend)},
                                   {"on_mytoy", menu_selector(StageTownHud::onToyAdmin)},
                                   {"onNotice", menu_selector(StageTownHud::onNotice)},
                                   {"onEvent", menu_selector(StageTownHud::onEvent)},
                                   {"onCamera", menu_selector(StageTownHud::onCamera)}});
}
