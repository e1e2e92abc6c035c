#pragma once
// Makes the layout class of an effect with a label: registered as "SingleEffectLabel", or under the class
// name an effect file uses.
#include "UI/SingleEffectLabel.h"
#include "engine/layout/KindLoader.h"

class SingleEffectLabelLoader : public engine::KindLoader<SingleEffectLabel> {
public:
    ENGINE_CREATE_FUNC(SingleEffectLabelLoader)
    static SingleEffectLabelLoader* loader() { return create(); }

protected:
    SingleEffectLabelLoader() = default;
};
