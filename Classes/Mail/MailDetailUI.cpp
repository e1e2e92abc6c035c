/*
 * Shows one mail as a letter and takes its attachment. setInfo reduces the mail to an id and two
 * flags, and getInfo turns these back into the mailbox's current mail at the start of each step,
 * so a mail that has gone is met as null. refresh chooses the picture sprite, then fills sender,
 * body and attachment; the helpers above the class work out picture, name and amount for each
 * attachment type. onTake passes the id to MailMgr, refreshes the town's mail displays and closes
 * the letter.
 */
#include "Mail/MailDetailUI.h"

#include <cstdint>
#include <string>

#include "Data/DataMgr.h"
#include "Data/GachaInfo.h"
#include "Data/InventoryMgr.h"
#include "Data/TbFactor.h"
#include "Data/TbItem.h"
#include "Frame/GameLog.h"
#include "Frame/STR.h"
#include "Gacha/GachaListUI.h"
#include "Hud/StageTownHud.h"
#include "Mail/MailInfo.h"
#include "Mail/MailMgr.h"
#include "PortraitMgr.h"
#include "Town/StageTown.h"
#include "UI/CommonRewardEffect.h"
#include "UI/IconUtil.h"
#include "UI/LayersAndTags.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/LayoutScreen.h"
#include "Util/CommonUtil.h"
#include "Util/make_string.h"
#include "engine/label/Label.h"
#include "engine/menu/MenuItemImage.h"
#include "engine/sprites/Sprite.h"

namespace {

// Must stay equal to the constant in MailCell.cpp, which picks the row's button text by it.
constexpr int kDailyGemTicketMessage = 73;
const char* const kPriceIcon = "sp_icon_price";
const char* const kToyballIcon = "sp_icon_toyball";
const char* const kItemIcon = "sp_icon_item";

const TbItem* itemOf(const Attach& attach) {
    const int id = static_cast<int>(attach.id);
    // An id that does not survive the cast to int gives null: 4294967301 would otherwise be cut to
    // 5 and name item 5.
    return attach.id == id ? DataMgr::instance()->getTbItem(id) : nullptr;
}

// The body text filled with up to four of the parameters; a text from outside, so through the checked
// format, which refuses what a parameter list cannot fill.
std::string bodyText(const char* text, const std::vector<std::string>& params) {
    // Without parameters the text is returned unformatted, so a percent sign in it stays as
    // written. With six parameters the first four are used and the rest ignored.
    switch (params.size()) {
        case 0: return text;
        case 1: return make_string::format(text, params[0]);
        case 2: return make_string::format(text, params[0], params[1]);
        case 3: return make_string::format(text, params[0], params[1], params[2]);
        default: return make_string::format(text, params[0], params[1], params[2], params[3]);
    }
}

// What the letter draws for an attachment. Empty strings mean that no picture or name was found;
// the amount is kept even then.
struct AttachShown {
    std::string picture;
    std::string name;
    int64_t amount = 0;
};

AttachShown currencyShown(const MailInfo& mail) {
    AttachShown shown;
    shown.amount = mail.attach.value;
    const int id = static_cast<int>(mail.attach.id);
    // The message is tested before the currency id, so the ticket's name and picture win whatever
    // currency the mail carries.
    if (mail.msgId == kDailyGemTicketMessage) {
        // The daily gem ticket has no picture of its own: the gem's.
        shown.picture = IconUtil::getTypeForCurreny(CURRENCY_GEM, false);
        shown.name = STR::getUIText("DIA_TICKET");
    } else if (id == CURRENCY_GEM_CAPSULE) {
        shown.picture = IconUtil::getTypeForCurreny(CURRENCY_GEM_CAPSULE, false);
        shown.name = STR::getCurrencyText(CURRENCY_GEM);
        // A capsule is shown as the gems inside it: 3 capsules at a gemCapsuleValue of 10 show as
        // 30. The cast comes before the multiplication so that the product is worked out in 64
        // bits.
        shown.amount = static_cast<int64_t>(mail.attach.value) * DataMgr::instance()->getTbFactor()->gemCapsuleValue;
    } else {
        shown.picture = IconUtil::getTypeForCurreny(static_cast<CURRENCY_TYPE>(id), false);
        shown.name = STR::getCurrencyText(id);
    }
    return shown;
}

// Serves two attachment types. An upgrade's picture is built from the item code, "abc" giving
// "abc_icon.png"; a plain item uses its resource code, which IconUtil first translates for a toy
// ball. An unknown item keeps only its amount.
AttachShown itemShown(const MailInfo& mail, bool upgrade) {
    AttachShown shown;
    shown.amount = mail.attach.value;
    const TbItem* item = itemOf(mail.attach);
    if (!item) {
        GAME_FAILED_CHECK(upgrade ? "Not Found Item code to Item" : "Unknown attach item.");
        return shown;
    }
    if (upgrade) {
        shown.picture = item->getItemCode() + "_icon.png";
        shown.name = STR::getItemNameText(item->getId());
    } else {
        shown.picture = item->getType() == TbItem::ITEM_TOY_BALL ? IconUtil::getToyballFromResourceCode(item->getResourceCode())
                                                                  : item->getResourceCode();
        shown.name = item->getName();
    }
    return shown;
}

// Chooses by the type's text. Types with no branch here, such as "PICKUP_TICKET", come back with
// the amount alone and no failed check.
AttachShown attachmentShown(const MailInfo& mail) {
    const std::string& type = mail.attach.type;
    if (type == "CURRENCY") return currencyShown(mail);
    if (type == "OBJECT_UPGRADE") return itemShown(mail, true);
    if (type == "ITEM") return itemShown(mail, false);
    AttachShown shown;
    shown.amount = mail.attach.value;
    if (type == "REWARD_AD") {
        shown.picture = "ad_bonus_box_icon.png";
    } else if (type == "ETC") {
        if (mail.attach.id == 1) {
            shown.picture = "star_icon.png";
            shown.name = STR::getUIText("EXP");
        } else {
            GAME_FAILED_CHECK("Unknown attach etc type.");
        }
    } else if (type == "OBJECT") {
        const int id = static_cast<int>(mail.attach.id);
        shown.picture = IconUtil::getObjectFromResourceCode(id);
        shown.name = STR::getObjectNameText(id);
    } else if (type == "TOY_MAIL") {
        GAME_FAILED_CHECK("Invalid attach type. (TOY_MAIL)");
    }
    return shown;
}

}  // namespace

MailDetailUI* MailDetailUI::createByCCB(MailInfo* mail) {
    MailDetailUI* letter = LayoutScreen::read<MailDetailUI, MailDetailUILoader>(
        {{"CommonRewardEffect", CommonRewardEffectLoader::loader()}});
    // The mail is set before the letter is handed out, because open and refresh both start from
    // getInfo.
    if (letter) letter->setInfo(mail);
    return letter;
}

void MailDetailUI::setInfo(MailInfo* mail) {
    // The flag, not the id, says whether there is a mail, since 0 is also the id stored for null.
    m_hasMail = mail != nullptr;
    m_mailId = mail ? mail->mailId : 0;
    // The pseudo-mail is recognised by address, because it is in no list that its id could be
    // looked up in. A copy of it would be taken for an ordinary mail.
    m_advertisement = mail && mail == MailMgr::instance()->getAdvertisementMail();
}

MailInfo* MailDetailUI::getInfo() const {
    if (!m_hasMail) return nullptr;
    MailMgr* mails = MailMgr::instance();
    return m_advertisement ? mails->getAdvertisementMail() : mails->getMailInfoById(m_mailId);
}

// --- open and refresh --------------------------------------------------------------------------------------

bool MailDetailUI::open() {
    // The base class opens first, and its refusal is passed on before any timeline starts.
    if (!UILayerModal::open()) return false;
    const MailInfo* mail = getInfo();
    if (!mail) {
        GAME_FAILED_CHECK("m_mailInfo is empty.");
        return false;
    }
    // Ticket and advertisement letters have an opening timeline of their own. Its name is a key
    // into the layout, so keep the spelling as it is.
    const bool ticket = mail->attach.type == "PICKUP_TICKET" || mail->attach.type == "REWARD_AD";
    runTimeline(ticket ? "open_pikup_ticket" : "open");
    return true;
}

void MailDetailUI::selectAttachIcon() {
    const MailInfo* mail = getInfo();
    if (!mail) return;
    // These three are found by node name, not bound as members, so renaming one in the layout
    // means changing its constant above.
    auto* price = CommonUtil::getChildByName<engine::Sprite>(this, kPriceIcon);
    auto* toyball = CommonUtil::getChildByName<engine::Sprite>(this, kToyballIcon);
    auto* item = CommonUtil::getChildByName<engine::Sprite>(this, kItemIcon);
    // All three are hidden first, since an earlier refresh may have left another one showing.
    for (engine::Sprite* icon : {price, toyball, item}) {
        if (icon) icon->setVisible(false);
    }
    // Looked up only for "ITEM", because an id of another type could match an unrelated item.
    const TbItem* tbItem = mail->attach.type == "ITEM" ? itemOf(mail->attach) : nullptr;
    // Currency takes the price sprite and a toy ball its own; everything else, unknown items
    // included, takes the item sprite.
    engine::Sprite* chosen = mail->attach.type == "CURRENCY"                         ? price
                             : tbItem && tbItem->getType() == TbItem::ITEM_TOY_BALL ? toyball
                                                                                    : item;
    // If the layout lacks the chosen sprite, the item sprite stands in. That may be missing too,
    // so the member can be null and its users test it.
    m_attachIcon = chosen ? chosen : item;
    if (m_attachIcon) m_attachIcon->setVisible(true);
}

// When the mail is gone, the letter keeps what it last showed.
void MailDetailUI::refresh() {
    const MailInfo* mail = getInfo();
    if (!mail) return;
    // Has to come before fillAttachment, which draws into the sprite chosen here.
    selectAttachIcon();
    // PortraitMgr is asked only for an ordinary mail without a sender id. For a sender with an id,
    // MailCell::setInfo has already stored the picture's file name in senderImgUrl, and the
    // advertisement's picture was set by MailCell::onADReward.
    const std::string portrait = mail->senderId == 0 && !m_advertisement
                                     ? PortraitMgr::instance()->getPortrait(mail->senderImgUrl.c_str(), false)
                                     : mail->senderImgUrl;
    CommonUtil::setTexture(m_portrait, portrait);
    CommonUtil::setString(m_from, mail->senderNickname);
    fillBody(*mail);
    fillAttachment(*mail);
}

void MailDetailUI::fillBody(const MailInfo& mail) {
    // The advertisement's text is found by a fixed key, as it has no message of its own to look
    // up.
    if (mail.attach.type == "REWARD_AD") {
        CommonUtil::setString(m_msg, STR::getDescription("AD_MAIL"));
        return;
    }
    CommonUtil::setString(m_msg, bodyText(STR::getMailDesc(mail.msgId), mail.msgParams));
}

void MailDetailUI::fillAttachment(const MailInfo& mail) {
    const AttachShown shown = attachmentShown(mail);
    if (m_attachIcon) {
        // a currency, an object or a toy ball: each picture of its own size, drawn whole
        CommonUtil::showPicture(m_attachIcon, shown.picture);
        // The same sprite is reused on each refresh, so the scale is set back after every change
        // of picture.
        m_attachIcon->setScale(1.0f);
    }
    CommonUtil::setString(m_attachString, shown.name);
    const bool advertisement = mail.attach.type == "REWARD_AD";
    // An amount of 30 shows as "+30"; an advertisement leaves the count blank.
    CommonUtil::setString(m_attachCount, advertisement ? "" : "+" + make_string::formatNumber(shown.amount));
    CommonUtil::setString(m_takeBtnString, STR::getUIText(advertisement ? "AD_WATCH" : "OK"));
}

// --- handlers ----------------------------------------------------------------------------------------------

void MailDetailUI::onTake(engine::Ref*) {
    const MailInfo* mail = getInfo();
    // A second tap after the attachment was taken, or a tap once the mail has gone, ends here.
    if (!mail || mail->taken) {
        GAME_FAILED_CHECK("Uh? flow error!");
        return;
    }
    StageTown* stage = StageTown::instance();
    if (mail->attach.type == "CURRENCY") {
        const int unlock = DataMgr::instance()->getCurrencyUnlockLevel(static_cast<CURRENCY_TYPE>(mail->attach.id));
        // The same level test as the row makes before opening the letter, repeated at the moment
        // of taking. With unlock level 12 and player level 10 the message names 12, and the letter
        // stays open with nothing taken.
        if (unlock > InventoryMgr::instance()->getLevel()) {
            if (stage) stage->showMessage(make_string::format(STR::getUIText("TOY_S_BONUS_LOCKED"), unlock), 0, "", 0);
            return;
        }
    }
    if (m_advertisement) {
        // The pseudo-mail is in no list: its id 0 could only find a list entry that came without an id.
        GAME_FAILED_CHECK("mail id not found.");
    } else if (m_attachIcon && m_attachIcon->getParent()) {
        // The icon's position is relative to its parent, so the parent converts it to world space;
        // the icon's own conversion would add its offset again. This is why an icon without a
        // parent is ruled out first.
        const engine::Vec2 start = m_attachIcon->getParent()->convertToWorldSpace(m_attachIcon->getPosition());
        // Taking changes the mailbox, so do not read the mail pointer after this call.
        MailMgr::instance()->takeAttach(m_mailId, start);
    }
    if (stage) {
        // Follows the take, so that the list and the HUD's mark are drawn from the changed
        // mailbox.
        stage->refreshMailUI(false);
        if (stage->getHud()) stage->getHud()->showMailNewMark(true);
    }
    // Closing does not depend on the stage and comes after the last use of the letter's members.
    close();
}

// All checks come before the list is created, so an unknown ticket or one without prizes never
// puts an empty screen on the stage.
void MailDetailUI::onGachaList(engine::Ref*) {
    StageTown* stage = StageTown::instance();
    const MailInfo* mail = getInfo();
    if (!mail || !stage) return;
    // An id past the ticket ids' range names no ticket (cut short it could name another).
    const int64_t id = mail->attach.id;
    if (id < INT32_MIN || id > INT32_MAX) return;
    const GachaTicketListInfo* ticket = DataMgr::instance()->getGachaTickectListInfo(static_cast<int>(id));
    if (!ticket || ticket->gacha.outputs.empty()) return;
    GachaListUI* list = GachaListUI::createByCCB();
    if (!list) return;
    stage->addScreen(list, ZLayer::kPopup);
    // Given before open, so that the list has its prizes when it starts to show.
    list->setGachaInfo(&ticket->gacha);
    list->open();
}

// --- layout ------------------------------------------------------------------------------------------------

bool MailDetailUI::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "portrait", m_portrait)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "from", m_from)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "msg", m_msg)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "attach_string", m_attachString)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "attach_count", m_attachCount)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "take_btn_string", m_takeBtnString)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "gacha_list_btn", m_gachaListBtn)) return true;
    // Names not listed here go to the base class, which binds its own; without this call its
    // members would stay unset.
    return UILayerModal::onAssignCCBMemberVariable(target, memberName, node);
}

// The keys are the handler names used in the layout: "onList" there runs onGachaList here.
engine::SEL_MenuHandler MailDetailUI::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onTake", menu_selector(MailDetailUI::onTake)},
                                                         {"onList", menu_selector(MailDetailUI::onGachaList)}});
}
