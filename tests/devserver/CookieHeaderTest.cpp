/*
 * Looks up session_id in a table of cookie headers with cookieValues, expecting each match in
 * header order with surrounding spaces trimmed, and nothing for a longer name, a tab-separated
 * field or a name without a value.
 */
#include "devserver/CookieHeader.h"

#include <gtest/gtest.h>

namespace {

TEST(DevServerCookieHeader, FindsEveryPairOfANameAmongOtherText) {
    using Values = std::vector<std::string>;
    struct Case {
        const char* header;
        Values values;
    };
    const Case cases[] = {
        {"session_id=a", {"a"}},
        {"user_id=1;user_ticket=t;; session_id = b ;", {"b"}},
        {"127.0.0.1\tFALSE\t/\tFALSE\t0\tsession_id\tc;session_id=d", {"d"}},
        {"session_id=e; session_id=f", {"e", "f"}},
        {"xsession_id=g; session_id", {}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(devserver::cookieValues(c.header, "session_id"), c.values) << c.header;
}

}  // namespace
