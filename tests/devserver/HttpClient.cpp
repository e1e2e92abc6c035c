/*
 * Sends the tests' requests through a single curl handle that lives as long as the client, so
 * cookies, extra headers and open connections carry over from one request to the next. get and
 * post only set the address and method; perform then attaches a new result to the handle, runs the
 * transfer and reads the figures back. Two callbacks fill the result while it runs, one with the
 * body and one with the cookies set.
 */
#include "tests/devserver/HttpClient.h"

#include <cctype>

namespace devserver_test {

namespace {
// curl may deliver the body in several pieces, hence the append. Returning anything but the full
// byte count would make it abort the transfer.
size_t collectBody(char* data, size_t size, size_t count, void* target) {
    static_cast<std::string*>(target)->append(data, size * count);
    return size * count;
}

// Called for one header line at a time; the data has no terminating zero, so its length must be
// used. "Set-Cookie: a=b\r\n" is stored as "a=b", and other lines are passed over.
size_t collectSetCookie(char* data, size_t size, size_t count, void* target) {
    const std::string line(data, size * count);
    const std::string key = "set-cookie:";
    if (line.size() > key.size()) {
        std::string start = line.substr(0, key.size());
        // Header names may come in any case. The cast to unsigned char is needed because tolower
        // is undefined for negative values.
        for (char& c : start) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (start == key) {
            std::string value = line.substr(key.size());
            value.erase(0, value.find_first_not_of(' '));
            value.erase(value.find_last_not_of("\r\n") + 1);
            static_cast<std::vector<std::string>*>(target)->push_back(value);
        }
    }
    return size * count;
}
}  // namespace

HttpClient::HttpClient() : _handle(curl_easy_init()) {
    curl_easy_setopt(_handle, CURLOPT_COOKIEFILE, "");
    curl_easy_setopt(_handle, CURLOPT_ACCEPT_ENCODING, "");
    // Keeps curl from using signals for its timeouts, which would be a hazard in a process with
    // several threads.
    curl_easy_setopt(_handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(_handle, CURLOPT_TIMEOUT_MS, 5000L);
}

HttpClient::~HttpClient() {
    // curl does not copy the header list, so it has to live until no further request can use it.
    curl_slist_free_all(_headers);
    curl_easy_cleanup(_handle);
}

void HttpClient::setCookieText(const std::string& text) {
    curl_easy_setopt(_handle, CURLOPT_COOKIE, text.empty() ? nullptr : text.c_str());
}

// Lines add up and go out with all later requests of this client; there is no way to take one
// back.
void HttpClient::setHeader(const std::string& line) { _headers = curl_slist_append(_headers, line.c_str()); }

void HttpClient::setTimeoutMs(long milliseconds) { curl_easy_setopt(_handle, CURLOPT_TIMEOUT_MS, milliseconds); }

HttpResult HttpClient::get(const std::string& url) {
    curl_easy_setopt(_handle, CURLOPT_URL, url.c_str());
    // Puts the handle back to GET after an earlier post.
    curl_easy_setopt(_handle, CURLOPT_HTTPGET, 1L);
    return perform();
}

HttpResult HttpClient::post(const std::string& url, const std::string& body) {
    curl_easy_setopt(_handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(_handle, CURLOPT_POST, 1L);
    // The size must be set before the body: curl copies that many bytes at once, and without it
    // would stop at the first zero byte.
    curl_easy_setopt(_handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    curl_easy_setopt(_handle, CURLOPT_COPYPOSTFIELDS, body.c_str());
    return perform();
}

HttpResult HttpClient::perform() {
    HttpResult result;
    curl_easy_setopt(_handle, CURLOPT_HTTPHEADER, _headers);
    curl_easy_setopt(_handle, CURLOPT_WRITEFUNCTION, collectBody);
    // The result is a new local for each request, so both targets must be set again before the
    // transfer; the old pointers are stale.
    curl_easy_setopt(_handle, CURLOPT_WRITEDATA, &result.body);
    curl_easy_setopt(_handle, CURLOPT_HEADERFUNCTION, collectSetCookie);
    curl_easy_setopt(_handle, CURLOPT_HEADERDATA, &result.setCookies);
    // A failed transfer does not throw: the code tells of it, and the status stays 0 when no
    // response came.
    result.code = curl_easy_perform(_handle);
    curl_easy_getinfo(_handle, CURLINFO_RESPONSE_CODE, &result.status);
    curl_easy_getinfo(_handle, CURLINFO_NUM_CONNECTS, &result.newConnections);
    curl_easy_getinfo(_handle, CURLINFO_SIZE_DOWNLOAD_T, &result.bytesReceived);
    return result;
}

}  // namespace devserver_test
