#pragma once
// The platform tests' fixture: every stand-in fresh before and after each test, the Android log quiet and
// empty; and the reader of the JSON records the stand-ins keep.
#include <gtest/gtest.h>

#include <json/value.h>

#include <string>

class PlatformTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};

// Fails the test when the text is no JSON.
Json::Value parseJson(const std::string& text);
