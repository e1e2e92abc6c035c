#pragma once
// Loader of the kind Sprite: an empty sprite; its image comes from the file's properties.
#include "engine/sprites/Sprite.h"
#include "engine/layout/KindLoader.h"

namespace engine {

class SpriteLoader : public KindLoader<Sprite> {
public:
    ENGINE_CREATE_FUNC(SpriteLoader)

protected:
    SpriteLoader() = default;
};

}  // namespace engine
