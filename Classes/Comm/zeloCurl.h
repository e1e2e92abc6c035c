#pragma once
// The game's HTTP client over one reused libcurl easy handle: connections, the cookie engine and the
// options on the handle carry over from one request to the next. One thread at a time uses a client;
// the server client's worker creates, uses and destroys its own.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

typedef void CURL;

namespace zeloCurlTypes {
enum _eZeloCurlApiFormatType : int32_t {
    ZELOCURL_API_FORMAT_JSON = 0,
};
}

// Texts shared by the client, the server client and the address getters.
namespace zeloCurlText {
inline constexpr const char* CONTENT_TYPE_JSON = "content-type:application/json;";
inline constexpr const char* CONTENT_ENCODING_GZIP = "Content-Encoding: gzip";
inline constexpr const char* COOKIE_USER_ID = "user_id=";
inline constexpr const char* COOKIE_USER_TICKET = "user_ticket=";
inline constexpr const char* COOKIE_USER_TOKEN = "user_token=";
inline constexpr const char* COOKIE_END = ";";
inline constexpr const char* JOIN = ":";
inline constexpr const char* SCHEME_HTTPS = "https://";
inline constexpr const char* SCHEME_HTTP = "http://";
inline constexpr const char* KEY_ACTIONS = "actions";
inline constexpr const char* KEY_RESULT = "result";
inline constexpr const char* KEY_NAME = "name";
inline constexpr const char* KEY_DATA = "data";
inline constexpr const char* KEY_ATTACHMENT = "attachment";
inline constexpr const char* KEY_ERROR_CODE = "error_code";
}  // namespace zeloCurlText

// The game's fixed time-outs; tests shorten them.
struct zeloCurlTimeOuts {
    long connectBaseMs = 5000;
    long connectStepMs = 5000;
    long totalMs = 10000;
};

class zeloCurl {
public:
    static constexpr std::size_t kErrorBufferSize = 4096;
    // An answer past this size ends the transfer with a write error instead of filling memory.
    static constexpr std::size_t kMaxResponseBytes = 64u * 1024u * 1024u;

    using TimeOuts = zeloCurlTimeOuts;

    explicit zeloCurl(zeloCurlTypes::_eZeloCurlApiFormatType formatType, const TimeOuts& timeOuts = TimeOuts());
    virtual ~zeloCurl();
    zeloCurl(const zeloCurl&) = delete;
    zeloCurl& operator=(const zeloCurl&) = delete;

    // libcurl's result code (0 on success, whatever the HTTP status); 1 without a transfer handle. With
    // compress the body goes out gzip-encoded, so marked, and only a gzip answer is accepted.
    int performPost(const std::string& url, std::string body, bool compress);

    const std::string& getLastWebResponse() const { return _response; }
    // The error text of the last transfer, always terminated within the buffer.
    void getLastCurlError(std::string& text);
    // The HTTP status of the last transfer; 0 when none arrived.
    long getLastHttpStatus() const;

    CURL* getCurlHandle() const { return _handle; }
    bool isCurlInit() const { return _handle != nullptr; }
    zeloCurlTypes::_eZeloCurlApiFormatType getApiFormatType() const { return _formatType; }

    // --- connect time-out: grows by a step after each failed post; no upper bound ------------------------
    void increaseTimeOut();
    void resetTimeOut();
    long getConnectTimeOutMs() const { return _connectTimeOutMs; }
    long getTotalTimeOutMs() const { return _timeOuts.totalMs; }

    // --- the write callback and its buffers ------------------------------------------------------------------
    static std::size_t curlCallback(char* data, std::size_t size, std::size_t count, void* client);
    // Appends and returns the length; 0 for no data or past the size bound.
    std::size_t saveLastWebResponse(const char* data, std::size_t length);
    void clearCurlCallbackBuffers();

private:
    void applyLastingOptions();

    CURL* _handle = nullptr;
    std::vector<char> _errorBuffer;
    std::string _response;
    std::string _postBody;  // libcurl reads it in place during the transfer
    zeloCurlTypes::_eZeloCurlApiFormatType _formatType;
    TimeOuts _timeOuts;
    long _connectTimeOutMs;
};
