#pragma once
// One run of the host: folders and the game server first, then the engine, the activity and the
// library's start, the frames with their scripted input, the final screenshot, and the way down.
#include <string>

#include "host/GameServer.h"
#include "host/HostOptions.h"
#include "host/InputScript.h"
#include "host/ScratchFolder.h"

namespace host {

class HostActivity;

constexpr int kExitNormal = 0;
constexpr int kExitFailed = 1;  // a failed start, or a screenshot that could not be written
constexpr int kExitBadArguments = 2;

class Host {
public:
    explicit Host(HostOptions options) : _options(std::move(options)) {}

    // The process's exit status.
    int run();

private:
    bool prepareFolders();
    bool prepareContentRoot();
    bool prepareWritableFolder();
    // Found out before the run rather than after it.
    bool checkScreenshotFolder();
    bool loadScript();
    // Runs the library's frames with the activity bound; false when the game did not start or the
    // screenshot could not be written.
    bool playGame();
    // The store's catalogue from the content folder; its paid purchases are booked with the embedded server.
    void setUpStore(HostActivity& activity) const;
    bool saveScreenshot();

    HostOptions _options;
    std::string _contentRoot;   // full path
    std::string _writablePath;  // full path
    ScratchFolder _scratch;
    InputScript _script;
    GameServer _server;
};

}  // namespace host
