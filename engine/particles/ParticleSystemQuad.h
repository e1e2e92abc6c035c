#pragma once
// The usual concrete particle system; it adds nothing to the stand-in's emitter.
#include <string>

#include "engine/particles/ParticleSystem.h"

namespace engine {

class ParticleSystemQuad : public ParticleSystem {
public:
    static ParticleSystemQuad* create();
    // A missing or malformed file gives null.
    static ParticleSystemQuad* create(const std::string& plistFile);

protected:
    ParticleSystemQuad() = default;
    friend class ParticleSystem;  // its create helper constructs this class
};

}  // namespace engine
