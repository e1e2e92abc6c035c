#include "engine/particles/ParticleSystemQuad.h"

namespace engine {

ParticleSystemQuad* ParticleSystemQuad::create() {
    return make<ParticleSystemQuad>([](ParticleSystemQuad* system) { return system->init(); });
}

ParticleSystemQuad* ParticleSystemQuad::create(const std::string& plistFile) {
    return make<ParticleSystemQuad>([&](ParticleSystemQuad* system) { return system->initWithFile(plistFile); });
}

}  // namespace engine
