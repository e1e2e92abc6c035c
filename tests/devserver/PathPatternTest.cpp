/*
 * Checks that a pattern accepts its own path and paths that continue it by whole segments:
 * "/api/globalmessage" takes "/api/globalmessage/KR/1001", but "/api/login" does not take
 * "/api/login_gamepot".
 */
#include "devserver/PathPattern.h"

#include <gtest/gtest.h>

namespace {

TEST(DevServerPathPattern, MatchesWholeSegmentsOnly) {
    struct Case {
        const char* pattern;
        const char* path;
        bool matches;
    };
    const Case cases[] = {
        {"/api/actions", "/api/actions", true},
        {"/api/login", "/api/login_gamepot", false},
        {"/api/globalmessage", "/api/globalmessage/KR/1001", true},
        {"/api/getLangInfo/", "/api/getLangInfo/ko", true},
        {"/api/getLangInfo/ko", "/api/getLangInfo/", false},
        {"", "/api/actions", false},
    };
    for (const Case& c : cases) EXPECT_EQ(devserver::pathMatches(c.pattern, c.path), c.matches) << c.pattern << " " << c.path;
}

}  // namespace
