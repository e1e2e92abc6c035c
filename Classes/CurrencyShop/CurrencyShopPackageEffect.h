#pragma once
// The highlight over a package cell's picture: a sub-layout whose timeline "shop_package_highlight" the
// cell plays after a delay of its own.
#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"

class CurrencyShopPackageEffect : public engine::Layer, public LayoutAnimated {
public:
    ENGINE_CREATE_FUNC(CurrencyShopPackageEffect)

    // Nothing without a manager.
    void runAnimation() { runTimeline("shop_package_highlight"); }

protected:
    CurrencyShopPackageEffect() = default;
};

// Makes the layout class "CurrencyShopPackageEffect".
using CurrencyShopPackageEffectLoader = LayoutLoader<CurrencyShopPackageEffect, engine::LayerLoader>;
