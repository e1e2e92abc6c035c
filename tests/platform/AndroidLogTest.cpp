/*
 * Writes through the Android log functions and reads the text back from a platform::LogRing. Two
 * tests share the ring behind platform::androidLog(), so they silence its echo and clear it before
 * writing. The third makes a small ring of its own to follow a reader's position through overflow
 * and clearing.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "platform/android/log.h"

TEST(AndroidLog, KeepsPriorityTagAndWholeText) {
    auto& ring = platform::androidLog();
    ring.setEcho(false);
    ring.clear();
    // With its suffix the message passes 5,000 characters, so formatting into a smaller fixed
    // buffer would cut it and fail the test.
    const std::string longText(5000, 'x');
    __android_log_print(ANDROID_LOG_ERROR, "tag", "%s function:%s line:%d", longText.c_str(), "f", 7);
    __android_log_write(ANDROID_LOG_DEBUG, "other", "plain");
    const auto records = ring.records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].priority, ANDROID_LOG_ERROR);
    EXPECT_EQ(records[0].tag, "tag");
    EXPECT_EQ(records[0].text, longText + " function:f line:7");
    EXPECT_EQ(records[1].priority, ANDROID_LOG_DEBUG);
    EXPECT_EQ(records[1].text, "plain");
}

TEST(AndroidLog, WritesFromSeveralThreadsAreAllKept) {
    auto& ring = platform::androidLog();
    ring.setEcho(false);
    ring.clear();
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < 100; ++i) __android_log_print(ANDROID_LOG_INFO, "t", "%d:%d", t, i);
        });
    }
    // All writers must be done before the count: 4 threads times 100 lines gives 400, which the
    // shared ring must have room for.
    for (auto& th : threads) th.join();
    EXPECT_EQ(ring.records().size(), 400u);
}

// A reader going on from where it was sees each text once, even across a clear and past what the ring
// has dropped.
TEST(AndroidLog, TextsSinceHandEachNewTextOnce) {
    platform::LogRing ring("", 3);
    ring.setEcho(false);
    // The position is taken by reference because forEachTextSince moves it on; the next call
    // carries on from there.
    const auto textsSince = [&ring](std::uint64_t& written) {
        std::vector<std::string> texts;
        ring.forEachTextSince(written, [&texts](const std::string& text) { texts.push_back(text); });
        return texts;
    };
    std::uint64_t read = 0;
    EXPECT_TRUE(textsSince(read).empty());
    ring.write(ANDROID_LOG_INFO, "t", "one");
    ring.write(ANDROID_LOG_INFO, "t", "two");
    EXPECT_EQ(textsSince(read), (std::vector<std::string>{"one", "two"}));
    EXPECT_TRUE(textsSince(read).empty());
    // Six texts have now been written to a ring of three, so a reader at position 2 finds "three"
    // gone and starts at "four".
    for (const char* text : {"three", "four", "five", "six"}) ring.write(ANDROID_LOG_INFO, "t", text);
    EXPECT_EQ(textsSince(read), (std::vector<std::string>{"four", "five", "six"})) << "three was dropped";
    ring.write(ANDROID_LOG_INFO, "t", "seven");
    ring.clear();
    // This read returns nothing, yet the position must still end up right for "eight" to come out
    // exactly once.
    EXPECT_TRUE(textsSince(read).empty()) << "seven was cleared";
    ring.write(ANDROID_LOG_INFO, "t", "eight");
    EXPECT_EQ(textsSince(read), (std::vector<std::string>{"eight"}));
    std::uint64_t fresh = 0;
    EXPECT_EQ(textsSince(fresh), (std::vector<std::string>{"eight"})) << "from 0: all it holds";
}
