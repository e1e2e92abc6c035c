#pragma once
// The shop's list layer ("DecoShopTableLayer" in "shop_scroll.ccbi"), as far as the shop's layout holds it.
#include "UI/LayoutLoader.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"

class ShopTable : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(ShopTable)

protected:
    ShopTable() = default;
};

// Makes the layout class "DecoShopTableLayer".
using ShopTableLoader = LayoutLoader<ShopTable, engine::LayerLoader>;
