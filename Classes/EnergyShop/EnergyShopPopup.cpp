/*
 * Fills the popup from one offer and takes a purchase through a confirmation. The caller gives the
 * offer with setInfo before open, since open picks the picture from it. onBuy then asks in a
 * message box whose callback runs doBuy, which leaves the price check and the request to
 * EnergyShopTableItem::payFor. The offer is held as a bare pointer through all these steps, so it
 * must outlive the popup.
 */
#include "EnergyShop/EnergyShopPopup.h"

#include <string>

#include "Data/CurrencyType.h"
#include "Data/TbSocialRecords.h"
#include "EnergyShop/EnergyShopTableItem.h"
#include "Frame/GameLog.h"
#include "Frame/STR.h"
#include "Town/StageTown.h"
#include "UI/IconUtil.h"
#include "UI/LayersAndTags.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/MsgBox.h"
#include "Util/CommonUtil.h"
#include "Util/make_string.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/RefPtr.h"
#include "engine/label/Label.h"
#include "engine/layout/WeakNodePtr.h"
#include "engine/sprites/Sprite.h"

bool EnergyShopPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (UI_BIND_MEMBER(target, name, node, "img_product", img_product)) return true;
    if (UI_BIND_MEMBER(target, name, node, "text1", text1)) return true;
    if (UI_BIND_MEMBER(target, name, node, "text2", text2)) return true;
    if (UI_BIND_MEMBER(target, name, node, "gem_small_icon", gem_small_icon)) return true;
    if (UI_BIND_MEMBER(target, name, node, "price", price)) return true;
    if (UI_BIND_MEMBER(target, name, node, "node_law", node_law)) return true;
    return UILayerModal::onAssignCCBMemberVariable(target, name, node);
}

engine::SEL_MenuHandler EnergyShopPopup::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name) {
    return UI_BIND_MENU_SELECTORS(target, name,
                                  {{"onBuy", menu_selector(EnergyShopPopup::onBuy)},
                                   {"onClose", menu_selector(EnergyShopPopup::onClose)}});
}

void EnergyShopPopup::onNodeLoaded(engine::Node*, engine::NodeLoader*) { CommonUtil::setVisible(node_law, true); }

// A null offer clears the pointer but leaves texts, icon and price as they were; open then sets no
// picture and the buy steps return at once.
void EnergyShopPopup::setInfo(const EnergyShopInfo* offer) {
    m_energyShopInfo = offer;
    if (!offer) return;
    // The values go in crosswise: the first text takes value2, the second value1.
    CommonUtil::setString(text1, make_string::format(STR::getUIText("ENERGY_ADD_ON_GOODS_INFO_1"), offer->value2));
    CommonUtil::setString(text2, make_string::format(STR::getUIText("ENERGY_ADD_ON_GOODS_INFO_2"), offer->value1));
    CommonUtil::setTexture(gem_small_icon, IconUtil::getTypeForCurreny(static_cast<CURRENCY_TYPE>(offer->price.typeId), false));
    CommonUtil::setString(price, std::to_string(offer->price.value));
}

bool EnergyShopPopup::open() {
    // The base decides first, so a second call on an open popup does not play the timeline again.
    if (!UILayerModal::open()) return false;
    runTimeline("open");
    if (img_product && m_energyShopInfo) {
        // The table's name becomes a file name: a path or a format directive in it is not followed.
        const std::string& picture = m_energyShopInfo->popupImage;
        // The bare name is checked before the extension is added, so the table has to hold it
        // without ".png".
        if (CommonUtil::isPlainName(picture)) {
            CommonUtil::setTexture(img_product, picture + ".png");
        } else {
            GameLog::error("energy offer %d: picture name '%s' is no plain name; none shown", m_energyShopInfo->shopId,
                           picture.c_str());
        }
    }
    return true;
}

void EnergyShopPopup::onBuy(engine::Ref*) {
    if (!m_energyShopInfo) return;
    const std::string text = make_string::format(STR::getUIText("ENERGY_SHOP_BUY_TEXT"), m_energyShopInfo->price.value);
    MsgBox* box = MsgBox::createWithFormat(text, MsgBox::TYPE_OK_CANCEL, "", "", "", false, "");
    StageTown* stage = StageTown::instance();
    if (!box || !stage) return;
    // The message box may still be up when the popup is gone; the weak pointer then yields null
    // and the confirmation does nothing.
    engine::WeakNodePtr self(this);
    box->setSelector(engine::CallFunc::create([self] {
                         if (auto* popup = static_cast<EnergyShopPopup*>(self.get())) popup->doBuy();
                     }),
                     nullptr);
    if (stage->addScreen(box, ZLayer::kPopup)) box->open();
}

void EnergyShopPopup::doBuy() {
    if (!m_energyShopInfo || !StageTown::instance()) return;
    // close may release the last reference to the popup, so this one holds it until the method
    // returns.
    const engine::RefPtr<EnergyShopPopup> keepAlive(this);
    // The result is not looked at: the popup closes as well when nothing was sent, for instance
    // when payFor has opened the shortfall prompt instead.
    EnergyShopTableItem::payFor(*m_energyShopInfo);
    close();
}

void EnergyShopPopup::onClose(engine::Ref*) { close(); }
