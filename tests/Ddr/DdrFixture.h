#pragma once
// A fresh engine, a loopback development server answering from a fixture folder of the test's own (its
// resource list and archives), and a download manager with short time-outs and no pause between threads.
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "Ddr/DdrMgr.h"
#include "devserver/DevServer.h"
#include "tests/Ddr/ZipWriter.h"
#include "tests/support/GameTest.h"

namespace ddr_test {

struct ListedArchive {
    std::string key;
    std::string cdnUrl;  // "${BASE_URL}" stands for the server
    int64_t fileSize = 0;
};

class DdrFixture : public testkit::GameTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes the archive into the server's "cdn/" folder; its size.
    int64_t addArchive(const std::string& fileName, const std::vector<ZipEntry>& entries);
    // The server's resource list for every language.
    void serveList(const std::vector<ListedArchive>& archives);
    // An archive with one harmless file, listed under its key at "${BASE_URL}/cdn/<key>.zip".
    void serveArchives(const std::vector<std::string>& keys);
    // Calls the poll, waiting for the threads it started, until it reports true; false after maxPolls.
    bool pollUntilDone(const std::function<bool()>& poll, int maxPolls = 12);
    // Calls the poll every few milliseconds, as the stage does, without waiting for any thread; false when
    // it has not reported true within the safety bound.
    bool pollAtPace(const std::function<bool()>& poll);
    // The server's addresses, and a new manager with the fixture's short time-outs and no pause.
    void prepareGame() override;
    // The manager's settings, changed.
    void changeSettings(const std::function<void(DdrMgr::Settings&)>& change);
    // How many unavailability messages the running scene holds.
    int unavailableMessages() const;

    std::string ddrPath(const std::string& relative) const { return DdrMgr::ddrFolder() + relative; }
    std::size_t requestsTo(const std::string& path) const { return server.requestsTo(path).size(); }

    DdrMgr* mgr = nullptr;
    devserver::DevServer server;
    TempFolder fixtures;
};

}  // namespace ddr_test
