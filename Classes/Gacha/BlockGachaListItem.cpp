#include "Gacha/BlockGachaListItem.h"

#include <limits>

#include "Data/DataMgr.h"
#include "Data/GachaInfo.h"
#include "Data/TbItem.h"
#include "Data/TbObject.h"
#include "Data/TbToy.h"
#include "Frame/GameLog.h"
#include "Frame/STR.h"
#include "Gacha/GachaListItem.h"
#include "Town/StageTown.h"
#include "UI/IconUtil.h"
#include "UI/LayoutMemberBinding.h"
#include "Util/CommonUtil.h"
#include "Util/make_string.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"

namespace {

constexpr const char* kUnknownKind = "UnKnow Box Gacha Prob Type.";

// A prize id as the tables' key; an id beyond their range names nothing.
int tableId(int64_t id) {
    if (id < std::numeric_limits<int>::min() || id > std::numeric_limits<int>::max()) return 0;
    return static_cast<int>(id);
}

}  // namespace

void BlockGachaListItem::setInfo(const GachaOutputInfo* output) {
    if (!output) return;
    CommonUtil::setString(_prob, output->probStr + "%");
    resetUI();
    if (output->outputType == "CURRENCY") {
        showCurrency(*output);
    } else if (output->outputType == "OBJECT") {
        showObject(*output);
    } else if (output->outputType == "ITEM") {
        showItem(*output);
    } else {
        GAME_FAILED_CHECK(kUnknownKind);
    }
}

void BlockGachaListItem::showCurrency(const GachaOutputInfo& output) {
    const auto currency = static_cast<CURRENCY_TYPE>(tableId(output.outputId));
    setTexture("CURRENCY", IconUtil::getCurrenyGachaList(currency, output.rank), nullptr);
    setPrizeName(make_string() << output.value << " " << STR::getCurrencyText(currency));
}

void BlockGachaListItem::showObject(const GachaOutputInfo& output) {
    const TbObject* object = DataMgr::instance()->getTbObject(tableId(output.outputId));
    if (!object) return;
    setPrizeName(STR::getObjectNameText(object->getId()));
    setTexture("OBJECT", IconUtil::getObjectFromResourceCode(object->getResourceCode(), 1), nullptr);
}

void BlockGachaListItem::showItem(const GachaOutputInfo& output) {
    const TbItem* item = DataMgr::instance()->getTbItem(tableId(output.outputId));
    if (!item) return;
    setPrizeName(make_string() << item->getName() << " x" << output.value);
    // Only a toy ball shows its toy; any other item its own picture.
    const std::string picture = item->getType() == TbItem::ITEM_TOY_BALL
                                    ? IconUtil::getToyFromResourceCode(item->getResourceCode(), GachaListItem::kToyIconLevel)
                                    : item->getResourceCode();
    setTexture("ITEM", picture, item);
}

void BlockGachaListItem::resetUI() {
    CommonUtil::setVisible(_gradeParent, true);
    CommonUtil::setVisible(_normal, true);
    CommonUtil::setVisible(_normalName, true);
    CommonUtil::setVisible(_icon, true);
    CommonUtil::setVisible(_decoIcon, false);
    CommonUtil::setVisible(_toyballIcon, false);
    CommonUtil::setVisible(_btnToyBall, false);
    CommonUtil::setVisible(_btnToy, false);
}

void BlockGachaListItem::setTexture(const std::string& kind, const std::string& picture, const TbItem* item) {
    CommonUtil::setVisible(_icon, false);
    CommonUtil::setVisible(_decoIcon, false);
    CommonUtil::setVisible(_toyballIcon, false);
    CommonUtil::setVisible(_normal, true);
    CommonUtil::setVisible(_btnObjectInfo, false);
    CommonUtil::setVisible(_gradeParent, false);
    _item = nullptr;
    if (kind == "CURRENCY" || kind == "TOY") {
        CommonUtil::setVisible(_icon, true);
        CommonUtil::setTexture(_icon, picture);
    } else if (kind == "OBJECT") {
        CommonUtil::setVisible(_decoIcon, true);
        CommonUtil::setTexture(_decoIcon, picture);
    } else if (kind == "ITEM") {
        if (!item) return;
        if (item->getType() == TbItem::ITEM_TOY_BALL) showToyBallSwitches(*item);
        CommonUtil::setVisible(_icon, true);
        CommonUtil::setTexture(_icon, picture);
        _item = item;
    } else {
        GAME_FAILED_CHECK(kUnknownKind);
    }
}

void BlockGachaListItem::showToyBallSwitches(const TbItem& item) {
    CommonUtil::setVisible(_btnToyBall, true);
    CommonUtil::setVisible(_btnToy, false);
    CommonUtil::setVisible(_normal, false);
    CommonUtil::setVisible(_btnObjectInfo, true);
    CommonUtil::setVisible(_gradeParent, true);
    if (const TbToy* toy = DataMgr::instance()->getTbToyLinkItemId(item.getId())) {
        CommonUtil::setTexture(_gradeFrame, GachaListItem::getFrameNameFromGrade(toy->getGrade()));
    }
}

void BlockGachaListItem::setPrizeName(const std::string& text) {
    CommonUtil::setString(_gradeName, text);
    CommonUtil::setString(_normalName, text);
}

void BlockGachaListItem::onToy(engine::Ref*) {
    CommonUtil::setVisible(_btnToyBall, true);
    CommonUtil::setVisible(_btnToy, false);
    CommonUtil::setVisible(_icon, true);
    CommonUtil::setVisible(_toyballIcon, false);
}

void BlockGachaListItem::onToyBall(engine::Ref*) {
    CommonUtil::setVisible(_btnToyBall, false);
    CommonUtil::setVisible(_btnToy, true);
    CommonUtil::setVisible(_icon, false);
    CommonUtil::setVisible(_toyballIcon, true);
}

void BlockGachaListItem::onInfo(engine::Ref*) {
    StageTown* stage = StageTown::instance();
    // The popup takes the table's item as it is: it only reads it.
    if (stage && _item) stage->openCommonToyballInfoPopup(const_cast<TbItem*>(_item), GachaListItem::kToyballInfoMode);
}

bool BlockGachaListItem::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "icon", _icon)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "deco_icon", _decoIcon)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "toyball_icon", _toyballIcon)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "normal", _normal)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "normal_name", _normalName)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "grade_parent", _gradeParent)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "grade_frame", _gradeFrame)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "grade_name", _gradeName)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "message", _message)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "prob", _prob)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_toy", _btnToy)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_toyBall", _btnToyBall)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_objectInfo", _btnObjectInfo)) return true;
    return false;
}

engine::SEL_MenuHandler BlockGachaListItem::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                          const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onToy", menu_selector(BlockGachaListItem::onToy)},
                                                         {"onToyBall", menu_selector(BlockGachaListItem::onToyBall)},
                                                         {"onInfo", menu_selector(BlockGachaListItem::onInfo)}});
}
