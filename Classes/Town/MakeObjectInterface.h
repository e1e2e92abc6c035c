#pragma once
// The two callbacks of a thing the player buys: the currency top-up flow tells it the outcome, and a
// priced thing answers which of its prices the player cannot pay.
#include <vector>

#include "Data/Price.h"

class MakeObjectInterface {
public:
    virtual ~MakeObjectInterface() = default;
    // true: the missing currency was bought, the purchase goes on; false: the purchase is undone.
    virtual void objectPurchased(bool ok) = 0;

protected:
    MakeObjectInterface() = default;
};

class ObjectPriceInterface {
public:
    virtual ~ObjectPriceInterface() = default;
    virtual std::vector<Price> getInsufficientPrices(bool flag) = 0;

protected:
    ObjectPriceInterface() = default;
};
