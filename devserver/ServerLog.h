#pragma once
// The development server's own log: echoed to stderr and kept in a ring that tests can read.
#include "platform/log/LogRing.h"

namespace devserver {

void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
platform::LogRing& serverLog();

}  // namespace devserver
