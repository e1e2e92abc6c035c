// Faults injected for the next requests of a path.
#include "tests/devserver/DevServerFixture.h"
#include "tests/support/CaseName.h"

namespace devserver_test {
namespace {

using devserver::Fault;

// Injects faults into a running server and checks what an HTTP client sees: an error status, a cut
// or damaged body, a closed connection or a delay. A fault is queued for a path pattern with a
// count, matching requests use it up, and after that the path is served as usual. The
// parameterised suite runs each kind of fault through the same steps, while the plain tests cover
// order, counts, matching and the effect on a login.
class DevServerFaultThreadTest : public DevServerFixture {};

struct FaultCase {
    const char* name;
    Fault fault;
    CURLcode code;
    // Compared only when code is CURLE_OK. The cases whose transfer fails carry 0 here as a
    // filler, and their bodyParses is not looked at either.
    long status;
    bool bodyParses;
};

class DevServerFaultKindThreadTest : public DevServerFixture, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(DevServerFaultKindThreadTest, TheNextRequestFailsAsScriptedAndTheOneAfterIsServed) {
    const FaultCase& c = GetParam();
    HttpClient client;
    // Fetched before the fault is queued, since a request made afterwards would use it up. It is
    // the reference for the answer that follows the faulted one.
    const std::string whole = client.get(url("/api/version")).body;
    server.injectFault("/api/version", c.fault);

    // On a new connection: libcurl sends a request again once when a reused connection closes unanswered.
    HttpClient fresh;
    const HttpResult faulted = fresh.get(url("/api/version"));
    EXPECT_EQ(faulted.code, c.code) << curl_easy_strerror(faulted.code);
    if (c.code == CURLE_OK) {
        EXPECT_EQ(faulted.status, c.status);
        EXPECT_EQ(!json(faulted.body).isNull(), c.bodyParses) << faulted.body;
    }
    const HttpResult next = client.get(url("/api/version"));
    EXPECT_EQ(next.code, CURLE_OK);
    EXPECT_EQ(next.body, whole);
}

INSTANTIATE_TEST_SUITE_P(Kinds, DevServerFaultKindThreadTest, ::testing::Values(
    FaultCase{"shortDelay", Fault::delayed(std::chrono::milliseconds(20)), CURLE_OK, 200, true},
    FaultCase{"status", Fault::httpStatus(503), CURLE_OK, 503, false},
    FaultCase{"closed", Fault::closedConnection(), CURLE_GOT_NOTHING, 0, false},
    FaultCase{"truncated", Fault::truncatedBody(), CURLE_PARTIAL_FILE, 0, false},
    FaultCase{"malformed", Fault::malformedBody(), CURLE_OK, 200, false},
    FaultCase{"trickled", Fault::trickled(std::chrono::milliseconds(1)), CURLE_OK, 200, true}),
    testkit::CaseName());

TEST_F(DevServerFaultThreadTest, ALongDelayOutlastsTheClientAndEndsWhenTheServerStops) {
    server.injectFault("/api/version", Fault::delayed(std::chrono::seconds(8)));
    HttpClient client;
    // The client gives up after 100 ms while the answer is held back for 8 s, so the server is
    // still waiting when it is told to stop.
    client.setTimeoutMs(100);
    EXPECT_EQ(client.get(url("/api/version")).code, CURLE_OPERATION_TIMEDOUT);
    server.stop();  // the waiting server thread is released rather than waited for
    EXPECT_FALSE(server.isRunning());
}

TEST_F(DevServerFaultThreadTest, AMalformedBodyIsTheFirstHalfOfTheAnswer) {
    HttpClient client;
    const std::string whole = client.get(url("/api/getBaseInfo/")).body;
    server.injectFault("/api/getBaseInfo/", Fault::malformedBody());
    // The half is rounded down: an answer of 101 bytes would be cut to its first 50.
    EXPECT_EQ(client.get(url("/api/getBaseInfo/")).body, whole.substr(0, whole.size() / 2));
}

TEST_F(DevServerFaultThreadTest, FaultsLastTheirCountAndRunInTheOrderAdded) {
    // A pattern that ends in a slash also covers the paths below it, here the one for ko. Without
    // a count, as on the next line, a fault serves for one request.
    server.injectFault("/api/getLangInfo/", Fault::httpStatus(500), 2);
    server.injectFault("/api/getLangInfo/", Fault::httpStatus(404));
    HttpClient client;
    std::vector<long> statuses;
    for (int i = 0; i < 4; ++i) statuses.push_back(client.get(url("/api/getLangInfo/ko")).status);
    // The first fault answers requests one and two, the second answers request three, and the
    // fourth finds the queue empty and gets the document.
    EXPECT_EQ(statuses, (std::vector<long>{500, 500, 404, 200}));
}

TEST_F(DevServerFaultThreadTest, AFaultHitsOnlyThePathsItsPatternMatches) {
    server.injectFault("/api/login", Fault::httpStatus(502));
    HttpClient client;
    // This request comes before the one to /api/login on purpose: if the pattern matched by mere
    // prefix, it would take the 502 and both login checks would fail.
    EXPECT_EQ(client.post(url("/api/login_gamepot"), loginBody()).status, 200);
    EXPECT_EQ(client.get(url("/api/version")).status, 200);
    EXPECT_EQ(client.post(url("/api/login"), loginBody()).status, 502);

    server.injectFault("/api/version", Fault::httpStatus(502));
    server.clearFaults();
    EXPECT_EQ(client.get(url("/api/version")).status, 200);
}

TEST_F(DevServerFaultThreadTest, AFaultedLoginOpensNoSessionTheClientKnows) {
    server.injectFault("/api/login", Fault::httpStatus(500));
    HttpClient client;
    EXPECT_TRUE(client.post(url("/api/login"), loginBody()).setCookies.empty());
    // The batch is refused through error_code inside the answer body, because the client holds no
    // cookie from the failed login.
    EXPECT_EQ(json(client.post(url("/api/actions"), batchBody({R"({"name": "a"})"})).body)["error_code"].asInt(), 401);
}

}  // namespace
}  // namespace devserver_test
