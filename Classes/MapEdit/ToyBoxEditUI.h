/*
 * Declares a layer that adds just a static factory function.
 */
#pragma once
#include "engine/core/Layer.h"

class ToyBoxEditUI : public engine::Layer {
public:
    static ToyBoxEditUI* createByCCB();
};
