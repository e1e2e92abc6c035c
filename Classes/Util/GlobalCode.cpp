/*
 * Looks the country up row by row in a small table, comparing exactly, so supporting another
 * country takes one more row.
 */
#include "Util/GlobalCode.h"

namespace {

struct CountryLanguage {
    const char* country;
    const char* language;
};

const CountryLanguage kCountryLanguages[] = {
    {"JP", "ja"}, {"KR", "ko"}, {"TH", "th"}, {"TW", "zh-tw"}, {"HK", "zh-tw"},
};

}  // namespace

std::string GlobalCode::countryCodeToLanguageCode(const std::string& countryCode) {
    for (const CountryLanguage& row : kCountryLanguages) {
        if (countryCode == row.country) return row.language;
    }
    return "en";
}
