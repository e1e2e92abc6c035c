#pragma once
// A parent of sprites that share one texture; a child on another texture is refused.
#include <string>

#include "engine/sprites/TextureBatchNode.h"

namespace engine {

class SpriteBatchNode : public TextureBatchNode {
public:
    static constexpr int DEFAULT_CAPACITY = 29;

    // Null for a missing file or a null texture.
    static SpriteBatchNode* create(const std::string& filename, int capacity = DEFAULT_CAPACITY);
    static SpriteBatchNode* createWithTexture(Texture2D* texture, int capacity = DEFAULT_CAPACITY);
    bool initWithTexture(Texture2D* texture, int capacity);

protected:
    SpriteBatchNode() = default;

    bool acceptsChild(Node* child) const override;
};

}  // namespace engine
