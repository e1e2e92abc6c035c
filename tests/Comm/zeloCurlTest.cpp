#include <gtest/gtest.h>

#include <string>

#include <curl/curl.h>

#include "Comm/zeloCurl.h"
#include "devserver/DevServer.h"
#include "devserver/ServerLog.h"

namespace {

class ZeloCurlThread : public ::testing::Test {
protected:
    void SetUp() override {
        devserver::serverLog().setEcho(false);
        ASSERT_TRUE(server.start());
    }
    std::string url(const std::string& path) const { return server.baseUrl() + path; }
    std::string header(const devserver::RecordedRequest& request, const std::string& name) const {
        for (const auto& entry : request.headers) {
            if (entry.first == name) return entry.second;
        }
        return "";
    }

    devserver::DevServer server;
};

TEST_F(ZeloCurlThread, PostsJsonAndKeepsTheWholeAnswerWhateverTheStatus) {
    zeloCurl client(zeloCurlTypes::ZELOCURL_API_FORMAT_JSON);
    ASSERT_TRUE(client.isCurlInit());
    EXPECT_EQ(client.performPost(url("/api/actions"), R"({"actions": []})", false), 0);
    std::string answer;
    client.getLastWebResponse(answer);
    EXPECT_NE(answer.find("\"error_code\""), std::string::npos) << answer;
    const auto posts = server.requestsTo("/api/actions");
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].method, "POST");
    EXPECT_EQ(posts[0].body, R"({"actions": []})");
    EXPECT_EQ(header(posts[0], "content-type"), "application/json;");
    EXPECT_EQ(header(posts[0], "Content-Encoding"), "");
}

TEST_F(ZeloCurlThread, EmptyBodyIsPostedWithLengthZeroAfterALongerOne) {
    zeloCurl client(zeloCurlTypes::ZELOCURL_API_FORMAT_JSON);
    client.performPost(url("/api/actions"), std::string(2000, 'x'), false);
    client.performPost(url("/api/actions"), "", false);
    const auto posts = server.requestsTo("/api/actions");
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_EQ(posts[1].body, "");
    EXPECT_EQ(header(posts[1], "Content-Length"), "0");
}

TEST_F(ZeloCurlThread, HttpErrorStatusIsNoTransportFailure) {
    server.injectFault("/api/actions", devserver::Fault::httpStatus(503));
    zeloCurl client(zeloCurlTypes::ZELOCURL_API_FORMAT_JSON);
    EXPECT_EQ(client.performPost(url("/api/actions"), "{}", false), 0);
    EXPECT_EQ(client.getLastHttpStatus(), 503);
}

TEST_F(ZeloCurlThread, StalledAnswerEndsAtTheTotalTimeOutWithAnEmptyText) {
    zeloCurl::TimeOuts timeOuts;
    timeOuts.totalMs = 200;
    zeloCurl client(zeloCurlTypes::ZELOCURL_API_FORMAT_JSON, timeOuts);
    for (int i = 0; i < 3; ++i) client.increaseTimeOut();
    server.injectFault("/api/actions", devserver::Fault::delayed(std::chrono::milliseconds(3000)));
    EXPECT_EQ(client.performPost(url("/api/actions"), "{}", false), CURLE_OPERATION_TIMEDOUT);
    std::string answer = "stale";
    client.getLastWebResponse(answer);
    EXPECT_EQ(answer, "");
    std::string error;
    client.getLastCurlError(error);
    EXPECT_FALSE(error.empty());
    EXPECT_LT(error.size(), zeloCurl::kErrorBufferSize);
}

TEST_F(ZeloCurlThread, ClosedConnectionIsATransportFailure) {
    server.injectFault("/api/actions", devserver::Fault::closedConnection());
    zeloCurl client(zeloCurlTypes::ZELOCURL_API_FORMAT_JSON);
    EXPECT_NE(client.performPost(url("/api/actions"), "{}", false), 0);
}

TEST(ZeloCurl, ConnectTimeOutGrowsByStepsAndResets) {
    zeloCurl client(zeloCurlTypes::ZELOCURL_API_FORMAT_JSON);
    EXPECT_EQ(client.getConnectTimeOutMs(), 5000);
    for (int i = 0; i < 3; ++i) client.increaseTimeOut();
    EXPECT_EQ(client.getConnectTimeOutMs(), 20000);
    EXPECT_EQ(client.getTotalTimeOutMs(), 10000);
    client.resetTimeOut();
    EXPECT_EQ(client.getConnectTimeOutMs(), 5000);
}

TEST(ZeloCurl, WriteCallbackAppendsPiecesAndRefusesNothing) {
    zeloCurl client(zeloCurlTypes::ZELOCURL_API_FORMAT_JSON);
    char first[] = "ab";
    char second[] = "cd";
    EXPECT_EQ(zeloCurl::curlCallback(first, 1, 2, &client), 2u);
    EXPECT_EQ(zeloCurl::curlCallback(second, 2, 1, &client), 2u);
    EXPECT_EQ(zeloCurl::curlCallback(second, 1, 2, nullptr), 0u);
    EXPECT_EQ(client.saveLastWebResponse(nullptr, 3), 0u);
    std::string text;
    client.getLastWebResponse(text);
    EXPECT_EQ(text, "abcd");
}

TEST(ZeloCurl, PlainAddressesOfOtherProtocolsAreRefused) {
    zeloCurl client(zeloCurlTypes::ZELOCURL_API_FORMAT_JSON);
    EXPECT_EQ(client.performPost("file:///etc/passwd", "{}", false), CURLE_UNSUPPORTED_PROTOCOL);
}

}  // namespace
