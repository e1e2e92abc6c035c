#pragma once

#include <json/json.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "tests/support/EngineTest.h"

// The shipped layout files read as documents, for the checks of what they draw.
namespace layoutdocs {

inline Json::Value layoutOf(const std::string& layout) {
    const std::string text = engine::FileUtils::getInstance()->getStringFromFile(layout);
    Json::Value document;
    std::istringstream in(text);
    std::string errors;
    EXPECT_TRUE(Json::parseFromStream(Json::CharReaderBuilder(), in, &document, &errors)) << layout << ": " << errors;
    return document;
}

// A node's name as the layout gives it, the first of its name, member, id and selector.
inline std::string nameOf(const Json::Value& node) {
    for (const char* key : {"name", "member", "id", "selector"}) {
        if (node[key].isString()) return node[key].asString();
    }
    return "";
}

// Every layout file of the content, by name, in order.
inline std::vector<std::string> layouts() {
    const std::filesystem::path folder =
        std::filesystem::path(engine::FileUtils::getInstance()->fullPathForFilename("hud.ccbi")).parent_path();
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".ccbi") names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// A fresh engine that finds the layouts' pictures by their bare names.
class LayoutPictureTest : public testkit::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::FileUtils::getInstance()->addSearchPath("ccbi");
    }

    static engine::Texture2D* picture(const std::string& file) {
        return engine::Director::getInstance()->getTextureCache()->addImage(file);
    }
};

}  // namespace layoutdocs
