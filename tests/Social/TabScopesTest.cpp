// The friends popup's tabs and the currency shop's tabs share their value names; each enum keeps them in
// its own scope, so one file can name both. This file compiles only while that holds.
#include <type_traits>

#include "CurrencyShop/CurrencyShopMgr.h"
#include "Social/FriendListTabType.h"

namespace {

// A tab of one screen cannot be handed to the other by mistake.
static_assert(!std::is_convertible_v<FRIEND_LIST_TAB_TYPE, CURRENCY_SHOP_TAB_TYPE>);
static_assert(!std::is_convertible_v<CURRENCY_SHOP_TAB_TYPE, FRIEND_LIST_TAB_TYPE>);

}  // namespace
