/*
 * Turns one prize record into a slot's picture, name and probability. The record's kind picks a
 * branch that looks up the name and picture, and setTexture then hides the icons and shows the one
 * that fits. Toy balls alone get the graded frame, the info button and a pair of buttons that swap
 * the toy's picture with the ball's. The item kept by setTexture is what the info handler later
 * opens, so the slot can be refilled freely.
 */
#include "Gacha/GachaListItem.h"

#include "Data/CurrencyType.h"
#include "Data/DataMgr.h"
#include "Data/GachaInfo.h"
#include "Data/TbItem.h"
#include "Data/TbObject.h"
#include "Frame/GameLog.h"
#include "Frame/STR.h"
#include "Town/StageTown.h"
#include "UI/IconUtil.h"
#include "UI/LayoutMemberBinding.h"
#include "Util/CommonUtil.h"
#include "Util/make_string.h"
#include "engine/core/Director.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "engine/render/TextureCache.h"

namespace {

constexpr const char* kUnknownKind = "UnKnow Box Gacha Prob Type.";

// Building a std::string from a null pointer is undefined, so a missing text becomes an empty one.
std::string text(const char* value) { return value ? value : ""; }

}  // namespace

// --- the prize ---------------------------------------------------------------------------------------------------

void GachaListItem::setInfo(const GachaOutputInfo* prize) {
    if (!prize) return;
    CommonUtil::setString(m_prob, prize->probStr + "%");
    // Comes before the branches because slots are reused: it hides the toy and ball buttons of an
    // earlier prize, which setTexture leaves alone.
    resetUI();
    if (prize->outputType == "CURRENCY") {
        showCurrency(*prize);
    } else if (prize->outputType == "OBJECT") {
        showObject(*prize);
    } else if (prize->outputType == "ITEM") {
        showItem(*prize);
    } else {
        GAME_FAILED_CHECK(kUnknownKind);
    }
}

void GachaListItem::showCurrency(const GachaOutputInfo& prize) {
    const auto currency = static_cast<CURRENCY_TYPE>(prize.outputId);
    setTexture("CURRENCY", IconUtil::getCurrenyGachaList(currency, prize.rank), nullptr);
    // The amount leads and is always shown, even for 1, unlike objects and items, where it follows
    // the name and only from 2 up.
    setPrizeName(std::to_string(prize.value) + " " + text(STR::getCurrencyText(currency)));
}

void GachaListItem::showObject(const GachaOutputInfo& prize) {
    const TbObject* object = DataMgr::instance()->getTbObject(static_cast<int>(prize.outputId));
    if (!object) return;
    setPrizeName(nameWithAmount(text(STR::getObjectNameText(object->getId())), prize));
    const std::string picture = IconUtil::getObjectFromResourceCode(object->getResourceCode(), 1);
    // Puts the picture in the texture cache before the sprite is given the same path.
    engine::Director::getInstance()->getTextureCache()->addImage(picture);
    setTexture("OBJECT", picture, nullptr);
}

void GachaListItem::showItem(const GachaOutputInfo& prize) {
    const TbItem* item = DataMgr::instance()->getTbItem(static_cast<int>(prize.outputId));
    if (!item) return;
    // Only a toy ball shows its toy; any other item its own picture.
    const std::string picture = item->getType() == TbItem::ITEM_TOY_BALL
                                    ? IconUtil::getToyFromResourceCode(item->getResourceCode(), kToyIconLevel)
                                    : item->getResourceCode();
    setPrizeName(nameWithAmount(item->getName(), prize));
    setTexture("ITEM", picture, item);
}

std::string GachaListItem::nameWithAmount(const std::string& name, const GachaOutputInfo& prize) const {
    // A value of 3 appends " x3"; 1 or less leaves the bare name.
    return prize.value > 1 ? name + make_string::format(" x%d", prize.value) : name;
}

void GachaListItem::resetUI() {
    CommonUtil::setVisible(m_gradeParent, true);
    CommonUtil::setVisible(m_normal, true);
    CommonUtil::setVisible(m_normalName, true);
    CommonUtil::setVisible(m_toyIcon, false);
    CommonUtil::setVisible(m_decoIcon, false);
    CommonUtil::setVisible(m_itemIcon, false);
    CommonUtil::setVisible(m_toyballIcon, false);
    CommonUtil::setVisible(m_btnToyBall, false);
    CommonUtil::setVisible(m_btnToy, false);
}

// Starts from a known state on each call, with the icons hidden, the plain panel shown and the
// grade panel off, then turns on what the kind needs. The item may be null for every kind but
// "ITEM".
void GachaListItem::setTexture(const std::string& kind, const std::string& picture, const TbItem* item) {
    CommonUtil::setVisible(m_toyIcon, false);
    CommonUtil::setVisible(m_decoIcon, false);
    CommonUtil::setVisible(m_itemIcon, false);
    CommonUtil::setVisible(m_toyballIcon, false);
    CommonUtil::setVisible(m_normal, true);
    CommonUtil::setVisible(m_btnObjectInfo, false);
    CommonUtil::setVisible(m_gradeParent, false);
    // Dropped before the kind is looked at, so a slot refilled with a currency or an object cannot
    // open the info of the item it showed before.
    m_item = nullptr;
    // Captures the picture by reference, which holds because the lambda is used only within this
    // call.
    auto show = [&picture](engine::Sprite* sprite) {
        CommonUtil::setVisible(sprite, true);
        CommonUtil::setTexture(sprite, picture);
    };
    if (kind == "TOY") {
        show(m_toyIcon);
    } else if (kind == "OBJECT") {
        show(m_decoIcon);
    } else if (kind == "CURRENCY") {
        show(m_itemIcon);
    } else if (kind == "ITEM") {
        if (!item) return;
        if (item->getType() == TbItem::ITEM_TOY_BALL) {
            showToyBall(*item, picture);
        } else {
            show(m_itemIcon);
        }
        // Kept for every item, though the info button is made visible only for toy balls.
        m_item = item;
    } else {
        GAME_FAILED_CHECK(kUnknownKind);
    }
}

// Runs after setTexture has set the plain look and reverses part of it: the normal panel goes, the
// grade panel and info button come back. It begins on the toy's side, with the toy's picture
// showing and the button that switches to the ball on offer.
void GachaListItem::showToyBall(const TbItem& item, const std::string& picture) {
    CommonUtil::setVisible(m_btnToyBall, true);
    CommonUtil::setVisible(m_btnToy, false);
    CommonUtil::setVisible(m_normal, false);
    CommonUtil::setVisible(m_btnObjectInfo, true);
    CommonUtil::setVisible(m_gradeParent, true);
    // When no toy is linked to the item, the frame keeps the texture it had.
    if (const TbToy* toy = DataMgr::instance()->getTbToyLinkItemId(item.getId()))
        CommonUtil::setTexture(m_gradeFrame, getFrameNameFromGrade(toy->getGrade()));
    CommonUtil::setVisible(m_toyIcon, true);
    CommonUtil::setTexture(m_toyIcon, picture);
}

// Writes both labels because only one of the two panels is shown, and the caller need not know
// which; the name may thus be set before or after the picture.
void GachaListItem::setPrizeName(const std::string& name) {
    CommonUtil::setString(m_gradeName, name);
    CommonUtil::setString(m_normalName, name);
}

std::string GachaListItem::getFrameNameFromGrade(int grade) {
    switch (grade) {
        case TbToy::GRADE_S: return "toy_gacha_item_list_bg_item_s.png";
        case TbToy::GRADE_A: return "toy_gacha_item_list_bg_item_a.png";
        case TbToy::GRADE_B: return "toy_gacha_item_list_bg_item_b.png";
        case TbToy::GRADE_C: return "toy_gacha_item_list_bg_item_c.png";
        // Any grade not listed above gets the "d" frame, so the result is never empty.
        default: return "toy_gacha_item_list_bg_item_d.png";
    }
}

// --- handlers ------------------------------------------------------------------------------------------------

void GachaListItem::onToy(engine::Ref*) {
    CommonUtil::setVisible(m_btnToyBall, true);
    CommonUtil::setVisible(m_btnToy, false);
    CommonUtil::setVisible(m_toyIcon, true);
    CommonUtil::setVisible(m_toyballIcon, false);
}

void GachaListItem::onToyBall(engine::Ref*) {
    CommonUtil::setVisible(m_btnToyBall, false);
    CommonUtil::setVisible(m_btnToy, true);
    CommonUtil::setVisible(m_toyIcon, false);
    CommonUtil::setVisible(m_toyballIcon, true);
}

void GachaListItem::onInfo(engine::Ref*) {
    StageTown* stage = StageTown::instance();
    // A null item means the slot shows no item, and the tap is ignored. The cast is there because
    // the popup takes a non-const pointer, while the slot holds static data it does not own.
    if (stage && m_item) stage->openCommonToyballInfoPopup(const_cast<TbItem*>(m_item), kToyballInfoMode);
}

// --- layout ----------------------------------------------------------------------------------------------------

bool GachaListItem::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (UI_BIND_MEMBER(target, name, node, "toy_icon", m_toyIcon)) return true;
    if (UI_BIND_MEMBER(target, name, node, "item_icon", m_itemIcon)) return true;
    if (UI_BIND_MEMBER(target, name, node, "deco_icon", m_decoIcon)) return true;
    if (UI_BIND_MEMBER(target, name, node, "toyball_icon", m_toyballIcon)) return true;
    if (UI_BIND_MEMBER(target, name, node, "grade_parent", m_gradeParent)) return true;
    if (UI_BIND_MEMBER(target, name, node, "grade_frame", m_gradeFrame)) return true;
    if (UI_BIND_MEMBER(target, name, node, "grade_name", m_gradeName)) return true;
    if (UI_BIND_MEMBER(target, name, node, "normal", m_normal)) return true;
    if (UI_BIND_MEMBER(target, name, node, "normal_name", m_normalName)) return true;
    if (UI_BIND_MEMBER(target, name, node, "message", m_message)) return true;
    if (UI_BIND_MEMBER(target, name, node, "prob", m_prob)) return true;
    if (UI_BIND_MEMBER(target, name, node, "btn_toy", m_btnToy)) return true;
    if (UI_BIND_MEMBER(target, name, node, "btn_toyBall", m_btnToyBall)) return true;
    if (UI_BIND_MEMBER(target, name, node, "btn_objectInfo", m_btnObjectInfo)) return true;
    // False tells the loader that the name was not claimed here.
    return false;
}

engine::SEL_MenuHandler GachaListItem::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onToy", menu_selector(GachaListItem::onToy)},
                                                         {"onToyBall", menu_selector(GachaListItem::onToyBall)},
                                                         {"onInfo", menu_selector(GachaListItem::onInfo)}});
}
