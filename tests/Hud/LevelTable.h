#pragma once
// The level table the HUD tests stand on: levels 1..count, level n complete at n * 150 experience.
#include <string>

#include <gtest/gtest.h>
#include <json/value.h>

#include "Data/DataMgr.h"
#include "Frame/SafeJson.h"

namespace hud_test {

inline void loadLevels(int count) {
    std::string text = "[";
    for (int level = 1; level <= count; ++level) {
        text += (level > 1 ? R"(,{"total_exp": )" : R"({"total_exp": )") + std::to_string(level * 150) + "}";
    }
    Json::Value table;
    ASSERT_TRUE(SafeJson::parse(text + "]", table));
    DataMgr::instance()->setLevels(table);
}

}  // namespace hud_test
