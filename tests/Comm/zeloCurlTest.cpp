/*
 * Exercises the zeloCurl HTTP client, mostly against a DevServer started afresh for each test. A
 * test posts through performPost, then compares two sides: what the client kept (result code,
 * status, answer text, error text) and what the server recorded of the request. Faults injected
 * into the server beforehand produce error statuses, delays and dropped connections. The last
 * group needs no server and checks time-outs, the write callback and refused protocols.
 */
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
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test posts to a
        // server that is not running.
        ASSERT_TRUE(server.start());
    }
    std::string url(const std::string& path) const { return server.baseUrl() + path; }
    // Names are compared with their case, and the first match wins. An absent header gives an
    // empty text, so comparing with "" accepts both a missing header and an empty one.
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
    // The result is a curl code, not an HTTP status: 0 is CURLE_OK.
    EXPECT_EQ(client.performPost(url("/api/actions"), R"({"actions": []})", false), 0);
    const std::string& answer = client.getLastWebResponse();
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
    // The long body goes first on the same client, so that a length or body left over from it
    // would show up in the empty post.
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
    // The exchange itself succeeded, so the result is 0, and a caller learns of the 503 only from
    // getLastHttpStatus.
    EXPECT_EQ(client.performPost(url("/api/actions"), "{}", false), 0);
    EXPECT_EQ(client.getLastHttpStatus(), 503);
}

TEST_F(ZeloCurlThread, StalledAnswerEndsAtTheTotalTimeOutWithAnEmptyText) {
    zeloCurl::TimeOuts timeOuts;
    timeOuts.totalMs = 200;
    zeloCurl client(zeloCurlTypes::ZELOCURL_API_FORMAT_JSON, timeOuts);
    // These steps lengthen only the connect time-out. The total limit stays at 200 ms, far below
    // the 3000 ms delay, so the post must still time out.
    for (int i = 0; i < 3; ++i) client.increaseTimeOut();
    server.injectFault("/api/actions", devserver::Fault::delayed(std::chrono::milliseconds(3000)));
    EXPECT_EQ(client.performPost(url("/api/actions"), "{}", false), CURLE_OPERATION_TIMEDOUT);
    EXPECT_EQ(client.getLastWebResponse(), "");
    std::string error;
    client.getLastCurlError(error);
    EXPECT_FALSE(error.empty());
    // Strictly less, because the buffer also has to hold the terminating zero.
    EXPECT_LT(error.size(), zeloCurl::kErrorBufferSize);
}

TEST_F(ZeloCurlThread, ClosedConnectionIsATransportFailure) {
    server.injectFault("/api/actions", devserver::Fault::closedConnection());
    zeloCurl client(zeloCurlTypes::ZELOCURL_API_FORMAT_JSON);
    EXPECT_NE(client.performPost(url("/api/actions"), "{}", false), 0);
}

// A server that compresses its answers in an encoding the client offers.
class ZeloCurlCompressingThread : public ZeloCurlThread {
protected:
    // The base SetUp is not called, since it would already start the server without compression.
    void SetUp() override {
        devserver::serverLog().setEcho(false);
        devserver::DevServerOptions options;
        options.compress = true;
        ASSERT_TRUE(server.start(options));
    }
    // The last answer was read whole, though fewer bytes of it came over the wire.
    static void expectCompressedAnswerRead(const zeloCurl& client) {
        const std::string& answer = client.getLastWebResponse();
        EXPECT_NE(answer.find("\"result\""), std::string::npos) << answer;
        curl_off_t bytes = 0;
        // The handle reports on its latest transfer, so this has to run before the client posts
        // again. The size is that of the body as received, before decoding, hence smaller than the
        // text.
        curl_easy_getinfo(client.getCurlHandle(), CURLINFO_SIZE_DOWNLOAD_T, &bytes);
        EXPECT_LT(bytes, static_cast<curl_off_t>(answer.size()));
    }
    // A body long enough for compression to show.
    static std::string batch() {
        std::string actions;
        // Twenty nearly equal actions with ids 0 to 19 repeat enough text to shrink well. The
        // separator goes before each one but the first, which keeps the JSON valid.
        for (int i = 0; i < 20; ++i) {
            if (i > 0) actions += ", ";
            actions += R"({"name": "tb_object_open", "data": {"object_list": [{"client_action_id": )" + std::to_string(i) + "}]}}";
        }
        return R"({"actions": [)" + actions + R"(], "baseinfo_version": 1, "eventinfo_version": 1, "geminfo_version": 1})";
    }
};

TEST_F(ZeloCurlCompressingThread, AnAnswerInAnyOfferedEncodingIsDecoded) {
    zeloCurl client(zeloCurlTypes::ZELOCURL_API_FORMAT_JSON);
    ASSERT_EQ(client.performPost(url("/api/login"), batch(), false), 0);
    expectCompressedAnswerRead(client);
    const auto posts = server.requestsTo("/api/login");
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_NE(header(posts[0], "Accept-Encoding").find("br"), std::string::npos);
    EXPECT_EQ(header(posts[0], "Content-Encoding"), "");
}

TEST_F(ZeloCurlCompressingThread, CompressFlagSendsTheBodyAsGzipAndAcceptsOnlyGzip) {
    zeloCurl client(zeloCurlTypes::ZELOCURL_API_FORMAT_JSON);
    const std::string body = batch();
    ASSERT_EQ(client.performPost(url("/api/login"), body, true), 0);
    EXPECT_EQ(client.getLastHttpStatus(), 200);
    expectCompressedAnswerRead(client);
    const auto posts = server.requestsTo("/api/login");
    ASSERT_EQ(posts.size(), 1u);
    // The recorded body is already unpacked, so it cannot prove compression; the Content-Length
    // check below does that.
    EXPECT_EQ(posts[0].body, body) << "the server reads the gzip body as the text it was";
    EXPECT_EQ(header(posts[0], "Content-Encoding"), "gzip");
    EXPECT_EQ(header(posts[0], "Accept-Encoding"), "gzip");
    EXPECT_EQ(header(posts[0], "content-type"), "application/json;");
    // std::stol throws on an empty text, so a missing Content-Length also fails the test.
    EXPECT_LT(std::stol(header(posts[0], "Content-Length")), static_cast<long>(body.size()));

    // The next post without the flag offers every encoding again and sends its body as it is.
    ASSERT_EQ(client.performPost(url("/api/login"), body, false), 0);
    const auto second = server.requestsTo("/api/login");
    // The server keeps both requests, so the later post is at index 1.
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(header(second[1], "Content-Encoding"), "");
    EXPECT_EQ(header(second[1], "Content-Length"), std::to_string(body.size()));
}

TEST(ZeloCurl, ConnectTimeOutGrowsByStepsAndResets) {
    zeloCurl client(zeloCurlTypes::ZELOCURL_API_FORMAT_JSON);
    EXPECT_EQ(client.getConnectTimeOutMs(), 5000);
    for (int i = 0; i < 3; ++i) client.increaseTimeOut();
    // Three steps add 15000 ms to the initial 5000 ms, while the total time-out keeps its default.
    EXPECT_EQ(client.getConnectTimeOutMs(), 20000);
    EXPECT_EQ(client.getTotalTimeOutMs(), 10000);
    client.resetTimeOut();
    EXPECT_EQ(client.getConnectTimeOutMs(), 5000);
}

TEST(ZeloCurl, WriteCallbackAppendsPiecesAndRefusesNothing) {
    zeloCurl client(zeloCurlTypes::ZELOCURL_API_FORMAT_JSON);
    char first[] = "ab";
    char second[] = "cd";
    // The byte count is the product of the two sizes, so 1 x 2 and 2 x 1 both take two bytes.
    EXPECT_EQ(zeloCurl::curlCallback(first, 1, 2, &client), 2u);
    EXPECT_EQ(zeloCurl::curlCallback(second, 2, 1, &client), 2u);
    // Without a client there is nowhere to store the data. Returning 0 for a non-empty piece tells
    // libcurl to abort the transfer.
    EXPECT_EQ(zeloCurl::curlCallback(second, 1, 2, nullptr), 0u);
    EXPECT_EQ(client.saveLastWebResponse(nullptr, 3), 0u);
    // The pieces are joined in order of arrival, and the two null calls have added nothing.
    EXPECT_EQ(client.getLastWebResponse(), "abcd");
}

TEST(ZeloCurl, PlainAddressesOfOtherProtocolsAreRefused) {
    zeloCurl client(zeloCurlTypes::ZELOCURL_API_FORMAT_JSON);
    // The expected code shows that the scheme is turned down, as opposed to a file that could not
    // be read.
    EXPECT_EQ(client.performPost("file:///etc/passwd", "{}", false), CURLE_UNSUPPORTED_PROTOCOL);
}

}  // namespace
