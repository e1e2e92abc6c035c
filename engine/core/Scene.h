#pragma once
// The root of a displayed tree: window-sized, anchor (0.5, 0.5) ignored for position, with a default camera.
#include "engine/core/Node.h"

namespace engine {

class Camera;

class Scene : public Node {
public:
    ENGINE_CREATE_FUNC(Scene)
    bool init() override;
    ~Scene() override;

    // Owned by the scene; not one of its children.
    Camera* getDefaultCamera() const { return _defaultCamera; }

protected:
    Scene() = default;

private:
    Camera* _defaultCamera = nullptr;
};

}  // namespace engine
