/*
 * Runs an HTTP server on the loopback address in a thread of its own and hands each request to the
 * game's routes. start() binds the port first, because the fixtures need the final base URL, then
 * builds a Running, installs its handlers and waits until it listens. Each handler records the
 * request, makes the answer and then writes it either plainly or through a waiting fault. What
 * belongs to one run lives in Running; scripts, faults, sessions, purchases and recorded requests
 * belong to DevServer and outlast a stop.
 */
#include "devserver/DevServer.h"

#include <httplib.h>
#include <sys/socket.h>

#include <system_error>
#include <thread>

#include "devserver/ConnectionDrop.h"
#include "devserver/FixtureFolder.h"
#include "devserver/GameRoutes.h"
#include "devserver/ReplyWriter.h"
#include "devserver/ServerLog.h"
#include "devserver/StopSignal.h"

namespace devserver {

namespace {
const char* const kLoopback = "127.0.0.1";
// Each kept-alive connection holds a thread while it idles, so there are more threads than clients.
constexpr int kServerThreads = 16;
constexpr std::size_t kRequestsPerConnection = 1000;
constexpr std::chrono::seconds kStartTimeout{2};

std::string baseUrlFor(int port) { return std::string("http://") + kLoopback + ":" + std::to_string(port); }

// A GET path, as a regular expression over the whole path, answered from one fixture file.
struct DocumentRoute {
    const char* pattern;
    const char* fixture;
};

const DocumentRoute kDocumentRoutes[] = {
    {"/api/version", "version.json"},
    {"/api/getBaseInfo/", "base_info.json"},
    {"/api/getEventInfo/[^/]+", "event_info.json"},
    {"/api/getNoticeInfo/[^/]+/[^/]+", "notice_info.json"},
    {"/api/getDdrInfo/[^/]+/[^/]+/[^/]+/[^/]+", "ddr_info.json"},
    // The developer server selection's list, apart from the game's paths.
    {"/dev/server_list\\.json", "server_list.json"},
};

struct PostRoute {
    const char* pattern;
    SingleEntryRoute single;  // resultName null: a batching path
};

const PostRoute kPostRoutes[] = {
    {"/api/login", {"login", true}},
    {"/api/login_gamepot", {"login_gamepot", true}},
    {"/api/login_gamepot_guest", {"login_gamepot_guest", true}},
    {"/api/globalmessage/[^/]+/[^/]+", {"globalmessage", false}},
    {"/api/actions", {nullptr, false}},
    {"/api/shop_actions", {nullptr, false}},
};

// A request may carry several Cookie headers; they are joined with "; " so that the result parses
// like a single one. Empty when there is none.
std::string cookieOf(const httplib::Request& request) {
    std::string cookie;
    const std::size_t count = request.get_header_value_count("Cookie");
    for (std::size_t i = 0; i < count; ++i) {
        if (!cookie.empty()) cookie += "; ";
        cookie += request.get_header_value("Cookie", i);
    }
    return cookie;
}

// The HTTP library files the connection's addresses among the headers.
bool isAddedByTheLibrary(const std::string& header) {
    for (const char* added : {"REMOTE_ADDR", "REMOTE_PORT", "LOCAL_ADDR", "LOCAL_PORT"}) {
        if (header == added) return true;
    }
    return false;
}

// Copies what is needed out of the library's request, which does not outlive its handler. The path
// is without the query, the target with it.
RecordedRequest recordOf(const httplib::Request& request) {
    RecordedRequest recorded;
    recorded.method = request.method;
    recorded.path = request.path;
    recorded.target = request.target;
    for (const auto& header : request.headers) {
        if (!isAddedByTheLibrary(header.first)) recorded.headers.push_back(header);
    }
    recorded.cookie = cookieOf(request);
    recorded.body = request.body;
    return recorded;
}

HelpDeskRequest helpDeskRequestOf(const httplib::Request& request) {
    HelpDeskRequest asked;
    asked.path = request.path;
    asked.filter = request.get_param_value("filter");
    asked.sort = request.get_param_value("sort");
    asked.option = request.get_param_value("option");
    asked.projectId = request.get_header_value("x-project-id");
    asked.apiKey = request.get_header_value("x-api-key");
    asked.accept = request.get_header_value("accept");
    asked.acceptLanguage = request.get_header_value("accept-language");
    return asked;
}

// The library's default also shares the port with other listeners; a taken port must fail instead.
void allowRebindOnly(socket_t socket) {
    const int on = 1;
    ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
}

// The port bound, or a value of 0 or below on failure. Port 0 lets the system choose, so callers
// must use the result and not the port they asked for.
int bindLoopback(httplib::Server& http, int port) {
    if (port == 0) return http.bind_to_any_port(kLoopback);
    return http.bind_to_port(kLoopback, port) ? port : -1;
}

// Polls, since the listener thread reports nothing back. If listening fails at once, this still
// waits out the whole timeout before returning false.
bool waitUntilListening(const httplib::Server& http) {
    const auto deadline = std::chrono::steady_clock::now() + kStartTimeout;
    while (!http.is_running()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::yield();
    }
    return true;
}
}  // namespace

// The state of one run. The handlers keep references into it, so it stays at one heap address
// while its owning pointer moves, and it may be destroyed only after the listener has been joined.
// The routes are built from the fixtures and must be declared after them.
struct DevServer::Running {
    Running(int boundPort, const DevServerOptions& options, const ScriptBook& scripts, SessionBook& sessions,
            ServerClock& clock, const StorePurchaseBook& storePurchases)
        : port(boundPort),
          compress(options.compress),
          fixtures(options.fixtures, baseUrlFor(boundPort)),
          routes(fixtures, scripts, sessions, clock, storePurchases, options.newPlayer) {}

    std::unique_ptr<httplib::Server> http;
    int port;
    bool compress;
    FixtureFolder fixtures;
    GameRoutes routes;
    StopSignal stop;
    std::thread listener;
};

DevServer::DevServer() = default;

DevServer::~DevServer() { stop(); }

// Holds the lifecycle mutex to the end, so two starts cannot both pass the check below;
// isRunning(), port() and stop() wait meanwhile.
bool DevServer::start(const DevServerOptions& options) {
    std::lock_guard<std::mutex> lock(_lifecycleMutex);
    if (_running) {
        log("already running on port %d", _running->port);
        return false;
    }
    auto http = std::make_unique<httplib::Server>();
    http->new_task_queue = [] { return new httplib::ThreadPool(kServerThreads); };
    // Connections stay open for later requests; a stop cuts the idle ones rather than waiting for them.
    http->set_keep_alive_max_count(kRequestsPerConnection);
    // The head and the body of an answer are written apart: the body must not wait for the client's ACK.
    http->set_tcp_nodelay(true);
    // Must be set before the bind below, which is when the library applies it to the socket.
    http->set_socket_options(allowRebindOnly);
    const int port = bindLoopback(*http, options.port);
    if (port <= 0) {
        log("cannot listen on %s:%d", kLoopback, options.port);
        return false;
    }
    // Done only once the port is bound, so a start refused before this leaves the previous clock
    // source in place.
    _clock.setSource(options.clock);
    auto running = std::make_unique<Running>(port, options, _scripts, _sessions, _clock, _storePurchases);
    running->http = std::move(http);
    // All handlers are in place before the listener thread starts, so no request can meet a
    // half-filled route table.
    install(*running);
    try {
        // Captures the bare server pointer, which stays valid when the Running is moved into
        // _running.
        running->listener = std::thread([server = running->http.get()] {
            // An exception leaving a thread's function would end the whole process, so it is
            // logged here instead.
            try {
                server->listen_after_bind();
            } catch (const std::exception& error) {
                log("the server stopped: %s", error.what());
            }
        });
    } catch (const std::system_error& error) {
        log("cannot start the server thread: %s", error.what());
        return false;
    }
    if (!waitUntilListening(*running->http)) {
        log("the server on port %d did not start listening", port);
        // The thread must be joined before the Running goes: destroying a joinable std::thread
        // terminates the process.
        running->http->stop();
        running->listener.join();
        return false;
    }
    // Published last: isRunning() and port() see the server only once it accepts connections.
    _running = std::move(running);
    return true;
}

void DevServer::stop() {
    std::unique_ptr<Running> running;
    {
        // Only the handover is under the lock, so the wait for the threads below blocks nobody
        // else. A second stop() finds nothing and returns at once, even while the first is still
        // waiting.
        std::lock_guard<std::mutex> lock(_lifecycleMutex);
        running = std::move(_running);
    }
    if (!running) return;
    // Raised first, because the join further down also waits for handlers still inside a delay.
    running->stop.raise();
    running->http->stop();
    // With the listener closed no connection comes after these.
    dropConnections(running->port);
    running->listener.join();
}

bool DevServer::isRunning() const {
    std::lock_guard<std::mutex> lock(_lifecycleMutex);
    return _running != nullptr;
}

int DevServer::port() const {
    std::lock_guard<std::mutex> lock(_lifecycleMutex);
    // 0 when not running, so baseUrl() then ends in ":0".
    return _running ? _running->port : 0;
}

std::string DevServer::baseUrl() const { return baseUrlFor(port()); }

void DevServer::install(Running& running) {
    // Wraps a function from request to HttpReply into a complete handler, so that recording and
    // faults work alike on all routes. The wrapped function is copied into the handler, and what
    // it captures by reference must live as long as the run.
    auto exchange = [this, &running](auto answer) {
        return [this, &running, answer](const httplib::Request& request, httplib::Response& response) {
            _recorder.record(recordOf(request));
            // The answer is made before a fault is looked for, so whatever answering changes on
            // the server has happened even if the client then gets an error or a closed
            // connection.
            HttpReply reply = answer(request);
            Fault fault;
            // Uses up one waiting fault of this path, if there is one.
            if (_faults.take(request.path, fault)) {
                writeFaulted(fault, std::move(reply), running.compress, request, response, running.stop);
            } else {
                writeReply(std::move(reply), running.compress, response);
            }
        };
    };
    const GameRoutes& routes = running.routes;
    httplib::Server& http = *running.http;
    for (const DocumentRoute& route : kDocumentRoutes) {
        const std::string fixture = route.fixture;
        http.Get(route.pattern, exchange([&routes, fixture](const httplib::Request& request) {
            return routes.document(request.path, fixture);
        }));
    }
    http.Get("/api/getLangInfo/([^/]+)", exchange([&routes](const httplib::Request& request) {
        return routes.languageDocument(request.path, request.matches[1].str());
    }));
    // A name here holds no "/", so "/cdn/images/a.png" does not match and falls to the next route.
    http.Get("/cdn/([^/]+)", exchange([&routes](const httplib::Request& request) {
        return routes.archive(request.matches[1].str());
    }));
    http.Get("/cdn/images/([^/]+)", exchange([&routes](const httplib::Request& request) {
        return routes.archive("images/" + request.matches[1].str());
    }));
    // Only digits are taken as the user; another id falls through to the not-found answer.
    http.Get("/api/reset_user/([0-9]+)/1", exchange([&routes](const httplib::Request& request) {
        return routes.userReset(request.matches[1].str());
    }));
    http.Get("/v2/stories/cs_notice", exchange([&routes](const httplib::Request& request) {
        return routes.helpDeskStories(helpDeskRequestOf(request));
    }));
    for (const PostRoute& route : kPostRoutes) {
        const PostRoute chosen = route;
        http.Post(route.pattern, exchange([&routes, chosen](const httplib::Request& request) {
            // A path without a result name carries a batch of actions; the others answer as a
            // single entry.
            if (!chosen.single.resultName) return routes.batch(request.path, request.body, cookieOf(request));
            return routes.singleEntry(chosen.single, request.path, request.body, cookieOf(request));
        }));
    }
    auto unknown = exchange([&routes](const httplib::Request& request) { return routes.notFound(request.path); });
    // The library takes the first pattern that matches, in order of registration, so these two
    // must stay last. They also record unknown paths and let faults hit them.
    http.Get(".*", unknown);
    http.Post(".*", unknown);
}

void DevServer::scriptAction(const std::string& actionName, const ScriptedReply& reply) {
    _scripts.setForAction(actionName, reply);
}

void DevServer::scriptPath(const std::string& pathPattern, const ScriptedReply& reply) {
    _scripts.setForPath(pathPattern, reply);
}

void DevServer::clearScripts() { _scripts.clear(); }

void DevServer::injectFault(const std::string& pathPattern, const Fault& fault, int count) {
    _faults.add(pathPattern, fault, count);
}

void DevServer::clearFaults() { _faults.clear(); }

void DevServer::endSessions() { _sessions.endAll(); }

void DevServer::recordStorePurchase(const std::string& productId, const std::string& orderId) {
    _storePurchases.record(productId, orderId);
}

std::vector<RecordedRequest> DevServer::requests() const { return _recorder.all(); }

std::vector<RecordedRequest> DevServer::requestsTo(const std::string& path) const { return _recorder.to(path); }

bool DevServer::waitForRequests(std::size_t count, std::chrono::milliseconds timeout) const {
    return _recorder.waitFor(count, timeout);
}

void DevServer::clearRequests() { _recorder.clear(); }

}  // namespace devserver
