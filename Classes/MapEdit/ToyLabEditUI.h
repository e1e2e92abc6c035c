/*
 * Declares a layer extended by nothing but a static factory.
 */
#pragma once
#include "engine/core/Layer.h"

class ToyLabEditUI : public engine::Layer {
public:
    static ToyLabEditUI* createByCCB();
};
