#include "Comm/zeloCurl.h"

#include <algorithm>
#include <mutex>

#include <curl/curl.h>

namespace {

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
}

zeloCurl::~zeloCurl() {
    if (_handle) curl_easy_cleanup(_handle);
}

void zeloCurl::prepareStandardParams() {
    curl_easy_setopt(_handle, CURLOPT_CUSTOMREQUEST, nullptr);
    // The empty text offers every encoding libcurl can decode.
    curl_easy_setopt(_handle, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(_handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(_handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(_handle, CURLOPT_SSL_VERIFYHOST, 2L);
    // Only web addresses: a stored domain can never turn a post into a file or other transfer.
    curl_easy_setopt(_handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(_handle, CURLOPT_FOLLOWLOCATION, 0L);
    // No proxy, whatever the environment says.
    curl_easy_setopt(_handle, CURLOPT_PROXY, "");
    clearCurlCallbackBuffers();
    if (!_callbacksApplied) {
        curl_easy_setopt(_handle, CURLOPT_ERRORBUFFER, _errorBuffer.data());
        curl_easy_setopt(_handle, CURLOPT_WRITEFUNCTION, &zeloCurl::curlCallback);
        curl_easy_setopt(_handle, CURLOPT_WRITEDATA, this);
        _callbacksApplied = true;
    }
}

int zeloCurl::performPost(const std::string& url, std::string body, bool compress) {
    if (!_handle) return 1;
    prepareStandardParams();
    curl_slist* headers = curl_slist_append(nullptr, zeloCurlText::CONTENT_TYPE_JSON);
    if (compress) {
        headers = curl_slist_append(headers, zeloCurlText::CONTENT_ENCODING_GZIP);
        curl_easy_setopt(_handle, CURLOPT_ACCEPT_ENCODING, "gzip");
    }
    curl_easy_setopt(_handle, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(_handle, CURLOPT_POST, 1L);
    curl_easy_setopt(_handle, CURLOPT_URL, url.c_str());
    // The cookie engine without a file: cookies the server sets stay in the handle and go back by themselves.
    curl_easy_setopt(_handle, CURLOPT_COOKIEFILE, "");
    curl_easy_setopt(_handle, CURLOPT_CONNECTTIMEOUT_MS, _connectTimeOutMs);
    curl_easy_setopt(_handle, CURLOPT_TIMEOUT_MS, _timeOuts.totalMs);
    curl_easy_setopt(_handle, CURLOPT_FRESH_CONNECT, 0L);
    curl_easy_setopt(_handle, CURLOPT_FORBID_REUSE, 0L);
    curl_easy_setopt(_handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_easy_setopt(_handle, CURLOPT_COPYPOSTFIELDS, body.c_str());
    const CURLcode result = curl_easy_perform(_handle);
    // The list dies here, so the handle must not keep pointing at it.
    curl_easy_setopt(_handle, CURLOPT_HTTPHEADER, nullptr);
    curl_slist_free_all(headers);
    return static_cast<int>(result);
}

void zeloCurl::getLastWebResponse(std::string& text) const { text = _response; }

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
