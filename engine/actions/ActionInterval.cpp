/*
 * Builds the plain wait with its duration and hands it out autoreleased.
 */
#include "engine/actions/ActionInterval.h"

#include <new>

#include "engine/actions/ActionCreate.h"

namespace engine {

DelayTime* DelayTime::create(double duration) { return detail::autoreleased(new (std::nothrow) DelayTime(duration)); }

}  // namespace engine
