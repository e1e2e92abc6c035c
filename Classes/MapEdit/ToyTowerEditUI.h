/*
 * Declares a layer with one addition, a static factory function.
 */
#pragma once
#include "engine/core/Layer.h"

class ToyTowerEditUI : public engine::Layer {
public:
    static ToyTowerEditUI* createByCCB();
};
