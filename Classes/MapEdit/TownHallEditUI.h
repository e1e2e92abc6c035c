/*
 * Declares a layer whose one own member is a static factory.
 */
#pragma once
#include "engine/core/Layer.h"

class TownHallEditUI : public engine::Layer {
public:
    static TownHallEditUI* createByCCB();
};
