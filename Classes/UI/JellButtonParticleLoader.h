/*
 * Ties the loader to its node class through the template argument alone, adding no property
 * handling of its own.
 */
#pragma once
// Makes the layout class "JellButtonParticle".
#include "UI/JellButtonParticle.h"
#include "engine/layout/KindLoader.h"

class JellButtonParticleLoader : public engine::KindLoader<JellButtonParticle> {
public:
    ENGINE_CREATE_FUNC(JellButtonParticleLoader)
    static JellButtonParticleLoader* loader() { return create(); }

protected:
    JellButtonParticleLoader() = default;
};
