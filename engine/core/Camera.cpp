/*
 * Tracks the visiting camera in one variable. Each scope saves the previous value and restores it,
 * so nested scopes must end in reverse order.
 */
#include "engine/core/Camera.h"

namespace engine {
namespace {
Camera* visitingCamera = nullptr;  // engine thread only
}

Camera* Camera::getVisitingCamera() { return visitingCamera; }

Camera::VisitingScope::VisitingScope(Camera* camera) : _previous(visitingCamera) { visitingCamera = camera; }

Camera::VisitingScope::~VisitingScope() { visitingCamera = _previous; }

}  // namespace engine
