/*
 * Reports a screen that could not be read, as in "MailUI loading failed."
 */
#include "UI/LayoutScreen.h"

#include <string>

#include "Frame/GameLog.h"

void LayoutScreen::reportLoadingFailed(const char* className) {
    const std::string message = std::string(className) + " loading failed.";
    GAME_FAILED_CHECK(message.c_str());
}
