#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/android/log.h"

TEST(AndroidLog, KeepsPriorityTagAndWholeText) {
    auto& ring = platform::androidLog();
    ring.setEcho(false);
    ring.clear();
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
    for (auto& th : threads) th.join();
    EXPECT_EQ(ring.records().size(), 400u);
}
