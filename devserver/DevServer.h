#pragma once
// The loopback development server: answers the game's paths from fixture files and scripts,
// records every request and injects faults. Every operation may be called from any thread.
#include <chrono>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "devserver/Fault.h"
#include "devserver/FaultBook.h"
#include "devserver/RequestRecorder.h"
#include "devserver/ScriptBook.h"
#include "devserver/ScriptedReply.h"
#include "devserver/ServerClock.h"
#include "devserver/SessionBook.h"
#include "devserver/StorePurchaseBook.h"

namespace devserver {

struct DevServerOptions {
    int port = 0;  // 0 takes any free port
    std::string fixtures = PELLMOOR_SERVER_FIXTURES;
    // Answers in an encoding the client offers (brotli, gzip), as a production server may; plain otherwise.
    bool compress = false;
    // The clock the server's seconds count on (a process that runs its client's clock faster than real
    // time gives that one); the steady clock when empty.
    ServerClock::Source clock;
    // A player who has not finished the opening: the own town's home comes from
    // "actions/<home action>_new_player.json" until an "initial_tutorial_complete" has been accepted.
    bool newPlayer = false;
};

class DevServer {
public:
    DevServer();
    ~DevServer();
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

    // Listens on 127.0.0.1 only; false (logged) when the port cannot be bound or it already runs.
    bool start(const DevServerOptions& options = DevServerOptions());
    // Ends pending delays and cuts idle kept-alive connections at once, then waits for the server threads.
    void stop();
    bool isRunning() const;
    int port() const;
    std::string baseUrl() const;  // "http://127.0.0.1:<port>"

    // Scripts stay until cleared; an action's script wins over its path's.
    void scriptAction(const std::string& actionName, const ScriptedReply& reply);
    void scriptPath(const std::string& pathPattern, const ScriptedReply& reply);
    void clearScripts();

    // The next `count` requests matching `pathPattern` get `fault`, in the order faults were added.
    void injectFault(const std::string& pathPattern, const Fault& fault, int count = 1);
    void clearFaults();

    // Later actions get the session-ended error until the next login.
    void endSessions();

    // What the store's back end tells the game's server of a paid purchase: later "tb_gemshop_get" answers
    // count it in the product's "user_count". An order booked twice counts once.
    void recordStorePurchase(const std::string& productId, const std::string& orderId);

    std::vector<RecordedRequest> requests() const;
    std::vector<RecordedRequest> requestsTo(const std::string& path) const;
    bool waitForRequests(std::size_t count, std::chrono::milliseconds timeout) const;
    void clearRequests();

private:
    struct Running;

    void install(Running& running);

    ScriptBook _scripts;
    FaultBook _faults;
    SessionBook _sessions;
    StorePurchaseBook _storePurchases;
    ServerClock _clock;  // set by each accepted login, kept over restarts like the sessions
    RequestRecorder _recorder;
    mutable std::mutex _lifecycleMutex;  // guards _running
    std::unique_ptr<Running> _running;
};

}  // namespace devserver
