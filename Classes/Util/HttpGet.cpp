#include "Util/HttpGet.h"

#include <curl/curl.h>

#include "Frame/GameLog.h"

namespace {

void applyRedirects(CURL* handle, HttpGet::Redirects redirects) {
    if (redirects == HttpGet::Redirects::REFUSED) {
        curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 0L);
        return;
    }
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "https");
}

void applyLimits(CURL* handle, const HttpGet::Limits& limits) {
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, limits.connectMs);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, limits.totalMs);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, limits.lowSpeedBytesPerSecond);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, limits.lowSpeedSeconds);
}

void applyStandardOptions(CURL* handle, const std::string& url) {
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_HTTPGET, 1L);
    // Only web addresses: an address from the server can never turn into a file or other transfer.
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_FRESH_CONNECT, 1L);
    curl_easy_setopt(handle, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(handle, CURLOPT_PROXY, "");
}

// The calling thread's handle, its options reset: a transfer inherits nothing from the one before (the
// writer and its target of the last one stay unused until then), and the handle is made once per thread
// rather than once per transfer.
CURL* threadHandle() {
    struct Holder {
        CURL* handle = curl_easy_init();
        ~Holder() {
            if (handle) curl_easy_cleanup(handle);
        }
    };
    thread_local Holder holder;
    if (holder.handle) curl_easy_reset(holder.handle);
    return holder.handle;
}

// libcurl asks this while it waits too, so a stalled transfer also sees the flag.
int stopIfAsked(void* stop, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::atomic<bool>*>(stop)->load() ? 1 : 0;
}

void applyStop(CURL* handle, const std::atomic<bool>* stop) {
    if (!stop) return;
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &stopIfAsked);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(stop));
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
}

// Held for the transfer: libcurl reads the list while it runs.
class HeaderList {
public:
    explicit HeaderList(const std::vector<std::string>& headers) {
        for (const std::string& header : headers) _list = curl_slist_append(_list, sendable(header).c_str());
    }
    ~HeaderList() { curl_slist_free_all(_list); }
    HeaderList(const HeaderList&) = delete;
    HeaderList& operator=(const HeaderList&) = delete;
    curl_slist* list() const { return _list; }

private:
    // libcurl drops a header given as "name:" with no value; "name;" sends it empty.
    static std::string sendable(const std::string& header) {
        const std::size_t colon = header.find(':');
        if (colon == std::string::npos || header.find_first_not_of(' ', colon + 1) != std::string::npos) return header;
        return header.substr(0, colon) + ";";
    }

    curl_slist* _list = nullptr;
};

}  // namespace

bool HttpGet::perform(const std::string& url, const Limits& limits, Redirects redirects, Writer writer,
                      void* target, const std::atomic<bool>* stop, const char* shownAs,
                      const std::vector<std::string>& headers) {
    const char* logName = shownAs ? shownAs : url.c_str();
    CURL* handle = threadHandle();
    if (!handle) {
        GameLog::error("no transfer handle for %s", logName);
        return false;
    }
    applyStandardOptions(handle, url);
    applyRedirects(handle, redirects);
    applyLimits(handle, limits);
    applyStop(handle, stop);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, writer);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, target);
    const HeaderList headerList(headers);
    if (headerList.list()) curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headerList.list());
    const CURLcode result = curl_easy_perform(handle);
    if (result != CURLE_OK) {
        GameLog::error("GET %s failed (%d: %s)", logName, static_cast<int>(result), curl_easy_strerror(result));
    }
    return result == CURLE_OK;
}
