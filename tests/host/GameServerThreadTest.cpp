// The game server the host gives the game: the embedded devserver (its threads) or a given address.
#include <gtest/gtest.h>

#include <httplib.h>

#include "devserver/DevServer.h"
#include "host/GameServer.h"
#include "platform/android/log.h"

namespace host_test {
namespace {

// Gives -1 when no response arrives at all, which sets a closed port apart from a server that
// answers with an error status.
int statusOfVersion(int port) {
    httplib::Client client("127.0.0.1", port);
    client.set_connection_timeout(5);
    const httplib::Result result = client.Get("/api/version");
    return result ? result->status : -1;
}

class GameServerThread : public ::testing::Test {
protected:
    void SetUp() override { platform::androidLog().setEcho(false); }
};

TEST_F(GameServerThread, EmbeddedDevserverAnswersOnLoopbackUntilStopped) {
    host::GameServer server;
    // The empty address is what selects the embedded server.
    ASSERT_TRUE(server.start("", PELLMOOR_SERVER_FIXTURES, false));
    ASSERT_NE(server.embedded(), nullptr);
    // Must be read while the server runs: `embedded()` is null after the stop, and the last check
    // still needs the port.
    const int port = server.embedded()->port();
    EXPECT_EQ(server.baseUrl(), "http://127.0.0.1:" + std::to_string(port));
    EXPECT_EQ(statusOfVersion(port), 200);
    server.stop();
    EXPECT_EQ(server.embedded(), nullptr);
    EXPECT_TRUE(server.baseUrl().empty());
    EXPECT_EQ(statusOfVersion(port), -1);
}

TEST_F(GameServerThread, AGivenAddressStartsNoServer) {
    host::GameServer server;
    // The address is taken as it stands, and the start succeeds without any server being run for
    // it.
    ASSERT_TRUE(server.start("http://127.0.0.1:9", PELLMOOR_SERVER_FIXTURES, false));
    EXPECT_EQ(server.embedded(), nullptr);
    EXPECT_EQ(server.baseUrl(), "http://127.0.0.1:9");
}

}  // namespace
}  // namespace host_test
