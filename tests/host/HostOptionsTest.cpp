// The host's command line: each flag lands in its option, anything it cannot take is refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/HostOptions.h"

namespace host_test {
namespace {

using host::ParseOutcome;

TEST(HostOptions, DefaultsAreTheRepositoryContentTheEmbeddedServerAndNoLimit) {
    const host::ParsedCommandLine parsed = host::parseCommandLine({});
    EXPECT_EQ(parsed.outcome, ParseOutcome::Run);
    EXPECT_EQ(parsed.options.contentRoot, PELLMOOR_CONTENT_ROOT_DEFAULT);
    EXPECT_TRUE(parsed.options.writablePath.empty());
    EXPECT_TRUE(parsed.options.serverUrl.empty());
    EXPECT_FALSE(parsed.options.fast);
    EXPECT_DOUBLE_EQ(parsed.options.fastRatio, host::kDefaultFastRatio);
    // A negative number marks seed, frames and seconds as not given, which is why the parser
    // refuses negative values for them.
    EXPECT_LT(parsed.options.seed, 0) << "from the clock";
    EXPECT_LT(parsed.options.frames, 0);
    EXPECT_LT(parsed.options.seconds, 0.0);
}

TEST(HostOptions, EveryFlagSetsItsOption) {
    // Each value differs from its default, so a flag that is dropped would show. The seed is the
    // largest 32-bit unsigned number, 4294967295, and must not wrap to -1, which would read as not
    // given.
    const host::ParsedCommandLine parsed = host::parseCommandLine(
        {"--content", "c/", "--writable", "w", "--server", "http://127.0.0.1:9000", "--fast", "--fast-ratio", "20",
         "--seed", "4294967295", "--frames", "300", "--seconds", "2.5", "--script", "s.txt", "--screenshot",
         "shot.png", "--version-code", "42"});
    ASSERT_EQ(parsed.outcome, ParseOutcome::Run) << parsed.error;
    const host::HostOptions& o = parsed.options;
    EXPECT_EQ(o.contentRoot, "c/");
    EXPECT_EQ(o.writablePath, "w");
    EXPECT_EQ(o.serverUrl, "http://127.0.0.1:9000");
    EXPECT_TRUE(o.fast);
    EXPECT_DOUBLE_EQ(o.fastRatio, 20.0);
    EXPECT_EQ(o.seed, 4294967295L);
    EXPECT_EQ(o.frames, 300);
    EXPECT_DOUBLE_EQ(o.seconds, 2.5);
    EXPECT_EQ(o.scriptFile, "s.txt");
    EXPECT_EQ(o.screenshotFile, "shot.png");
    EXPECT_EQ(o.versionCode, "42");
}

TEST(HostOptions, HelpWinsWhereverItStands) {
    // The unknown flag after `--help` would be an error by itself, and the valid flag before it
    // would lead to a run; neither changes the outcome.
    EXPECT_EQ(host::parseCommandLine({"--fast", "--help", "--bogus"}).outcome, ParseOutcome::ShowHelp);
    EXPECT_NE(host::usageText().find("--screenshot FILE"), std::string::npos);
}

TEST(HostOptions, RefusesWhatItCannotTake) {
    struct Case {
        std::vector<std::string> arguments;
        const char* error;
    };
    // The numeric cases cover text, a sign, trailing characters and the limits: a seed of
    // 4294967296 is one past the largest accepted, "12x" must not pass as 12, and infinity is
    // refused although it parses as a double. A server address needs its scheme, and a given
    // content folder may not be empty.
    const Case cases[] = {
        {{"--bogus"}, "unknown argument '--bogus'"},
        {{"fast"}, "unknown argument 'fast'"},
        {{"--frames"}, "--frames needs N"},
        {{"--frames", "ten"}, "bad value 'ten' for --frames"},
        {{"--frames", "-1"}, "bad value '-1' for --frames"},
        {{"--frames", "12x"}, "bad value '12x' for --frames"},
        {{"--seconds", "-2"}, "bad value '-2' for --seconds"},
        {{"--seconds", "inf"}, "bad value 'inf' for --seconds"},
        {{"--fast-ratio", "0.5"}, "bad value '0.5' for --fast-ratio"},
        {{"--seed", "4294967296"}, "bad value '4294967296' for --seed"},
        {{"--seed", "-3"}, "bad value '-3' for --seed"},
        {{"--fast-ratio", "inf"}, "bad value 'inf' for --fast-ratio"},
        {{"--server", "127.0.0.1:9000"}, "bad value '127.0.0.1:9000' for --server"},
        {{"--content", ""}, "bad value '' for --content"},
        {{"--fast", "--screenshot"}, "--screenshot needs FILE"},
    };
    // The whole message is compared, so a change to the parser's wording must be made in the table
    // too.
    for (const Case& c : cases) {
        const host::ParsedCommandLine parsed = host::parseCommandLine(c.arguments);
        EXPECT_EQ(parsed.outcome, ParseOutcome::BadArguments) << c.error;
        EXPECT_EQ(parsed.error, c.error);
    }
}

}  // namespace
}  // namespace host_test
