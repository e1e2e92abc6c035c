#pragma once
#include "engine/core/Layer.h"

class MapObjectDeleteUI : public engine::Layer {
public:
    static MapObjectDeleteUI* createByCCB();
};
