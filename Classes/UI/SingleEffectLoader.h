#pragma once
// Makes the layout class of an effect: registered as "SingleEffect", or under the class name an effect
// file uses.
#include "UI/SingleEffect.h"
#include "engine/layout/KindLoader.h"

class SingleEffectLoader : public engine::KindLoader<SingleEffect> {
public:
    ENGINE_CREATE_FUNC(SingleEffectLoader)
    static SingleEffectLoader* loader() { return create(); }

protected:
    SingleEffectLoader() = default;
};
