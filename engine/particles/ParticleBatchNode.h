#pragma once
// A parent of particle systems that share one texture; another child, or a system on another texture, is
// refused with the engine assertion. The children draw themselves; the capacity is only recorded.
#include <string>

#include "engine/sprites/TextureBatchNode.h"

namespace engine {

class ParticleBatchNode : public TextureBatchNode {
public:
    static constexpr int DEFAULT_CAPACITY = 500;

    // Null for a null texture.
    static ParticleBatchNode* createWithTexture(Texture2D* texture, int capacity = DEFAULT_CAPACITY);
    bool initWithTexture(Texture2D* texture, int capacity);

protected:
    ParticleBatchNode() = default;

    bool acceptsChild(Node* child) const override;
};

}  // namespace engine
