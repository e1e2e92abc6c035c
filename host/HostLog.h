#pragma once
// The host speaks on the Android log, as the activity it stands for would; the log echoes to the console.
#include "platform/android/log.h"

namespace host {

constexpr const char* kLogTag = "PellmoorHost";

}  // namespace host
