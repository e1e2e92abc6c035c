#pragma once
// A camera node. Only the visiting camera matters here: it is set while a scene is visited and while a
// touch is dispatched, and is null otherwise.
#include "engine/core/Node.h"

namespace engine {

class Camera : public Node {
public:
    ENGINE_CREATE_FUNC(Camera)

    // The camera of the visit or touch dispatch under way; null outside them.
    static Camera* getVisitingCamera();

    // Makes a camera the visiting one for the life of the scope, then restores the previous one.
    class VisitingScope {
    public:
        explicit VisitingScope(Camera* camera);
        ~VisitingScope();
        VisitingScope(const VisitingScope&) = delete;
        VisitingScope& operator=(const VisitingScope&) = delete;

    private:
        Camera* _previous;
    };

protected:
    Camera() = default;
};

}  // namespace engine
