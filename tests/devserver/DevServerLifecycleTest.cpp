// Starting and stopping, ports, and the recording of requests.
#include <thread>

#include "tests/devserver/DevServerFixture.h"

namespace devserver_test {
namespace {

// Starts, stops and restarts servers on real ports and checks what they record about the requests
// they receive. Most tests use the server that the fixture has already started, and some create a
// second one to try a taken port or another option. The number of new connections reported by the
// client shows whether a connection was kept or cut. A stopped server reports port 0, so a test
// that restarts on the same port has to note it before the stop.
class DevServerLifecycleThreadTest : public DevServerFixture {};

TEST_F(DevServerLifecycleThreadTest, ListensOnLoopbackOnAFreePortAndStartsOnlyOnce) {
    EXPECT_GT(server.port(), 0);
    EXPECT_EQ(server.baseUrl(), "http://127.0.0.1:" + std::to_string(server.port()));
    // A second start is refused and must leave the running server untouched, which the request
    // below confirms.
    EXPECT_FALSE(server.start());
    // The lambda runs at once and returns the record by value, so later requests do not change the
    // list being checked.
    const auto recorded = [&] {
        HttpClient client;
        client.get(url("/api/version"));
        return server.requests();
    }();
    ASSERT_EQ(recorded.size(), 1u);

    devserver::DevServer second;
    devserver::DevServerOptions taken;
    taken.port = server.port();
    EXPECT_FALSE(second.start(taken));
    // A start that fails leaves no port behind, just as after a stop.
    EXPECT_EQ(second.port(), 0);
}

TEST_F(DevServerLifecycleThreadTest, RestartsOnAGivenPort) {
    const int port = server.port();
    server.stop();
    EXPECT_EQ(server.port(), 0);
    devserver::DevServerOptions options;
    options.port = port;
    ASSERT_TRUE(server.start(options));
    EXPECT_EQ(server.port(), port);
    HttpClient client;
    EXPECT_EQ(client.get(url("/api/version")).status, 200);
}

TEST_F(DevServerLifecycleThreadTest, ConnectionsStayOpenForLaterRequestsAndAStopCutsTheIdleOnes) {
    HttpClient client;
    EXPECT_EQ(client.get(url("/api/version")).newConnections, 1);
    const HttpResult again = client.post(url("/api/login"), loginBody());
    EXPECT_EQ(again.status, 200);
    // The second request goes over the first one's connection, even though it is a post to another
    // path.
    EXPECT_EQ(again.newConnections, 0);
    // The client keeps its connection open; the stop does not wait for it to be closed.
    const int port = server.port();
    server.stop();
    EXPECT_FALSE(server.isRunning());
    devserver::DevServerOptions options;
    options.port = port;
    ASSERT_TRUE(server.start(options));
    const HttpResult afterRestart = client.get(url("/api/version"));
    EXPECT_EQ(afterRestart.status, 200);
    // The stop has closed the old connection, so the same client must open a new one although the
    // port is unchanged.
    EXPECT_EQ(afterRestart.newConnections, 1);
}

TEST_F(DevServerLifecycleThreadTest, AnswersAreCompressedOnlyWhenTheServerIsStartedSo) {
    for (const bool compress : {false, true}) {
        SCOPED_TRACE(compress ? "compressing" : "plain");
        // Compression is set when a server starts, so each round needs its own server.
        devserver::DevServer own;
        devserver::DevServerOptions options;
        options.compress = compress;
        ASSERT_TRUE(own.start(options));
        HttpClient client;  // offers every encoding
        const HttpResult result = client.get(own.baseUrl() + "/api/getBaseInfo/");
        ASSERT_EQ(result.status, 200);
        EXPECT_FALSE(json(result.body).isNull());
        if (compress) {
            // bytesReceived counts what came over the network and body is the text after decoding,
            // so the two differ only when the answer was compressed.
            EXPECT_LT(result.bytesReceived, static_cast<curl_off_t>(result.body.size()));
        } else {
            EXPECT_EQ(result.bytesReceived, static_cast<curl_off_t>(result.body.size()));
        }
    }
}

TEST_F(DevServerLifecycleThreadTest, RecordsMethodPathHeadersCookieAndBody) {
    HttpClient client;
    client.setHeader("X-Probe: 7");
    client.setCookieText("user_token=abc;");
    client.get(url("/api/getLangInfo/ko?retry=1"));
    client.post(url("/api/actions"), "{\"actions\": []}");
    // Waits up to a second for both requests to be recorded, so the checks below do not depend on
    // the record being written before the answer arrives.
    ASSERT_TRUE(server.waitForRequests(2, std::chrono::seconds(1)));

    const auto recorded = server.requests();
    ASSERT_EQ(recorded.size(), 2u);
    EXPECT_EQ(recorded[0].method, "GET");
    EXPECT_EQ(recorded[0].path, "/api/getLangInfo/ko");
    // The target keeps the query, while path above is cut before the question mark; requestsTo()
    // searches by path.
    EXPECT_EQ(recorded[0].target, "/api/getLangInfo/ko?retry=1");
    EXPECT_EQ(recorded[0].cookie, "user_token=abc;");
    EXPECT_NE(std::find(recorded[0].headers.begin(), recorded[0].headers.end(),
                        std::make_pair(std::string("X-Probe"), std::string("7"))),
              recorded[0].headers.end());
    // The client set no such header, so it must not turn up among the recorded ones.
    for (const auto& header : recorded[0].headers) EXPECT_NE(header.first, "REMOTE_PORT");
    EXPECT_EQ(recorded[1].method, "POST");
    EXPECT_EQ(recorded[1].body, "{\"actions\": []}");

    EXPECT_EQ(server.requestsTo("/api/actions").size(), 1u);
    server.clearRequests();
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(DevServerLifecycleThreadTest, RequestsFromSeveralClientsAtOnceAreAllRecordedAndAnswered) {
    constexpr int kClients = 4;
    constexpr int kRequestsEach = 10;
    std::vector<std::thread> clients;
    // Sized before the threads start, so it never reallocates, and each thread writes only its own
    // element. That is why no lock is needed.
    std::vector<int> served(kClients, 0);
    for (int i = 0; i < kClients; ++i) {
        // The index is captured by value because the loop changes it while the threads run.
        clients.emplace_back([&, i] {
            HttpClient client;
            for (int r = 0; r < kRequestsEach; ++r) served[i] += client.get(url("/api/version")).status == 200;
        });
    }
    // All threads must have ended before served is read and before the vector of threads is
    // destroyed.
    for (auto& thread : clients) thread.join();
    EXPECT_EQ(served, std::vector<int>(kClients, kRequestsEach));
    EXPECT_EQ(server.requests().size(), static_cast<std::size_t>(kClients * kRequestsEach));
}

}  // namespace
}  // namespace devserver_test
