/*
 * Runs one HTTP GET and stores the answer in a string or a file, within a bound on its size. Both
 * ways go through performGet, which gives HttpGet a writer callback and a small state struct on
 * the caller's stack. The callback stores each chunk and raises a flag when the bound would be
 * passed; the caller reads that flag afterwards to tell this failure from others.
 */
#include "Data/StaticDataTransfer.h"

#include <cstdio>

#include "Util/HttpGet.h"
#include "engine/base/Log.h"

namespace {

struct BoundedText {
    std::string* text;
    std::size_t maxBytes;
    bool overflowed = false;
};

// Refuses the whole chunk that would pass the bound: with maxBytes 100 and 90 bytes held, a chunk
// of 20 adds nothing. Returning less than the received length is how a libcurl write callback
// aborts its transfer.
std::size_t collect(char* data, std::size_t size, std::size_t count, void* target) {
    auto* answer = static_cast<BoundedText*>(target);
    const std::size_t length = size * count;
    if (answer->text->size() + length > answer->maxBytes) {
        answer->overflowed = true;
        return 0;
    }
    answer->text->append(data, length);
    return length;
}

struct BoundedFile {
    std::FILE* file;
    std::size_t maxBytes;
    std::size_t written = 0;
    bool overflowed = false;
};

std::size_t writeToFile(char* data, std::size_t size, std::size_t count, void* target) {
    auto* answer = static_cast<BoundedFile*>(target);
    const std::size_t length = size * count;
    // Compares with the room left, since written + length could wrap when maxBytes is the default
    // maximum. written never exceeds maxBytes, so the subtraction cannot wrap.
    if (length > answer->maxBytes - answer->written) {
        answer->overflowed = true;
        return 0;
    }
    const std::size_t stored = std::fwrite(data, 1, length, answer->file);
    answer->written += stored;
    return stored;
}

HttpGet::Limits limitsOf(const StaticDataTransfer::TimeOuts& timeOuts) {
    HttpGet::Limits limits;
    limits.connectMs = timeOuts.connectMs;
    limits.totalMs = timeOuts.totalMs;
    return limits;
}

// The static data comes from the game's own server: a redirect is never followed.
bool performGet(const std::string& url, const StaticDataTransfer::TimeOuts& timeOuts, HttpGet::Writer writer,
                void* target, const std::atomic<bool>* stop, const std::vector<std::string>& headers = {}) {
    return HttpGet::perform(url, limitsOf(timeOuts), HttpGet::Redirects::REFUSED, writer, target, stop, nullptr,
                            headers);
}

}  // namespace

bool StaticDataTransfer::fetchText(const std::string& url, std::size_t maxBytes, const TimeOuts& timeOuts,
                                   std::string& text, const std::atomic<bool>* stop) {
    // Chunks are appended as they arrive, so after a failure text can hold a partial answer.
    text.clear();
    BoundedText answer{&text, maxBytes};
    const bool done = performGet(url, timeOuts, &collect, &answer, stop);
    if (answer.overflowed) engine::log("answer of %s longer than %zu bytes", url.c_str(), maxBytes);
    return done && !answer.overflowed;
}

bool StaticDataTransfer::downloadToFile(const std::string& url, const std::string& path, const TimeOuts& timeOuts,
                                        const std::atomic<bool>* stop) {
    return downloadToFile(url, path, timeOuts, FileRequest(), stop);
}

bool StaticDataTransfer::downloadToFile(const std::string& url, const std::string& path, const TimeOuts& timeOuts,
                                        const FileRequest& request, const std::atomic<bool>* stop) {
    const std::string partPath = path + ".part";
    std::FILE* file = std::fopen(partPath.c_str(), "wb");
    if (!file) {
        engine::log("cannot open %s", partPath.c_str());
        return false;
    }
    BoundedFile answer{file, request.maxBytes};
    bool done = performGet(url, timeOuts, &writeToFile, &answer, stop, request.headers);
    if (answer.overflowed) engine::log("answer of %s longer than %zu bytes", url.c_str(), request.maxBytes);
    // fclose stands first so that the file is closed even after a failed transfer. It also flushes
    // buffered bytes and can fail doing so, which is why the rename waits for its result.
    done = std::fclose(file) == 0 && done && !answer.overflowed;
    if (done) done = std::rename(partPath.c_str(), path.c_str()) == 0;
    if (!done) std::remove(partPath.c_str());
    return done;
}
