#include <gtest/gtest.h>

#include <json/json.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "tests/Content/LayoutDocuments.h"
#include "tests/support/EngineTest.h"

// What the layouts' buttons show: a picture that says what the button is, or nothing where the button is
// only the hit area over a picture or a label; never the dark placeholder square.
namespace {

using namespace layoutdocs;

struct Button {
    std::string name;
    std::string picture;
    bool visible = true;
};

void collectButtons(const Json::Value& node, std::vector<Button>& buttons) {
    if (!node.isObject()) return;
    if (node["kind"] == "MenuItemImage") {
        buttons.push_back({nameOf(node), node["normal"].isString() ? node["normal"].asString() : "",
                           !node["visible"].isBool() || node["visible"].asBool()});
    }
    for (const Json::Value& child : node["children"]) collectButtons(child, buttons);
}

std::vector<Button> buttonsOf(const std::string& layout) {
    std::vector<Button> buttons;
    collectButtons(layoutOf(layout)["root"], buttons);
    return buttons;
}

bool drawsNothing(engine::Texture2D* texture) {
    const std::vector<unsigned char>& rgba = texture->getPixelData();
    for (std::size_t i = 3; i < rgba.size(); i += 4) {
        if (rgba[i] != 0) return false;
    }
    return true;
}

class ButtonPicturesTest : public LayoutPictureTest {};

TEST_F(ButtonPicturesTest, NoLayoutButtonShowsThePlaceholderSquare) {
    int buttons = 0;
    for (const std::string& layout : layouts()) {
        for (const Button& button : buttonsOf(layout)) {
            SCOPED_TRACE(layout + " " + button.name);
            ++buttons;
            EXPECT_NE(button.picture, "dummy.png");
            // a button without a picture is a hit area that draws nothing
            if (!button.picture.empty()) {
                EXPECT_NE(picture(button.picture), nullptr) << button.picture;
            }
        }
    }
    EXPECT_GT(buttons, 500);
}

// The portrait's button lies over the portrait; every other button of the two HUDs is told apart by its
// picture alone.
TEST_F(ButtonPicturesTest, TheHudsButtonsSayWhatTheyAreAndThePortraitsDrawsNothing) {
    std::map<std::string, std::string> buttonByPicture;
    for (const char* layout : {"hud.ccbi", "hud_bottom_button.ccbi"}) {
        for (const Button& button : buttonsOf(layout)) {
            SCOPED_TRACE(std::string(layout) + " " + button.name);
            engine::Texture2D* texture = picture(button.picture);
            ASSERT_NE(texture, nullptr);
            if (button.name == "btn_profile") {
                EXPECT_TRUE(drawsNothing(texture));
                continue;
            }
            if (drawsNothing(texture) || !button.visible) continue;
            const auto [first, added] = buttonByPicture.emplace(button.picture, button.name);
            EXPECT_TRUE(added || first->second == button.name) << "the same picture as " << first->second;
        }
    }
    for (const char* picture : {"button_shop_32x32.png", "button_mail_32x32.png", "button_gacha_32x32.png"}) {
        EXPECT_EQ(buttonByPicture.count(picture), 1u) << picture;
    }
}

}  // namespace
