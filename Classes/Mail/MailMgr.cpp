/*
 * Holds the mailbox list, credits attachments and answers the screens' questions about expiry,
 * counts and newness. A list answer replaces m_mails and sorts it. Taking a mail tracks it,
 * credits it through applyAttach and sets its taken flag; the takes by id and for all then hand
 * the ids to Comm. Taken mails stay in the list until removeTakenMails, clear or the next list
 * answer, so the badge count and take-all pass over them by the flag. The lookups return pointers
 * into the vector, which can go stale as soon as mails are added, removed or sorted.
 */
#include "Mail/MailMgr.h"

#include <algorithm>
#include <unordered_map>

#include "Adjust/TDManager.h"
#include "Adjust/TDManagerHelper.h"
#include "Comm/Comm.h"
#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Data/TbFactor.h"
#include "Data/TbObject.h"
#include "Data/TbObjectRecords.h"
#include "Frame/EnvMgr.h"
#include "Frame/GameLog.h"
#include "Frame/STR.h"
#include "Frame/SafeJson.h"
#include "Hud/StageTownHud.h"
#include "Town/StageTown.h"
#include "UI/IconUtil.h"
#include "engine/actions/ActionInstant.h"
#include "Util/CommonUtil.h"

namespace {

constexpr int kAcquisitionZOrder = 10;

// The one clock of this file: read times, arrivals and expiries are all measured against it, in
// seconds.
int64_t now() { return EnvMgr::instance()->getCurrentTime(); }

// The pickup ticket's redemption and the gacha mail are not the take action's: taking them would only hide
// the mail until the next list.
bool takenWithoutServer(const MailInfo& mail) {
    // True also leaves the mail untaken in takeAttachAll, which then does not count the mailbox as
    // completely taken.
    return mail.attach.type == "PICKUP_TICKET" || mail.attach.type == "GACHA_MAIL";
}

void trackTake(const MailInfo& mail) {
    TDManager::instance()->trackReadMail(STR::getMail(mail.msgId), STR::getMailDesc(mail.msgId), mail.sendTime);
    const TDManagerHelper::RewardData reward(CommonUtil::replaceStr2ProductType(mail.attach.type),
                                             static_cast<int32_t>(mail.attach.id), mail.attach.value);
    TDManagerHelper::trackRewardGet(reward, TDManager::reasonFromMailType(mail.mailTypeCode));
}

// Energy has no fly-in of the stage's own: it flies to the player's portrait on the HUD.
void showEnergyFlight(StageTown* stage, engine::Vec2 start, int amount) {
    StageTownHud* hud = stage->getHud();
    if (!hud) return;
    const engine::Vec2 to = stage->convertToNodeSpace(hud->getProfilePos());
    // The callback is empty because applyCurrency has already added the energy; adding it here
    // again would count it twice.
    stage->showAcquisition(start, to, kAcquisitionZOrder, IconUtil::getTypeForCurreny(CURRENCY_ENERGY, false),
                           amount, engine::CallFunc::create([] {}), 0.f);
}

// The amount is credited here and now; the flight only shows it.
void applyCurrency(const MailInfo& mail, StageTown* stage, engine::Vec2 start) {
    InventoryMgr* inventory = InventoryMgr::instance();
    const int amount = mail.attach.value;
    switch (mail.attach.id) {
        case CURRENCY_GEM:
        case CURRENCY_GEM_CAPSULE: {
            // Capsules are turned into plain gems before crediting, so both cases share the calls
            // below: with a gemCapsuleValue of 5, an amount of 3 adds 15 gems.
            const int gems = mail.attach.id == CURRENCY_GEM ? amount
                                                            : amount * DataMgr::instance()->getTbFactor()->gemCapsuleValue;
            inventory->addCurrency(CURRENCY_GEM, gems, 0);
            if (stage) stage->showGemEffect(start, gems, 0.f, false);
            return;
        }
        case CURRENCY_COIN:
            inventory->addCurrency(CURRENCY_COIN, amount, 0);
            if (stage) stage->showCoinEffect(start, amount, 0.f, false);
            return;
        case CURRENCY_CANDY:
            inventory->addCurrency(CURRENCY_CANDY, amount, 0);
            if (stage) stage->showCandyEffect(start, amount, 0.f, false);
            return;
        case CURRENCY_ENERGY:
            inventory->addCurrency(CURRENCY_ENERGY, amount, 0);
            if (stage) showEnergyFlight(stage, start, amount);
            return;
        case CURRENCY_BLOCK_GOLD_TICKET:
            inventory->addCurrency(CURRENCY_BLOCK_GOLD_TICKET, amount, 0);
            if (stage) stage->showStorageEffect(start, "CURRENCY", CURRENCY_BLOCK_GOLD_TICKET, amount, 0.f);
            return;
        default:
            GAME_FAILED_CHECK("Unknown attach currency type.");
    }
}

void applyObject(const MailInfo& mail) {
    const int objectId = static_cast<int>(mail.attach.id);
    // The comparison rejects an id that does not fit an int. With 32 bits, 4294967297 would be
    // narrowed to 1 and another object would be stored; an id without a table record is dropped
    // too.
    if (mail.attach.id == objectId && DataMgr::instance()->getTbObject(objectId)) {
        InventoryMgr::instance()->storeNewObjects(objectId, mail.attach.value);
    }
}

}  // namespace

// --- the list ------------------------------------------------------------------------------------------------

void MailMgr::setMailInfo(const Json::Value& element) {
    // Emptied before the answer is looked at, so an answer whose "mail_list" is no array leaves an
    // empty mailbox.
    m_mails.clear();
    m_unknownMailCount = 0;
    const Json::Value& list = SafeJson::member(element, "mail_list");
    if (list.isArray()) {
        // insertMailInfo's rule through a keyed index: a long list would otherwise be searched once per entry.
        std::unordered_map<int64_t, size_t> placeOfId;
        for (const Json::Value& entry : list) {
            MailInfo mail = MailInfo::fromJson(entry);
            // m_mails.size() is the index the next push_back will fill. For a known id emplace
            // changes nothing and returns the earlier place, so the later entry overwrites the
            // first: ids 7, 9, 7 give the second 7 at index 0 and the 9 at index 1.
            const auto [place, added] = placeOfId.emplace(mail.mailId, m_mails.size());
            if (added) {
                m_mails.push_back(std::move(mail));
            } else {
                m_mails[place->second] = std::move(mail);
            }
        }
    }
    // Sorting has to wait until the loop is done, because the indices in placeOfId hold only for
    // the order of arrival.
    sortMailInfos();
}

// A known id is overwritten in place and a new one goes to the end. Nothing is sorted here, so a
// caller that needs the newest first has to call sortMailInfos afterwards.
void MailMgr::insertMailInfo(const MailInfo& mail) {
    if (MailInfo* known = getMailInfoById(mail.mailId)) {
        *known = mail;
        return;
    }
    m_mails.push_back(mail);
}

void MailMgr::sortMailInfos() {
    // Stable, so that mails sent in the same second keep the server's order from one list to the next.
    std::stable_sort(m_mails.begin(), m_mails.end(),
                     [](const MailInfo& a, const MailInfo& b) { return a.sendTime > b.sendTime; });
}

MailInfo* MailMgr::getMailInfoByIndex(int64_t index) {
    // The bounds are checked on the signed 64-bit value; after the cast a negative index would be
    // a huge unsigned one.
    if (index < 0 || index >= static_cast<int64_t>(m_mails.size())) return nullptr;
    return &m_mails[static_cast<size_t>(index)];
}

MailInfo* MailMgr::getMailInfoById(int64_t mailId) {
    for (MailInfo& mail : m_mails) {
        if (mail.mailId == mailId) return &mail;
    }
    return nullptr;
}

// --- taking --------------------------------------------------------------------------------------------------

void MailMgr::takeAttach(int64_t mailId, engine::Vec2 start) {
    MailInfo* mail = getMailInfoById(mailId);
    if (!mail) {
        GAME_FAILED_CHECK("mail id not found.");
    } else if (mail->attach.type == "GACHA_MAIL") {
        GAME_FAILED_CHECK("GACHA_MAIL deprecated.");
    } else if (mail->attach.type == "PICKUP_TICKET") {
        GameLog::info("MailMgr::takeAttach : the pickup ticket of mail %lld stays in the mailbox.",
                      static_cast<long long>(mailId));
    } else {
        takeAttach(*mail, true, start);
        Comm::instance()->mailTakeAttach(mailId);
    }
    // allTaken looks at the whole list, so one pickup ticket left in the mailbox holds the read
    // time back.
    if (allTaken()) m_readTime = now();
}

void MailMgr::takeAttach(MailInfo& mail, bool showEffect, engine::Vec2 start) {
    trackTake(mail);
    applyAttach(mail, showEffect, start);
    mail.taken = true;
}

void MailMgr::applyAttach(MailInfo& mail, bool showEffect, engine::Vec2 start) {
    // A null stage switches the flights off for the branches below. The crediting does not depend
    // on it, apart from the choice made for experience.
    StageTown* stage = showEffect ? StageTown::instance() : nullptr;
    const std::string& type = mail.attach.type;
    if (type == "ETC") {
        if (mail.attach.id != 1) {
            GAME_FAILED_CHECK("Unknown attach etc type.");
        } else if (stage) {
            // Experience goes either to the stage's effect or straight to addExp, not to both as
            // with the other kinds.
            stage->showExpEffect(start, mail.attach.value, 0.f);
        } else {
            InventoryMgr::instance()->addExp(mail.attach.value);
        }
    } else if (type == "CURRENCY") {
        applyCurrency(mail, stage, start);
        if (mail.attach.id == CURRENCY_CANDY) {
            // Looked up again because `stage` is null when the effect is off, and the HUD has to
            // follow a take-all as well.
            if (StageTown* town = StageTown::instance()) town->refreshHUD(true);
        }
    } else if (type == "ITEM" || type == "OBJECT_UPGRADE" || type == "OBJECT") {
        if (stage) stage->showStorageEffect(start, type, static_cast<long>(mail.attach.id), mail.attach.value, 0.f);
        // Objects go through applyObject with its table check; items and upgrades share the item
        // counter and are not looked up here.
        if (type == "OBJECT") {
            applyObject(mail);
        } else {
            InventoryMgr::instance()->increaseItemCount(static_cast<int>(mail.attach.id), mail.attach.value);
        }
        if (StageTown* town = StageTown::instance()) town->showStorageNewMark(true);
    } else if (type != "GACHA_MAIL") {
        GAME_FAILED_CHECK("Unknown mail attach type in MailMgr::takeAttach.");
    }
}

bool MailMgr::canTakeAttachAll() const {
    // Level locks are not considered here, so this can be true although takeAttachAll then takes
    // nothing; MailUI::takeAll allows for a result of 0.
    return std::any_of(m_mails.begin(), m_mails.end(), [](const MailInfo& mail) {
        return !mail.taken && !takenWithoutServer(mail) && mail.attach.type != "TOY";
    });
}

int MailMgr::takeAttachAll() {
    // Turns false once an untaken mail is passed over; the read time then stays where it was.
    bool complete = true;
    std::vector<int64_t> ids;
    const int level = InventoryMgr::instance()->getLevel();
    for (MailInfo& mail : m_mails) {
        if (mail.taken) continue;
        if (mail.attach.type == "GACHA_MAIL") GAME_FAILED_CHECK("GACHA_MAIL deprecated.");
        // At level 8 a currency unlocked at level 10 stays in the mailbox for a later take. The
        // type is tested first, so ids of items or objects are not cast to a currency.
        const bool locked = mail.attach.type == "CURRENCY" &&
                            level < DataMgr::instance()->getCurrencyUnlockLevel(static_cast<CURRENCY_TYPE>(mail.attach.id));
        if (takenWithoutServer(mail) || locked) {
            complete = false;
            continue;
        }
        takeAttach(mail, false, engine::Vec2::ZERO);
        ids.push_back(mail.mailId);
    }
    // Counted before the vector is moved into the call below, after which its content can no
    // longer be relied on.
    const int taken = static_cast<int>(ids.size());
    // The request stands first in the condition: behind `complete` it would be skipped whenever a
    // mail had been passed over.
    if (Comm::instance()->mailTakeAttachAll(std::move(ids)) && complete) m_readTime = now();
    return taken;
}

bool MailMgr::allTaken() const {
    // all_of is true for an empty range, so without the first test an empty mailbox would count as
    // all taken and move the read time.
    return !m_mails.empty() && std::all_of(m_mails.begin(), m_mails.end(), [](const MailInfo& mail) { return mail.taken; });
}

// --- expiry ----------------------------------------------------------------------------------------------------

int64_t MailMgr::getRemainTime(const MailInfo& mail) {
    // An end time below 1 counts as none. A mail sent at 1000000 without one expires at 1000000 +
    // 2592000 = 3592000.
    const int64_t expiry = mail.endTime >= 1 ? mail.endTime : mail.sendTime + kKeepSeconds;
    return expiry - now();
}

bool MailMgr::removeExpiredMail() {
    const auto kept = std::remove_if(m_mails.begin(), m_mails.end(), [](const MailInfo& mail) { return isExpired(mail); });
    // Compared before the erase, which invalidates both iterators.
    const bool removed = kept != m_mails.end();
    m_mails.erase(kept, m_mails.end());
    return removed;
}

void MailMgr::removeTakenMails() {
    m_mails.erase(std::remove_if(m_mails.begin(), m_mails.end(), [](const MailInfo& mail) { return mail.taken; }),
                  m_mails.end());
}

bool MailMgr::isLimitedMail(const MailInfo* mail) const {
    if (!mail) {
        GAME_FAILED_CHECK("UnKonwn mail info.");
        return false;
    }
    if (!mail->deletable) return false;
    // For an end time of 150000, a current time of 100000 leaves 50000, below the 86400 limit, so
    // the mail counts as limited; at 150001 the remainder is -1 and it no longer does.
    const int64_t remain = getRemainTime(*mail);
    // A mail past its own end time is no longer shown as about to go; one past its 30 days still is.
    if (mail->endTime >= 1) return remain >= 0 && remain < kLimitSeconds;
    return remain < kLimitSeconds;
}

bool MailMgr::isDeleteSoon() const {
    return std::any_of(m_mails.begin(), m_mails.end(),
                       [this](const MailInfo& mail) { return !mail.taken && isLimitedMail(&mail); });
}

// --- times, counts and the new mark ---------------------------------------------------------------------------

void MailMgr::setMailReceiveTime(int64_t time) {
    if (time > 0) {
        m_receiveTime = time;
    } else {
        GameLog::info("invalid mail receive time.");
    }
}

void MailMgr::setMailReadTime(int64_t time) {
    if (time > 0) {
        m_readTime = time;
    } else {
        GameLog::info("invalid mail read time.");
    }
}

bool MailMgr::setUserInfo(const Json::Value& info, bool) {
    // The setters refuse values of 0 and below, so an answer carrying such a time leaves the
    // earlier one standing.
    setMailReceiveTime(SafeJson::getInt64(info, "mail_receive_time"));
    setMailReadTime(SafeJson::getInt64(info, "mail_read_time"));
    return isMailNew();
}

void MailMgr::setMailNewForce() {
    // While the mailbox is new already, for either of isMailNew's reasons, the arrival time is
    // left alone.
    if (!isMailNew()) m_receiveTime = now();
}

int MailMgr::getMailViewCount() const {
    // Three listed mails of which one is taken, plus two announced ones, give 2 + 2 = 4.
    const auto untaken = std::count_if(m_mails.begin(), m_mails.end(), [](const MailInfo& mail) { return !mail.taken; });
    return static_cast<int>(untaken) + m_unknownMailCount;
}
