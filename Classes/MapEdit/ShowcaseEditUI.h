/*
 * Declares a layer with a static factory as its only addition.
 */
#pragma once
#include "engine/core/Layer.h"

class ShowcaseEditUI : public engine::Layer {
public:
    static ShowcaseEditUI* createByCCB();
};
