#pragma once
// A libcurl client for the development server tests: one handle, cookie engine on and every answer
// encoding accepted, as the game's.
#include <curl/curl.h>

#include <string>
#include <vector>

namespace devserver_test {

struct HttpResult {
    CURLcode code = CURLE_OK;
    long status = 0;
    std::string body;
    std::vector<std::string> setCookies;  // the Set-Cookie values received
    long newConnections = 0;              // 0 when the request went over a kept-alive connection
    curl_off_t bytesReceived = 0;         // the body's bytes on the wire, before any decoding
};

class HttpClient {
public:
    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    HttpResult get(const std::string& url);
    HttpResult post(const std::string& url, const std::string& body);

    // A Cookie header text sent besides the cookies the engine keeps ("" for none).
    void setCookieText(const std::string& text);
    void setHeader(const std::string& line);
    void setTimeoutMs(long milliseconds);

private:
    HttpResult perform();

    CURL* _handle;
    curl_slist* _headers = nullptr;
};

}  // namespace devserver_test
