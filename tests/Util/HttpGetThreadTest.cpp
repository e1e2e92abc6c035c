/*
 * Runs HttpGet against a small server on a second thread of the same process and checks the
 * result, the collected body and the log. The fixture registers the routes, binds a free port and
 * starts listening before a test body runs, then stops and joins afterwards. A hit counter shared
 * by both threads tells whether a redirect was really followed, which the body alone could not
 * prove.
 */
#include <gtest/gtest.h>

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "Util/HttpGet.h"
#include "tests/support/EngineTest.h"

namespace {

// Target must point to a std::string. Returning the full byte count tells the transfer that
// everything was taken; a smaller count ends it as failed.
std::size_t collect(char* data, std::size_t size, std::size_t count, void* target) {
    static_cast<std::string*>(target)->append(data, size * count);
    return size * count;
}

// A plain loopback server whose "/moved" sends the client on to "/target" over plain http.
class HttpGetThread : public testkit::EngineTest {
protected:
    void SetUp() override {
        testkit::EngineTest::SetUp();
        server.Get("/target", [this](const httplib::Request&, httplib::Response& response) {
            ++targetHits;
            response.set_content("payload", "text/plain");
        });
        server.Get("/moved", [this](const httplib::Request&, httplib::Response& response) {
            response.set_redirect(url("/target"));
        });
        server.Get("/missing", [](const httplib::Request&, httplib::Response& response) { response.status = 404; });
        // one request per connection, so that stopping never waits for an idle client
        server.set_keep_alive_max_count(1);
        // The system picks the port, so it must be known before url() is used. The "/moved"
        // handler calls url() when a request arrives, by which time the port is set.
        port = server.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port, 0);
        listener = std::thread([this] { server.listen_after_bind(); });
        ASSERT_TRUE(waitUntilListening());
    }
    void TearDown() override {
        // Stop makes listen_after_bind return, so the join can finish. If set-up failed before the
        // thread started, the listener is not joinable and the join is skipped.
        server.stop();
        if (listener.joinable()) listener.join();
        testkit::EngineTest::TearDown();
    }
    // A stop before the listener runs would be lost, and the join would wait for ever.
    bool waitUntilListening() const {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!server.is_running()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::yield();
        }
        return true;
    }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

    httplib::Server server;
    std::thread listener;
    int port = 0;
    // Atomic because the server's thread raises it while the test's thread reads it.
    std::atomic<int> targetHits{0};
};

struct GetCase {
    const char* name;
    const char* path;
    HttpGet::Redirects redirects;
    // The expected return value of perform. A refused redirect still counts as completed, while a
    // 404 or a redirect the policy forbids does not.
    bool completes;
    const char* body;
    int targetHits;
};

class HttpGetPolicyThread : public HttpGetThread, public ::testing::WithParamInterface<GetCase> {};

TEST_P(HttpGetPolicyThread, FollowsOnlyWhatItsRedirectPolicyAllows) {
    const GetCase& getCase = GetParam();
    std::string body;
    EXPECT_EQ(HttpGet::perform(url(getCase.path), HttpGet::Limits(), getCase.redirects, &collect, &body),
              getCase.completes);
    EXPECT_EQ(body, getCase.body);
    EXPECT_EQ(targetHits.load(), getCase.targetHits);
}

// The refused redirect completes with the redirect's own (empty) answer; never with the target's.
INSTANTIATE_TEST_SUITE_P(
    Policies, HttpGetPolicyThread,
    ::testing::Values(GetCase{"PlainAnswer", "/target", HttpGet::Redirects::REFUSED, true, "payload", 1},
                      GetCase{"PlainAnswerHttpsOnly", "/target", HttpGet::Redirects::HTTPS_ONLY, true, "payload", 1},
                      GetCase{"RedirectRefused", "/moved", HttpGet::Redirects::REFUSED, true, "", 0},
                      GetCase{"RedirectToPlainHttp", "/moved", HttpGet::Redirects::HTTPS_ONLY, false, "", 0},
                      GetCase{"ErrorStatus", "/missing", HttpGet::Redirects::REFUSED, false, "", 0}),
    [](const ::testing::TestParamInfo<GetCase>& info) { return std::string(info.param.name); });

TEST_F(HttpGetThread, RefusesAddressesThatAreNotWebAddresses) {
    std::string body;
    EXPECT_FALSE(HttpGet::perform("file:///etc/hostname", HttpGet::Limits(), HttpGet::Redirects::HTTPS_ONLY, &collect,
                                  &body));
    EXPECT_EQ(body, "");
    EXPECT_TRUE(engineLogContains("GET file:///etc/hostname failed (1: "));
}

TEST_F(HttpGetThread, AWriterRefusalEndsTheTransferAsFailed) {
    // Taking 0 of the offered bytes reports a failed write. The target may be null here because
    // this writer does not touch it.
    auto refuse = [](char*, std::size_t, std::size_t, void*) -> std::size_t { return 0; };
    EXPECT_FALSE(HttpGet::perform(url("/target"), HttpGet::Limits(), HttpGet::Redirects::REFUSED, refuse, nullptr));
    EXPECT_TRUE(engineLogContains("GET " + url("/target") + " failed (23: "));
}

}  // namespace
