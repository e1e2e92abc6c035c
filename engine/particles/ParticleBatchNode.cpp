#include "engine/particles/ParticleBatchNode.h"

#include "engine/base/Log.h"
#include "engine/particles/ParticleSystem.h"

namespace engine {

ParticleBatchNode* ParticleBatchNode::createWithTexture(Texture2D* texture, int capacity) {
    auto* batch = new (std::nothrow) ParticleBatchNode();
    if (batch && batch->initWithTexture(texture, capacity)) {
        batch->autorelease();
        return batch;
    }
    delete batch;
    return nullptr;
}

bool ParticleBatchNode::initWithTexture(Texture2D* texture, int capacity) {
    return TextureBatchNode::initWithTexture(texture, capacity, DEFAULT_CAPACITY);
}

bool ParticleBatchNode::acceptsChild(Node* child) const {
    auto* system = dynamic_cast<ParticleSystem*>(child);
    const bool accepted = system && system->getTexture() == getTexture();
    ENGINE_ASSERT(accepted, "ParticleBatchNode: the child must be a particle system on the batch node's texture");
    return accepted;
}

}  // namespace engine
