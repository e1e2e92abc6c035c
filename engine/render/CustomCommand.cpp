/*
 * Sets a command's sort key and transform; func is left alone, so a reused command keeps its
 * function.
 */
#include "engine/render/CustomCommand.h"

namespace engine {

void CustomCommand::init(float globalZOrder) { init(globalZOrder, Mat4::identity(), 0); }

void CustomCommand::init(float globalZOrder, const Mat4& transform, uint32_t) {
    _globalZOrder = globalZOrder;
    _transform = transform;
}

}  // namespace engine
