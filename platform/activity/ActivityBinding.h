#pragma once
// Puts an AppActivity on the Java side: each of its methods becomes a static method of
// "<package>/AppActivity" with the signature the game looks up.
#include <string>
#include <vector>

#include "platform/activity/AppActivity.h"

namespace platform {

struct ActivityMethodInfo {
    std::string name;
    std::string signature;
};

// "com/zelocorp/pellmoor/AppActivity".
std::string activityClassName();
// Every method the activity offers, with its JNI signature.
std::vector<ActivityMethodInfo> activityMethods();

// Replaces any earlier binding. The activity must outlive its binding.
void bindActivity(AppActivity& activity);
// Takes one method of the bound activity off the Java side, or puts it back; an unknown name, or an
// activity that is not the bound one, is logged.
void setActivityMethodPresent(AppActivity& activity, const std::string& method, bool present);
// Only the bound activity unbinds: one that a newer activity replaced leaves the binding alone.
void unbindActivity(const AppActivity& activity);

}  // namespace platform
