#pragma once
// The engine log (printf form) and the engine assertion, which logs and carries on.
#include "platform/log/LogRing.h"

namespace engine {

void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
// A line already formatted, written as it is.
void logText(const std::string& text);
// Everything written through log(); tests read it.
platform::LogRing& engineLog();

// Writes "Assert failed: <message>" to the engine log and the Android error log; never aborts.
void assertFailed(const char* message, const char* file, const char* function, int line);

}  // namespace engine

#define ENGINE_ASSERT(condition, message)                                              \
    do {                                                                               \
        if (!(condition)) ::engine::assertFailed((message), __FILE__, __func__, __LINE__); \
    } while (0)
