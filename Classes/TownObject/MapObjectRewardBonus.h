#pragma once
// The bubble over a map object.
#include "engine/core/Layer.h"

class MapObjectRewardBonus : public engine::Layer {
public:
    static MapObjectRewardBonus* create();
    template <class T>
    static T* createByCCB(const char* loaderName, const char* fileName);
    void showReward();
};
