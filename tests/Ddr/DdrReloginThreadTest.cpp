// The resource list after its attempts ran out: a new login (the message's OK logs in again) asks for the
// list afresh, so a server that has recovered meanwhile lets the start-up go on.
#include <gtest/gtest.h>

#include <memory>

#include "devserver/Fault.h"
#include "platform/PlatformReset.h"
#include "platform/activity/FakeActivity.h"
#include "tests/Ddr/DdrFixture.h"
#include "tests/support/ScopedAppDelegate.h"

namespace {

const char* const kListPath = "/api/getDdrInfo/1/android/en/HD";

// The application delegate too: its launch follows a login.
class DdrReloginThreadTest : public ddr_test::DdrFixture {
protected:
    void SetUp() override {
        DdrFixture::SetUp();
        activity = std::make_unique<platform::FakeActivity>();
        activity->setSynchronousAnswers(true);
        app = std::make_unique<testkit::ScopedAppDelegate>();
    }
    void TearDown() override {
        activity.reset();
        platform::resetPlatform();
        resetGame();
        DdrFixture::TearDown();
        app.reset();
        platform::resetPlatform();
    }

    std::unique_ptr<platform::FakeActivity> activity;
    std::unique_ptr<testkit::ScopedAppDelegate> app;
};

TEST_F(DdrReloginThreadTest, ANewLoginAfterTheUnavailableMessageAsksForTheListAgain) {
    serveArchives({"pack"});
    server.injectFault("/api/getDdrInfo/", devserver::Fault::httpStatus(503), 3);
    EXPECT_FALSE(pollUntilDone([this] { return mgr->initialize(); }));
    ASSERT_FALSE(mgr->canRetry());
    ASSERT_EQ(unavailableMessages(), 1);
    // The platform's login comes back, and the town is launched for it.
    (*app)->loggedIn(server.baseUrl().c_str(), (server.baseUrl() + "/cdn/").c_str(), "member-3", "", "", "KR", "en");
    step(2);
    ASSERT_TRUE(engineLogContains("AppDelegate::launch called."));
    EXPECT_TRUE(mgr->canRetry());
    ASSERT_TRUE(pollUntilDone([this] { return mgr->initialize(); }));
    EXPECT_EQ(requestsTo(kListPath), 4u);
    EXPECT_EQ(mgr->getArchiveCount(), 1);
    EXPECT_TRUE(pollUntilDone([this] { return mgr->downloadDdrs(); }));
}

}  // namespace
