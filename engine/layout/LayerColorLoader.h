#pragma once
// Loader of the kind LayerColor: a window-sized colour layer.
#include "engine/sprites/LayerColor.h"
#include "engine/layout/KindLoader.h"

namespace engine {

class LayerColorLoader : public KindLoader<LayerColor> {
public:
    ENGINE_CREATE_FUNC(LayerColorLoader)

protected:
    LayerColorLoader() = default;
};

}  // namespace engine
