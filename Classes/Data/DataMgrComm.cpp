#include "Data/DataMgrComm.h"

#include <algorithm>
#include <atomic>

#include <curl/curl.h>

#include "Frame/SafeJson.h"
#include "engine/base/Log.h"

namespace {

std::atomic<int> g_commReqLimit{DataMgrComm::kMinCommReqLimit};
std::atomic<int> g_eventInfoVersion{0};

struct BoundedText {
    std::string text;
    bool overflowed = false;
};

std::size_t collect(char* data, std::size_t size, std::size_t count, void* target) {
    auto* answer = static_cast<BoundedText*>(target);
    const std::size_t length = size * count;
    if (answer->text.size() + length > DataMgrComm::kMaxVersionAnswerBytes) {
        answer->overflowed = true;
        return 0;
    }
    answer->text.append(data, length);
    return length;
}

}  // namespace

int DataMgrComm::getCommReqLimit() { return g_commReqLimit.load(); }

void DataMgrComm::setCommReqLimit(int rawLimit) {
    g_commReqLimit.store(std::clamp(rawLimit, kMinCommReqLimit, kMaxCommReqLimit));
}

int DataMgrComm::getEventInfoVersion() { return g_eventInfoVersion.load(); }

void DataMgrComm::setEventInfoVersion(int version) { g_eventInfoVersion.store(version); }

int DataMgrComm::fetchVersion(const std::string& baseUrl, const char* key, long connectTimeOutMs,
                              long totalTimeOutMs) {
    CURL* handle = curl_easy_init();
    if (!handle) return 0;
    const std::string url = baseUrl + "/api/version";
    BoundedText answer;
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_FRESH_CONNECT, 1L);
    curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, connectTimeOutMs);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, totalTimeOutMs);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &collect);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &answer);
    const CURLcode result = curl_easy_perform(handle);
    curl_easy_cleanup(handle);
    if (result != CURLE_OK) {
        engine::log("version request failed (%d)%s", static_cast<int>(result),
                    answer.overflowed ? ": answer too long" : "");
        return 0;
    }
    Json::Value document;
    if (!SafeJson::parse(answer.text, document)) return 0;
    return SafeJson::getInt(document, key, 0);
}

void DataMgrComm::reset() {
    g_commReqLimit.store(kMinCommReqLimit);
    g_eventInfoVersion.store(0);
}
