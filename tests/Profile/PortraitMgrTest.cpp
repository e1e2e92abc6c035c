// The portrait manager: references to icons, the cache of downloaded pictures fed by its one worker, the
// selectable list and the cache's clean-up.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <utime.h>

#include <chrono>
#include <fstream>
#include <string>

#include "Frame/EnvMgr.h"
#include "PortraitMgr.h"
#include "Town/StageTown.h"
#include "Comm/zeloDefaults.h"
#include "Util/TimeUtil.h"
#include "Util/WorkerThread.h"
#include "devserver/DevServer.h"
#include "devserver/ServerLog.h"
#include "engine/base/Log.h"
#include "tests/support/GameTest.h"
#include "tests/support/JsonText.h"

namespace {

// The ceiling for one wait on the worker, not a pause. The delays injected below are 300 ms at
// most, so a wait that uses it up fails the test.
constexpr std::chrono::seconds kWait{20};
const char* const kPicture = "/cdn/portrait_2001.png";

bool exists(const std::string& path) {
    struct stat status;
    return ::stat(path.c_str(), &status) == 0;
}

// Counts log lines, not occurrences: each line adds the bool 0 or 1, so a line holding the text
// twice still counts once.
int loggedCount(const std::string& text) {
    int count = 0;
    for (const std::string& line : engine::engineLog().texts()) count += line.find(text) != std::string::npos;
    return count;
}

PortraitMgr* portraits() { return PortraitMgr::instance(); }

// Has no server, because none of the references tested with it may lead to a download.
class PortraitReference : public testkit::GameTest {};

TEST_F(PortraitReference, NumbersEmptyTextAndOtherTextsNameIcons) {
    struct Case {
        const char* reference;
        const char* icon;
    };
    // The number is padded to four characters with its sign counted: "7" gives 0007, "-1" gives
    // -001, and "12345" keeps all five digits. Text after the number is ignored, and text without
    // a leading number reads as 0. Only the empty reference gives icon 1.
    const Case cases[] = {
        {"", "profile_0001_icon.png"},
        {"7", "profile_0007_icon.png"},
        {"12345", "profile_12345_icon.png"},
        {"abc", "profile_0000_icon.png"},
        {"-1", "profile_-001_icon.png"},
        {" 42x", "profile_0042_icon.png"},
        // Only a reference that begins as a web address is one.
        {"httpx", "profile_0000_icon.png"},
        {"file:///etc/passwd?http://", "profile_0000_icon.png"},
        {"ftp://pictures/http", "profile_0000_icon.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reference);
        EXPECT_EQ(portraits()->getPortrait(c.reference, false), c.icon);
        // Icons have no separate big form, so the flag must not change the name.
        EXPECT_EQ(portraits()->getPortrait(c.reference, true), c.icon);
    }
    EXPECT_EQ(WorkerThread::runningCount(), 0) << "nothing is downloaded";
}

// The test is case-sensitive and tied to the first character, so a leading space or "x-" is enough
// to make the text no address.
TEST_F(PortraitReference, OnlyWebAddressesArePictures) {
    EXPECT_TRUE(PortraitMgr::isPictureAddress("http://a/b.png"));
    EXPECT_TRUE(PortraitMgr::isPictureAddress("https://a/b.png"));
    EXPECT_FALSE(PortraitMgr::isPictureAddress("HTTP://a/b.png"));
    EXPECT_FALSE(PortraitMgr::isPictureAddress(" https://a/b.png"));
    EXPECT_FALSE(PortraitMgr::isPictureAddress("x-https://a"));
}

// Runs each test against its own local server. Tests ask for a picture, wait until the worker has
// logged its end, then look at the cache folder, the log and the server's request list.
class PortraitMgrTest : public testkit::GameTest {
protected:
    devserver::DevServer server;

    void SetUp() override {
        GameTest::SetUp();
        devserver::serverLog().setEcho(false);
        // The flag is static and outlives a test, so it is cleared at both ends; otherwise one
        // test's finished download would show up in the next.
        StageTown::g_refreshPortraitFlag.store(false);
        // A fatal failure here makes gtest skip the test body, so no test runs against a server
        // that did not start.
        ASSERT_TRUE(server.start());
    }
    void TearDown() override {
        resetGame();  // its worker ends before the server it talks to
        server.stop();
        StageTown::g_refreshPortraitFlag.store(false);
        GameTest::TearDown();
    }

    std::string url(const char* path = kPicture) const { return server.baseUrl() + path; }
    // The worker logs its end before it returns, and every return asks again.
    static bool waitForWorkerEnds(int ends) {
        // The count covers the whole log, so "ends" is a running total: a test that has waited for
        // 1 must wait for 2 after its next download.
        return WorkerThread::waitUntil([ends] { return loggedCount("PortraitMgr::worker ended.") >= ends; }, kWait);
    }
    static void setAge(const std::string& path, int64_t seconds) {
        // The clock's value is used as seconds here, whatever its name says: the age in seconds is
        // taken from it directly, and utime expects seconds.
        const int64_t when = TimeUtil::nowInMillisecond() - seconds;
        struct utimbuf times;
        times.actime = static_cast<time_t>(when);
        times.modtime = static_cast<time_t>(when);
        ASSERT_EQ(::utime(path.c_str(), &times), 0) << path;
    }
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // setAge() changes its times. A write after that would make the file new again.
    static void writeFile(const std::string& path) { std::ofstream(path) << "x"; }
};

TEST_F(PortraitMgrTest, CacheNamesAreTheAddressesSha1InUpperCaseHex) {
    const std::string folder = PortraitMgr::cacheFolder();
    // The digest is that of the address text itself, 40 hex digits without an extension. The big
    // form has the same digest plus "_b", so both forms of one picture can lie side by side.
    EXPECT_EQ(PortraitMgr::cachePath("abc", false), folder + "A9993E364706816ABA3E25717850C26C9CD0D89D");
    EXPECT_EQ(PortraitMgr::cachePath("abc", true), folder + "A9993E364706816ABA3E25717850C26C9CD0D89D_b");
}

TEST_F(PortraitMgrTest, APictureThreadShowsThePlaceholderUntilItsFileAppearsByRename) {
    const std::string address = url();
    // The first call only queues the download and answers at once with the placeholder. The caller
    // gets the picture by asking again after the worker has stored it.
    EXPECT_EQ(portraits()->getPortrait(address, false), PortraitMgr::kDefaultPortrait);
    ASSERT_TRUE(waitForWorkerEnds(1));
    const std::string path = PortraitMgr::cachePath(address, false);
    EXPECT_EQ(portraits()->getPortrait(address, false), path);
    EXPECT_TRUE(exists(path));
    // The part name must be gone once the final name exists; a copy instead of a rename would
    // leave both.
    EXPECT_FALSE(exists(path + PortraitMgr::kPartSuffix));
    EXPECT_TRUE(StageTown::g_refreshPortraitFlag.load());
    // Stored once, never fetched again.
    EXPECT_EQ(server.requestsTo(kPicture).size(), 1u);
    EXPECT_EQ(loggedCount(address), 0) << "no log line holds the address";
}

TEST_F(PortraitMgrTest, APendingAddressThreadIsQueuedOnceInEitherForm) {
    // The delay keeps the first download pending while the next two calls arrive. Without it the
    // small file could already be there, and the big form would start a download of its own.
    server.injectFault(kPicture, devserver::Fault::delayed(std::chrono::milliseconds(300)));
    const std::string address = url();
    portraits()->getPortrait(address, false);
    portraits()->getPortrait(address, false);
    // The big form of a pending address waits for the small one's download.
    portraits()->getPortrait(address, true);
    ASSERT_TRUE(waitForWorkerEnds(1));
    EXPECT_EQ(loggedCount("PortraitMgr::worker started."), 1);
    EXPECT_EQ(server.requestsTo(kPicture).size(), 1u);
    // The big request was dropped, not postponed: the worker has ended and no "_b" file exists, so
    // the caller has to ask again.
    EXPECT_FALSE(exists(PortraitMgr::cachePath(address, true)));

    // Asked again once the small one is there, the big form has its own download.
    EXPECT_EQ(portraits()->getPortrait(address, true), PortraitMgr::kDefaultPortrait);
    ASSERT_TRUE(waitForWorkerEnds(2));
    EXPECT_EQ(portraits()->getPortrait(address, true), PortraitMgr::cachePath(address, true));
    // One request for each form, both to the same server path.
    EXPECT_EQ(server.requestsTo(kPicture).size(), 2u);
}

TEST_F(PortraitMgrTest, ARequestDuringADownloadThreadIsServedByTheSameWorker) {
    server.injectFault(kPicture, devserver::Fault::delayed(std::chrono::milliseconds(300)));
    const std::string first = url();
    // The query makes this a different address with its own cache name, although the server path
    // is the same.
    const std::string second = url("/cdn/portrait_2001.png?size=2");
    portraits()->getPortrait(first, false);
    portraits()->getPortrait(second, false);
    ASSERT_TRUE(waitForWorkerEnds(1));
    // A single start for two files shows that the second address joined the running worker's
    // queue.
    EXPECT_EQ(loggedCount("PortraitMgr::worker started."), 1);
    EXPECT_TRUE(exists(PortraitMgr::cachePath(first, false)));
    EXPECT_TRUE(exists(PortraitMgr::cachePath(second, false)));
}

TEST_F(PortraitMgrTest, AFailedDownloadThreadLeavesNeitherFileNorPartAndIsTriedAgain) {
    struct Case {
        const char* name;
        const char* path;
        bool fault;
        devserver::Fault injected;
        PortraitMgr::DownloadLimits limits;
    };
    // The trickled body is meant to outlast 600 ms in total, although each 50 ms step brings some
    // data, so a limit on silence alone would not end it.
    PortraitMgr::DownloadLimits shortTransfer;
    shortTransfer.totalMs = 600;
    // A cap of 64 bytes is below the size of the test picture, so a picture that is otherwise
    // valid is refused for its length.
    PortraitMgr::DownloadLimits smallCap;
    smallCap.maxBytes = 64;
    const Case cases[] = {
        {"not found", kPicture, true, devserver::Fault::httpStatus(404), {}},
        {"missing on the server", "/cdn/portrait_9999.png", false, {}, {}},
        {"not a picture", "/cdn/ddr_common_01.zip", false, {}, {}},
        {"stalled", kPicture, true, devserver::Fault::trickled(std::chrono::milliseconds(50)), shortTransfer},
        {"oversized", kPicture, false, {}, smallCap},
        {"cut short", kPicture, true, devserver::Fault::truncatedBody(), {}},
    };
    // Grows over all cases, two per case: the first case waits for ends 1 and 2, the sixth for 11
    // and 12.
    int ends = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set for every case, because the manager keeps its limits between them; the empty limits
        // undo a previous case's short time or small cap.
        portraits()->setDownloadLimits(c.limits);
        // The second attempt fails as the first.
        if (c.fault) server.injectFault(c.path, c.injected, 2);
        const std::string address = url(c.path);
        const std::string path = PortraitMgr::cachePath(address, false);
        // The log names the picture by its cache file name without the folder, which identifies it
        // without showing the address.
        const std::string failure = "Portrait download failed. delete " + path.substr(path.rfind('/') + 1);
        const int failures = loggedCount(failure);
        // Four cases share kPicture, so requests and failure lines pile up and are compared with
        // the counts before the case. The third of the four, "oversized", starts at 4 requests and
        // ends at 6.
        const std::size_t asked = server.requestsTo(c.path).size();
        portraits()->getPortrait(address, false);
        ASSERT_TRUE(waitForWorkerEnds(++ends));
        EXPECT_FALSE(exists(path));
        EXPECT_FALSE(exists(path + PortraitMgr::kPartSuffix));
        EXPECT_EQ(loggedCount(failure), failures + 1);
        // Nothing remembers the failure.
        EXPECT_EQ(portraits()->getPortrait(address, false), PortraitMgr::kDefaultPortrait);
        ASSERT_TRUE(waitForWorkerEnds(++ends));
        EXPECT_EQ(server.requestsTo(c.path).size(), asked + 2);
        EXPECT_EQ(loggedCount(failure), failures + 2);
        EXPECT_FALSE(exists(path + PortraitMgr::kPartSuffix));
        // A failed download stores nothing, so the town must not be told to refresh its portraits.
        EXPECT_FALSE(StageTown::g_refreshPortraitFlag.load());
        EXPECT_EQ(loggedCount(address), 0) << "no log line holds the address";
        server.clearFaults();
    }
}

// Only the configured development hosts have pictures by id; a domain that merely holds "dev" has none.
TEST_F(PortraitMgrTest, PicturesByIdComeOnlyFromTheConfiguredDevelopmentHosts) {
    struct Case {
        std::string domain;
        std::string picture;  // empty: the default icon
    };
    const std::string devHost = zeloDefaults::developmentHost();
    const std::string internal = std::string(zeloDefaults::internalNetworkPrefix()) + "4.20";
    const Case cases[] = {
        {devHost, "http://" + devHost + "/images/7.png"},
        {"http://" + devHost + ":8080", "http://" + devHost + ":8080/images/7.png"},
        {internal + ":9000", zeloDefaults::ZELOCURL_DEV_URL() + "/images/7.png"},
        {"devices.example.com", ""},
        {"alpha.example.com", ""},
        {"game.example.com/" + devHost, ""},
        {"10." + internal, ""},
    };
    ::mkdir(PortraitMgr::cacheFolder().c_str(), 0777);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.domain);
        EnvMgr::instance()->setGameServerDomain(c.domain.c_str());
        // A stored picture answers at once: nothing is fetched from the host.
        if (!c.picture.empty()) writeFile(PortraitMgr::cachePath(c.picture, false));
        const std::string expected = c.picture.empty() ? PortraitMgr::kDefaultPortrait : PortraitMgr::cachePath(c.picture, false);
        // The number selects the lookup by id; the text "7" would name an icon instead.
        EXPECT_EQ(portraits()->getPortrait(7L), expected);
    }
    EXPECT_EQ(WorkerThread::runningCount(), 0);
}

TEST_F(PortraitMgrTest, CleanUpDeletesFilesOlderThanFourteenDaysOnly) {
    portraits()->getPortrait(url(), false);  // makes the folder
    ASSERT_TRUE(waitForWorkerEnds(1));
    const std::string folder = PortraitMgr::cacheFolder();
    struct Case {
        const char* name;
        int64_t age;
        bool kept;
    };
    // The limit itself is still kept and one second more is deleted. Age alone decides, so a part
    // file left behind goes like a finished picture.
    const Case cases[] = {
        {"KEPT_EXACTLY", PortraitMgr::kMaxCacheAgeSeconds, true},
        {"DELETED_ONE_SECOND_MORE", PortraitMgr::kMaxCacheAgeSeconds + 1, false},
        {"DELETED_PART.tmp", PortraitMgr::kMaxCacheAgeSeconds + 60, false},
        {"KEPT_NEW", 0, true},
    };
    for (const Case& c : cases) {
        writeFile(folder + c.name);
        setAge(folder + c.name, c.age);
    }
    portraits()->cleanUp();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(exists(folder + c.name), c.kept);
    }
    EXPECT_TRUE(engineLogContains("Checking portrait files in " + folder));
}

TEST_F(PortraitMgrTest, CleanUpWithoutAFolderLogsAndDeletesNothing) {
    // No picture has been asked for in this test, so the folder has not been made.
    portraits()->cleanUp();
    EXPECT_TRUE(engineLogContains("Portrait directory open failed."));
}

TEST_F(PortraitMgrTest, TheListKeepsTheServersOrderAndAnEmptyListKeepsTheOldOne) {
    // The repeated 3 stays, giving three items. The empty array, the object and the null value
    // after it must all leave these three in place.
    portraits()->setProfileImageList(testkit::json("[3, 1, 3]"));
    portraits()->setProfileImageList(testkit::json("[]"));
    portraits()->setProfileImageList(testkit::json("{}"));
    portraits()->setProfileImageList(Json::Value());
    ASSERT_EQ(portraits()->getPortraitList().size(), 3u);
    EXPECT_EQ(portraits()->getPortraitItem(0)->id, 3);
    EXPECT_EQ(portraits()->getPortraitItem(1)->id, 1);
    EXPECT_EQ(portraits()->getPortraitItem(2)->id, 3);
    // An index outside the list gives null on either side: -1 is below it and 3 is just past the
    // last of three.
    EXPECT_EQ(portraits()->getPortraitItem(-1), nullptr);
    EXPECT_EQ(portraits()->getPortraitItem(3), nullptr);
    // Malformed entries read as 0.
    portraits()->setProfileImageList(testkit::json(R"(["x", null, 4])"));
    // A malformed entry keeps its place rather than being skipped, so the 4 is still found at
    // index 2.
    EXPECT_EQ(portraits()->getPortraitItem(0)->id, 0);
    EXPECT_EQ(portraits()->getPortraitItem(2)->id, 4);
}

}  // namespace
