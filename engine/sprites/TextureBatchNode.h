#pragma once
// A parent of nodes that share one texture. Each kind of batch says which children it accepts; a refused
// child is not added and writes the engine assertion. The children draw themselves; the capacity is only
// recorded.
#include <string>

#include "engine/base/Color.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Node.h"
#include "engine/render/Texture2D.h"

namespace engine {

class TextureBatchNode : public Node {
public:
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
    TextureBatchNode() = default;
    // False (with a log) for a null texture; a capacity of 0 or less takes the default.
    bool initWithTexture(Texture2D* texture, int capacity, int defaultCapacity);
    // Writes the engine assertion for a refused child.
    virtual bool acceptsChild(Node* child) const = 0;

private:
    RefPtr<Texture2D> _texture;
    int _capacity = 0;
    BlendFunc _blendFunc;
};

}  // namespace engine
