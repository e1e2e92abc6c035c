/*
 * Reads the shipped layouts as JSON trees and checks them against the pictures the engine loads.
 * Two tests go through the layouts of the content folder and send each root through walk, which
 * carries the summed position and the visibility down to a visitor that does the checking. The
 * third starts from a table of layout, sprite and picture, finds the node with findNode and
 * repeats on a real sprite what the game does with it. Failures inside the loops name the layout
 * and node, since one test covers many files.
 */
#include <gtest/gtest.h>

#include <json/json.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "Data/TbToy.h"
#include "PortraitMgr.h"
#include "Ranking/RankingUI.h"
#include "SettlementEvent/SettlementEventToyItem.h"
#include "ToyLab/ToyLabCrossEventHintPopup.h"
#include "ToyLab/ToyLabCrossEventTableItem.h"
#include "UI/IconUtil.h"
#include "Util/CommonUtil.h"
#include "engine/core/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/Sprite.h"
#include "tests/Content/LayoutDocuments.h"
#include "tests/support/EngineTest.h"

// What the layouts draw: no placeholder square anywhere, each picture the game sets on a layout's sprite
// drawn whole at its own size, and every button of a screen at rest on the design screen.
namespace {

using namespace layoutdocs;

// A root of exactly this size is what the button test takes for a screen; node positions are
// compared with the same units.
constexpr float kDesignWidth = 568.f;
constexpr float kDesignHeight = 320.f;
constexpr const char* kPlaceholder = "dummy.png";

// A two-element array scales each axis by itself, a plain number scales both, and a missing or
// other value counts as 1. So 0.5 gives (0.5, 0.5) and [1, -1] gives (1, -1): the sign is kept,
// and callers that need a size must drop it.
engine::Vec2 scaleOf(const Json::Value& node) {
    const Json::Value& scale = node["scale"];
    if (scale.isArray() && scale.size() == 2) return engine::Vec2(scale[0].asFloat(), scale[1].asFloat());
    return scale.isNumeric() ? engine::Vec2(scale.asFloat(), scale.asFloat()) : engine::Vec2(1.f, 1.f);
}

// Each node with its position in the root's space and whether it and its parents are shown.
using Visit = std::function<void(const Json::Value& node, engine::Vec2 at, bool shown)>;

// Visits parents before children. Positions are only added up, so a parent's scale does not enter:
// with a root at [0, 0], a child at [100, 50] and its child at [10, -5], the last is visited at
// (110, 45). A node without a two-number position sits at its parent's origin.
void walk(const Json::Value& node, engine::Vec2 origin, bool shown, const Visit& visit) {
    if (!node.isObject()) return;
    const Json::Value& position = node["position"];
    const engine::Vec2 at = position.isArray() && position.size() == 2
                                ? origin + engine::Vec2(position[0].asFloat(), position[1].asFloat())
                                : origin;
    // Only an explicit false hides a node; a missing flag leaves it shown. Once false, the value
    // stays false for the whole subtree, whatever the children say.
    const bool here = shown && !(node["visible"].isBool() && !node["visible"].asBool());
    visit(node, at, here);
    for (const Json::Value& child : node["children"]) walk(child, at, here, visit);
}

// Depth first, and the first match wins, so a name used twice gives the earlier node. The selector
// is not searched, though nameOf may report it. The result points into the document passed in,
// which must outlive it.
const Json::Value* findNode(const Json::Value& node, const std::string& name) {
    if (!node.isObject()) return nullptr;
    for (const char* key : {"name", "member", "id"}) {
        if (node[key] == name) return &node;
    }
    for (const Json::Value& child : node["children"]) {
        if (const Json::Value* found = findNode(child, name)) return found;
    }
    return nullptr;
}

class LayoutPicturesTest : public LayoutPictureTest {};

// The visitor ignores the visibility flag, so a hidden node with the placeholder counts too, as
// the game may show it later. A node is listed once for each key that holds it.
TEST_F(LayoutPicturesTest, NoLayoutDrawsThePlaceholderSquare) {
    std::vector<std::string> drawn;
    for (const std::string& layout : layouts()) {
        walk(layoutOf(layout)["root"], engine::Vec2::ZERO, true, [&](const Json::Value& node, engine::Vec2, bool) {
            for (const char* key : {"texture", "normal", "selected", "disabled"}) {
                if (node[key] == kPlaceholder) drawn.push_back(layout + " " + nameOf(node) + " (" + key + ")");
            }
        });
    }
    // The message is built only when the check fails, so front() is not reached on an empty list.
    EXPECT_TRUE(drawn.empty()) << drawn.size() << " nodes draw the placeholder, the first " << drawn.front();
}

// A sprite keeps its texture rect when the game sets its picture, so the picture the layout gives it must
// be of the size of the one the game sets: then that one is drawn whole, at its size on the screen.
struct SetPicture {
    const char* layout;
    const char* sprite;
    // Owned, unlike the two literals above, because the name is put together at run time.
    std::string picture;
};

// The medal of a rank on a board, which the board in g_uiType names.
std::string medalOn(int board, int rank) {
    // g_uiType is a global, so its value is put back before returning; otherwise the last board
    // asked for would leak into whatever reads it next.
    const int shown = g_uiType;
    g_uiType = board;
    const std::string medal = RankingUI::getRankIconResource(rank);
    g_uiType = shown;
    return medal;
}

// The names come from the game's own functions, not from literals, so a change in how the game
// names a picture reaches the test. The layout and sprite are literals and must follow any
// renaming in the layout; a sprite that is no longer found stops the test at that row.
std::vector<SetPicture> picturesTheGameSets() {
    const std::string gem = IconUtil::getTypeForCurreny(CURRENCY_GEM, false);
    const std::string smallCoin = IconUtil::getTypeForCurreny(CURRENCY_COIN, true);
    const std::string bear = IconUtil::getToyProfileFromResourceCode("bear", 10);
    const std::string grade = IconUtil::getToyGradeIconFromType(TbToy::GRADE_A, false);
    const std::string red = IconUtil::getColorAttributeFromType(COLOR_RED, false, false);
    const std::string factory = IconUtil::getObjectFromResourceCode("factory_wood", 1);
    return {
        {"hud.ccbi", "img", PortraitMgr::iconName(1)},
        {"toy_admin_item.ccbi", "img", bear},
        {"toy_box_item.ccbi", "img", bear},
        {"toy_box_item.ccbi", "occupied_rank", IconUtil::getToyBoxGradeIconFromType(TbToy::GRADE_S)},
        {"toy_collection_item.ccbi", "img", bear},
        {"toy_admin_scroll.ccbi", "img_grade", grade},
        {"town_hall_edit_slot.ccbi", "img_rank", grade},
        {"storage_item.ccbi", "sp_grade", IconUtil::getToyGradeIconFromType(TbToy::GRADE_A, true)},
        {"storage_item.ccbi", "sp_grade_bg", IconUtil::getToyGradeCardFromType(TbToy::GRADE_A)},
        {"town_hall_edit_slot.ccbi", "img_color1", red},
        {"toy_building_edit_info_popup.ccbi", "sp_grade", grade},
        {"toy_building_edit_info_popup.ccbi", "sp_toyball", IconUtil::getToyballFromResourceCode("bear")},
        {"common_toy_ball_info_popup.ccbi", "sp_grade", grade},
        {"common_toy_ball_info_popup.ccbi", "sp_price_Icon", smallCoin},
        {"shop_item.ccbi", "sp_objectImage", factory},
        {"map_expand_message.ccbi", "spr_price_icon", gem},
        {"toy_building_sale_popup.ccbi", "icon_building", factory},
        {"showcase_upgrade_popup.ccbi", "icon", IconUtil::getObjectFromResourceCode("showcase_bear", 1)},
        {"toy_factory_upgrade_popup.ccbi", "icon", factory},
        {"toy_tower_upgrade_popup.ccbi", "icon", IconUtil::getObjectFromResourceCode("tower_red", 2)},
        {"level_up_item.ccbi", "building_icon", factory},
        {"level_up_item.ccbi", "toy_icon", IconUtil::getToyballFromResourceCode("cat")},
        {"mail_cell.ccbi", "portrait", PortraitMgr::iconName(2)},
        {"profile_popup.ccbi", "sp_toyColor_1", red},
        {"toy_lab_lucky_cross_hint_popup.ccbi", "sp_profile_bg_1", ToyLabCrossEventHintPopup::getToyGradeBGFromType(TbToy::GRADE_S)},
        {"toy_lab_lucky_cross_hint_popup.ccbi", "sp_profile_bg_result", ToyLabCrossEventHintPopup::getToyGradeBGFromType(TbToy::GRADE_C)},
        {"toy_lab_lucky_cross_item.ccbi", "sp_card_bg", ToyLabCrossEventTableItem::getToyGradeCardFromType(TbToy::GRADE_A)},
        {"event_settler_popup_tab.ccbi", "sp_bg", SettlementEventToyItem::getRankBGNameFromGrade(TbToy::GRADE_B)},
        {"toy_collect_point_popup_item.ccbi", "img_rank", medalOn(1, 1)},
        {"toy_collect_point_popup.ccbi", "icon_rank", medalOn(1, 2)},
        {"block_ranking_popup_item.ccbi", "img_rank", medalOn(2, 3)},
        {"block_ranking_popup.ccbi", "icon_rank", medalOn(2, 1)},
        {"event_settler_ranking_popup_item.ccbi", "img_rank", medalOn(3, 2)},
        {"event_settler_ranking_popup.ccbi", "icon_rank", medalOn(3, 3)},
        {"toy_settler_hall_of_fame_popup_item.ccbi", "img_rank", medalOn(4, 1)},
        {"toy_settler_hall_of_fame_popup.ccbi", "icon_rank", medalOn(4, 2)},
    };
}

TEST_F(LayoutPicturesTest, APictureTheGameSetsOnALayoutsSpriteIsDrawnWholeAtItsSize) {
    for (const SetPicture& set : picturesTheGameSets()) {
        SCOPED_TRACE(std::string(set.layout) + " " + set.sprite + " <- " + set.picture);
        // Kept in a local because findNode returns a pointer into it.
        const Json::Value layout = layoutOf(set.layout);
        const Json::Value* node = findNode(layout["root"], set.sprite);
        ASSERT_NE(node, nullptr);
        engine::Texture2D* shown = picture(set.picture);
        ASSERT_NE(shown, nullptr);
        // Starts from the layout's own picture, since that one fixes the texture rect. If it were
        // 40 x 40 and the game set one of 50 x 50, the rect would stay 40 x 40 and the size check
        // below would fail.
        engine::Sprite* sprite = engine::Sprite::create((*node)["texture"].asString());
        ASSERT_NE(sprite, nullptr);
        const engine::Vec2 scale = scaleOf(*node);
        sprite->setScale(scale.x, scale.y);
        CommonUtil::setTexture(sprite, set.picture);
        // Compares pointers: the sprite must hold the very texture the cache returned for this
        // name, which shows that the picture was really swapped.
        EXPECT_EQ(sprite->getTexture(), shown);
        EXPECT_EQ(sprite->getTextureRect().size, shown->getContentSize());
        // The bounding box takes in the scale, which the texture rect does not. A 60 x 60 picture
        // on a node scaled by 0.5 passes the check above but has a 30 x 30 box and fails here.
        EXPECT_EQ(sprite->getBoundingBox().size, shown->getContentSize());
    }
}

// Where a screen shows its buttons when it has opened: each whole inside the design screen.
TEST_F(LayoutPicturesTest, NoButtonOfAScreenAtRestLiesOutsideTheDesignScreen) {
    int buttons = 0;
    for (const std::string& layout : layouts()) {
        const Json::Value root = layoutOf(layout)["root"];
        const Json::Value& size = root["size"];
        // Popups, list items and other roots of a different size are skipped, as their positions
        // are not screen positions. Exact comparison works because 568 and 320 have exact float
        // values.
        if (!size.isArray() || size.size() != 2 || size[0].asFloat() != kDesignWidth || size[1].asFloat() != kDesignHeight) {
            continue;
        }
        walk(root, engine::Vec2::ZERO, true, [&](const Json::Value& node, engine::Vec2 at, bool shown) {
            if (node["kind"] != "MenuItemImage" || !shown || !node["normal"].isString()) return;
            engine::Texture2D* plate = picture(node["normal"].asString());
            // A plate that does not load is passed over and not counted, so many of them would
            // show up in the total at the end.
            if (!plate) return;
            ++buttons;
            const engine::Vec2 scale = scaleOf(node);
            // The scale's sign only mirrors the plate, so its absolute value gives the extent. The
            // position is taken as the centre: a 100 x 40 plate scaled by -0.5 has a half size of
            // 25 x 10, and at x = 20 its left edge is at -5, outside the screen.
            const engine::Size half(plate->getContentSize().width * std::abs(scale.x) / 2.f,
                                    plate->getContentSize().height * std::abs(scale.y) / 2.f);
            EXPECT_TRUE(at.x - half.width >= 0.f && at.x + half.width <= kDesignWidth && at.y - half.height >= 0.f &&
                        at.y + half.height <= kDesignHeight)
                << layout << " " << nameOf(node) << " at " << at.x << "," << at.y << " spans " << 2.f * half.width
                << " x " << 2.f * half.height;
        });
    }
    // A floor for the buttons checked, so that the test cannot pass because the filters above let
    // nothing through.
    EXPECT_GT(buttons, 300);
}

}  // namespace
