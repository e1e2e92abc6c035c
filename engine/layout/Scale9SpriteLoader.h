#pragma once
// Loader of the kind Scale9Sprite: an empty nine-patch; its image comes from the file's properties.
#include "engine/sprites/Scale9Sprite.h"
#include "engine/layout/KindLoader.h"

namespace engine {

class Scale9SpriteLoader : public KindLoader<Scale9Sprite> {
public:
    ENGINE_CREATE_FUNC(Scale9SpriteLoader)

protected:
    Scale9SpriteLoader() = default;
};

}  // namespace engine
