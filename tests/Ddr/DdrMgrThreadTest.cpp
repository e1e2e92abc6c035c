// The download manager against the loopback server: the list, the archives still missing, downloads and
// extractions on the manager's own threads, the retry bound shared by all of them, and refused archives.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "Ddr/ZipExtract.h"
#include "Frame/FileMgr.h"
#include "devserver/Fault.h"
#include "engine/base/Log.h"
#include "tests/Ddr/DdrFixture.h"
#include "tests/support/CaseName.h"

namespace {

using ddr_test::ListedArchive;
using ddr_test::ZipEntry;

// The "en" in the path comes from the locale set in prepareGame. Under another locale the requests
// would be counted under another path.
const char* const kListPath = "/api/getDdrInfo/1/android/en/HD";

// Each helper drives one phase to its end and is false when the phase has not reported done within
// the polls allowed. The phases build on each other, so a test runs initialized(), then
// downloaded(), then extracted().
class DdrMgrThreadTest : public ddr_test::DdrFixture {
protected:
    bool initialized() {
        return pollUntilDone([this] { return mgr->initialize(); });
    }
    bool downloaded() {
        return pollUntilDone([this] { return mgr->downloadDdrs(); });
    }
    bool extracted() {
        return pollUntilDone([this] { return mgr->extractDdrs(); });
    }
};

TEST_F(DdrMgrThreadTest, TheListIsFetchedForTheLanguageAndArchivesWithMarkersBeforeTheFirstMissingOneAreDropped) {
    serveArchives({"c_third", "a_first", "b_second"});
    ASSERT_TRUE(FileMgr::makeDir("ddr"));
    // An empty file named after the key is enough to mark an archive as installed.
    ddr_test::writeFile(ddrPath("a_first"), "");
    ddr_test::writeFile(ddrPath("c_third"), "");
    ASSERT_TRUE(initialized());
    EXPECT_EQ(requestsTo(kListPath), 1u);
    // Sorted by key, a_first is installed; b_second is missing, so c_third stays behind it.
    EXPECT_EQ(mgr->getArchiveCount(), 2);
    // c_third counts with its full size although its marker exists, because it stays in the list
    // behind the missing b_second.
    const int64_t expected = ddr_test::readFile(fixtures.path() + "cdn/b_second.zip").size() +
                             ddr_test::readFile(fixtures.path() + "cdn/c_third.zip").size();
    EXPECT_EQ(mgr->getTotalDownloadSize(), expected);
    EXPECT_EQ(mgr->getAttemptCount(), 0);
}

TEST_F(DdrMgrThreadTest, TheCachedListIsFetchedAfreshOncePerManager) {
    serveArchives({"pack"});
    // This cached list is valid but empty. Had the manager used it, the archive count would be 0
    // and the server would have seen no request.
    ddr_test::writeFile(FileMgr::writablePath() + DdrMgr::listFileName("en"), R"({"result": "true", "ddrinfo": []})");
    ASSERT_TRUE(initialized());
    EXPECT_EQ(requestsTo(kListPath), 1u);
    EXPECT_EQ(mgr->getArchiveCount(), 1);
}

TEST_F(DdrMgrThreadTest, ArchivesAreDownloadedThenExtractedIntoTheResourceFolder) {
    const int64_t size = addArchive("pack_01.zip", {{"common/", "", ZipEntry::FOLDER},
                                                    {"common/hd/icon.txt", "icon"},
                                                    {"sound/voice.txt", "voice"}});
    serveList({{"pack_01", "${BASE_URL}/cdn/pack_01.zip", size}});
    ASSERT_TRUE(initialized());
    EXPECT_EQ(mgr->getTotalDownloadSize(), size);
    ASSERT_TRUE(downloaded());
    EXPECT_EQ(requestsTo("/cdn/pack_01.zip"), 1u);
    // The total covers only what is still to be downloaded, so it falls to 0 once the archive has
    // arrived.
    EXPECT_EQ(mgr->getTotalDownloadSize(), 0);
    ASSERT_TRUE(extracted());
    // The state stays at extracting after the work is done; it does not go back to idle.
    EXPECT_EQ(mgr->getState(), DdrMgr::STATE_EXTRACTING);
    EXPECT_EQ(ddr_test::readFile(ddrPath("common/hd/icon.txt")), "icon");
    EXPECT_EQ(ddr_test::readFile(ddrPath("sound/voice.txt")), "voice");
    EXPECT_TRUE(ddr_test::fileExists(ddrPath("pack_01")));
    EXPECT_FALSE(ddr_test::fileExists(ddrPath("pack_01.zip"))) << "the archive goes once extracted";
    // 0022 selects the write permission of group and others, and neither may be set.
    EXPECT_EQ(ddr_test::permissionsOf(DdrMgr::ddrFolder()) & 0022, 0) << "the resource folder is the game's own";
    DdrMgr::STATE state;
    int current = 0, total = 0, archive = 0, count = 0;
    mgr->getUpdateStatus(state, current, total, archive, count);
    EXPECT_EQ(state, DdrMgr::STATE_EXTRACTING);
    // Progress counts the entries of the archive, the folder entry included: one folder and two
    // files make 3 of 3.
    EXPECT_EQ(current, 3);
    EXPECT_EQ(total, 3);
    EXPECT_EQ(archive, 1);
    EXPECT_EQ(count, 1);
}

TEST_F(DdrMgrThreadTest, TheMarkerNamesTheKeyWhateverTheArchiveIsCalled) {
    const int64_t size = addArchive("v2-archive.bin", {{"x.txt", "x"}});
    serveList({{"pack_key", "${BASE_URL}/cdn/v2-archive.bin", size}});
    ASSERT_TRUE(initialized());
    ASSERT_TRUE(downloaded());
    ASSERT_TRUE(extracted());
    // The next start looks for markers by listed key, so one named after the archive file would
    // never be matched.
    EXPECT_TRUE(ddr_test::fileExists(ddrPath("pack_key")));
    EXPECT_FALSE(ddr_test::fileExists(ddrPath("v2-archive")));
}

TEST_F(DdrMgrThreadTest, NothingPendingReportsDoneAtOnce) {
    serveList({});
    ASSERT_TRUE(initialized());
    // With an empty list the very first poll of either phase is already true, yet the state still
    // moves on to extracting.
    EXPECT_TRUE(mgr->downloadDdrs());
    EXPECT_TRUE(mgr->extractDdrs());
    EXPECT_EQ(mgr->getState(), DdrMgr::STATE_EXTRACTING);
}

TEST_F(DdrMgrThreadTest, ProgressWhileIdleIsFullAndWithNothingLeftToDownloadNeverDividesByZero) {
    DdrMgr::STATE state;
    int current = 0, total = 0, archive = 0, count = 0;
    mgr->getUpdateStatus(state, current, total, archive, count);
    EXPECT_EQ(state, DdrMgr::STATE_IDLE);
    // The idle values are a full bar of 100 out of 100, and archive 1 of 1.
    EXPECT_EQ(std::vector<int>({current, total, archive, count}), std::vector<int>({100, 100, 1, 1}));
    serveList({});
    ASSERT_TRUE(initialized());
    ASSERT_TRUE(mgr->downloadDdrs());
    mgr->getUpdateStatus(state, current, total, archive, count);
    EXPECT_EQ(state, DdrMgr::STATE_DOWNLOADING);
    EXPECT_EQ(current, total);
    // Callers can divide by the total, so it must stay above 0 even with nothing to download;
    // equal values then read as finished.
    EXPECT_GT(total, 0);
}

TEST_F(DdrMgrThreadTest, AFailedDownloadIsRepeatedAndThenSucceeds) {
    serveArchives({"pack"});
    // The fault applies to one request only, so the repeat meets a healthy server.
    server.injectFault("/cdn/", devserver::Fault::closedConnection(), 1);
    ASSERT_TRUE(initialized());
    ASSERT_TRUE(downloaded());
    // Two requests but one counted attempt: only the repeat after the failure is counted.
    EXPECT_EQ(requestsTo("/cdn/pack.zip"), 2u);
    EXPECT_EQ(mgr->getAttemptCount(), 1);
    EXPECT_TRUE(mgr->canRetry());
}

TEST_F(DdrMgrThreadTest, DownloadFailuresStopAfterThreeRepeatsWithTheMessage) {
    serveArchives({"pack"});
    // 100 faults are far more than the manager will use up, so its own bound is what ends the
    // tries.
    server.injectFault("/cdn/", devserver::Fault::httpStatus(503), 100);
    ASSERT_TRUE(initialized());
    EXPECT_FALSE(downloaded());
    EXPECT_EQ(requestsTo("/cdn/pack.zip"), 4u) << "the first try and three repeats";
    EXPECT_FALSE(mgr->canRetry());
    EXPECT_TRUE(engineLogContains("ddr download error."));
    EXPECT_EQ(unavailableMessages(), 1) << "shown once, however often it is polled after";
    EXPECT_FALSE(ddr_test::fileExists(ddrPath("pack.zip"))) << "no partial archive stays";
}

TEST_F(DdrMgrThreadTest, AnArchiveOfAnotherSizeThanListedIsNotKept) {
    const int64_t size = addArchive("pack.zip", {{"x.txt", "x"}});
    // Listing one byte more than the file holds lets the transfer itself succeed and fail only on
    // the comparison of sizes.
    serveList({{"pack", "${BASE_URL}/cdn/pack.zip", size + 1}});
    ASSERT_TRUE(initialized());
    EXPECT_FALSE(mgr->downloadDdrs());
    // downloadDdrs() only starts the thread here. The result is settled on that thread, so it must
    // be waited for before anything is checked.
    mgr->waitForThreads();
    // The pending total is the listed size, not the number of bytes that arrived.
    EXPECT_EQ(mgr->getTotalDownloadSize(), size + 1) << "still pending";
    EXPECT_FALSE(ddr_test::fileExists(ddrPath("pack.zip")));
}

TEST_F(DdrMgrThreadTest, AStalledArchiveTransferEndsAtTheLowSpeedLimit) {
    serveArchives({"pack"});
    // A silence of ten seconds is well beyond the one second that the fixture tolerates below one
    // byte a second.
    server.injectFault("/cdn/", devserver::Fault::delayed(std::chrono::milliseconds(10000)), 1);
    ASSERT_TRUE(initialized());
    EXPECT_FALSE(mgr->downloadDdrs());
    mgr->waitForThreads();
    // The whole size is still pending, since a broken transfer counts for nothing.
    EXPECT_EQ(mgr->getTotalDownloadSize(), static_cast<int64_t>(ddr_test::readFile(fixtures.path() + "cdn/pack.zip").size()));
    EXPECT_TRUE(engineLogContains("GET " + server.baseUrl() + "/cdn/pack.zip failed (28"));
}

TEST_F(DdrMgrThreadTest, ListFailuresAreFetchedThreeTimesThenTheMessage) {
    server.injectFault("/api/getDdrInfo/", devserver::Fault::httpStatus(500), 100);
    EXPECT_FALSE(initialized());
    // The list is fetched three times, one time fewer than an archive. The fourth try is counted
    // and logged but sends no request.
    EXPECT_EQ(requestsTo(kListPath), 3u);
    EXPECT_FALSE(mgr->canRetry());
    EXPECT_TRUE(engineLogContains("ddrinfo fault. try count = 4"));
    EXPECT_EQ(unavailableMessages(), 1) << "shown once, however often it is polled after";
}

TEST_F(DdrMgrThreadTest, AnAddressEndingInASlashIsNeverFetchedAndCountsAsARepeat) {
    // Such an address names no file to save as. Each pass over it still uses up a retry, which is
    // what keeps the polling from going on for ever.
    serveList({{"pack", "${BASE_URL}/cdn/", 10}});
    ASSERT_TRUE(initialized());
    EXPECT_FALSE(downloaded());
    EXPECT_EQ(requestsTo("/cdn/"), 0u);
    EXPECT_FALSE(mgr->canRetry());
}

struct RefusedArchive {
    const char* name;
    std::vector<ZipEntry> entries;
    // The beginning of the reason is enough: the check looks for this text anywhere in the log.
    const char* logged;
};

class DdrRefusedArchiveThreadTest : public DdrMgrThreadTest, public ::testing::WithParamInterface<RefusedArchive> {};

// Refused on every fresh copy: the attempts end with the message, and nothing of it stays, not even the archive.
TEST_P(DdrRefusedArchiveThreadTest, ARefusedArchiveLeavesNothingAndIsNotRetriedForEver) {
    const int64_t size = addArchive("bad.zip", GetParam().entries);
    serveList({{"bad", "${BASE_URL}/cdn/bad.zip", size}});
    ASSERT_TRUE(initialized());
    // The download succeeds because the size matches the list; the entries are judged only at
    // extraction.
    ASSERT_TRUE(downloaded());
    EXPECT_FALSE(extracted());
    EXPECT_FALSE(mgr->canRetry());
    // A refused extraction fetches a fresh copy, and those fetches draw on the same retry bound as
    // failed downloads: the first and at most three repeats.
    EXPECT_LE(requestsTo("/cdn/bad.zip"), 4u);
    EXPECT_TRUE(engineLogContains(GetParam().logged));
    EXPECT_EQ(unavailableMessages(), 1) << "shown once, however often it is polled after";
    // From inside the resource folder, "../escaped.txt" would land here.
    EXPECT_FALSE(ddr_test::fileExists(FileMgr::writablePath() + "escaped.txt"));
    // Both bad archives start with a harmless ok.txt, so an empty folder also shows that entries
    // placed before the refused one do not remain.
    EXPECT_EQ(ddr_test::filesUnder(DdrMgr::ddrFolder()), std::vector<std::string>());
}

// The size in the second log text follows from the entry: 2 << 20 is 2 * 1048576 = 2097152 bytes.
// Changing one means changing the other.
INSTANTIATE_TEST_SUITE_P(
    Archives, DdrRefusedArchiveThreadTest,
    ::testing::Values(RefusedArchive{"escaping",
                                     {{"ok.txt", "ok"}, {"../escaped.txt", "overwritten"}},
                                     "archive refused: entry ../escaped.txt leaves its folder"},
                      // Two megabytes from a few kilobytes, under the limits the game ships with.
                      RefusedArchive{"inflating",
                                     {{"ok.txt", "ok"}, {"bomb.bin", ddr_test::compressible(2 << 20)}},
                                     "archive refused: entry bomb.bin inflates to 2097152 bytes from"}),
    testkit::CaseName());

TEST_F(DdrMgrThreadTest, AFailedExtractionFetchesTheArchiveAgain) {
    serveArchives({"pack"});
    ASSERT_TRUE(initialized());
    ASSERT_TRUE(downloaded());
    // The downloaded copy is spoilt on the device; the server's is sound.
    ddr_test::writeFile(ddrPath("pack.zip"), "not an archive");
    // Only extractDdrs() is polled from here on, so the second download has to be started by the
    // extraction phase itself.
    ASSERT_TRUE(extracted());
    EXPECT_EQ(requestsTo("/cdn/pack.zip"), 2u);
    EXPECT_TRUE(ddr_test::fileExists(ddrPath("pack")));
    EXPECT_TRUE(ddr_test::fileExists(ddrPath("res/pack.txt")));
}

TEST_F(DdrMgrThreadTest, ResetFlagLetsTheNextInitializeStartOver) {
    // Three faults match the three fetches the list is allowed. The first request after the reset
    // therefore reaches a working server.
    server.injectFault("/api/getDdrInfo/", devserver::Fault::httpStatus(500), 3);
    EXPECT_FALSE(initialized());
    ASSERT_FALSE(mgr->canRetry());
    serveArchives({"pack"});
    // Gives back the retries that the failed list used up; without it the manager would stay in
    // its failed state.
    mgr->resetFlag();
    EXPECT_TRUE(mgr->canRetry());
    ASSERT_TRUE(initialized());
    EXPECT_EQ(mgr->getArchiveCount(), 1);
}

// A cached picture can differ from its file only after a new login or an installed archive: a visit's road,
// which installs nothing, keeps what is decoded.
TEST_F(DdrMgrThreadTest, TheArtCountsAsChangedOnANewLoginAndAfterAnInstalledArchiveOnly) {
    EXPECT_TRUE(mgr->takeArtChanged()) << "a new manager has decoded nothing of its own";
    // Asking also clears the answer, so a second call without a new cause is false. Each check
    // below depends on the one before it having taken the flag.
    EXPECT_FALSE(mgr->takeArtChanged());
    serveArchives({"pack"});
    ASSERT_TRUE(initialized());
    ASSERT_TRUE(downloaded());
    EXPECT_FALSE(mgr->takeArtChanged()) << "a download changes no file the pictures come from";
    ASSERT_TRUE(extracted());
    EXPECT_TRUE(mgr->takeArtChanged());
    // Running the phase again without an archive to install must not raise the flag.
    EXPECT_TRUE(mgr->extractDdrs()) << "nothing left to extract";
    EXPECT_FALSE(mgr->takeArtChanged());
    // resetFlag() is what a new login amounts to here, and it raises the flag without any archive
    // being installed.
    mgr->resetFlag();
    EXPECT_TRUE(mgr->takeArtChanged());
}

// A server that trickles the archive faster than the low-speed rule allows still ends at the whole-transfer
// bound, which grows with the listed size at the lowest rate allowed.
TEST_F(DdrMgrThreadTest, ATrickledArchiveEndsAtABoundThatGrowsWithItsListedSize) {
    struct Case {
        const char* name;
        // The listed size divided by this rate is added to the base time. For an archive of 150
        // bytes, 1 << 30 adds less than a millisecond, so the 300 ms stand alone, while a rate of
        // 1 adds 150 seconds.
        long minBytesPerSecond;
        bool downloaded;
    };
    const Case cases[] = {{"the base time alone", 1L << 30, false}, {"grown by the listed size", 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a manager with nothing downloaded and no retries used.
        relaunch();
        changeSettings([&c](DdrMgr::Settings& settings) {
            settings.archiveBaseMs = 300;
            settings.archiveMinBytesPerSecond = c.minBytesPerSecond;
        });
        // The first case logs the failure that the second must not show, so the log has to start
        // empty each time.
        engine::engineLog().clear();
        serveArchives({"pack"});
        // A byte every 10 ms: far above the low-speed rule, and the archive's bytes take over a second.
        server.injectFault("/cdn/", devserver::Fault::trickled(std::chrono::milliseconds(10)), 1);
        ASSERT_TRUE(initialized());
        EXPECT_FALSE(mgr->downloadDdrs());
        mgr->waitForThreads();
        // Nothing left pending means that the archive arrived whole.
        EXPECT_EQ(mgr->getTotalDownloadSize() == 0, c.downloaded);
        EXPECT_EQ(engineLogContains("GET " + server.baseUrl() + "/cdn/pack.zip failed (28"), !c.downloaded);
    }
    // A listed size of gigabytes gives a long bound, never a wrapped one.
    EXPECT_GT(DdrMgr::archiveLimits(DdrMgr::Settings(), INT64_MAX).totalMs, DdrMgr::Settings().archiveBaseMs);
}

// Told to stop, a thread ends at once: a pause is cut by the next thread of its kind and by the manager's end.
TEST_F(DdrMgrThreadTest, APauseEndsWhenTheNextThreadOfItsKindStartsOrTheManagerGoes) {
    // The pause of ten minutes is far longer than the one-minute limit checked at the end, so a
    // single pause waited out would fail the test.
    changeSettings([](DdrMgr::Settings& settings) { settings.threadEndPauseMs = 10 * 60 * 1000; });
    serveArchives({"pack"});
    // One failure makes the manager start a second list thread while the first is still in its
    // pause, which that start has to cut short.
    server.injectFault("/api/getDdrInfo/", devserver::Fault::httpStatus(500), 1);
    const auto start = std::chrono::steady_clock::now();
    // Polls at a pace because waiting for the threads would mean waiting for the pause as well.
    ASSERT_TRUE(pollAtPace([this] { return mgr->initialize(); }));
    EXPECT_EQ(requestsTo(kListPath), 2u);
    // Covers the other way a pause ends: the last list thread is still pausing when the manager
    // goes.
    DdrMgr::destroyInstance();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::minutes(1)) << "a pause was waited out";
}

// A stalled transfer of a thread told to stop ends as failed, at once: at a new login, which starts over,
// and at the manager's end.
TEST_F(DdrMgrThreadTest, AStalledTransferEndsAtOnceWhenItsThreadIsToldToStop) {
    struct Case {
        const char* name;
        bool newLogin;
    };
    for (const Case& c : {Case{"new login", true}, Case{"manager's end", false}}) {
        SCOPED_TRACE(c.name);
        relaunch();
        changeSettings([](DdrMgr::Settings& settings) {
            // Takes the low-speed rule out of play, and the ten-minute base time does the same for
            // the bound on the whole transfer. Within the minute allowed, only being told to stop
            // can end it.
            settings.archiveLowSpeedBytesPerSecond = 0;
            settings.archiveBaseMs = 10 * 60 * 1000;
            settings.threadEndPauseMs = 10 * 60 * 1000;
        });
        // The server outlives the relaunch, so requests from the previous case would otherwise
        // count towards the numbers expected below.
        server.clearRequests();
        engine::engineLog().clear();
        serveArchives({"pack"});
        server.injectFault("/cdn/", devserver::Fault::delayed(std::chrono::minutes(10)), 1);
        const auto start = std::chrono::steady_clock::now();
        ASSERT_TRUE(pollAtPace([this] { return mgr->initialize(); }));
        EXPECT_FALSE(mgr->downloadDdrs());
        // The two requests are the list and the archive. Waiting for the second makes sure that
        // the transfer is already stalled on the server when the thread is told to stop.
        ASSERT_TRUE(server.waitForRequests(2, std::chrono::seconds(30)));
        if (c.newLogin) {
            // The new login abandons the stalled transfer and starts over. The fault was spent on
            // the first archive request, so the second succeeds, which makes two requests for the
            // list and two for the archive.
            mgr->resetFlag();
            ASSERT_TRUE(pollAtPace([this] { return mgr->initialize(); }));
            EXPECT_TRUE(pollAtPace([this] { return mgr->downloadDdrs(); }));
            EXPECT_EQ(requestsTo(kListPath), 2u);
            EXPECT_EQ(requestsTo("/cdn/pack.zip"), 2u);
        }
        // In the second case this call is what stops the stalled transfer. After a new login it
        // only has to cut the pauses of threads that have finished their work.
        DdrMgr::destroyInstance();
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::minutes(1));
        // Both ways of stopping must leave the abandoned transfer logged as failed.
        EXPECT_TRUE(engineLogContains("GET " + server.baseUrl() + "/cdn/pack.zip failed (42"));
    }
}

}  // namespace
