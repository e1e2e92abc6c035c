#pragma once
// Loader of the kind ParticleSystem: an emitter with the built-in texture; its file comes from the file's
// properties.
#include "engine/layout/KindLoader.h"
#include "engine/particles/ParticleSystemQuad.h"

namespace engine {

class ParticleSystemLoader : public KindLoader<ParticleSystemQuad> {
public:
    ENGINE_CREATE_FUNC(ParticleSystemLoader)

protected:
    ParticleSystemLoader() = default;
};

}  // namespace engine
