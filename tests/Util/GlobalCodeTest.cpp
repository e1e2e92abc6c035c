/*
 * Runs a table of country codes through the language lookup; matching is exact, so "jp", "JPN" and
 * the empty code give "en".
 */
#include "Util/GlobalCode.h"

#include <gtest/gtest.h>

namespace {

TEST(GlobalCode, CountryGivesTheFirstLanguage) {
    const struct {
        const char* country;
        const char* language;
    } cases[] = {
        {"JP", "ja"}, {"KR", "ko"}, {"TH", "th"}, {"TW", "zh-tw"}, {"HK", "zh-tw"},
        {"US", "en"}, {"jp", "en"}, {"", "en"},   {"JPN", "en"},
    };
    for (const auto& c : cases) EXPECT_EQ(GlobalCode::countryCodeToLanguageCode(c.country), c.language) << c.country;
}

}  // namespace
