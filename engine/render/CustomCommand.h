#pragma once
// A render command whose work is a function of the caller's: it runs when the frame renders, in global z
// then arrival order, or at once while a render texture is active. The renderer keeps a copy of the
// function, so the command may be a member reused every frame.
#include <cstdint>
#include <functional>

#include "engine/base/Mat4.h"
#include "engine/render/Renderer.h"

namespace engine {

class CustomCommand {
public:
    void init(float globalZOrder);
    void init(float globalZOrder, const Mat4& transform, uint32_t flags);

    float getGlobalZOrder() const { return _globalZOrder; }
    const Mat4& getTransform() const { return _transform; }

    std::function<void()> func;

private:
    float _globalZOrder = 0.f;
    Mat4 _transform;
};

}  // namespace engine
