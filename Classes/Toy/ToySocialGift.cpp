/*
 * Runs the life of one gift toy on the map. A tap that hits the balloon or the toy either opens
 * the sender's profile or runs the claim, which starts the reward's flight, reports to analytics,
 * tells the server and then marks the gift claimed. The balloon is made on first need and reused,
 * so a change of state only swaps its icon and timeline. The sender has to be set before a notice
 * falls due, as a notice without one does nothing and is not repeated.
 */
#include "Toy/ToySocialGift.h"

#include <string>

#include "Adjust/TDManager.h"
#include "Comm/Comm.h"
#include "Data/CurrencyType.h"
#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Data/TbSocialRecords.h"
#include "Frame/EnvMgr.h"
#include "Frame/GameLog.h"
#include "Frame/SoundMgr.h"
#include "PortraitMgr.h"
#include "Town/StageTown.h"
#include "Toy/ToyGiftBox.h"
#include "Util/CommonUtil.h"
#include "engine/events/Touch.h"

namespace {

constexpr int kBalloonTag = 1;
constexpr int64_t kMasterUserId = 100;
const char* const kCurrencyProduct = "CURRENCY";

// The reward flies from the point to the HUD, credited as it starts.
void flyReward(StageTown* stage, CURRENCY_TYPE currency, int amount, const engine::Vec2& from) {
    // An unlisted currency is logged and nothing flies, so nothing is credited here either; the
    // rest of the claim still runs.
    switch (currency) {
        case CURRENCY_GEM: stage->showGemEffect(from, amount, 0.f, true); break;
        case CURRENCY_COIN: stage->showCoinEffect(from, amount, 0.f, true); break;
        case CURRENCY_CANDY: stage->showCandyEffect(from, amount, 0.f, true); break;
        default: GAME_FAILED_CHECK("Unknown reward currency type."); break;
    }
}

}  // namespace

ToySocialGift::~ToySocialGift() {
    // A delayed notice may still be waiting; it is cancelled first so that it cannot fire on a toy
    // being destroyed.
    unschedule(schedule_selector(ToySocialGift::showNotice));
    if (m_giftBox) m_giftBox->removeFromParentAndCleanup(true);
}

bool ToySocialGift::initWithTopNode(engine::Node* node) {
    if (!Toy::initWithTopNode(node)) return false;
    insertAction("jump", calling([this] { animateJump(); }));
    return true;
}

// --- touches ---------------------------------------------------------------------------------------------------

bool ToySocialGift::isSelected(const engine::Vec2& location) { return balloonOrBoxHolds(m_giftBox.get(), location); }

// The order of the tests matters: the neighbour check comes first, so a gift seen in another town
// opens the profile even while its flag is still unclaimed. A hit returns true even when there is
// no sender to show.
bool ToySocialGift::quonTouchEnded(engine::Touch* touch) {
    if (!touch || !isSelected(touch->getLocation())) return false;
    if (EnvMgr::instance()->amINeighborHome()) {
        showUserProfile();
    } else if (m_claimStatus) {
        SoundMgr::instance()->playEff("character_touch.mp3", false);
        showUserProfile();
    } else {
        playVoice();
        claimGiftBox();
    }
    return true;
}

// --- the gift --------------------------------------------------------------------------------------------------

void ToySocialGift::setTargetUserInfo(const Person* sender) {
    if (sender) m_targetUserInfo = *sender;
    else m_targetUserInfo.reset();
}

// Does not read the claimed flag itself. The caller must test it, as quonTouchEnded does, because
// a second call would start the reward and send the claim again.
void ToySocialGift::claimGiftBox() {
    const SocialGiftInfo* gift = DataMgr::instance()->getSocialGiftInfo(m_boxId);
    // A claim names its sender: without one there is nothing to claim from.
    if (gift && getParent() && m_targetUserInfo) {
        // The toy's position is relative to its parent, while the flight to the HUD needs world
        // coordinates; this is why the claim also requires a parent.
        const engine::Vec2 from = getParent()->convertToWorldSpace(getPosition());
        const auto currency = static_cast<CURRENCY_TYPE>(gift->receivedAmount.typeId);
        const int amount = gift->receivedAmount.value;
        StageTown* stage = StageTown::instance();
        if (gift->receiveProductType == kCurrencyProduct && stage) flyReward(stage, currency, amount, from);
        TDManager* analytics = TDManager::instance();
        analytics->trackReceiveGift(m_targetUserInfo->userId, static_cast<int32_t>(m_boxId));
        TDManager::ResourceChangeInfo change;
        change.itemId = CommonUtil::replaceCurrencyType2Str(currency);
        change.changeNum = amount;
        // Read after the flight has started, since its start credits the reward: 100 gems and a
        // gift of 5 report a change of 5 and a balance of 105.
        change.afterNum = InventoryMgr::instance()->getCurrency(currency);
        analytics->trackResourceChange(TDManager::RESOURCE_GET, TDManager::REASON_NEIGHBOUR_GIFT_BOX, {change});
        Comm::instance()->receiveSocialGift(m_targetUserInfo->userId);
    }
    // From here on a delayed showNotice picks the portrait too, so the closed box cannot come back
    // over a claimed toy.
    m_claimStatus = true;
    showProfile();
    animateClickToMove();
}

void ToySocialGift::showUserProfile() {
    StageTown* stage = StageTown::instance();
    if (m_targetUserInfo && stage) stage->openProfilePopupUserId(m_targetUserInfo->userId);
}

// --- the balloon -----------------------------------------------------------------------------------------------

void ToySocialGift::showNotice(float) {
    if (!m_targetUserInfo) return;
    if (EnvMgr::instance()->amINeighborHome() || m_claimStatus) showProfile();
    else showGiftBox();
}

// What to show is decided when the delay ends, not now: a gift claimed in the meantime gets the
// portrait.
void ToySocialGift::showNoticeDelay(float seconds) { scheduleOnce(schedule_selector(ToySocialGift::showNotice), seconds); }

// A failed load leaves m_giftBox null, so the next call tries again.
ToyGiftBox* ToySocialGift::balloon() {
    if (m_giftBox) return m_giftBox.get();
    ToyGiftBox* box = ObjectBalloon::createByCCB<ToyGiftBox>("ToyGiftNotice", "social_gift_object_reward.ccbi");
    if (!box) return nullptr;
    m_giftBox = box;
    box->setTag(kBalloonTag);
    addOverToy(box);
    return box;
}

void ToySocialGift::showGiftBox() {
    ToyGiftBox* box = balloon();
    const SocialGiftInfo* gift = DataMgr::instance()->getSocialGiftInfo(m_boxId);
    if (!box || !gift) return;
    const std::string picture = gift->imageFile();
    // Without a picture name the balloon keeps the icon it already has.
    if (!picture.empty()) box->setIconImg(picture);
    box->playAni("gift_open");
}

void ToySocialGift::showProfile() {
    if (!m_targetUserInfo) return;
    ToyGiftBox* box = balloon();
    if (!box) return;
    const int64_t sender = m_targetUserInfo->userId;
    // The player's own id is tested first: sender 100 gets the master timeline when player 7 is
    // logged in, but "my_profile_open" when the login id is itself 100.
    const char* timeline = sender == EnvMgr::instance()->getLoginId() ? "my_profile_open"
                           : sender == kMasterUserId                  ? "master_profile_open"
                                                                      : "other_profile_open";
    box->setIconImg(PortraitMgr::instance()->getPortrait(m_targetUserInfo->imageUrl.c_str(), false));
    box->playAni(timeline);
}
