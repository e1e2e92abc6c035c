/*
 * Formats printf-style messages and hands the finished text to the screen log, when one exists,
 * and to the engine log. info and error differ only in level and share writeBoth; debug leaves the
 * screen out, and failedCheck adds the source position on the Android log.
 */
#include "Frame/GameLog.h"

#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Frame/ScreenLog.h"
#include "engine/base/Log.h"
#include "platform/android/log.h"
#include "platform/log/Format.h"

namespace {

const char* const kAndroidTag = "Pellmoor";
const char* const kDebugLogVariable = "PELLMOOR_DEBUG_LOG";

void writeBoth(int level, const char* format, va_list args) {
    if (!format) return;
    // Formatted once, since a va_list cannot be walked twice. The result goes to the screen
    // through "%s", so a percent sign in it is not read as a format again.
    const std::string text = platform::vformat(format, args);
    // Logging never makes the overlay (a worker's line, a node's during the reset): a log that does not
    // exist is attached to no scene and would drop the line anyway.
    if (ScreenLog* screen = ScreenLog::existingInstance()) screen->log(level, "%s", text.c_str());
    engine::logText(text);
}

}  // namespace

void GameLog::info(const char* format, ...) {
    va_list args;
    va_start(args, format);
    writeBoth(ScreenLog::LEVEL_INFO, format, args);
    va_end(args);
}

void GameLog::error(const char* format, ...) {
    va_list args;
    va_start(args, format);
    writeBoth(ScreenLog::LEVEL_ERROR, format, args);
    va_end(args);
}

bool GameLog::isDebugOn() {
    const char* value = std::getenv(kDebugLogVariable);
    // Unset, empty and "0" mean off; any other value, even "false", means on.
    return value && *value && std::strcmp(value, "0") != 0;
}

void GameLog::debug(const char* format, ...) {
    if (!format || !isDebugOn()) return;
    va_list args;
    va_start(args, format);
    engine::logText(platform::vformat(format, args));
    va_end(args);
}

void GameLog::failedCheck(const char* message, const char* file, const char* function, int line, bool onScreen) {
    // Null texts become empty ones, because "%s" needs a valid pointer.
    const char* text = message ? message : "";
    ScreenLog* screen = onScreen ? ScreenLog::existingInstance() : nullptr;
    if (screen) screen->log(ScreenLog::LEVEL_ERROR, "Assert failed: %s", text);
    engine::log("Assert failed: %s", text);
    __android_log_print(ANDROID_LOG_ERROR, kAndroidTag, "%s function:%s line:%d", file ? file : "",
                        function ? function : "", line);
}
