/*
 * Checks the text helpers: a stream-like builder, checked printf-style formatting, number
 * grouping, replacing, mark-up removal, comparisons and fitting text into a label. Most tests run
 * a table of inputs and expected texts and print the input when a row fails. Only the label tests
 * need the engine fixture, because the width of a text depends on the font; the rest work on plain
 * values.
 */
#include "Util/make_string.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/label/Label.h"
#include "tests/support/GameTest.h"

namespace {

// --- builder -----------------------------------------------------------------------------------------------

TEST(MakeStringSplit, GivesTheNonEmptyPartsInOrder) {
    using Parts = std::vector<std::string>;
    EXPECT_EQ(make_string::split("a;bc;d", ';'), (Parts{"a", "bc", "d"}));
    // Separators at the start, at the end or next to each other give no empty parts, so positions
    // in the result do not tell which fields were empty.
    EXPECT_EQ(make_string::split(";;a;;b;", ';'), (Parts{"a", "b"}));
    EXPECT_EQ(make_string::split("a,b", ';'), (Parts{"a,b"}));
    EXPECT_TRUE(make_string::split("", ';').empty());
    EXPECT_TRUE(make_string::split(";;", ';').empty());
}

TEST(MakeStringBuilder, ChainsValuesIntoOneText) {
    // The builder converts to std::string by itself, so a chain can be assigned without a closing
    // call.
    const std::string text = make_string() << "a" << 5 << "b";
    EXPECT_EQ(text, "a5b");
}

TEST(MakeStringBuilder, NullCStringWritesNothing) {
    const char* none = nullptr;
    const std::string text = make_string() << "a" << none << "b";
    EXPECT_EQ(text, "ab");
}

TEST(MakeStringBuilder, WritesEachKindAsTheTableSays) {
    struct Case {
        std::string built;
        const char* expected;
    };
    // Floating-point values keep six significant digits, as streams do by default: 123456.0 is
    // written in full, while 1234567.0 is rounded and turns to an exponent. An enumerator is
    // written as its number.
    const Case cases[] = {
        {make_string() << -42, "-42"},
        {make_string() << 4000000000u, "4000000000"},
        {make_string() << -9000000000L, "-9000000000"},
        {make_string() << 18000000000000000000UL, "18000000000000000000"},
        {make_string() << 1.5, "1.5"},
        {make_string() << 0.1, "0.1"},
        {make_string() << 123456.0, "123456"},
        {make_string() << 1234567.0, "1.23457e+06"},
        {make_string() << 0.00001, "1e-05"},
        {make_string() << TbToy::GRADE_A, "3"},
        {make_string() << std::string("text"), "text"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.built, c.expected);
}

TEST(MakeStringBuilder, ConvertsMoreThanOnce) {
    make_string builder;
    builder << "x";
    // Converting copies the text out and leaves the builder as it was.
    EXPECT_EQ(static_cast<std::string>(builder), "x");
    EXPECT_EQ(static_cast<std::string>(builder), "x");
}

// --- formatting -----------------------------------------------------------------------------------------

TEST(MakeStringFormat, FillsConversionsWithTheirArguments) {
    // The argument's own type decides its size, not the length letters: %d prints a 64-bit value
    // in full and %ld takes an int. With %u an int of -1 wraps at 32 bits to 4294967295.
    const int64_t big = 9000000000LL;
    EXPECT_EQ(make_string::format("Lv.%d", 5), "Lv.5");
    EXPECT_EQ(make_string::format("%dd %dh", 1, 23), "1d 23h");
    EXPECT_EQ(make_string::format("%ld", 5), "5");
    EXPECT_EQ(make_string::format("%lld", big), "9000000000");
    EXPECT_EQ(make_string::format("%d", big), "9000000000");
    EXPECT_EQ(make_string::format("%u", -1), "4294967295");
    EXPECT_EQ(make_string::format("%05.1f", 3.14159), "003.1");
    EXPECT_EQ(make_string::format("%.2f", 2.5f), "2.50");
    EXPECT_EQ(make_string::format("%s and %s", std::string("this"), "that"), "this and that");
    EXPECT_EQ(make_string::format("%c", 'A'), "A");
    EXPECT_EQ(make_string::format("%x", 255u), "ff");
    EXPECT_EQ(make_string::format("%-4d|", 7), "7   |");
    EXPECT_EQ(make_string::format("%d", TbToy::GRADE_S), "4");
    EXPECT_EQ(make_string::format("100%%"), "100%");
    EXPECT_EQ(make_string::format("%s", static_cast<const char*>(nullptr)), "");
}

TEST(MakeStringFormat, ExtraArgumentsAreIgnored) { EXPECT_EQ(make_string::format("%d", 1, 2), "1"); }

TEST(MakeStringFormat, TextOfAnyLength) {
    // The result has 10,002 characters and must come back whole, so the length may not be bounded
    // by a fixed buffer.
    const std::string longText(10000, 'y');
    EXPECT_EQ(make_string::format("[%s]", longText), "[" + longText + "]");
}

TEST(MakeStringFormat, NullFormatGivesEmptyText) { EXPECT_EQ(make_string::format(nullptr, 1), ""); }

// Downloaded texts are used as formats: a format the arguments do not back comes back as it stands.
TEST(MakeStringFormat, HostileFormatsComeBackAsTheyStand) {
    // One conversion that cannot be filled returns the whole format, even when an earlier one
    // could be: "%d%n" stays "%d%n", not "1%n". This covers a missing argument, an argument of
    // another kind, widths or precisions that are huge or taken from the arguments, numbered
    // arguments, unknown letters and a lone percent sign. Refusing %n matters because printf would
    // write through its argument as an address.
    EXPECT_EQ(make_string::format("%s%s%s%n"), "%s%s%s%n");
    EXPECT_EQ(make_string::format("%d", "text"), "%d");
    EXPECT_EQ(make_string::format("%s", 5), "%s");
    EXPECT_EQ(make_string::format("%f", 5), "%f");
    EXPECT_EQ(make_string::format("%d", 2.5), "%d");
    EXPECT_EQ(make_string::format("%n", 1), "%n");
    EXPECT_EQ(make_string::format("%d%n", 1, 2), "%d%n");
    EXPECT_EQ(make_string::format("%p", 1), "%p");
    EXPECT_EQ(make_string::format("%*d", 5, 1), "%*d");
    EXPECT_EQ(make_string::format("%1$d", 5), "%1$d");
    EXPECT_EQ(make_string::format("%99999d", 1), "%99999d");
    EXPECT_EQ(make_string::format("%.99999f", 1.0), "%.99999f");
    EXPECT_EQ(make_string::format("%d and %d", 1), "%d and %d");
    EXPECT_EQ(make_string::format("50%"), "50%");
    EXPECT_EQ(make_string::format("%q", 1), "%q");
}

// --- numbers -------------------------------------------------------------------------------------------

TEST(MakeStringNumbers, FormatNumberGroupsThousands) {
    struct Case {
        int64_t value;
        const char* expected;
    };
    // The minus sign does not count as a digit, so -999 gets no comma. The smallest 64-bit value
    // is written as a subtraction because its positive counterpart does not fit the type, which
    // also means that code negating the value first would overflow.
    const Case cases[] = {
        {5000000123, "5,000,000,123"}, {-9223372036854775807 - 1, "-9,223,372,036,854,775,808"},
        {0, "0"},          {100, "100"},          {999, "999"},           {1000, "1,000"},
        {-1000, "-1,000"}, {-999, "-999"},        {1234567, "1,234,567"}, {-1234567, "-1,234,567"},
        {123456, "123,456"}, {2147483647, "2,147,483,647"}, {-2147483647 - 1, "-2,147,483,648"},
    };
    for (const Case& c : cases) EXPECT_EQ(make_string::formatNumber(c.value), c.expected) << c.value;
}

TEST(MakeStringNumbers, FormatNumberWithPrecisionRoundsAsPrintf) {
    struct Case {
        double value;
        int precision;
        const char* expected;
    };
    // 0.125 is an exact tie and goes to the even digit, 0.12, while 0.005 is stored slightly above
    // its written value and gives 0.01. Rounding comes before grouping: 999.996 becomes 1000.00
    // and then needs a comma. A negative precision counts as 0.
    const Case cases[] = {
        {1234.5, 2, "1,234.50"}, {1234567.891, 2, "1,234,567.89"}, {0.125, 2, "0.12"},
        {9.99, 0, "10"},         {0.005, 2, "0.01"},               {-1234.5, 1, "-1,234.5"},
        {999.996, 2, "1,000.00"}, {12.0, -3, "12"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(make_string::formatNumberWithPrecision(c.value, c.precision), c.expected) << c.value;
    }
}

// --- replacing, case and white space ---------------------------------------------------------------------

TEST(MakeStringReplace, ReplacesUntilNoneIsLeft) {
    struct Case {
        const char* text;
        const char* from;
        const char* to;
        const char* expected;
    };
    // Replacing repeats on its own result: "aaa" becomes "aa" and then "a". That could not end
    // when the replacement contains the pattern, so that case makes a single pass. A null
    // replacement deletes the pattern.
    const Case cases[] = {
        {"one\ntwo\nthree", "\n", " ", "one two three"},
        {"aaa", "aa", "a", "a"},
        {"nothing here", "\n", " ", "nothing here"},
        {"info_toy_no_chain", "_no_chain", "", "info_toy"},
        {"info_toy", "info_", nullptr, "toy"},
        // Empty pattern: nothing to replace.
        {"text", "", "x", "text"},
        // The replacement holds the pattern: each occurrence of the text is replaced once.
        {"a-a", "a", "aa", "aa-aa"},
    };
    for (const Case& c : cases) EXPECT_EQ(make_string::replace(c.text, c.from, c.to), c.expected) << c.text;
}

TEST(MakeStringReplace, PatternThatKeepsComingBackStops) {
    // "ab" -> "bbaa" re-creates "ab" forever in "aab".
    const std::string result = make_string::replace("aab", "ab", "bbaa");
    // The first step turns "aab" into "abbaa", which holds "ab" again, though "bbaa" itself does
    // not. The test asks that the call returns with some text; where it stops is left open.
    EXPECT_FALSE(result.empty());
}

TEST(MakeStringReplace, NullPatternChangesNothing) { EXPECT_EQ(make_string::replace("text", nullptr, "x"), "text"); }

TEST(MakeStringCase, OnlyAsciiLettersChange) {
    // Bytes above 0x7F pass through unchanged, so multi-byte characters stay whole whatever the
    // locale.
    EXPECT_EQ(make_string::tolower("Toy BALL \xED\x86\xA0\xEC\x9D\xB4 \xC3\x89"), "toy ball \xED\x86\xA0\xEC\x9D\xB4 \xC3\x89");
    EXPECT_EQ(make_string::toupper("toy_ball.mp3"), "TOY_BALL.MP3");
}

TEST(MakeStringWhitespace, FindsCLocaleSpacesAndTheIdeographicSpace) {
    struct Case {
        const char* text;
        bool expected;
    };
    // The ideographic space must match as its full three bytes. The second row holds the byte
    // 0x80, which is also part of that space, and must not count.
    const Case cases[] = {
        {"Name", false},
        {"\xEA\xB0\x80\xEB\x82\x98", false},
        {"Na me", true},
        {"Na\tme", true},
        {"Name\n", true},
        {"Na\rme", true},
        {"Na\xE3\x80\x80me", true},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(make_string::containsWhitespace(c.text), c.expected) << c.text;
}

// --- mark-up -------------------------------------------------------------------------------------------

TEST(MakeStringHtml, RemovesTagsAndOptionallyNonBreakingSpaces) {
    struct Case {
        const char* text;
        bool replaceNbsp;
        const char* expected;
    };
    // A tag runs from a "<" to the next ">", so "<a<b>>x" loses "<a<b>" and keeps the second ">".
    // A "<" with no ">" after it is ordinary text. The flag turns &nbsp; into a plain space; other
    // entities stay.
    const Case cases[] = {
        {"<b>word</b>&nbsp;next", true, "word next"},
        {"<b>word</b>&nbsp;next", false, "word&nbsp;next"},
        {"1 < 2", true, "1 < 2"},
        {"a <b>c", true, "a c"},
        {"<a<b>>x", true, ">x"},
        {"&amp; stays", true, "&amp; stays"},
        {"", true, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(make_string::removeHtmlTags(c.text, c.replaceNbsp), c.expected) << c.text;
}

TEST(MakeStringHtml, LongNoticeTextIsStrippedInOnePass) {
    std::string text;
    // 1.6 million characters with 400,000 tags: erasing each tag in place would move the remaining
    // text every time and take far too long.
    for (int i = 0; i < 200000; ++i) text += "<p>x</p>";
    EXPECT_EQ(make_string::removeHtmlTags(text, true), std::string(200000, 'x'));
}

// --- comparisons and lists -----------------------------------------------------------------------------

TEST(CompareString, IequalsIgnoresAsciiCaseOnly) {
    EXPECT_TRUE(compare_string::iequals("Toy", "TOY"));
    // Both orders are tried, so a text that is merely the beginning of the other does not count as
    // equal.
    EXPECT_FALSE(compare_string::iequals("toy", "toys"));
    EXPECT_FALSE(compare_string::iequals("toys", "toy"));
    EXPECT_TRUE(compare_string::iequal('a', 'A'));
    EXPECT_FALSE(compare_string::iequal('a', 'b'));
}

TEST(CompareString, SubequalsComparesRunsThatExist) {
    const std::string path = "/api/globalmessage";
    // The numbers are the start in the first text, the start in the second and the length. The
    // path has 18 characters, so a length of 19, or a start at 10 with 18 to go, runs past an end
    // and gives false.
    EXPECT_TRUE(compare_string::subequals("/api/globalmessage?x=1", path, 0, 0, 18));
    EXPECT_FALSE(compare_string::subequals("/api/actions", path, 0, 0, 18));
    EXPECT_FALSE(compare_string::subequals("/api/globalmessage?x=1", path, 0, 0, 19));
    EXPECT_FALSE(compare_string::subequals(path, path, 10, 0, 18));
    EXPECT_TRUE(compare_string::subequals("xxabc", "abc", 2, 0, 3));
}

TEST(MakeVector, BuildsTheListOfItsArguments) {
    // The first argument is the count of values that follow, not a value; zero or less gives an
    // empty list.
    EXPECT_EQ(make_vector<int>::push_back(3, 7, 8, 9), (std::vector<int>{7, 8, 9}));
    EXPECT_TRUE(make_vector<int>::push_back(0).empty());
    EXPECT_TRUE(make_vector<int>::push_back(-2).empty());
}

// --- fitting into a label ---------------------------------------------------------------------------------

// At font size 10 an ASCII character is 5 points wide; "…", Hangul and the replacement mark 10.
class MakeStringTrunc : public testkit::GameTest {
protected:
    void SetUp() override {
        testkit::GameTest::SetUp();
        // The starting text lets a test tell a label that was left alone from one that was set to
        // an empty text.
        _label = engine::Label::createWithTTF("before", "fonts/test.ttf", 10.f);
        scene()->addChild(_label);
    }
    // Returns what the label holds after the call, so a call that does nothing shows the earlier
    // text.
    std::string fit(const std::string& text, int width, int lines) {
        make_string::trunc(_label, text, width, lines);
        return _label->getString();
    }
    engine::Label* _label = nullptr;
};

TEST_F(MakeStringTrunc, FitsTextsIntoOneLine) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // Against a width of 30: "abcd" is 20 and the ellipsis 10, which just fits. "abcde" is 25
    // alone but 35 with the ellipsis, so its last character goes behind a line break.
    const Case cases[] = {
        {"abcd", "abcd"},                  // fits together with the ellipsis
        {"abcdefgh", "abcd\xE2\x80\xA6"},  // the longest beginning that fits with the ellipsis
        {"abcde", "abcd\ne"},              // fits only without the ellipsis: its last character overflows
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(fit(c.text, 30, 1), c.expected) << c.text;
}

TEST_F(MakeStringTrunc, CarriesTheOverflowingCharacterToTheNextLine) {
    // Just the last line keeps room for the ellipsis: the first takes six characters, 30 points,
    // and the second four plus the ellipsis, also 30.
    EXPECT_EQ(fit("abcdefghijklmno", 30, 2), "abcdef\nghij\xE2\x80\xA6");
    EXPECT_EQ(fit("abcdefghij", 30, 2), "abcdef\nghij");
}

TEST_F(MakeStringTrunc, CountsMultiByteCharactersAsOne) {
    // Four characters need 40 points, so two of them, 20, stay with the ellipsis. The cut falls
    // between characters, not between bytes.
    EXPECT_EQ(fit("\xEA\xB0\x80\xEB\x82\x98\xEB\x8B\xA4\xEB\x9D\xBC", 30, 1), "\xEA\xB0\x80\xEB\x82\x98\xE2\x80\xA6");
}

// The lead byte announces three bytes where two are left, so trusting it would read past the end
// of the text. The two bytes come out unchanged.
TEST_F(MakeStringTrunc, TextCutInsideACharacterReadsNoFurther) {
    // The two bytes left of a three-byte character count as one character.
    EXPECT_EQ(fit("ab\xEA\xB0", 30, 1), "ab\n\xEA\xB0");
}

TEST_F(MakeStringTrunc, NothingForNoLabelWidthOrLines) {
    EXPECT_EQ(fit("abcdefgh", 0, 1), "before");
    EXPECT_EQ(fit("abcdefgh", 30, 0), "before");
    // Passes when the call returns, as there is no label to look at.
    make_string::trunc(nullptr, "abcdefgh", 30, 1);
}

}  // namespace
