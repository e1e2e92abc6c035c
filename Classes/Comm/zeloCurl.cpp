#include "Comm/zeloCurl.h"

#include <algorithm>
#include <mutex>

#include <curl/curl.h>
#include <zlib.h>

namespace {

// The text as one gzip stream; false when zlib fails.
bool gzip(const std::string& text, std::string& out) {
    z_stream stream{};
    constexpr int kGzipWindowBits = 15 + 16;
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return false;
    out.resize(deflateBound(&stream, static_cast<uLong>(text.size())) + 32);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(&out[0]);
    stream.avail_out = static_cast<uInt>(out.size());
    const bool done = deflate(&stream, Z_FINISH) == Z_STREAM_END;
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return done;
}

void initialiseLibraryOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

zeloCurl::zeloCurl(zeloCurlTypes::_eZeloCurlApiFormatType formatType, const TimeOuts& timeOuts)
    : _errorBuffer(kErrorBufferSize, '\0'),
      _formatType(formatType),
      _timeOuts(timeOuts),
      _connectTimeOutMs(timeOuts.connectBaseMs) {
    initialiseLibraryOnce();
    clearCurlCallbackBuffers();
    _handle = curl_easy_init();
    if (_handle) applyLastingOptions();
}

zeloCurl::~zeloCurl() {
    if (_handle) curl_easy_cleanup(_handle);
}

// The options every post shares: the handle keeps them from one transfer to the next, so they are set once.
void zeloCurl::applyLastingOptions() {
    curl_easy_setopt(_handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(_handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(_handle, CURLOPT_SSL_VERIFYHOST, 2L);
    // Only web addresses: a stored domain can never turn a post into a file or other transfer.
    curl_easy_setopt(_handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(_handle, CURLOPT_FOLLOWLOCATION, 0L);
    // No proxy, whatever the environment says.
    curl_easy_setopt(_handle, CURLOPT_PROXY, "");
    curl_easy_setopt(_handle, CURLOPT_ERRORBUFFER, _errorBuffer.data());
    curl_easy_setopt(_handle, CURLOPT_WRITEFUNCTION, &zeloCurl::curlCallback);
    curl_easy_setopt(_handle, CURLOPT_WRITEDATA, this);
    // The cookie engine without a file: cookies the server sets stay in the handle and go back by
    // themselves. Switched on once: naming the file again makes libcurl load it again on every post.
    curl_easy_setopt(_handle, CURLOPT_COOKIEFILE, "");
    curl_easy_setopt(_handle, CURLOPT_POST, 1L);
    curl_easy_setopt(_handle, CURLOPT_TIMEOUT_MS, _timeOuts.totalMs);
    curl_easy_setopt(_handle, CURLOPT_FRESH_CONNECT, 0L);
    curl_easy_setopt(_handle, CURLOPT_FORBID_REUSE, 0L);
}

int zeloCurl::performPost(const std::string& url, std::string body, bool compress) {
    if (!_handle) return 1;
    // A body announced as gzip is sent as gzip: the server could not read it otherwise.
    if (compress) {
        std::string packed;
        if (!gzip(body, packed)) return CURLE_BAD_CONTENT_ENCODING;
        body.swap(packed);
    }
    clearCurlCallbackBuffers();
    curl_slist* headers = curl_slist_append(nullptr, zeloCurlText::CONTENT_TYPE_JSON);
    if (compress) headers = curl_slist_append(headers, zeloCurlText::CONTENT_ENCODING_GZIP);
    // Only a gzip answer to a gzip body; otherwise the empty text offers every encoding libcurl can decode.
    curl_easy_setopt(_handle, CURLOPT_ACCEPT_ENCODING, compress ? "gzip" : "");
    curl_easy_setopt(_handle, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(_handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(_handle, CURLOPT_CONNECTTIMEOUT_MS, _connectTimeOutMs);
    _postBody = std::move(body);
    curl_easy_setopt(_handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_postBody.size()));
    curl_easy_setopt(_handle, CURLOPT_POSTFIELDS, _postBody.data());
    const CURLcode result = curl_easy_perform(_handle);
    // The list dies here, so the handle must not keep pointing at it.
    curl_easy_setopt(_handle, CURLOPT_HTTPHEADER, nullptr);
    curl_slist_free_all(headers);
    return static_cast<int>(result);
}

void zeloCurl::getLastCurlError(std::string& text) {
    _errorBuffer[kErrorBufferSize - 1] = '\0';
    text = _errorBuffer.data();
}

long zeloCurl::getLastHttpStatus() const {
    long status = 0;
    if (_handle) curl_easy_getinfo(_handle, CURLINFO_RESPONSE_CODE, &status);
    return status;
}

void zeloCurl::increaseTimeOut() { _connectTimeOutMs += _timeOuts.connectStepMs; }

void zeloCurl::resetTimeOut() { _connectTimeOutMs = _timeOuts.connectBaseMs; }

std::size_t zeloCurl::curlCallback(char* data, std::size_t size, std::size_t count, void* client) {
    if (!client || !data) return 0;
    return static_cast<zeloCurl*>(client)->saveLastWebResponse(data, size * count);
}

std::size_t zeloCurl::saveLastWebResponse(const char* data, std::size_t length) {
    if (!data || length == 0) return 0;
    if (_response.size() + length > kMaxResponseBytes) return 0;
    _response.append(data, length);
    return length;
}

void zeloCurl::clearCurlCallbackBuffers() {
    _response.clear();
    std::fill(_errorBuffer.begin(), _errorBuffer.end(), '\0');
}
