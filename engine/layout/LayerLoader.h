#pragma once
// Loader of the kind Layer: a window-sized layer.
#include "engine/core/Layer.h"
#include "engine/layout/KindLoader.h"

namespace engine {

class LayerLoader : public KindLoader<Layer> {
public:
    ENGINE_CREATE_FUNC(LayerLoader)

protected:
    LayerLoader() = default;
};

}  // namespace engine
