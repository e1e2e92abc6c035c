#include "host/GameServer.h"

#include "devserver/DevServer.h"
#include "engine/core/TimeSource.h"
#include "host/HostLog.h"

namespace host {

GameServer::GameServer() = default;

GameServer::~GameServer() { stop(); }

bool GameServer::start(const std::string& givenUrl, const std::string& fixtures, bool newPlayer) {
    if (!givenUrl.empty()) {
        _baseUrl = givenUrl;
        __android_log_print(ANDROID_LOG_INFO, kLogTag, "game server: %s", _baseUrl.c_str());
        return true;
    }
    auto server = std::make_unique<devserver::DevServer>();
    devserver::DevServerOptions options;
    options.fixtures = fixtures;
    options.newPlayer = newPlayer;
    // The game's own clock: in fast frames the server's seconds pass with the frames, as the game's do, so
    // that its answers' times do not follow the wall time the frames took.
    options.clock = [] { return engine::TimeSource::getInstance()->getMonotonicMillis(); };
    if (!server->start(options)) {
        __android_log_print(ANDROID_LOG_ERROR, kLogTag, "the embedded devserver cannot start");
        return false;
    }
    _embedded = std::move(server);
    _baseUrl = _embedded->baseUrl();
    __android_log_print(ANDROID_LOG_INFO, kLogTag, "game server: %s (embedded devserver, fixtures %s%s)",
                        _baseUrl.c_str(), fixtures.c_str(), newPlayer ? ", a new player" : "");
    return true;
}

void GameServer::stop() {
    if (_embedded) {
        _embedded->stop();
        __android_log_print(ANDROID_LOG_INFO, kLogTag, "embedded devserver stopped");
    }
    _embedded.reset();
    _baseUrl.clear();
}

}  // namespace host
