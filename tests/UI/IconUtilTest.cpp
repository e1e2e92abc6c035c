/*
 * Checks which picture file name IconUtil returns for currencies, rewards, items, grades, colours
 * and resource codes, and how it falls back when a record or file is missing. Lookups by record
 * read small tables that loadTables() puts into DataMgr and STR; lookups that test for a file see
 * the names that picture() adds to the file overlay. Failed checks are read from the engine log,
 * so a test either proves that the log holds none before it provokes one, or clears the log first.
 * Several tests add a picture between two equal calls to walk through the fall-backs.
 */
#include "UI/IconUtil.h"

#include <json/value.h>

#include "Data/DataMgr.h"
#include "Frame/STR.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/GameTest.h"

namespace {

// Tests that need records call loadTables() themselves. The suite relies on starting each test
// with no overlay pictures left from another: ObjectPicturesFallBackStepByStep expects
// default_icon.png for "house" at first, although other tests add house_03_icon.png.
class IconUtilTest : public testkit::GameTest {
protected:
    // A placeholder picture in the file overlay: only its existence matters.
    static void picture(const std::string& name) { engine::FileUtils::getInstance()->addOverlayFile(name, "png"); }
    // The table is created as an array, so an empty list still gives an array and not a null
    // value.
    static Json::Value rows(std::initializer_list<Json::Value> list) {
        Json::Value table(Json::arrayValue);
        for (const Json::Value& row : list) table.append(row);
        return table;
    }
    // Fields are assigned by key, so a key given twice keeps its last value.
    static Json::Value row(std::initializer_list<std::pair<const char*, Json::Value>> fields) {
        Json::Value value(Json::objectValue);
        for (const auto& [key, field] : fields) value[key] = field;
        return value;
    }
    // A bear toy (id 11, opened by item 501), a red level 2 block item 601, the map expansion item, an
    // odd item type, a house object (id 7) with image steps 1 to 3 and a blue toy tower (id 9).
    static void loadTables() {
        DataMgr::instance()->setTbToy(rows({row({{"toy_id", 11}, {"toy_resource_code", "bear"}, {"link_item_id", 501}})}));
        // Some items lack their counterpart on purpose, for the failure cases: no toy links to
        // item 502, item 602 has no block row, and 2002 has the same type as 2001 but no text.
        // Item 701 has a type word that the lookup must reject.
        DataMgr::instance()->setTbItem(
            rows({row({{"item_id", 501}, {"type", "TOY_BALL"}}), row({{"item_id", 601}, {"type", "BLOCK"}}),
                  row({{"item_id", 2001}, {"type", "EXPAND"}}), row({{"item_id", 2002}, {"type", "EXPAND"}}),
                  row({{"item_id", 701}, {"type", "ODD"}}), row({{"item_id", 502}, {"type", "TOY_BALL"}}),
                  row({{"item_id", 602}, {"type", "BLOCK"}})}));
        DataMgr::instance()->setBlockAssemblyInfo(rows(
            {row({{"block_id", 601}, {"block_type", "RED"}, {"block_level", 2}, {"block_level_type", "SMALL"}})}));
        // Steps do not rise with the levels: level 2 has step 3 and level 3 has step 2. This tells
        // "the highest step" apart from "the step of the last level".
        DataMgr::instance()->setTbObjectUpgrade(
            rows({row({{"object_id", 7}, {"object_level", 1}, {"object_image_step", 1}}),
                  row({{"object_id", 7}, {"object_level", 2}, {"object_image_step", 3}}),
                  row({{"object_id", 7}, {"object_level", 3}, {"object_image_step", 2}})}));
        DataMgr::instance()->setTbToyTowerList(rows({row({{"object_id", 9}, {"tower_property", "BLUE"}})}));
        DataMgr::instance()->setTbObject(rows({row({{"object_id", 7}, {"object_type", "DECORATION"},
                                                    {"deco_category", "DECORATION"}, {"object_resource_code", "house"}}),
                                               row({{"object_id", 9}, {"object_type", "TOY_TOWER"},
                                                    {"object_resource_code", "tower_blue"}})}));
        // The value starts as null; the first append below turns "langinfo" into an array.
        Json::Value texts;
        const std::pair<const char*, const char*> names[][2] = {
            {{"id", "EXP"}, {"type", "UI"}},          {{"id", "2"}, {"type", "CURRENCY"}},
            {{"id", "7"}, {"type", "OBJECT"}},        {{"id", "501"}, {"type", "ITEM_NAME"}},
            {{"id", "2001"}, {"type", "ITEM_NAME"}},  {{"id", "11"}, {"type", "TOY_NAME"}},
        };
        // In an entry the first pair holds the id and the second the type. The name is built from
        // both, so the pair "7" and "OBJECT" becomes "name of OBJECT 7", and an expected name
        // shows which text was looked up.
        for (const auto& entry : names) {
            Json::Value text;
            text["id"] = entry[0].second;
            text["type"] = entry[1].second;
            text["name"] = std::string("name of ") + entry[1].second + " " + entry[0].second;
            texts["langinfo"].append(text);
        }
        STR::setLangInfo(texts);
    }
};

// --- currencies ------------------------------------------------------------------------------------------

TEST_F(IconUtilTest, CurrencyIcons) {
    const struct {
        int type;
        const char* normal;
        const char* small;
    } cases[] = {
        {1, "common_icon_gem.png", "common_icon_small_gem.png"},
        {2, "common_icon_coin.png", "common_icon_small_coin.png"},
        {3, "common_icon_energy.png", "common_icon_small_energy.png"},
        {6, "common_block_game_gold_ticket.png", "common_icon_small_block_game_gold_ticket.png"},
        {7, "common_icon_capsule_gem.png", "common_icon_small_capsule_gem.png"},
        {8, "common_icon_candy.png", "common_icon_small_candy.png"},
        {21, "", ""},
        {82, "", ""},
    };
    // The plain call gives the normal picture, and the call with both flags set gives the small
    // one. Types 21 and 82 are accepted but have no picture, so they return an empty name and
    // leave the log without a failed check.
    for (const auto& c : cases) {
        const auto type = static_cast<CURRENCY_TYPE>(c.type);
        EXPECT_EQ(IconUtil::getTypeForCurreny(type), c.normal) << c.type;
        EXPECT_EQ(IconUtil::getTypeForCurreny(type, true, true), c.small) << c.type;
    }
    EXPECT_FALSE(engineLogContains("Assert failed"));
    // These two types lie just outside the accepted ones: they fail the check, yet still return a
    // picture name. Clearing the log inside the loop makes each type prove its own message.
    for (int type : {0, 83}) {
        engine::engineLog().clear();
        EXPECT_EQ(IconUtil::getTypeForCurreny(static_cast<CURRENCY_TYPE>(type), true), "coin_icon.png");
        EXPECT_TRUE(engineLogContains("Assert failed: Invalid currency type")) << type;
    }
}

// The words are matched with their case, so "gem" finds nothing, and does so without a failed
// check. get() accepts "EXP" but not the currency word "GEM", which fails its check; that call
// therefore comes after the test that the log holds no failure.
TEST_F(IconUtilTest, CurrencyByWordAndExperience) {
    EXPECT_EQ(IconUtil::getTypeForCurrenyFromString("GEM"), "common_icon_gem.png");
    EXPECT_EQ(IconUtil::getTypeForCurrenyFromString("COIN", true), "common_icon_small_coin.png");
    EXPECT_EQ(IconUtil::getTypeForCurrenyFromString("GACHA_TICKET_1_STAR"), "common_block_game_gold_ticket.png");
    EXPECT_EQ(IconUtil::getTypeForCurrenyFromString("gem"), "");
    EXPECT_EQ(IconUtil::get("EXP"), "common_icon_exp.png");
    EXPECT_EQ(IconUtil::get("EXP", true), "common_icon_small_exp.png");
    EXPECT_FALSE(engineLogContains("Assert failed"));
    EXPECT_EQ(IconUtil::get("GEM"), "");
    EXPECT_TRUE(engineLogContains("Assert failed: unavailable type call."));
}

// An amount between two packs takes the larger one: 60 gems still show the 60 pack, while 61 show
// the 118 pack. Amounts beyond the largest pack keep its picture, as 100000 gems show the 1920
// pack, and zero or negative coins show the smallest.
TEST_F(IconUtilTest, CurrencyPacksByAmount) {
    const struct {
        int type;
        int amount;
        const char* name;
    } cases[] = {
        {1, 60, "common_gem_60_icon.png"},         {1, 61, "common_gem_118_icon.png"},
        {1, 1176, "common_gem_1176_icon.png"},     {1, 100000, "common_gem_1920_icon.png"},
        {2, 0, "common_coin_300_icon.png"},        {2, -50, "common_coin_300_icon.png"},
        {2, 3301, "common_coin_6900_icon.png"},    {2, 6901, "common_coin_11000_icon.png"},
        {8, 600, "common_candy_600_icon.png"},     {8, 5000, "common_candy_5860_icon.png"},
        {8, 11761, "common_candy_19200_icon.png"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IconUtil::getTypeForCurrenyValue(static_cast<CURRENCY_TYPE>(c.type), c.amount), c.name)
            << c.type << " " << c.amount;
    }
    EXPECT_FALSE(engineLogContains("Assert failed"));
    // Energy has an icon of its own but no pack pictures, so here it counts as an invalid type.
    EXPECT_EQ(IconUtil::getTypeForCurrenyValue(CURRENCY_ENERGY, 10), "");
    EXPECT_TRUE(engineLogContains("Assert failed: Invalid currency type"));
}

// The grade matters for coins: C, B and A give machines 1, 2 and 3, and another grade, such as S
// or an empty one, gives machine 1. Gems, gold tickets and candy show their normal currency icon
// instead.
TEST_F(IconUtilTest, GachaMachines) {
    const struct {
        int type;
        const char* grade;
        const char* name;
    } cases[] = {
        {2, "C", "coin_1_icon.png"},      {2, "B", "coin_2_icon.png"},       {2, "A", "coin_3_icon.png"},
        {2, "S", "coin_1_icon.png"},      {2, "", "coin_1_icon.png"},        {1, "A", "common_icon_gem.png"},
        {6, "A", "common_block_game_gold_ticket.png"}, {8, "", "common_icon_candy.png"},
        {0, "", "coin_icon.png"},         {83, "", "coin_icon.png"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IconUtil::getCurrenyGachaList(static_cast<CURRENCY_TYPE>(c.type), c.grade), c.name)
            << c.type << " " << c.grade;
    }
    // With the log cleared, the message checked below can only come from the energy call.
    engine::engineLog().clear();
    EXPECT_EQ(IconUtil::getCurrenyGachaList(CURRENCY_ENERGY, "A"), "");
    EXPECT_TRUE(engineLogContains("Assert failed: unavailable type call."));
}

// --- rewards ---------------------------------------------------------------------------------------------

TEST_F(IconUtilTest, RewardsByTypeWord) {
    loadTables();
    // The reward lookup for object 7 uses its highest image step, 3, so this is the file it needs.
    // The toy ball picture serves item 501, which leads to the toy "bear" through link_item_id.
    picture("house_03_icon.png");
    picture("bear_toyball_icon.png");
    const struct {
        const char* type;
        int64_t id;
        bool small;
        const char* icon;
        const char* name;
    } cases[] = {
        {"ETC", 1, false, "common_icon_exp.png", "name of UI EXP"},
        {"ETC", 1, true, "common_icon_small_exp.png", "name of UI EXP"},
        {"CURRENCY", 2, true, "common_icon_small_coin.png", "name of CURRENCY 2"},
        {"OBJECT", 7, false, "house_03_icon.png", "name of OBJECT 7"},
        {"ITEM", 501, false, "bear_toyball_icon.png", "name of ITEM_NAME 501"},
        {"OBJECT_UPGRADE", 601, false, "mark_block_red_icon_02.png", ""},
        // No existence test for a toy's own icon.
        {"TOY", 11, false, "bear_icon.png", "name of TOY_NAME 11"},
    };
    for (const auto& c : cases) {
        // The starting text shows whether the name was written: OBJECT_UPGRADE has to replace it
        // with an empty string, not leave it as it was.
        std::string name = "before";
        EXPECT_EQ(IconUtil::getFromType(c.type, c.id, &name, c.small), c.icon) << c.type << " " << c.id;
        EXPECT_EQ(name, c.name) << c.type << " " << c.id;
    }
    // The name pointer and the size flag can be left out; the normal picture is then returned.
    EXPECT_EQ(IconUtil::getFromType("CURRENCY", 1), "common_icon_gem.png");
    EXPECT_FALSE(engineLogContains("Assert failed"));
}

// Item 2001 does have a text in the tables, "name of ITEM_NAME 2001", and still the caller's
// string must stay unchanged. A caller that wants a name for this item has to set it before the
// call.
TEST_F(IconUtilTest, MapExpansionLeavesTheNameAlone) {
    loadTables();
    std::string name = "as the caller set it";
    EXPECT_EQ(IconUtil::getFromType("ITEM", 2001, &name, true), "common_icon_small_map_expand.png");
    EXPECT_EQ(name, "as the caller set it");
    EXPECT_EQ(IconUtil::getFromType("ITEM", 2001, &name, false), "common_icon_map_expand.png");
    EXPECT_EQ(name, "as the caller set it");
}

TEST_F(IconUtilTest, UnknownRewardsFailTheirCheck) {
    loadTables();
    // The id is 64 bits wide. The second TOY row is 4294967307, which would become 11 if cut to 32
    // bits and would then wrongly find the bear, so it has to fail like the unknown id 12.
    const struct {
        const char* type;
        int64_t id;
        const char* check;
    } cases[] = {
        {"ETC", 2, "Unknown ETC type id."},
        {"ITEM", 999, "Unknown ITEM type id."},
        {"ITEM", 502, "Unknown toy type id."},
        {"ITEM", 602, "Unknown block type id."},
        {"ITEM", 2002, "Unknown item id."},
        {"ITEM", 701, "Unknown item type id."},
        {"TOY", 12, "Unknown TOY type id."},
        {"TOY", 11LL + (1LL << 32), "Unknown TOY type id."},
        {"OBJECT", 8, "Unknown object type id."},
        {"RESIDENT", 1, "Unknown type."},
    };
    for (const auto& c : cases) {
        // Two rows expect the same message for TOY, so the log is emptied before each row to keep
        // an earlier message from counting for a later one.
        engine::engineLog().clear();
        std::string name = "before";
        EXPECT_EQ(IconUtil::getFromType(c.type, c.id, &name), "") << c.type << " " << c.id;
        EXPECT_TRUE(engineLogContains(std::string("Assert failed: ") + c.check)) << c.type << " " << c.id;
        // The name is written all the same: the item's own, or empty.
        EXPECT_NE(name, "before") << c.type << " " << c.id;
    }
    // A failing lookup must also work without a name pointer.
    EXPECT_EQ(IconUtil::getFromType("ITEM", 999), "");
}

// --- items, blocks, grades and tags ----------------------------------------------------------------------

TEST_F(IconUtilTest, ItemsAndBlocks) {
    loadTables();
    // The first argument selects the kind. Kind 2 gives the map expansion picture even for id 0,
    // while kind 1 takes a toy id, here 11, and not the id 501 of the item that opens the toy.
    EXPECT_EQ(IconUtil::getItemFromType(2, 0), "common_icon_map_expand.png");
    EXPECT_EQ(IconUtil::getItemFromType(1, 11), "default_toyball_icon.png");
    // The same call is made before and after the file appears, so the default found first must not
    // be remembered.
    picture("bear_toyball_icon.png");
    EXPECT_EQ(IconUtil::getItemFromType(1, 11), "bear_toyball_icon.png");
    // A toy id without a record gives an empty name silently, whereas an unknown kind fails its
    // check.
    EXPECT_EQ(IconUtil::getItemFromType(1, 12), "");
    EXPECT_FALSE(engineLogContains("Assert failed"));
    EXPECT_EQ(IconUtil::getItemFromType(3, 601), "");
    EXPECT_TRUE(engineLogContains("Assert failed: Unknown type."));

    // The level is written after a fixed "0", so level 10 becomes "010". Colour -1 stands for all
    // colours and has a single picture: level 3 and the big flag still give
    // "upgrade_all_icon_01.png". Colours 7 and -2 lie just outside the range and give an empty
    // name.
    const struct {
        int color;
        int level;
        bool big;
        const char* name;
    } blocks[] = {
        {0, 2, false, "mark_block_red_icon_02.png"}, {6, 1, true, "mark_block_violet_big_icon_01.png"},
        {0, 10, false, "mark_block_red_icon_010.png"}, {-1, 3, true, "upgrade_all_icon_01.png"},
        {7, 1, false, ""}, {-2, 1, false, ""},
    };
    for (const auto& c : blocks) {
        EXPECT_EQ(IconUtil::getToyBlockImageFromType(static_cast<COLOR_TYPE>(c.color), c.level, c.big), c.name)
            << c.color;
    }
}

TEST_F(IconUtilTest, GradePictures) {
    // The position of a letter is the grade's number: 0 is "d" and 4 is "s". A change in the order
    // of the grades would have to be made here as well.
    const char* const letters = "dcbas";
    for (int grade = 0; grade < 5; ++grade) {
        const auto g = static_cast<TbToy::TbToyGradeType>(grade);
        const std::string letter(1, letters[grade]);
        EXPECT_EQ(IconUtil::getToyGradeCardFromType(g), "shop_item_toy_card_" + letter + ".png");
        EXPECT_EQ(IconUtil::getToyGradeIconFromType(g, false), "common_toy_rank_" + letter + ".png");
        EXPECT_EQ(IconUtil::getToyGradeIconFromType(g, true), "common_toy_shadow_rank_" + letter + ".png");
        EXPECT_EQ(IconUtil::getToyBoxGradeIconFromType(g), "toy_box_item_rank_" + letter + ".png");
        EXPECT_EQ(IconUtil::getSocialToyGradeIconFromType(g), "social_gift_toy_select_rank_" + letter + ".png");
        EXPECT_EQ(IconUtil::getSocialToyBGImageFromType(g), "social_gift_toy_select_card_" + letter + ".png");
    }
    EXPECT_FALSE(engineLogContains("Assert failed"));
    // The values on either side of the range 0 to 4 must give an empty name from all five
    // functions. The log is cleared once per grade, and one check of the message follows the five
    // calls.
    for (int grade : {-1, 5}) {
        const auto g = static_cast<TbToy::TbToyGradeType>(grade);
        engine::engineLog().clear();
        EXPECT_EQ(IconUtil::getToyGradeCardFromType(g), "");
        EXPECT_EQ(IconUtil::getToyGradeIconFromType(g, true), "");
        EXPECT_EQ(IconUtil::getToyBoxGradeIconFromType(g), "");
        EXPECT_EQ(IconUtil::getSocialToyGradeIconFromType(g), "");
        EXPECT_EQ(IconUtil::getSocialToyBGImageFromType(g), "");
        EXPECT_TRUE(engineLogContains("Assert failed: Unknown type.")) << grade;
    }
}

// The outline flag, the last argument, has an effect on the big picture alone: the small blue icon
// is the same with and without it.
TEST_F(IconUtilTest, ColourPictures) {
    const auto blue = COLOR_BLUE;
    EXPECT_EQ(IconUtil::getColorAttributeBGFromType(blue, false), "common_window_toyball_popup_bg_blue.png");
    EXPECT_EQ(IconUtil::getColorAttributeBGFromType(blue, true), "common_window_toyball_popup_bg_big_blue.png");
    EXPECT_EQ(IconUtil::getColorAttributeFromType(blue, false, false), "mark_blue_icon.png");
    EXPECT_EQ(IconUtil::getColorAttributeFromType(blue, false, true), "mark_blue_icon.png");
    EXPECT_EQ(IconUtil::getColorAttributeFromType(blue, true, false), "mark_blue_big_icon.png");
    EXPECT_EQ(IconUtil::getColorAttributeFromType(blue, true, true), "mark_blue_big_outline_icon.png");
    EXPECT_EQ(IconUtil::getColorAttributeLockFromType(COLOR_RED), "mark_red_locked_icon.png");
    EXPECT_EQ(IconUtil::getColorAttributeOnOffFromType(COLOR_INDIGO, true), "upgrade_indigo_icon_on.png");
    EXPECT_EQ(IconUtil::getColorAttributeOnOffFromType(COLOR_INDIGO, false), "upgrade_indigo_icon_off.png");
    // All colours.
    EXPECT_EQ(IconUtil::getColorAttributeBGFromType(COLOR_ALL, true), "");
    // The mark for all colours comes in the big form even when the small one is asked for. The
    // window background and the locked mark have no picture for all colours, but the on/off icon
    // does.
    EXPECT_EQ(IconUtil::getColorAttributeFromType(COLOR_ALL, false, false), "mark_all_big_icon.png");
    EXPECT_EQ(IconUtil::getColorAttributeLockFromType(COLOR_ALL), "");
    EXPECT_EQ(IconUtil::getColorAttributeOnOffFromType(COLOR_ALL, false), "upgrade_all_icon_off.png");
    // Outside the table, silently.
    for (int color : {7, -2}) {
        const auto c = static_cast<COLOR_TYPE>(color);
        EXPECT_EQ(IconUtil::getColorAttributeBGFromType(c, false), "");
        EXPECT_EQ(IconUtil::getColorAttributeFromType(c, true, true), "");
        EXPECT_EQ(IconUtil::getColorAttributeLockFromType(c), "");
        EXPECT_EQ(IconUtil::getColorAttributeOnOffFromType(c, true), "");
    }
    EXPECT_FALSE(engineLogContains("Assert failed"));
}

// Numbers and words without a picture give an empty name, and tag words must match in case. The
// word and the file name can differ: "EVENT" gives the "limited" tag.
TEST_F(IconUtilTest, CategoriesAndTags) {
    EXPECT_EQ(IconUtil::getDecoCategoryFromType(1), "mark_deco_icon_decoration.png");
    EXPECT_EQ(IconUtil::getDecoCategoryFromType(2), "mark_deco_icon_road.png");
    EXPECT_EQ(IconUtil::getDecoCategoryFromType(3), "mark_deco_icon_nature.png");
    EXPECT_EQ(IconUtil::getDecoCategoryFromType(0), "");
    EXPECT_EQ(IconUtil::getTagCategotyFromString("NEW"), "common_shop_tag_new.png");
    EXPECT_EQ(IconUtil::getTagCategotyFromString("HOT"), "common_shop_tag_hot.png");
    EXPECT_EQ(IconUtil::getTagCategotyFromString("EVENT"), "common_shop_tag_limited.png");
    EXPECT_EQ(IconUtil::getTagCategotyFromString("SALE"), "common_shop_tag_sale.png");
    EXPECT_EQ(IconUtil::getTagCategotyFromString("new"), "");
}

// --- by resource code ------------------------------------------------------------------------------------

TEST_F(IconUtilTest, ObjectPicturesFallBackStepByStep) {
    // The order is the numbered picture, then the plain one, then the default. Files are added
    // from the last choice to the first, so each call must move up one stage.
    EXPECT_EQ(IconUtil::getObjectFromResourceCode("house", 3), "default_icon.png");
    picture("house_icon.png");
    EXPECT_EQ(IconUtil::getObjectFromResourceCode("house", 3), "house_icon.png");
    picture("house_03_icon.png");
    // This file exists so that the call with step 0 proves something: it must return the plain
    // picture although a "00" one is there.
    picture("house_00_icon.png");
    EXPECT_EQ(IconUtil::getObjectFromResourceCode("house", 3), "house_03_icon.png");
    // A step of 0 never tries a numbered name.
    EXPECT_EQ(IconUtil::getObjectFromResourceCode("house", 0), "house_icon.png");
    // Steps are padded to two digits, so 3 becomes "03" and 12 stays "12".
    picture("house_12_icon.png");
    EXPECT_EQ(IconUtil::getObjectFromResourceCode("house", 12), "house_12_icon.png");
}

TEST_F(IconUtilTest, ObjectPicturesByRecord) {
    loadTables();
    for (const char* name : {"house_01_icon.png", "house_02_icon.png", "house_03_icon.png", "tower_blue_icon.png"}) {
        picture(name);
    }
    // The highest step, 3, belongs to level 2, and level 3 has step 2. The three calls for object
    // 7 therefore expect three different pictures, and all three files were added above so that no
    // fall-back hides a wrong step.
    EXPECT_EQ(IconUtil::getObjectFromResourceCode(7), "house_03_icon.png");     // the highest step
    EXPECT_EQ(IconUtil::getObjectFromResourceCode(7, 3), "house_02_icon.png");  // the level's step
    EXPECT_EQ(IconUtil::getObjectFromResourceCode(7, 9), "house_01_icon.png");  // no upgrade row: step 1
    EXPECT_EQ(IconUtil::getObjectFromResourceCode(9), "tower_blue_icon.png");   // no steps at all
    // For a toy tower the colour selects the record: object 9 is the one whose tower_property is
    // BLUE, so asking for red further down fails.
    EXPECT_EQ(IconUtil::getObjectFromObjectType(9, COLOR_BLUE), "tower_blue_icon.png");
    EXPECT_EQ(IconUtil::getObjectFromObjectType(4, COLOR_ALL), "house_03_icon.png");  // the type's first record
    EXPECT_FALSE(engineLogContains("Assert failed"));

    // The four lookups run while this array is being built. The check that the log holds no
    // failure has to stay above it, and the loop below then finds the messages together in one
    // log.
    const struct {
        std::string icon;
        const char* check;
    } failures[] = {
        {IconUtil::getObjectFromResourceCode(8), "Unknown object type id."},
        {IconUtil::getObjectFromResourceCode(8, 1), "Unknown object type id."},
        {IconUtil::getObjectFromObjectType(9, COLOR_RED), "Can not Find Toy Tower."},
        {IconUtil::getObjectFromObjectType(2, COLOR_ALL), "Unknown object type."},
    };
    for (const auto& f : failures) {
        EXPECT_EQ(f.icon, "") << f.check;
        EXPECT_TRUE(engineLogContains(std::string("Assert failed: ") + f.check)) << f.check;
    }
}

// A toy without a picture gives an empty name, while a toy ball without one gives the default
// ball. Level 0 leaves out the "lv" part of the file name.
TEST_F(IconUtilTest, ToyPictures) {
    EXPECT_EQ(IconUtil::getToyFromResourceCode("bear", 2), "");
    picture("bear_lv2_icon.png");
    picture("bear_icon.png");
    EXPECT_EQ(IconUtil::getToyFromResourceCode("bear", 2), "bear_lv2_icon.png");
    EXPECT_EQ(IconUtil::getToyFromResourceCode("bear", 0), "bear_icon.png");

    EXPECT_EQ(IconUtil::getToyballFromResourceCode("bear"), "default_toyball_icon.png");
    // The invisible ball tries the locked picture, then the ordinary ball, then the default. The
    // calls below add the files in reverse order to reach each stage.
    EXPECT_EQ(IconUtil::getInvisibleToyballFromResourceCode("bear"), "default_toyball_icon.png");
    picture("bear_toyball_icon.png");
    EXPECT_EQ(IconUtil::getToyballFromResourceCode("bear"), "bear_toyball_icon.png");
    EXPECT_EQ(IconUtil::getInvisibleToyballFromResourceCode("bear"), "bear_toyball_icon.png");
    picture("bear_toyball_locked_icon.png");
    EXPECT_EQ(IconUtil::getInvisibleToyballFromResourceCode("bear"), "bear_toyball_locked_icon.png");
}

TEST_F(IconUtilTest, ToyPortraitsByLevelBand) {
    for (const char* name : {"cat_01_profile_icon.png", "cat_02_profile_icon.png", "cat_03_profile_icon.png",
                             "cat_02_profile_locked_icon.png", "cat_03_profile_locked_icon.png"}) {
        picture(name);
    }
    // Levels up to 3 use band "01", 4 to 9 use "02" and 10 upwards use "03". The cases sit on both
    // sides of each border, and 0 shows that the lowest band also takes a level below 1.
    const struct {
        int level;
        const char* band;
    } cases[] = {{0, "01"}, {1, "01"}, {3, "01"}, {4, "02"}, {9, "02"}, {10, "03"}, {99, "03"}};
    for (const auto& c : cases) {
        const std::string band = c.band;
        EXPECT_EQ(IconUtil::getToyProfileFromResourceCode("cat", c.level), "cat_" + band + "_profile_icon.png");
        // The first band's locked portrait is missing, and is the fall-back all the same.
        EXPECT_EQ(IconUtil::getInvisibleToyFromResourceCode("cat", c.level), "cat_" + band + "_profile_locked_icon.png");
    }
    // Level 5 belongs to band "02", but the dog has no files. The open portrait goes to the shared
    // default, while the locked one goes to the dog's own first band.
    EXPECT_EQ(IconUtil::getToyProfileFromResourceCode("dog", 5), "default_profile_icon.png");
    EXPECT_EQ(IconUtil::getInvisibleToyFromResourceCode("dog", 5), "dog_01_profile_locked_icon.png");
}

// The file name is the mission type in lower case. The colour and grade missions add their second
// argument, also in lower case, while LOGIN ignores it and needs just "login_quest_icon.png".
TEST_F(IconUtilTest, MissionIcons) {
    picture("collect_toy_color_count_red_quest_icon.png");
    picture("collect_toy_grade_count_s_quest_icon.png");
    picture("login_quest_icon.png");
    EXPECT_EQ(IconUtil::getMissionIconFromType("COLLECT_TOY_COLOR_COUNT", "RED"),
              "collect_toy_color_count_red_quest_icon.png");
    EXPECT_EQ(IconUtil::getMissionIconFromType("COLLECT_TOY_GRADE_COUNT", "S"), "collect_toy_grade_count_s_quest_icon.png");
    EXPECT_EQ(IconUtil::getMissionIconFromType("LOGIN", "RED"), "login_quest_icon.png");
    // There is no blue picture in the overlay, so the shared default is returned and not the red
    // one.
    EXPECT_EQ(IconUtil::getMissionIconFromType("COLLECT_TOY_COLOR_COUNT", "BLUE"), "default_profile_icon.png");
}

}  // namespace
