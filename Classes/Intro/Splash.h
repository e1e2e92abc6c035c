#pragma once
// The splash: the maker's image over the window's height, shown for a second before the permission check.
#include "engine/core/Layer.h"

namespace engine {
class Scene;
}

class Splash : public engine::Layer {
public:
    static constexpr const char* kImage = "zelo_splash.png";
    static constexpr float kShowSeconds = 1.f;

    // The splash layer made last; null once it is destroyed.
    static Splash* g_splash;

    ENGINE_CREATE_FUNC(Splash)
    ~Splash() override;
    // A new scene holding a new splash layer.
    static engine::Scene* scene();

    bool init() override;
    // After one second on screen the delegate goes on with the permission check.
    void endSplash();

protected:
    Splash() = default;
};
