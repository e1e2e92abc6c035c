#pragma once
#include "engine/core/Layer.h"

class MapObjectEditUI : public engine::Layer {
public:
    static MapObjectEditUI* createByCCB();
};
