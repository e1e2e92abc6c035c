#pragma once
// The application delegate's scene flow, as far as the server client reaches it: restart with a
// message, log in again, and go back to the own town.
#include <string>

class AppDelegate {
public:
    // Login and user id back to 0, the server queues emptied, the running scene stopped and replaced.
    static void restartWithMsg(const std::string& message);
    // Stops the running scene's actions and schedules and runs the login again on it.
    static void relogin();
    // A new town stage replaces the running scene and its login chain starts.
    static void gotoTownStage();
    // The game-backend login towards the game server.
    static void login();
};
