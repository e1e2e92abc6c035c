/*
 * Checks that platform::parseJson accepts strict JSON up to a nesting limit and otherwise returns
 * false with a null value and an error text. A second test sends an overly nested file through
 * UserDefault, which must fall back to defaults.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/common/JsonParse.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "tests/support/EngineTest.h"

namespace {

std::string nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

}  // namespace

TEST(JsonParse, StrictJsonWithinTheNestingLimitOnly) {
    struct Case {
        std::string text;
        bool parses;
    };
    // In the third entry the two backslashes escape each other, so the quote ends the string. The
    // brackets after it count, and with the outer one they reach kMaxJsonNesting + 1.
    const Case cases[] = {
        {R"({"a": [1, 2, {"b": "]"}]})", true},
        // brackets inside a string never count, nor does a quote behind an odd run of backslashes end it
        {"[\"\\\"" + std::string(5000, '[') + "\"]", true},
        {"[\"\\\\\"," + nested(platform::kMaxJsonNesting) + "]", false},
        {nested(platform::kMaxJsonNesting), true},
        {nested(platform::kMaxJsonNesting + 1), false},
        {nested(5000), false},  // would make the reader throw
        {"{\"a\": 1} trailing", false},
        {"// comment\n{}", false},
        {"", false},
    };
    for (const Case& c : cases) {
        // Starting from 7 shows that a failure resets the value to null.
        Json::Value out(7);
        std::string errors;
        EXPECT_EQ(platform::parseJson(c.text, out, &errors), c.parses) << c.text.substr(0, 40);
        if (!c.parses) {
            EXPECT_TRUE(out.isNull());
            EXPECT_FALSE(errors.empty());
        }
    }
}

class JsonParseFiles : public testkit::EngineTest {};

TEST_F(JsonParseFiles, DeeplyNestedKeyValueFileStartsEmptyInsteadOfThrowing) {
    auto* files = engine::FileUtils::getInstance();
    ASSERT_TRUE(files->writeStringToFile(nested(5000), files->getWritablePath() + "UserDefault.json"));
    // Dropping the instance makes the next getInstance read the file just written.
    engine::UserDefault::destroyInstance();
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("any", 3), 3);
}
