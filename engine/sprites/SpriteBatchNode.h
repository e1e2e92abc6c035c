#pragma once
// A parent of sprites that share one texture; a child on another texture is refused with the engine
// assertion. The children draw themselves; the capacity is only recorded.
#include <string>

#include "engine/base/Color.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Node.h"
#include "engine/render/Texture2D.h"

namespace engine {

class SpriteBatchNode : public Node {
public:
    static constexpr int DEFAULT_CAPACITY = 29;

    // Null for a missing file or a null texture.
    static SpriteBatchNode* create(const std::string& filename, int capacity = DEFAULT_CAPACITY);
    static SpriteBatchNode* createWithTexture(Texture2D* texture, int capacity = DEFAULT_CAPACITY);
    bool initWithTexture(Texture2D* texture, int capacity);

    using Node::addChild;
    void addChild(Node* child, int localZOrder) override;
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;

    Texture2D* getTexture() const { return _texture.get(); }
    void setTexture(Texture2D* texture) { _texture = texture; }
    int getCapacity() const { return _capacity; }
    void setBlendFunc(const BlendFunc& blendFunc) { _blendFunc = blendFunc; }
    const BlendFunc& getBlendFunc() const { return _blendFunc; }

protected:
    SpriteBatchNode() = default;

private:
    bool acceptsChild(Node* child) const;

    RefPtr<Texture2D> _texture;
    int _capacity = DEFAULT_CAPACITY;
    BlendFunc _blendFunc;
};

}  // namespace engine
