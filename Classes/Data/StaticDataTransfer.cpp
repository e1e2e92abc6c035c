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

std::size_t writeToFile(char* data, std::size_t size, std::size_t count, void* file) {
    return std::fwrite(data, size, count, static_cast<std::FILE*>(file)) * size;
}

HttpGet::Limits limitsOf(const StaticDataTransfer::TimeOuts& timeOuts) {
    HttpGet::Limits limits;
    limits.connectMs = timeOuts.connectMs;
    limits.totalMs = timeOuts.totalMs;
    return limits;
}

// The static data comes from the game's own server: a redirect is never followed.
bool performGet(const std::string& url, const StaticDataTransfer::TimeOuts& timeOuts, HttpGet::Writer writer,
                void* target) {
    return HttpGet::perform(url, limitsOf(timeOuts), HttpGet::Redirects::REFUSED, writer, target);
}

}  // namespace

bool StaticDataTransfer::fetchText(const std::string& url, std::size_t maxBytes, const TimeOuts& timeOuts,
                                   std::string& text) {
    text.clear();
    BoundedText answer{&text, maxBytes};
    const bool done = performGet(url, timeOuts, &collect, &answer);
    if (answer.overflowed) engine::log("answer of %s longer than %zu bytes", url.c_str(), maxBytes);
    return done && !answer.overflowed;
}

bool StaticDataTransfer::downloadToFile(const std::string& url, const std::string& path, const TimeOuts& timeOuts) {
    const std::string partPath = path + ".part";
    std::FILE* file = std::fopen(partPath.c_str(), "wb");
    if (!file) {
        engine::log("cannot open %s", partPath.c_str());
        return false;
    }
    bool done = performGet(url, timeOuts, &writeToFile, file);
    done = std::fclose(file) == 0 && done;
    if (done) done = std::rename(partPath.c_str(), path.c_str()) == 0;
    if (!done) std::remove(partPath.c_str());
    return done;
}
