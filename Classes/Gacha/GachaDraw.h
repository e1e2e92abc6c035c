#pragma once
// One paid draw of a gacha, as every gacha screen buys it. The price is checked and spent first, and a
// refused spend stops there: nothing is reported and nothing sent. While a draw's answer is awaited no
// other draw is bought, so two fast taps make one draw. The answer applies the prizes once, for every
// family of machines (Comm::processGachaPick). Main thread only.
#include "Data/Price.h"

class GachaInfo;

class GachaDraw {
public:
    enum class Outcome {
        SENT,     // paid and sent
        PENDING,  // another draw's answer is still awaited: nothing happened
        SHORT,    // the player cannot pay the price: nothing happened
        REFUSED,  // an unsound price (negative, unknown kind) or a spend the inventory refused: nothing happened
    };

    // The toy machines' draw: the price spent, the money HUD refreshed, the wait layer shown, the cost
    // reported to analytics and the purchase to attribution (its amount in the currency's name, "GEM"
    // or "COIN"), then "tb_gacha_pick_cost" when costAction (a gem price, see isCostAction), else
    // "tb_gacha_pick".
    static Outcome buyToyDraw(const GachaInfo& gacha, bool costAction);
    // The block game centre's draw: the price spent (a currency or an item by the price's kind), then
    // "tb_gacha_pick"; no wait layer and no analytics.
    static Outcome buyBlockDraw(const GachaInfo& gacha);

    // A price in gems: the toy screens send "tb_gacha_pick_cost" for it.
    static bool isCostAction(const Price& price);
    // What the player still lacks of the price: its amount minus what they hold of its currency, or of its
    // item for an item price; 0 or less when it can be paid. An unknown price kind lacks its whole amount.
    static int shortfall(const Price& price);
    // The toy screens' shortage: the currency shop's prompt for the gems or coins still missing; false,
    // with nothing shown, for a payable price or any other currency.
    static bool tellToyShortage(const Price& price);
    // A draw was sent and its answer not yet handled.
    static bool isPending();
};
