#pragma once
// The game's shared log forms.
// - Information and errors: the same text on the screen log (level 16, or 2 for errors) and on the engine log.
// - Failed check: "Assert failed: <message>" on the screen log (level 2) and the engine log, and
//   "<source file> function:<function> line:<line>" on the Android error log; the caller then goes on
//   with its neutral result. A check that can fail every frame leaves the screen log out.
// - Debug: the engine log alone, and only while a developer has turned it on.

class GameLog {
public:
    static void info(const char* format, ...) __attribute__((format(printf, 1, 2)));
    static void error(const char* format, ...) __attribute__((format(printf, 1, 2)));
    // Lines for a developer, costly to write (whole large answers): to the engine log only while the
    // environment variable PELLMOOR_DEBUG_LOG is set to anything but "0". Ask isDebugOn() before building
    // the text.
    static bool isDebugOn();
    static void debug(const char* format, ...) __attribute__((format(printf, 1, 2)));
    static void failedCheck(const char* message, const char* file, const char* function, int line,
                            bool onScreen = true);
};

#define GAME_FAILED_CHECK(message) GameLog::failedCheck((message), __FILE__, __func__, __LINE__)
