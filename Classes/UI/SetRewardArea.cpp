/*
 * Fills a reward area from a product type, id and amount. show() first clears what an earlier
 * reward left, then picks one picture and its sprite, or hands a toy ball to showToyBall. The
 * figure in nodeToy and the icon in iconToy stand in for each other: the first before the claim,
 * the second after it. Most members are reached through CommonUtil's setters.
 */
#include "UI/SetRewardArea.h"

#include <string>

#include "Data/CurrencyType.h"
#include "Data/DataMgr.h"
#include "Data/TbItem.h"
#include "Data/TbObject.h"
#include "Data/TbToy.h"
#include "Frame/GameLog.h"
#include "Toy/Toy.h"
#include "Toy/ToyFigure.h"
#include "UI/IconUtil.h"
#include "UI/LayoutMemberBinding.h"
#include "Util/CommonUtil.h"
#include "Util/make_string.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"

namespace {

// A toy reward shows the figure of the last level band.
constexpr int kRewardToyLevel = 10;
constexpr int kRewardToyIconStep = 3;

// Passes the owner explicitly, because the area is a plain struct and the layout's target is the
// row that holds it.
template <class T>
bool bindAs(engine::Node* owner, engine::Ref* target, const char* memberName, engine::Node* node, const char* name, T*& member) {
    return layout_binding::bindMember(target, owner, memberName, node, name, member, __FILE__, __LINE__);
}

}  // namespace

// The chain stops at the first name that matches, so one call binds at most one member.
bool SetRewardArea::bind(engine::Node* owner, engine::Ref* target, const char* memberName, engine::Node* node) {
    return bindAs(owner, target, memberName, node, "node_reward", nodeReward) ||
           bindAs(owner, target, memberName, node, "icon_obj", iconObj) ||
           bindAs(owner, target, memberName, node, "icon_currency", iconCurrency) ||
           bindAs(owner, target, memberName, node, "icon_item", iconItem) ||
           bindAs(owner, target, memberName, node, "node_reward_count", nodeRewardCount) ||
           bindAs(owner, target, memberName, node, "tx_reward_count", txRewardCount) ||
           bindAs(owner, target, memberName, node, "icon_toy", iconToy) ||
           bindAs(owner, target, memberName, node, "node_toy", nodeToy) ||
           bindAs(owner, target, memberName, node, "img_toy_grade", imgToyGrade);
}

void SetRewardArea::removeToyFigure() {
    if (!nodeToy) return;
    // The cast yields null both for no child and for a child that is not a Toy, so calling this
    // without a figure does nothing.
    if (auto* figure = dynamic_cast<Toy*>(nodeToy->getChildByTag(kToyTag))) figure->removeFromParentAndCleanup(true);
}

bool SetRewardArea::show(PRODUCT_TYPE type, int64_t id, int value, bool received) {
    // Without this, showing a second toy ball would stack another figure under the same tag.
    removeToyFigure();
    CommonUtil::setVisible(nodeReward, true);
    // All four are hidden first, so a row filled again does not keep the picture of its previous
    // reward.
    for (engine::Sprite* icon : {iconToy, iconObj, iconCurrency, iconItem}) CommonUtil::setVisible(icon, false);
    std::string picture;
    engine::Sprite* target = nullptr;
    bool isToy = false;
    switch (type) {
        case PRODUCT_CURRENCY:
            // The amount goes in too, so the picture may depend on it as well as on the currency.
            picture = IconUtil::getTypeForCurrenyValue(static_cast<CURRENCY_TYPE>(id), value);
            target = iconCurrency;
            break;
        case PRODUCT_ITEM:
            if (const TbItem* item = DataMgr::instance()->getTbItem(static_cast<int>(id))) {
                // The item's type alone decides this, so show() returns true even when showToyBall
                // finds no toy for the item.
                isToy = item->getType() == TbItem::ITEM_TOY_BALL;
                if (isToy) {
                    showToyBall(static_cast<int>(id), received);
                } else {
                    picture = item->getResourceCode();
                    target = iconItem;
                }
            }
            break;
        case PRODUCT_OBJECT:
            if (const TbObject* object = DataMgr::instance()->getTbObject(static_cast<int>(id))) {
                picture = IconUtil::getObjectFromResourceCode(object->getResourceCode(), 1);
                target = iconObj;
            }
            break;
        default: GAME_FAILED_CHECK("undefined type"); break;
    }
    // The grade badge and the amount exclude each other: a toy ball has a grade, any other reward
    // a count.
    CommonUtil::setVisible(imgToyGrade, isToy);
    CommonUtil::setVisible(nodeRewardCount, !isToy);
    if (isToy) return true;
    // No target means a missing record or an unknown type; the amount is still written, 50 as
    // "+50".
    if (target) {
        CommonUtil::setVisible(target, true);
        CommonUtil::setTexture(target, picture);
    }
    CommonUtil::setString(txRewardCount, make_string::format("+%d", value));
    return false;
}

void SetRewardArea::showToyBall(int itemId, bool received) {
    const TbToy* toy = DataMgr::instance()->getTbToyLinkItemId(itemId);
    if (!toy || !nodeToy) return;
    // A received reward needs no figure, so none is built for it.
    if (!received) {
        if (Toy* figure = ToyFigure::create(*toy, kRewardToyLevel)) nodeToy->addChild(figure, 0, kToyTag);
    }
    const TbItem* item = DataMgr::instance()->getTbItem(itemId);
    if (!item) return;
    // The icon gets its texture even while hidden, which is why showReceivedToy only has to switch
    // visibility.
    CommonUtil::setTexture(iconToy, IconUtil::getToyFromResourceCode(item->getResourceCode(), kRewardToyIconStep));
    CommonUtil::setVisible(nodeToy, !received);
    CommonUtil::setVisible(iconToy, received);
    CommonUtil::setTexture(imgToyGrade, IconUtil::getToyGradeIconFromType(toy->getGrade(), false));
}

void SetRewardArea::showReceivedToy() {
    removeToyFigure();
    CommonUtil::setVisible(nodeToy, false);
    CommonUtil::setVisible(iconToy, true);
}
