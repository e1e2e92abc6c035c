#pragma once
// The shop, item, energy, gacha and mail actions: the action names, sent by the builders and matched by the rows of CommShop.cpp.
#include "Comm/CommResultTable.h"

namespace CommShop {

inline constexpr char kTbActiveShopCategoryGet[] = "tb_active_shop_category_get";
inline constexpr char kTbGemshopGet[] = "tb_gemshop_get";
inline constexpr char kTbCoinshopGet[] = "tb_coinshop_get";
inline constexpr char kTbCoinshopBuyCost[] = "tb_coinshop_buy_cost";
inline constexpr char kTbCandyshopGet[] = "tb_candyshop_get";
inline constexpr char kTbCandyshopBuyCost[] = "tb_candyshop_buy_cost";
inline constexpr char kTbUserEventShopGet[] = "tb_user_event_shop_get";
inline constexpr char kItemDiscountMakeCost[] = "item_discount_make_cost";
inline constexpr char kItemMakeCost[] = "item_make_cost";
inline constexpr char kItemResell[] = "item_resell";
inline constexpr char kTbEnergyGet[] = "tb_energy_get";
inline constexpr char kTbEnergyShopBuyCost[] = "tb_energy_shop_buy_cost";
inline constexpr char kTbGachaPick[] = "tb_gacha_pick";
inline constexpr char kTbGachaPickCost[] = "tb_gacha_pick_cost";
inline constexpr char kTbMailGet[] = "tb_mail_get";
inline constexpr char kTbMailTakeAttach[] = "tb_mail_take_attach";

// Its rows, joined by the dispatcher.
const CommFeatureTable& table();

}  // namespace CommShop
