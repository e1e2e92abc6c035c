#include "host/Host.h"

#include <stdlib.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

#include "Classes/Adjust/GameApiBaseUrl.h"
#include "Classes/Adjust/HelpDeskSettings.h"
#include "Classes/DevSupport/ServerListSettings.h"
#include "Classes/Util/GameRandom.h"
#include "engine/core/TimeSource.h"
#include "engine/render/Screenshot.h"
#include "host/EngineSetup.h"
#include "host/FrameLoop.h"
#include "host/HostActivity.h"
#include "devserver/DevServer.h"
#include "host/HostLog.h"
#include "host/LibraryLaunch.h"
#include "host/Lockstep.h"
#include "host/ScriptPlayer.h"
#include "host/StoredLogin.h"

namespace host {
namespace {

// What the development server's help desk takes: an id and a key of the service's forms, no real ones.
constexpr const char* kDevHelpDeskProjectId = "00000000-0000-4000-8000-000000000000";
constexpr const char* kDevHelpDeskApiKey = "000000000000000000000000";

std::string fullPath(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::absolute(path, ignored).lexically_normal().string();
}

bool failure(const std::string& message) {
    __android_log_print(ANDROID_LOG_ERROR, kLogTag, "%s", message.c_str());
    return false;
}

// The game reads its random source's seed from the environment; the log keeps it, so that the run can be
// replayed with --seed.
void passRandomSeed(long given) {
    const auto fromClock = static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
    const std::uint32_t seed = given >= 0 ? static_cast<std::uint32_t>(given) : fromClock;
    setenv(kRandomSeedVariable, std::to_string(seed).c_str(), 1);
    __android_log_print(ANDROID_LOG_INFO, kLogTag, "seed: %u%s", static_cast<unsigned>(seed),
                        given >= 0 ? "" : " (from the clock; --seed replays it)");
}

const char* endReason(const LoopSummary& summary) {
    if (summary.directorEnded) return "the game ended the director";
    return summary.scriptEnded ? "the script ended the run" : "limit reached";
}

}  // namespace

int Host::run() {
    if (!prepareFolders() || !loadScript()) return kExitFailed;
    const std::string fixtures = (std::filesystem::path(_contentRoot) / "server/").string();
    // A first start, without a stored login, is a new player's: the opening plays.
    const bool newPlayer = !StoredLogin(_writablePath).holdsLogin();
    if (!_server.start(_options.serverUrl, fixtures, newPlayer)) return kExitFailed;
    // The game reads its server's address from the environment when it logs in.
    setenv(kGameApiBaseUrlVariable, _server.baseUrl().c_str(), 1);
    // A build with the developer screens picks its server from the same server's list.
    setenv(kServerListUrlVariable, (_server.baseUrl() + "/dev/server_list.json").c_str(), 1);
    // The help-desk stories come from the same server, asked with stand-in credentials.
    setenv(kHelpDeskBaseUrlVariable, _server.baseUrl().c_str(), 1);
    setenv(kHelpDeskProjectIdVariable, kDevHelpDeskProjectId, 1);
    setenv(kHelpDeskApiKeyVariable, kDevHelpDeskApiKey, 1);
    passRandomSeed(_options.seed);
    prepareEngine(_contentRoot, _writablePath);
    startView();
    const bool played = playGame();
    stopEngine();
    _server.stop();
    return played ? kExitNormal : kExitFailed;
}

bool Host::prepareFolders() { return prepareContentRoot() && prepareWritableFolder() && checkScreenshotFolder(); }

bool Host::prepareContentRoot() {
    _contentRoot = fullPath(_options.contentRoot);
    std::error_code error;
    if (!std::filesystem::is_directory(_contentRoot, error)) return failure("no content folder at " + _contentRoot);
    __android_log_print(ANDROID_LOG_INFO, kLogTag, "content: %s", _contentRoot.c_str());
    return true;
}

bool Host::prepareWritableFolder() {
    if (_options.writablePath.empty()) {
        if (!_scratch.create("pellmoor-host-")) return failure("cannot make a temporary writable folder");
        _writablePath = _scratch.path();
    } else {
        _writablePath = fullPath(_options.writablePath);
        std::error_code error;
        std::filesystem::create_directories(_writablePath, error);
        if (!std::filesystem::is_directory(_writablePath, error)) {
            return failure("cannot use the writable folder " + _writablePath);
        }
    }
    __android_log_print(ANDROID_LOG_INFO, kLogTag, "writable: %s%s", _writablePath.c_str(),
                        _scratch.path().empty() ? "" : " (removed at the end)");
    return true;
}

bool Host::checkScreenshotFolder() {
    if (_options.screenshotFile.empty()) return true;
    const std::filesystem::path folder = std::filesystem::path(fullPath(_options.screenshotFile)).parent_path();
    std::error_code error;
    if (std::filesystem::is_directory(folder, error)) return true;
    return failure("no folder for the screenshot at " + folder.string());
}

bool Host::loadScript() {
    if (_options.scriptFile.empty()) return true;
    std::string error;
    return _script.load(_options.scriptFile, error) || failure(error);
}

bool Host::playGame() {
    // The activity lives from before the library's start until the frames are over, and goes before the
    // engine does, so that answers still on its thread find the engine up.
    HostActivity activity(_options.versionCode, _writablePath);
    setUpStore(activity);
    if (launchLibrary(findLibraryEntry()) == LaunchOutcome::Failed) return false;
    ScriptPlayer player(std::move(_script));
    // Fast frames outrun the wall clock: the game's clocks follow the frames, so that its timers and
    // the server time it keeps meet the script's steps as in real time.
    if (_options.fast) engine::TimeSource::getInstance()->setFrameMode();
    FrameLoop loop(_options.fast ? Pacing::Fast : Pacing::RealTime, FrameLimits{_options.frames, _options.seconds},
                   _options.fastRatio);
    loop.setScriptPlayer(&player);
    // Fast frames wait for the game's threads, so that a seed replays the run.
    Lockstep lockstep(activity.javaThread());
    if (_options.fast) loop.setLockstep(&lockstep);
    const LoopSummary summary = loop.run();
    __android_log_print(ANDROID_LOG_INFO, kLogTag, "%ld frames, %.3f s of frame time; %s; heaviest frame %.1f ms at frame %ld",
                        summary.frames, summary.seconds, endReason(summary), summary.heaviestFrameCpuMs,
                        summary.heaviestFrame);
    return _options.screenshotFile.empty() || saveScreenshot();
}

void Host::setUpStore(HostActivity& activity) const {
    const std::string catalogue = (std::filesystem::path(_contentRoot) / "host/store.json").string();
    if (!activity.store().loadCatalogue(catalogue)) {
        __android_log_print(ANDROID_LOG_WARN, kLogTag, "no store catalogue at %s: the store sells nothing", catalogue.c_str());
    }
    devserver::DevServer* server = _server.embedded();
    if (!server) return;
    activity.store().setPurchaseBook(
        [server](const std::string& productId, const std::string& orderId) { server->recordStorePurchase(productId, orderId); });
}

bool Host::saveScreenshot() {
    const std::string path = fullPath(_options.screenshotFile);
    if (!engine::saveScreenshot(path)) return failure("cannot write the screenshot " + path);
    __android_log_print(ANDROID_LOG_INFO, kLogTag, "screenshot: %s", path.c_str());
    return true;
}

}  // namespace host
