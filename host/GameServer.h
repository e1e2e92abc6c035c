#pragma once
// The server the game talks to: an address the host is given, or else the embedded devserver on a free
// loopback port, answering from the fixtures of the content folder.
#include <memory>
#include <string>

namespace devserver {
class DevServer;
}

namespace host {

class GameServer {
public:
    GameServer();
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    // False (logged) when the embedded server cannot start. A new player's embedded server serves the own
    // town's home of a player who has not finished the opening until its completion.
    bool start(const std::string& givenUrl, const std::string& fixtures, bool newPlayer);
    void stop();

    // Empty until started.
    const std::string& baseUrl() const { return _baseUrl; }
    // The embedded server while it runs; null for a given address.
    devserver::DevServer* embedded() const { return _embedded.get(); }

private:
    std::unique_ptr<devserver::DevServer> _embedded;
    std::string _baseUrl;
};

}  // namespace host
