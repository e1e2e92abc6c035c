#pragma once
// The game's single door to the analytics SDK: its start, the write-once user properties and one track
// operation per analytics event. Events are fire-and-forget. Main thread.
#include <string>

class TDManager {
public:
    static TDManager* instance();
    virtual ~TDManager() = default;

    // Starts the SDK with the build's settings and hands its distinct id to the attribution SDK.
    void init();
    // Logs the analytics user in with the platform user key and turns automatic tracking on.
    void login();
    void onAutoTrack();
    // "device_id" (the advertising id) and "channel" (empty).
    void userDataSetOnce();

    // Counted once per device.
    void trackNewDevice();
    void trackSplash();
    void trackIntroStart();
    void trackIntroEnd();
    void trackDdrDownloadEnd();
    void trackLoginStart();
    void trackLoginEnd();
    void trackLogout();
    void trackAccountDel();
    void trackOpenShop(std::string inflowPath);

private:
    TDManager() = default;
};
