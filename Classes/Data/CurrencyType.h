#pragma once
// The currencies of the game, by the values the server and the static tables use. The value also picks
// the tab of the currency shop.

enum CURRENCY_TYPE : int {
    CURRENCY_NONE = 0,
    CURRENCY_GEM = 1,
    CURRENCY_COIN = 2,
    CURRENCY_ENERGY = 3,
    CURRENCY_BLOCK_GOLD_TICKET = 6,
    CURRENCY_GEM_CAPSULE = 7,
    CURRENCY_CANDY = 8,
    CURRENCY_COIN_PAID = 21,
    CURRENCY_COIN_FREE = 22,
    CURRENCY_CANDY_PAID = 81,
    CURRENCY_CANDY_FREE = 82,
};
