#pragma once
// The platform tests' fixture: every stand-in fresh before and after each test, the Android log quiet and
// empty; and the reader of the JSON records the stand-ins keep.
#include <gtest/gtest.h>

#include <json/value.h>

#include <string>

#include "tests/support/JsonText.h"

class PlatformTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};

// The reader of the JSON records the stand-ins keep.
using testkit::json;
