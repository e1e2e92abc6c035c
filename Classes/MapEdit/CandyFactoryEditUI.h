/*
 * Declares a layer with a single static factory, createByCCB.
 */
#pragma once
#include "engine/core/Layer.h"

class CandyFactoryEditUI : public engine::Layer {
public:
    static CandyFactoryEditUI* createByCCB();
};
