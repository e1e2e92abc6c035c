/*
 * Passes each frame's time to the manager until the link to it is cleared, by detach() or by
 * stop().
 */
#include "engine/layout/TimelineAction.h"

#include <new>
#include <utility>

#include "engine/actions/ActionCreate.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/AnimationManager.h"

namespace engine {

TimelineAction* TimelineAction::create(AnimationManager* manager) {
    return detail::autoreleased(new (std::nothrow) TimelineAction(manager));
}

void TimelineAction::step(float dt) {
    if (!_manager) return;
    // The completion callback may let go of the manager's last holder.
    const RefPtr<AnimationManager> manager(_manager);
    manager->advance(this, dt);
}

void TimelineAction::stop() {
    // The link is cleared before the manager is called, so a stop() reached again from that call
    // finds null and does not report twice.
    AnimationManager* manager = std::exchange(_manager, nullptr);
    Action::stop();
    if (manager) manager->onDriverStopped(this);
}

}  // namespace engine
