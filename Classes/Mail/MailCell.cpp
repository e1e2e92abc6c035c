/*
 * Fills one mail row and answers its two buttons. createByCCB reads the row from its layout, then
 * setInfo stores the mail's id, writes the sender's picture and name back into the mail and plays
 * the timeline for its taken state. Later calls go through getMail, which looks the id up again,
 * so no MailInfo pointer outlives a call. The countdown and the take button share expire, which
 * changes the mailbox and redraws the list. A tap on take only opens the letter; the attachment
 * itself is taken there.
 */
#include "Mail/MailCell.h"

#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Data/TbItem.h"
#include "Data/TbObject.h"
#include "Frame/GameLog.h"
#include "Frame/STR.h"
#include "Mail/MailDetailUI.h"
#include "Mail/MailMgr.h"
#include "PortraitMgr.h"
#include "Town/StageTown.h"
#include "UI/IconUtil.h"
#include "UI/JellButton.h"
#include "UI/LayersAndTags.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "Util/CommonUtil.h"
#include "Util/TimeUtil.h"
#include "Util/make_string.h"
#include "engine/label/Label.h"
#include "engine/sprites/Scale9Sprite.h"
#include "engine/sprites/Sprite.h"

namespace {

// MailDetailUI.cpp has its own copy of this number. Change both together, or the row's button and
// the letter's picture will treat different mails as the ticket.
constexpr int kDailyGemTicketMessage = 73;

// The small picture and the name of an attachment; both empty, with a failed check, for what the tables
// do not know.
std::string attachmentIcon(const Attach& attach, std::string& name) {
    DataMgr* data = DataMgr::instance();
    const int id = static_cast<int>(attach.id);
    if (attach.type == "CURRENCY") {
        name = STR::getCurrencyText(id);
        return IconUtil::getTypeForCurreny(static_cast<CURRENCY_TYPE>(id), true);
    }
    if (attach.type == "OBJECT") {
        // The comparison catches an id too wide for int: 4294967301 would be cut to 5 and find
        // object 5, so it is treated as unknown instead.
        const TbObject* object = attach.id == id ? data->getTbObject(id) : nullptr;
        if (!object) {
            GAME_FAILED_CHECK("Unknown attach object.");
            return "";
        }
        name = STR::getObjectNameText(id);
        if (object->getType() == TbObject::SHOWCASE) return "common_icon_small_showcase.png";
        if (object->getType() == TbObject::DECORATION || object->getType() == TbObject::DECORATION_LINK)
            return "common_icon_small_deco.png";
        return "common_icon_small_building.png";
    }
    if (attach.type == "ITEM") {
        const TbItem* item = attach.id == id ? data->getTbItem(id) : nullptr;
        if (!item) {
            GAME_FAILED_CHECK("Unknown attach item.");
            return "";
        }
        name = STR::getItemNameText(id);
        if (item->getType() == TbItem::ITEM_TOY_BALL) return "common_icon_small_toyball.png";
        if (item->getType() == TbItem::ITEM_EXPANSION) return "common_icon_small_map_expand.png";
        return "common_icon_small_other.png";
    }
    GAME_FAILED_CHECK("Unknown attach type.");
    return "";
}

void showMessage(const char* key) {
    if (StageTown* stage = StageTown::instance()) stage->showMessage(STR::getUIText(key), 0, "", 0);
}

// A currency the player's level has not unlocked yet: the unlock level, else 0.
int lockedAtLevel(const MailInfo& mail) {
    if (mail.attach.type != "CURRENCY") return 0;
    const int unlock = DataMgr::instance()->getCurrencyUnlockLevel(static_cast<CURRENCY_TYPE>(mail.attach.id));
    // With an unlock level of 12, a player at level 10 gets 12 and one at level 12 gets 0, so the
    // result serves both as the test and as the number in the message.
    return unlock > InventoryMgr::instance()->getLevel() ? unlock : 0;
}

// The letter opens only once the stage has accepted it. The tag given here is the one expire uses
// to find an open letter.
void openLetter(MailInfo* mail) {
    MailDetailUI* letter = MailDetailUI::createByCCB(mail);
    StageTown* stage = StageTown::instance();
    if (letter && stage && stage->addScreen(letter, ZLayer::kPopup, StageTag::kMailDetail)) letter->open();
}

}  // namespace

MailCell* MailCell::createByCCB() {
    MailCell* row = LayoutFile::read<MailCell>(
        kLayoutFile, {{kClassName, MailCellLoader::loader()}});
    // The manager is handed over before the row is returned, because setInfo and showOpenAni both
    // start timelines.
    if (row) row->setAnimationManager(LayoutFile::animationManagerOf(row));
    return row;
}

// Before the first setInfo the id is still 0; the flag keeps that 0 from being looked up as a real
// id.
MailInfo* MailCell::getMail() const { return m_hasMail ? MailMgr::instance()->getMailInfoById(m_mailId) : nullptr; }

void MailCell::setInfo(MailInfo* mail) {
    if (m_adRewardBg) m_adRewardBg->setVisible(false);
    setVisible(true);
    if (!mail) {
        GAME_FAILED_CHECK("MailCell info is nullptr.");
        return;
    }
    m_mailId = mail->mailId;
    m_hasMail = true;
    // A sender with an id has a picture named after it, 12 giving "mail_portrait_12.png". The name
    // is stored in the mail because the letter's refresh uses senderImgUrl as it stands for such
    // senders. Without an id, senderImgUrl is the key given to PortraitMgr.
    if (mail->senderId != 0) {
        mail->senderImgUrl = getMailPortraitPath(static_cast<int>(mail->senderId));
        CommonUtil::setTexture(m_portrait, mail->senderImgUrl);
    } else {
        CommonUtil::setTexture(m_portrait, PortraitMgr::instance()->getPortrait(mail->senderImgUrl.c_str(), false));
    }
    showAttachment(*mail);
    // Stored in the mail as well as shown, since the letter reads its sender name from there.
    mail->senderNickname = STR::getMailName(static_cast<int>(mail->senderId));
    CommonUtil::setString(m_from, mail->senderNickname);
    CommonUtil::setString(m_message, STR::getMail(mail->msgId));
    // A taken mail needs neither a countdown nor a button text, so the fill ends here with both
    // time labels hidden.
    if (mail->taken) {
        runTimeline("completed");
        if (m_time) m_time->setVisible(false);
        if (m_timeDeadline) m_timeDeadline->setVisible(false);
        return;
    }
    runTimeline("normal");
    CommonUtil::setString(m_takeBtnString,
                          STR::getUIText(mail->msgId == kDailyGemTicketMessage ? "DIA_TICKET_EXCHANGE" : "MAIL_TAKE"));
    // Keep this last: it finds the mail by the id stored above and may expire it, after which the
    // mail pointer must not be read.
    refreshRemainTime();
}

void MailCell::showAttachment(const MailInfo& mail) {
    std::string name;
    // attachmentIcon also fills name, so it has to run before the text is put together.
    CommonUtil::setTexture(m_attachIcon, attachmentIcon(mail.attach, name));
    std::string text = name + " (+" + make_string::formatNumber(mail.attach.value) + ")";
    // A line break inside a table name would split the row's single line. A value of 5 gives the
    // name followed by " (+5)".
    for (char& c : text) {
        if (c == '\n') c = ' ';
    }
    CommonUtil::setString(m_attachString, text);
}

bool MailCell::refreshRemainTime() {
    const MailInfo* mail = getMail();
    if (!mail) {
        GAME_FAILED_CHECK("UnKonwn mail info.");
        return false;
    }
    if (mail->taken) return false;
    // A mail that is not deletable has no time limit to show, so both labels go and it never
    // expires here.
    if (!mail->deletable) {
        if (m_time) m_time->setVisible(false);
        if (m_timeDeadline) m_timeDeadline->setVisible(false);
        return false;
    }
    const int64_t remain = MailMgr::getRemainTime(*mail);
    // Zero seconds left already counts as expired. Return straight after expire, because the
    // redraw may have replaced this row.
    if (remain <= 0) {
        expire();
        return true;
    }
    // 86400 seconds left, a full day, goes to the deadline label and 86401 to the ordinary one;
    // one label is hidden as the other is shown.
    const bool deadline = remain < kDeadlineSeconds;
    engine::Label* shown = deadline ? m_timeDeadline : m_time;
    if (m_time) m_time->setVisible(!deadline);
    if (m_timeDeadline) m_timeDeadline->setVisible(deadline);
    CommonUtil::setString(shown, getTimeToString(remain));
    return false;
}

// Static, so it cannot lean on a row that the redraw replaces. The mailbox is cleared first, even
// without a stage, so that refreshMailUI draws the list without the expired mail. An open letter
// is closed whichever mail it shows.
void MailCell::expire() {
    MailMgr::instance()->removeExpiredMail();
    StageTown* stage = StageTown::instance();
    if (!stage) return;
    if (auto* letter = dynamic_cast<MailDetailUI*>(stage->getChildByTag(StageTag::kMailDetail))) letter->close();
    showMessage("MAIL_TAKE_EXPIRE");
    stage->refreshMailUI(false);
}

void MailCell::showOpenAni() {
    const MailInfo* mail = getMail();
    // A mail that is gone gets the normal reveal.
    runTimeline(mail && mail->taken ? "completed_open" : "normal_open");
}

std::string MailCell::getMailPortraitPath(int senderId) { return make_string::format("mail_portrait_%d.png", senderId); }

std::string MailCell::getTimeToString(int64_t seconds) {
    if (seconds < 1) return STR::getUIText("UNKNOWN");
    // TimeUtil takes an int, so anything above 2147483647 seconds is shown as that many instead of
    // wrapping round.
    const int64_t bounded = seconds > INT32_MAX ? INT32_MAX : seconds;
    return TimeUtil::toLimitString(static_cast<int>(bounded), true);
}

// --- handlers ----------------------------------------------------------------------------------------------

void MailCell::onTake(engine::Ref*) {
    MailInfo* mail = getMail();
    if (!mail || mail->taken) {
        GAME_FAILED_CHECK("flow error!");
        return;
    }
    // Time may have run out since the last countdown, so expiry is tested again at the tap, before
    // the level lock.
    if (MailMgr::isExpired(*mail)) {
        expire();
        return;
    }
    if (const int level = lockedAtLevel(*mail)) {
        if (StageTown* stage = StageTown::instance())
            stage->showMessage(make_string::format(STR::getUIText("TOY_S_BONUS_LOCKED"), level), 0, "", 0);
        return;
    }
    openLetter(mail);
}

// Fills in the mailbox's pseudo-mail on each tap. The type "REWARD_AD" makes the letter choose its
// advertisement text, picture and button, and the letter recognises this mail by its address, so
// pass this same object on.
void MailCell::onADReward(engine::Ref*) {
    MailInfo* advertisement = MailMgr::instance()->getAdvertisementMail();
    advertisement->attach.type = "REWARD_AD";
    advertisement->senderImgUrl = "mail_ad_play.png";
    advertisement->senderNickname = STR::getUIText("AD_MAIL");
    openLetter(advertisement);
}

// --- layout --------------------------------------------------------------------------------------------------

bool MailCell::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (UI_BIND_MEMBER(target, name, node, "portrait", m_portrait)) return true;
    if (UI_BIND_MEMBER(target, name, node, "from", m_from)) return true;
    if (UI_BIND_MEMBER(target, name, node, "message", m_message)) return true;
    if (UI_BIND_MEMBER(target, name, node, "attach_icon", m_attachIcon)) return true;
    if (UI_BIND_MEMBER(target, name, node, "attach_string", m_attachString)) return true;
    if (UI_BIND_MEMBER(target, name, node, "time", m_time)) return true;
    if (UI_BIND_MEMBER(target, name, node, "time_deadline", m_timeDeadline)) return true;
    if (UI_BIND_MEMBER(target, name, node, "take_btn", m_takeBtn)) return true;
    if (UI_BIND_MEMBER(target, name, node, "take_btn_string", m_takeBtnString)) return true;
    if (UI_BIND_MEMBER(target, name, node, "img_adreward_bg", m_adRewardBg)) return true;
    if (UI_BIND_MEMBER(target, name, node, "txt_adreward", m_adRewardText)) return true;
    return false;
}

engine::SEL_MenuHandler MailCell::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onTake", menu_selector(MailCell::onTake)},
                                                         {"sel_adreward", menu_selector(MailCell::onADReward)}});
}

// The advertisement button's text depends on no mail, so it is set once on loading and not in
// setInfo.
void MailCell::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    CommonUtil::setString(m_adRewardText, STR::getUIText("MAIL_TAKE"));
}
