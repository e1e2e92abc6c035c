#pragma once
// The language of the first start, from the device's country.
#include <string>

class GlobalCode {
public:
    // "JP" ja, "KR" ko, "TH" th, "TW" and "HK" zh-tw; any other code, lower-case ones too, en.
    static std::string countryCodeToLanguageCode(const std::string& countryCode);
};
