/*
 * Builds batch nodes whose children must be sprites on the batch's own texture. Both factories
 * lead to initWithTexture, which adds the default capacity for the base class; the base's addChild
 * overloads then ask acceptsChild before they insert a child.
 */
#include "engine/sprites/SpriteBatchNode.h"

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/Sprite.h"

namespace engine {

SpriteBatchNode* SpriteBatchNode::create(const std::string& filename, int capacity) {
    TextureCache* cache = Director::getInstance()->getTextureCache();
    Texture2D* texture = cache ? cache->addImage(filename) : nullptr;
    if (!texture) log("SpriteBatchNode: no texture \"%s\"", filename.c_str());
    // A null texture is passed on as it is: initialisation refuses it, so the caller gets null.
    return createWithTexture(texture, capacity);
}

SpriteBatchNode* SpriteBatchNode::createWithTexture(Texture2D* texture, int capacity) {
    auto* batch = new (std::nothrow) SpriteBatchNode();
    if (batch && batch->initWithTexture(texture, capacity)) {
        batch->autorelease();
        return batch;
    }
    delete batch;
    return nullptr;
}

bool SpriteBatchNode::initWithTexture(Texture2D* texture, int capacity) {
    return TextureBatchNode::initWithTexture(texture, capacity, DEFAULT_CAPACITY);
}

bool SpriteBatchNode::acceptsChild(Node* child) const {
    // The cast gives null for a null child too, so getTexture is not reached in that case.
    auto* sprite = dynamic_cast<Sprite*>(child);
    const bool accepted = sprite && sprite->getTexture() == getTexture();
    ENGINE_ASSERT(accepted, "SpriteBatchNode: the child must be a sprite on the batch node's texture");
    return accepted;
}

}  // namespace engine
