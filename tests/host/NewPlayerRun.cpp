/*
 * Plays the new player's script in the host program against a development server in this process,
 * and can keep the result on disk for other test processes. newPlayerRun chooses between a run of
 * its own and a shared one. A shared run is read or played under a file lock: the stored record is
 * used if it reads back whole, otherwise the run is played and then stored. writeRun and readRun
 * must go through the same fields in the same order, as the record holds no names. postedActions
 * works on the recorded requests of either kind of run.
 */
#include "tests/host/NewPlayerRun.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <fstream>
#include <sstream>
#include <system_error>

#include <gtest/gtest.h>

#include "devserver/DevServer.h"

namespace host_test {
namespace {

namespace fs = std::filesystem;

// Must end with a slash, since paths are made by appending to it directly.
const std::string kContent = PELLMOOR_CONTENT_ROOT_DEFAULT;

// Plays the run with all its files under `folder`.
PlayedRun play(ServerFixtures fixtures, const fs::path& folder) {
    PlayedRun played;
    played.folder = folder;
    fs::create_directories(folder);
    devserver::DevServer server;
    if (!startNewPlayerServer(server, fixtures, folder)) {
        played.run.output = "[test] the development server did not start\n";
        return played;
    }
    played.run = runHost({"--fast", "--seed", kNewPlayerSeed, "--writable", (folder / "writable").string(), "--server",
                          server.baseUrl(), "--script", kContent + "host/new_player.script", "--screenshot",
                          (folder / "town.png").string()});
    // Taken once the host has returned and before the server stops.
    played.requests = server.requests();
    server.stop();
    return played;
}

// A kept run: length-prefixed fields, so that any byte of the output or a body comes back as it was.
void writeField(std::ostream& out, const std::string& text) { out << text.size() << '\n' << text; }

// Reads one field, such as "3", a line break and "abc". Exactly one line break is taken after the
// size, so a text that starts with blanks or line breaks keeps them. A text shorter than its size
// fails the read, which is how a cut record is noticed.
bool readField(std::istream& in, std::string& text) {
    std::size_t size = 0;
    if (!(in >> size) || in.get() != '\n') return false;
    text.resize(size);
    return static_cast<bool>(in.read(text.data(), static_cast<std::streamsize>(size)));
}

void writeRun(const PlayedRun& played, const fs::path& file) {
    const fs::path part = file.string() + ".part";
    {
        // The inner block closes the stream, and so flushes it, before the file gets its final
        // name.
        std::ofstream out(part, std::ios::binary);
        writeField(out, std::to_string(played.run.status));
        writeField(out, played.run.output);
        // Each list is preceded by its length, which tells readRun how many entries to expect.
        writeField(out, std::to_string(played.requests.size()));
        for (const devserver::RecordedRequest& request : played.requests) {
            for (const std::string* field :
                 {&request.method, &request.path, &request.target, &request.cookie, &request.body}) {
                writeField(out, *field);
            }
            writeField(out, std::to_string(request.headers.size()));
            for (const auto& [name, value] : request.headers) {
                writeField(out, name);
                writeField(out, value);
            }
        }
    }
    // Whole or absent: a run stopped while writing leaves no file to read.
    std::error_code ignored;
    // If the rename fails, this process still has its run in memory, and the next one finds no
    // record and plays again.
    fs::rename(part, file, ignored);
}

// The whole field must be a number: an empty one, or "12x", where the parse stops at the 'x', is
// refused.
bool readCount(std::istream& in, std::size_t& count) {
    std::string text;
    if (!readField(in, text)) return false;
    char* end = nullptr;
    count = std::strtoull(text.c_str(), &end, 10);
    return !text.empty() && *end == '\0';
}

// False for an absent, cut or malformed record. `played` may then be partly filled, so the caller
// must replace it, as sharedRun does. The folder is not in the record and is left as the caller
// set it.
bool readRun(const fs::path& file, PlayedRun& played) {
    std::ifstream in(file, std::ios::binary);
    std::string status;
    std::size_t requests = 0;
    if (!readField(in, status) || !readField(in, played.run.output) || !readCount(in, requests)) return false;
    played.run.status = std::atoi(status.c_str());
    played.requests.resize(requests);
    for (devserver::RecordedRequest& request : played.requests) {
        for (std::string* field : {&request.method, &request.path, &request.target, &request.cookie, &request.body}) {
            if (!readField(in, *field)) return false;
        }
        std::size_t headers = 0;
        if (!readCount(in, headers)) return false;
        request.headers.resize(headers);
        for (auto& [name, value] : request.headers) {
            if (!readField(in, name) || !readField(in, value)) return false;
        }
    }
    return true;
}

// Held while a process plays or reads a shared run; the system lets it go when the process ends.
class RunLock {
public:
    // Close-on-exec keeps the descriptor, and with it the lock, out of programs started while the
    // lock is held.
    explicit RunLock(const fs::path& file) : _fd(open(file.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0644)) {
        // flock blocks until the holder lets go; a signal can break the wait with EINTR, and only
        // then is the call made again.
        while (_fd >= 0 && flock(_fd, LOCK_EX) != 0 && errno == EINTR) {
        }
    }
    ~RunLock() {
        if (_fd >= 0) close(_fd);
    }
    // A copy would close the same descriptor a second time.
    RunLock(const RunLock&) = delete;
    RunLock& operator=(const RunLock&) = delete;

private:
    int _fd;
};

PlayedRun sharedRun(ServerFixtures fixtures, const fs::path& shared) {
    const fs::path entry =
        shared / (fixtures == ServerFixtures::WithStoreGems ? "new-player-store-gems" : "new-player");
    fs::create_directories(entry);
    // Held until the function returns, so a process that waited here finds the record already
    // written and does not play again. Each kind of fixtures has its own lock, so the two kinds do
    // not wait for each other.
    const RunLock lock(entry / "lock");
    PlayedRun played;
    played.folder = entry / "files";
    if (readRun(entry / "run", played)) return played;
    // No one has played it, or the one who began did not finish.
    std::error_code ignored;
    fs::remove_all(played.folder, ignored);
    played = play(fixtures, played.folder);
    // Stored whatever its status, so the tests that share a failed run all see that same failure.
    writeRun(played, entry / "run");
    return played;
}

}  // namespace

bool startNewPlayerServer(devserver::DevServer& server, ServerFixtures fixtures, const fs::path& folder) {
    devserver::DevServerOptions options;
    options.fixtures = fixtures == ServerFixtures::WithStoreGems ? fixturesWithStoreGems(folder) : kContent + "server/";
    options.newPlayer = true;
    if (options.fixtures.empty()) return false;
    if (server.start(options)) return true;
    ADD_FAILURE() << "the development server did not start";
    return false;
}

PlayedRun newPlayerRun(ServerFixtures fixtures, const fs::path& ownFolder) {
    const char* shared = std::getenv("PELLMOOR_SHARED_HOST_RUNS");
    // Unset and empty mean the same: no sharing. With a shared folder, `ownFolder` goes unused.
    if (shared == nullptr || *shared == '\0') return play(fixtures, ownFolder);
    return sharedRun(fixtures, shared);
}

std::vector<Json::Value> postedActions(const std::vector<devserver::RecordedRequest>& requests,
                                       const std::string& path) {
    std::vector<Json::Value> actions;
    for (const devserver::RecordedRequest& request : requests) {
        if (request.path != path) continue;
        Json::Value body;
        std::istringstream text(request.body);
        std::string errors;
        // JsonCpp allows a lookup by name only on an object or null, so other bodies are passed
        // over first. An object without "actions" yields null and adds nothing.
        if (!Json::parseFromStream(Json::CharReaderBuilder(), text, &body, &errors) || !body.isObject()) continue;
        for (const Json::Value& action : body["actions"]) actions.push_back(action);
    }
    return actions;
}

}  // namespace host_test
