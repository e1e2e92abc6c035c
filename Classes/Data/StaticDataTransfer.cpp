#include "Data/StaticDataTransfer.h"

#include <cstdio>

#include <curl/curl.h>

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

// Runs a GET of url through the writer; true when the transfer completed with a status below 400.
bool performGet(const std::string& url, const StaticDataTransfer::TimeOuts& timeOuts, curl_write_callback writer,
                void* target) {
    CURL* handle = curl_easy_init();
    if (!handle) {
        engine::log("no transfer handle for %s", url.c_str());
        return false;
    }
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_FRESH_CONNECT, 1L);
    curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, timeOuts.connectMs);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, timeOuts.totalMs);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, writer);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, target);
    const CURLcode result = curl_easy_perform(handle);
    curl_easy_cleanup(handle);
    if (result != CURLE_OK) engine::log("GET %s failed (%d)", url.c_str(), static_cast<int>(result));
    return result == CURLE_OK;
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
