/*
 * Shows one offer and starts its purchase. The table sets the offer and then calls refresh, again
 * for each reuse of the cell. A buy click branches on the offer's kind: a fill is confirmed here
 * and goes through doBuy, while a gauge-up is handed to EnergyShopPopup, which confirms it itself.
 * Both ways end in the static payFor, the one place where the price is checked and the request
 * sent.
 */
#include "EnergyShop/EnergyShopTableItem.h"

#include <string>

#include "Comm/Comm.h"
#include "Data/CurrencyType.h"
#include "Data/InventoryMgr.h"
#include "Data/TbSocialRecords.h"
#include "EnergyShop/EnergyShopPopup.h"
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

bool EnergyShopTableItem::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (UI_BIND_MEMBER(target, name, node, "node_event", node_event)) return true;
    if (UI_BIND_MEMBER(target, name, node, "product_image", product_image)) return true;
    if (UI_BIND_MEMBER(target, name, node, "lbl_count", lbl_count)) return true;
    if (UI_BIND_MEMBER(target, name, node, "lbl_price", lbl_price)) return true;
    if (UI_BIND_MEMBER(target, name, node, "gem_small_icon", gem_small_icon)) return true;
    if (UI_BIND_MEMBER(target, name, node, "ccb1", ccb[0])) return true;
    if (UI_BIND_MEMBER(target, name, node, "ccb2", ccb[1])) return true;
    if (UI_BIND_MEMBER(target, name, node, "ccb3", ccb[2])) return true;
    return false;
}

engine::SEL_MenuHandler EnergyShopTableItem::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name) {
    return UI_BIND_MENU_SELECTORS(target, name, {{"onPurchased", menu_selector(EnergyShopTableItem::onBuy)}});
}

void EnergyShopTableItem::refresh() {
    const EnergyShopInfo* offer = m_energyShopInfo;
    if (!offer) {
        GameLog::error("Invalid m_energyShopInfo (EnergyShopTableItem::refresh)");
        return;
    }
    CommonUtil::setVisible(node_event, true);
    CommonUtil::setString(lbl_count, std::to_string(offer->value1));
    CommonUtil::setString(lbl_price, std::to_string(offer->price.value));
    CommonUtil::setTexture(gem_small_icon, IconUtil::getTypeForCurreny(static_cast<CURRENCY_TYPE>(offer->price.typeId), true));
    // An offer of neither kind starts no timeline.
    if (offer->kind == EnergyShopInfo::GCEST_FILL) runTimeline("energy");
    if (offer->kind == EnergyShopInfo::GCEST_GAUGE_UP) runTimeline("energy_up");
    // Picture i belongs to shop id i + 1: id 2 shows ccb[1] and hides the other two, and id 4
    // shows none. The hiding matters because a reused cell may still show its former offer's
    // picture.
    for (int i = 0; i < kPictureCount; ++i) CommonUtil::setVisible(ccb[i], offer->shopId == i + 1);
}

// --- buying ----------------------------------------------------------------------------------------------------

void EnergyShopTableItem::onBuy(engine::Ref*) {
    if (!m_energyShopInfo) {
        GAME_FAILED_CHECK("m_energyShopInfo is null.");
        return;
    }
    StageTown* stage = StageTown::instance();
    if (!stage) return;
    // Any other kind falls through both branches, so the click does nothing.
    if (m_energyShopInfo->kind == EnergyShopInfo::GCEST_FILL) {
        confirmFill();
    } else if (m_energyShopInfo->kind == EnergyShopInfo::GCEST_GAUGE_UP) {
        EnergyShopPopup* popup = EnergyShopPopup::createByCCB();
        if (!popup) return;
        // The offer has to be set before open, which reads the picture name from it.
        popup->setInfo(m_energyShopInfo);
        if (stage->addScreen(popup, ZLayer::kPopup)) popup->open();
    }
}

// Relies on onBuy having checked both the offer and the stage; it uses them without a test of its
// own.
void EnergyShopTableItem::confirmFill() {
    const std::string text =
        make_string::format(STR::getUIText("SHOP_ENERGY_CONFIRM"), m_energyShopInfo->value1, m_energyShopInfo->price.value);
    MsgBox* box = MsgBox::createWithFormat(text, MsgBox::TYPE_OK_CANCEL, "", "", "", false, "");
    if (!box) return;
    // The box outlives a reload of the row: the cell is held weakly.
    engine::WeakNodePtr self(this);
    box->setSelector(engine::CallFunc::create([self] {
                         if (auto* item = static_cast<EnergyShopTableItem*>(self.get())) item->doBuy();
                     }),
                     nullptr);
    if (StageTown::instance()->addScreen(box, ZLayer::kPopup)) box->open();
}

void EnergyShopTableItem::doBuy() {
    if (m_energyShopInfo) payFor(*m_energyShopInfo);
}

bool EnergyShopTableItem::payFor(const EnergyShopInfo& offer) {
    const auto currency = static_cast<CURRENCY_TYPE>(offer.priceCurrency());
    // Checked before the inventory is asked, so that an offer without a currency is refused rather
    // than compared with a holding that means nothing.
    if (currency == CURRENCY_NONE) {
        GameLog::error("energy offer %d is priced in no currency: not sold", offer.shopId);
        return false;
    }
    // A price of 100 against 70 held gives 30, the amount the prompt is opened with. Holding
    // exactly the price gives 0 and goes on to the purchase.
    const int shortage = offer.price.value - InventoryMgr::instance()->getCurrency(currency);
    StageTown* stage = StageTown::instance();
    if (shortage > 0) {
        // Without a stage there is no prompt, yet the purchase is still refused.
        if (stage) stage->openBuyCurrencyUI(currency, shortage);
        return false;
    }
    // The wait layer goes up only after the request was accepted for sending; put up earlier, it
    // would stay over the town when no answer is to come. The inventory is not touched here.
    if (!Comm::instance()->tbEnergyShopBuyCost(offer.shopId)) return false;
    if (stage) stage->showPacketLoading(false, true);
    return true;
}
