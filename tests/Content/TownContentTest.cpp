/*
 * Checks the town's layouts, record table and home map against the names, timelines, pictures and
 * tiles listed or worked out here. A test hands a file name to read(), which finds the root class
 * in the JSON, registers a recording loader for it, runs the layout reader and fails on logged
 * slips; the test then looks at the returned ReadLayout and at _binder, which took the names
 * during that call. _binder is shared by successive reads and adds names up, so a test that looks
 * into it assigns a fresh Binder just before read(). The record tests extend the same fixture:
 * they load the record table first, take footprints from the layouts' root properties, and turn
 * those into guide file names and map cells.
 */
#include <gtest/gtest.h>

#include <json/json.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Data/TbObject.h"
#include "UI/CustomNodeLoaderLibrary.h"
#include "engine/base/Log.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/platform/FileUtils.h"
#include "engine/sprites/Sprite.h"
#include "engine/tilemap/TMXLayer.h"
#include "engine/tilemap/TMXTiledMap.h"
#include "tests/support/GameTest.h"

// The town's content files as the game reads them: each layout through the layout reader, the records of
// the static tables, the home's objects on the town map.
namespace {

// A text that does not parse is a recorded failure, not a stop: the function returns a value, and
// the ASSERT macros of googletest work only in functions returning void. The caller then goes on
// with whatever the parser left in the value, so code after this call has to cope with missing
// keys.
Json::Value jsonFile(const std::string& name) {
    const std::string text = engine::FileUtils::getInstance()->getStringFromFile(name);
    Json::Value value;
    // The text comes from the engine's file utilities, so names are resolved through their search
    // paths, while the JSON parser used here wants a stream; this wraps the one for the other.
    std::istringstream in(text);
    Json::CharReaderBuilder builder;
    std::string errors;
    EXPECT_TRUE(Json::parseFromStream(builder, in, &value, &errors)) << name << ": " << errors;
    return value;
}

// Takes the root's custom properties, as the game's root loaders do.
class RecordingRootLoader : public engine::LayerLoader {
public:
    // The loader starts with both maps empty, and read() makes a new one for each layout. Numbers
    // and strings of an earlier file therefore cannot show up in a later one.
    ENGINE_CREATE_FUNC(RecordingRootLoader)
    std::map<std::string, int> ints;
    // Holds string properties apart from the integer ones, so one name could stand in both maps.
    // The map keeps its own copies of the text, so they can be read after the reader has finished
    // with the file.
    std::map<std::string, std::string> strings;

    // Integer and string properties are the two kinds overridden here; other kinds stay with the
    // base loader. Neither override calls its base version, so these two kinds are recorded and
    // not applied to the node. Both node arguments and the reader are left unnamed because the
    // recorder needs the property's name and value alone.
    void onHandlePropTypeInteger(engine::Node*, engine::Node*, const char* name, int value,
                                 engine::LayoutReader*) override {
        // If the same name comes twice, the later value replaces the earlier one. A name that
        // never comes has no entry, which callers using the map's [] operator see as 0.
        ints[name] = value;
    }
    void onHandlePropTypeString(engine::Node*, engine::Node*, const char* name, const char* value,
                                engine::LayoutReader*) override {
        strings[name] = value;
    }
};

// Every member and button selector the file binds, whatever its root's class.
class Binder : public engine::MemberVariableAssigner, public engine::SelectorResolver {
public:
    // The pointers are borrowed from the node tree and the map does not retain them, so they must
    // not be followed once the tree is gone. The tests ask only whether a name is there.
    std::map<std::string, engine::Node*> members;
    // A set, because several buttons of one layout may share a handler name and the tests ask only
    // whether the name is bound somewhere.
    std::set<std::string> selectors;

    // The first node met under a name stays: emplace leaves an existing entry alone, so a second
    // node with the same name changes nothing. The answer is true for any name, since the binder
    // accepts whatever the file offers and leaves it to the test to compare with its list.
    bool onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) override {
        members.emplace(name, node);
        return true;
    }
    // The name is the whole result of interest. There is no game object behind the binder that
    // could handle a click, so null is returned in place of a handler.
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const char* name) override {
        selectors.insert(name);
        return nullptr;
    }
    // Names arriving by this route are not recorded. A name listed under selectors in a LayoutCase
    // must therefore be bound as a menu item selector; one bound to a control alone would be
    // reported as missing.
    engine::SEL_ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const char*) override { return nullptr; }
};

// What one call of read() found. The struct owns nothing and releases nothing, so its pointers are
// for use right after the read. The root is null when the reader could not build the tree, which
// is why tests check it before they use it; the class name comes from the JSON and may be filled
// in even then.
struct ReadLayout {
    engine::Node* root = nullptr;
    engine::AnimationManager* manager = nullptr;
    std::string rootClass;
    // Set by read() whether or not the recorder got registered. For a root without a class name it
    // is a valid loader whose maps are empty.
    RecordingRootLoader* rootLoader = nullptr;
};

// Base of the tests in the file: it offers read() and the picture check. The record tests derive
// from it, so a change to SetUp or read() reaches them as well.
class TownContentTest : public testkit::GameTest {
protected:
    void SetUp() override {
        testkit::GameTest::SetUp();
        // With this folder on the search path, tests and read() can use bare names such as
        // "hud.ccbi", which is also the form layoutFiles() returns. Files named with a folder,
        // such as "server/base_info.json", go through the same file utilities.
        engine::FileUtils::getInstance()->addSearchPath("ccbi");
    }

    // The file is read twice on purpose. The first pass takes the JSON alone to learn the root's
    // class name, because the recording loader must be registered under that name before the
    // second pass, through the layout reader, reaches the root's properties. _binder is not
    // cleared here: callers that examine it have to reset it first, or they see the names of
    // earlier files too.
    ReadLayout read(const std::string& file) {
        ReadLayout out;
        const Json::Value document = jsonFile(file);
        // Indexing a const JSON value with a missing key gives null and adds nothing, so a file
        // with no root or no class ends up with an empty name instead of an error. The rows with
        // "" as the root class, such as password_dot.ccbi, expect exactly this.
        out.rootClass = document["root"]["class"].isString() ? document["root"]["class"].asString() : "";
        // Starts from the game's own library, so classes below the root are read with the loaders
        // the game registers there. Only the root's class gets the recorder.
        engine::NodeLoaderLibrary* library = CustomNodeLoaderLibrary::newCustomNodeLoaderLibrary();
        out.rootLoader = RecordingRootLoader::create();
        // Must come before readNodeGraphFromFile, as the properties are handed to the loader
        // during that call. With an empty class name there is nothing to register under; the
        // recorder then receives no calls and its maps stay empty.
        if (!out.rootClass.empty()) library->registerNodeLoader(out.rootClass, out.rootLoader);
        // The same object is passed twice because Binder fills both roles, taking members as the
        // assigner and button names as the resolver. Resetting with "_binder = Binder()" assigns
        // into this object and does not move it, so its address stays the same from one read to
        // the next.
        auto* reader = new engine::LayoutReader(library, &_binder, &_binder);
        // Balances the new above: the reader is left to the engine's autorelease pool and must not
        // be deleted by hand.
        reader->autorelease();
        // Emptied directly before the read, so the lines checked below belong to this file.
        // Without it, a slip logged for one layout would be reported again for the layouts read
        // after it.
        engine::engineLog().clear();
        out.root = reader->readNodeGraphFromFile(file);
        // Fetched after the read, when the timelines of the file are in. It is passed on
        // unchecked; tests that ask for durations assert first that it is not null.
        out.manager = reader->getAnimationManager();
        // a slip in the file (a key the format does not know, a key for a missing node) is only logged
        for (const std::string& line : engine::engineLog().texts()) {
            // The words are compared as plain text, case included, with the messages in the
            // engine's log. Whoever rewords those messages has to change this list along with
            // them, because a slip is recognised by nothing else. The message of the failed check
            // is the log line itself, which tells what slipped; a line holding two of the words is
            // reported twice.
            for (const char* slip : {"ignored", "skipped", "used twice", "unknown node", "no timeline"}) {
                EXPECT_EQ(line.find(slip), std::string::npos) << line;
            }
        }
        return out;
    }

    // Visits the node first and then its children, going down by recursion, and reports each
    // sprite that has no texture. The cast also accepts classes derived from Sprite. The node must
    // not be null, so callers assert the root before they call. It is static because it needs
    // nothing from the fixture.
    static void expectEverySpriteHasItsPicture(engine::Node* node, const std::string& path) {
        if (auto* sprite = dynamic_cast<engine::Sprite*>(node)) {
            EXPECT_NE(sprite->getTexture(), nullptr) << "sprite without a picture at " << path;
        }
        // The path grows by one child name per level, so a failure reads like "hud.ccbi/a/b" and
        // leads to the node. A child with an empty name leaves an empty part between two slashes,
        // and siblings with equal names give equal paths.
        for (engine::Node* child : node->getChildren()) expectEverySpriteHasItsPicture(child, path + "/" + child->getName());
    }

    // Filled by the reader during read() and kept afterwards so that the test can look at it.
    // Names gather over several reads until a fresh Binder is assigned.
    Binder _binder;
};

// One row of expectations for a layout. The lists name what has to be there and are not complete
// inventories: a file may bind further members, buttons or timelines without failing. An empty
// list means that nothing of that kind is checked.
struct LayoutCase {
    const char* file;
    // An empty string stands for a root that names no class. The value must equal the class in the
    // file's JSON exactly.
    const char* rootClass;
    std::vector<std::string> members;
    // Names of timelines that must have a duration above zero, so a timeline that exists but lasts
    // no time fails too.
    std::vector<std::string> timelines;
    // Menu item handler names only, as Binder does not record those of controls.
    std::vector<std::string> selectors;
};

// Members that the layout of every town record has to bind, whatever the record's type. It stands
// outside the fixtures because it is used by the record test further down; the rows of the screen
// test carry their own lists.
const std::vector<std::string> kMapObjectMembers = {"node_top", "glow", "ui_pos", "output_pos", "effect_pos", "item_node"};

// Walks one table of expectations, so a new screen is added as a row and needs no new code. The
// rows also cover layouts that are part of a larger screen, such as table cells and items.
TEST_F(TownContentTest, EachScreenLayoutReadsWithTheMembersTimelinesAndButtonsItsClassUses) {
    // Shared by the two road rows, so that both layouts have to bind the same ten names. A picture
    // name added here becomes a requirement for the stone and the brick road at once.
    const std::vector<std::string> kRoadPictures = {"normal",          "cross",         "horizontal", "vertical_down",
                                                    "vertical_up",     "horizontal_down", "horizontal_up",
                                                    "normal_all",      "wall_down",     "wall_up"};
    // Shared by the five construction rows from 1x1 to 4x4. The layouts differ in size but must
    // offer the same six timelines, so that the same names can be played on any of them.
    const std::vector<std::string> kScaffoldTimelines = {"build_new",       "build_idle",    "build_click",
                                                         "complete_change", "complete_idle", "complete_click"};
    // The order in a row is file, root class, members, timelines, selectors. All names are
    // compared character for character, with case, spaces and signs, so entries such as "gem+noti
    // tx", "break time" or "lv.3" have to stand here just as they do in the layout. Files may
    // share a root class, as the ranking popups do, yet each keeps its own row because its members
    // can differ.
    const LayoutCase cases[] = {
        {"deco_edit_message.ccbi", "TownObjectEdit",
         {"grade", "point", "deco_point", "name", "time", "time_gauge", "cost_gem_count", "price_node", "price_icon",
          "cost_btn", "okBtn"},
         {"move_deco_road", "move_deco_object", "move_deco_road_caution", "move_deco_object_caution", "select_building",
          "object_build", "deco_basic", "deco_no_delete", "deco_no_storage", "deco_no_btn"},
         {"onOk", "onCancel", "onInven", "onKeep", "onFlip", "onDelete", "onGem"}},
        {"showcase_edit_message.ccbi", "ShowcaseEditUI",
         {"grade", "point", "deco_point", "name", "node_time", "time", "time_gauge_bg", "time_gauge", "node_capacity",
          "lbl_capacity", "img_capacity_bg", "cost_gem_count", "price_node", "price_icon", "cost_btn", "lbl_coin",
          "btn_toyball", "icon_color", "okBtn"},
         {"move", "move_caution", "choice_basic", "choice_basic_lv_max", "choice_basic_toy_ball",
          "choice_basic_toy_ball_lv_max", "choice_no_coin", "choice_no_coin_lv_max", "choice_no_coin_toy_ball",
          "choice_no_coin_toy_ball_lv_max", "upgrade", "upgrade_no_toy", "object_build", "deco_basic", "deco_basic_lv_max"},
         {"onOk", "onCancel", "onUpgrade", "onKeep", "onFlip", "onDelete", "onCoin", "onToyBall", "onGem", "onInfo"}},
        {"candy_factory_edit_message.ccbi", "CandyFactoryEditUI",
         {"root1", "root2", "name", "name2", "time", "img_time_bar", "img_time_bg", "okBtn", "cost_btn", "btn_candy"},
         {"move", "move_caution", "building", "deco_basic", "lv.3", "producing"},
         {"onBtnOk", "onBtnCancel", "onBtnUpgrade", "onBtnProduct", "onBtnKeep", "onBtnFlip", "onBtnDelete", "onBtnGem"}},
        {"toy_building_sale_popup.ccbi", "ToyBuildingSalePopup",
         {"board", "icon_building", "node_toy", "price_icon", "price", "name", "title", "buy_indicator", "buy_btn",
          "cancel_btn", "tx_caution"},
         {"open", "node_toy"}, {"onBuy", "onCancel"}},
        {"eff_toy_place_building.ccbi", "SingleEffect", {"node_top"}, {"place", "place_townhall"}, {}},
        {"obj_showcase_upgrade_basic.ccbi", "ShowcaseConstruction", {"node_top"},
         {"upgrade_start", "upgrade_work", "upgrade_done", "upgrade_complete"}, {}},
        {"town_hall_edit_message.ccbi", "TownHallEditUI", {"name", "node_time", "time", "time_gauge", "cost_gem_count", "okBtn"},
         {"move", "move_caution", "deco_basic", "deco_build"}, {"onOk", "onCancel", "onFlip", "onGem", "onTown"}},
        {"toy_box_edit_message.ccbi", "ToyBoxEditUI", {"name", "node_time", "time", "time_gauge", "cost_gem_count", "okBtn"},
         {"move", "move_caution", "deco_basic", "deco_build"}, {"onOk", "onCancel", "onFlip", "onGem", "onInventory"}},
        {"toy_lab_edit_message.ccbi", "ToyLabEditUI", {"okBtn", "name", "btn_cross"},
         {"move", "move_caution", "move_edit", "idle", "work", "completed"},
         {"onOk", "onCancel", "onFlip", "onCross", "onReCross", "onInfo"}},
        {"toy_tower_edit_message.ccbi", "ToyTowerEditUI", {"okBtn", "name", "time", "img_time_bar", "img_time_bg"},
         {"move", "move_caution", "move_edit", "select_tower", "tower_build", "upgrade_time", "lv.3"},
         {"onOk", "onCancel", "onUpgrade", "onFlip", "onGem", "onInfo"}},
        {"toy_tower_upgrade_popup.ccbi", "ToyTowerUpgradePopup",
         {"board", "name", "icon", "time", "curLevel", "nextLevel", "toyCurLevel", "toyNextLevel", "iconColor",
          "upgradeCondition1", "upgradeCondition2", "str_caution", "tx_level_limit", "tx_upgradeCondition",
          "lbl_rapidup_price", "lbl_rapidup_lock_price", "lbl_upgrade_price", "lbl_upgrade_lock_price", "btnUpgrade",
          "btnFlashUpgrade"},
         {"open", "lock"}, {"onRapidUp", "onUpgrade", "onClose", "onInfo"}},
        {"tower_red.ccbi", "toy_tower", {"node_top", "ui_pos", "output_pos", "effect_pos"}, {"lv_01", "lv_02", "lv_03"}, {}},
        {"tutorial_toy_tower_info_popup.ccbi", "CommonGuidePopup", {"board"}, {"open"}, {"onOk"}},
        {"map_expand_message.ccbi", "TownObjectDeleteUI",
         {"lbl_info", "lbl_name", "lbl_unlock_level", "lbl_btn", "lbl_price", "spr_price_icon"},
         {"extend_lock", "extend_cost"}, {"onBg", "onCancel", "onOk"}},
        {"info_ui.ccbi", "info_ui", {"msg"}, {"fade_out", "fade_out_fix"}, {}},
        {"resident_reward.ccbi", "ResidentReward", {"icon", "icon_complete"},
         {"open", "normal", "coin_max", "close", "coin_max_close"}, {}},
        {"toy_factory_object_reward.ccbi", "ToyFactoryBalloon", {"icon", "icon_complete"}, {"open", "completed"}, {}},
        {"toy_lab_object_reward.ccbi", "ToyLabIcon", {"icon", "icon_complete"}, {"work", "completed"}, {}},
        {"toy_lab_cross_edit_info.ccbi", "ToyLabCrossGauge", {"sp_skip", "lbl_time", "sp_timeGauge"}, {"gauge_btn"},
         {"onClick"}},
        {"toy_lab_complete_popup.ccbi", "ToyLabCrossSkipConfirmPopup", {"lbl_remainTime", "sp_remainTimeGauge", "lbl_skipCost"},
         {"open"}, {"onCancel", "onBuy"}},
        {"toy_lab.ccbi", "toy_lab",
         {"node_top", "ui_pos", "node_leftToyParent", "node_leftToy", "node_rightToyParent", "node_rightToy", "ccb_toyball"},
         {"idle", "work", "done", "done_change", "done_move"}, {}},
        {"social_gift_object_reward.ccbi", "ToyGiftNotice", {"icon", "icon_complete"},
         {"gift_open", "my_profile_open", "master_profile_open", "other_profile_open"}, {}},
        {"social_gift_popup.ccbi", "Social_gift_popup",
         {"board", "btn_gift_tab", "btn_stamp_tab", "rank", "lbl_name", "toy_node", "table_layer", "stamp_1", "stamp_2",
          "stamp_3", "stamp_4", "stamp_5", "stamp_6", "stamp_7", "stamp_8", "stamp_9", "stamp_10"},
         {"open_gift", "open_stamp", "gift", "stamp"}, {"onClose", "onExchange", "onTabGift", "onTabStamp"}},
        {"social_gift_popup_cell.ccbi", "SocialTableItem",
         {"gift_icon", "lbl_info", "lbl_today_count_info", "node_count", "sp_count_bg", "lbl_count", "lbl_count_limit",
          "node_count_done", "sp_count_bg_done", "lbl_count_done", "lbl_count_limit_done", "send_btn", "btn_tooltip",
          "node_price", "sp_price_icon", "lbl_price_count", "node_price_done", "sp_price_icon_done",
          "lbl_price_count_done", "lbl_free", "lbl_free_done"},
         {}, {"onSend", "onTooltip"}},
        {"social_gift_popup_tooltip.ccbi", "SocialGiftTooltipUI", {"sp_icon", "lbl_title"}, {"open"}, {}},
        {"social_gift_popup_stamp.ccbi", "SocalGiftStampItem", {"number", "item_icon", "item_count", "stamp"},
         {"normal", "stamp", "reward", "reward_stamp", "reward_item_x1", "reward_item_x1_stamp"}, {}},
        {"social_gift_popup_stamping.ccbi", "Stamping_effect", {}, {"stamping"}, {}},
        {"daily_bonus_stamp_popup_7days.ccbi", "LoginStampUI",
         {"bg", "lbl_title", "lbl_timelimit", "ccb_stamp_item_1", "ccb_stamp_item_2", "ccb_stamp_item_3",
          "ccb_stamp_item_4", "ccb_stamp_item_5", "ccb_stamp_item_6", "ccb_stamp_item_7"},
         {"open_stamp"}, {"onClose"}},
        {"daily_bonus_stamp_item.ccbi", "LoginStampItem",
         {"name", "ccb_icon", "icon", "icon_other", "count", "count_last", "ccb_effect"}, {"last_gift", "normal"}, {}},
        {"daily_bonus_stamp_item_icon.ccbi", "LoginStampItemIcon", {"icon", "icon_other"}, {}, {}},
        {"daily_bonus_stamp_effect.ccbi", "", {}, {"end", "today", "stamping"}, {}},
        {"resident_talkbox.ccbi", "TutorialPopup", {"comment", "image"}, {"open"}, {}},
        {"map_expand_noti.ccbi", "MapObjectReward", {"icon", "bg"}, {"open", "effect"}, {}},
        {"unlock_info_ui.ccbi", "unlock_info_ui", {"msg", "top_node"}, {"fade_out"}, {}},
        {"map_expand_casual_ui.ccbi", "MapExpandUI", {"item", "count", "count_disabled", "count_total", "count_mid", "item_effect"},
         {"basic", "disable", "item_drop"}, {}},
        {"map_expand_item_effect.ccbi", "ExpandItemEffect", {}, {"run"}, {}},
        {"map_expand_effect_full.ccbi", "", {}, {"default"}, {}},
        {"effect_get_item.ccbi", "", {}, {"idle"}, {}},
        {"hud_bottom_button.ccbi", "StageTownBottomHud",
         {"shopBtn", "storageBtn", "gachaBtn", "btn_gift", "sp_gift_complete", "gachaNew", "exp_gauge", "exp", "lbl_level",
          "lbl_level_other", "lbl_collection_point", "lbl_collection_point_other", "exp_effect", "storageBtnNode",
          "mail_btn", "mail_new", "mail_new_count", "collectionBtn", "portrait", "btn_profile", "btn_profile_other",
          "other_name", "ccb_storage_new", "node_other_friend", "node_other_request", "btn_bookmark",
          "btn_bookmark_cancel", "btn_add_friend", "sp_add_friend_icon", "sp_complete_friend_icon", "exp_pos",
          "exp_info_pos", "btn_mytown", "btn_notice", "btn_invite", "node_event_1", "ccb_event_1", "ccb_event_new_1",
          "node_event_4", "ccb_event_4", "ccb_event_new_4", "notice_new", "invite_new", "quest_new", "shop_new",
          "mytoy_new", "social_new", "collect_new", "icon_collection_point_other", "lyr_global_message"},
         {"home", "home_no_right_menu", "master", "other", "home_in", "home_in_no_right_menu", "master_in", "other_in",
          "button_in", "button_out", "button_all_out", "home_out_no_right_menu", "fix_camera_btn_all_out"},
         {"on_profile", "on_shop", "onStorage", "on_gacha", "onLetterBtn", "on_quest", "on_social", "on_gift", "on_stamp",
          "on_collection", "onRank", "onBookmark", "onBookmarkCancel", "onAddFriend", "on_mytoy", "onMyTown"}},
        {"hud.ccbi", "StageTownMoneyHud",
         {"exp_gauge", "exp_icon", "lbl_level", "img", "coin", "gem", "candy", "star_1", "coin_icon", "coin_effect",
          "gem_effect", "candy_effect", "gem_icon", "candy_icon", "coin_btn", "gem_btn", "candy_btn", "option_btn",
          "node_gem_pos", "node_coin_pos", "node_candy_pos", "energy_bar", "energy_bar2", "lbl_energy", "lbl_energy2",
          "node_energy_time", "node_energy_time2", "lbl_energy_time", "lbl_energy_time2", "lbl_toy_count"},
         {"home", "home_in", "gacha_shop", "deco_shop", "gem_shop", "resident_edit", "deco_upgrade_popup", "inventory",
          "other_town_visit", "no_exp", "energy_shop", "block_main", "toy_admin", "block_game_select", "block_gacha",
          "block_exchanger", "home_out"},
         {"onCoinBtn", "onGemBtn", "onCandyBtn", "onOptionBtn", "onEnergyBtn", "on_exp", "on_starInfo",
          "onBlockExchangerInfo"}},
        {"hud_icon_coin.ccbi", "hud_icon", {}, {"big", "idle"}, {}},
        {"hud_icon_effect.ccbi", "hud_effect", {}, {"get_eff", "idle_eff"}, {}},
        {"option.ccbi", "option",
         {"board", "bg_custom", "lbl_lang", "lbl_push", "lbl_notice", "lbl_help", "lbl_purchaseInfo", "lbl_bgm",
          "lbl_sound", "bgm_btn", "sound_btn", "zelo", "google", "guest", "apple", "lbl_zelo_out", "lbl_gogole_out",
          "lbl_guest_out", "lbl_apple_out", "lbl_migration", "lbl_zelo_login", "dev_btn", "btn_logout",
          "btn_migration"},
         {"01_guest", "02_multi_social"},
         {"onClose", "on_lang", "on_push", "on_notice", "on_help", "on_purchaseInfo", "on_bgm_btn", "on_sound_btn",
          "on_zelo", "on_gogle", "on_guest", "on_apple", "on_logout", "on_migration", "on_zelo_login",
          "on_delete_account", "on_dev_btn"}},
        {"setting_message.ccbi", "OptionMessage",
         {"board", "btn_eventpush", "btn_nighteventpush", "btn_globalmessagepush", "lbl_nighteventpush",
          "table_message_items"},
         {"korea_time", "default"},
         {"on_btn_close", "on_btn_ok", "on_btn_eventpush", "on_btn_nighteventpush", "on_btn_globalmessagepush"}},
        {"setting_message_item.ccbi", "OptionMessageItem", {"lbl_item", "lbl_item_disable", "btn_check"},
         {"default", "disable"}, {"on_btn_check"}},
        {"setting_purchase_info.ccbi", "OptionPurchaseInfo",
         {"board", "lbl_paid_gem_count", "lbl_free_gem_count", "lbl_paid_coin_count", "lbl_free_coin_count",
          "lbl_paid_candy_count", "lbl_free_candy_count"},
         {"ok"}, {"onClose"}},
        {"block_exchanger_popup_info.ccbi", "BlockExchangerInfoPopup", {"board", "bg_custom", "title", "lbl_name"}, {"open"},
         {"onOk"}},
        {"block_toyball_exchanger_scroll.ccbi", "ToyExchangerUI",
         {"board", "bg_custom", "lbl_block_exchanger", "node_selectedFilter", "sp_selectedFilterColor", "table_layer",
          "node_empty", "lbl_empty", "img_block"},
         {"open"}, {"onClose", "onAttribute", "onGoBlock"}},
        {"block_toyball_exchanger_item.ccbi", "ToyExchangerTableItem",
         {"btn_cardToyball", "btn_buyToyball", "btn_objectInfo", "btn_exchange", "btn_not_exchange", "node_toyball",
          "sp_grade_bg", "sp_grade", "node_grade_s", "node_light_eff", "lbl_toyballName", "sp_toyballColor_1",
          "sp_toyballColor_2", "sp_toyballColor_3", "lbl_change"},
         {"toyball"}, {"onPurchased", "onInfo", "onExchange", "onNotExchange"}},
        {"block_toyball_exchanger_popup.ccbi", "ToyballExchangerPopup",
         {"board", "bg_custom", "lbl_title", "lbl_sub", "node_toy", "icon", "item1", "item2", "item3", "lbl_bottom",
          "btn_cancel", "btn_exchange", "btn_ok"},
         {"open_0box", "open_1box", "open_2box", "open_3box"}, {"onCancel", "onConfirm", "onOk"}},
        {"block_toyball_exchanger_popup_block.ccbi", "ToyballExchangerControl",
         {"btn_block", "icon", "lbl_num1", "lbl_num2", "img_block_get", "img_block_more"}, {}, {"onBlock"}},
        {"block_toyball_exchanger_popup_complete.ccbi", "ExchangerCompletePopup",
         {"board", "bg_custom", "lbl_name", "node_toy", "lbl_desc"}, {"open"}, {"onBuy"}},
        {"town_hall_edit_popup_expand.ccbi", "TownHallSlotExpandPopup", {"text", "price_icon_gem", "price"}, {"expand"},
         {"onCancel", "onOk"}},
        {"social_gift_toy_select.ccbi", "RepresentToySelectPopup",
         {"board", "table_layer", "scrollThumb", "scrollBar", "node_toy_cnt", "sp_toy_count_bg", "lbl_toy_cnt_title",
          "lbl_toy_count", "lbl_align_type", "node_selectedFilter", "sp_selectedFilterColor"},
         {"open"}, {"onClose", "onAlign", "onFind"}},
        {"social_gift_toy_select_item_cell.ccbi", "RepresentToySelectCell",
         {"node_pos", "item1", "item2", "item3", "item4", "item5", "item6"}, {}, {}},
        {"social_gift_toy_select_item.ccbi", "RepresentToySelectItem",
         {"sp_toy_img", "sp_toy_bg", "lbl_name", "lbl_level", "sp_grade"},
         {"toy_select", "toy_default", "toy_select_open", "toy_default_open"}, {"onSelect"}},
        {"social_stamp_reward.ccbi", "SocialGiftRewardShow", {"board", "icon", "count"}, {"open"}, {}},
        {"reward_info.ccbi", "RewardInfo", {"board", "icon", "count", "desc"}, {"open"}, {}},
        {"toy_gacha_popup.ccbi", "GachaPopupUI",
         {"board", "buy", "sp_priceIcon", "lbl_price", "buy_btn", "icon", "lbl_name", "lbl_caution"}, {"open"},
         {"onBuy", "onClose", "onGachaList"}},
        {"toy_gacha_shop_progress.ccbi", "GachaProgress", {}, {"normal_box_progress_bc"}, {}},
        {"toy_gacha_shop_reward.ccbi", "GachaRewardUI",
         {"board", "item1", "item2", "item3", "lbl_two_btn", "price_node", "lbl_one_more_btn", "price_icon",
          "price_count", "lbl_caution", "oneMoreBtn"},
         {"open_item_1item", "open_item_2item", "open_item_3item", "open_item_4item"}, {"onClose", "on_one_more"}},
        {"toy_gacha_shop_reward_item.ccbi", "GachaRewardItem",
         {"toy_node", "toy_img", "toy_grade", "toy_name", "reward_node", "item_img2", "object_img2", "reward_name",
          "reward_count"},
         {"open_item_basic", "open_item_normal", "open_item_special"}, {}},
        {"block_game_ingame_board.ccbi", "BlockGameUI",
         {"node_crane", "ccb_crane", "ccb_crane_bonus", "ccb_crane_bonus_effect", "node_board", "ccb_combo", "bonus_1",
          "bonus_2", "bonus_3", "bonus_4", "bonus_5", "ccb_clock_icon", "sp_time_gauge", "lbl_score", "lbl_left_cnt",
          "ccb_support_toy_area", "lbl_mission_level", "sp_mission_block", "sp_mission_gauge"},
         {"open"}, {"onBack"}},
        {"block_game_ingame_support_area.ccbi", "BlockGameSupportToyArea",
         {"ccb_support_toy_1", "ccb_support_toy_2", "ccb_support_toy_3", "sp_block_1", "sp_block_2", "sp_block_3",
          "lbl_cnt_1", "lbl_cnt_2", "lbl_cnt_3"},
         {"open_1item", "open_2item", "open_3item"}, {}},
        {"block_game_ingame_support_toy.ccbi", "BlockGameSupportToy", {}, {"active", "default"}, {}},
        {"hud_global_message.ccbi", "HudGlobalMessage",
         {"s9s_msgbg", "lbl_msgpart_1", "lbl_msgpart_2", "lbl_msgpart_3", "lbl_msgpart_4"}, {"open", "close"},
         {"onVisit"}},
        {"hud_event_icon.ccbi", "HudEventIcon", {"icon_box"}, {"event"}, {}},
        {"social_list_popup.ccbi", "SocialListPopupUI",
         {"board", "table_layer", "node_no_list", "lbl_no_message", "lbl_tab_desc", "edit_search", "sp_friend_cnt_icon",
          "lbl_friend_cnt", "lbl_friend_cnt_max", "btn_friend", "btn_recommended", "btn_suggested", "btn_visitors",
          "btn_delete_text", "btn_search", "btn_search_close", "btn_setting", "btn_complete", "lbl_tab_on_1",
          "lbl_tab_off_1", "lbl_tab_on_2", "lbl_tab_off_2", "lbl_tab_on_3", "lbl_tab_off_3", "lbl_tab_on_4",
          "lbl_tab_off_4", "new_cnt_suggested", "new_cnt_visitors"},
         {"open", "tab1", "tab2", "tab2_search", "tab3", "tab4"},
         {"onClose", "onTabFriends", "onTabRecommended", "onTabSuggested", "onTabVisitors", "onSetting", "onComplete",
          "onSearch", "onSearchClose", "onDeleteText", "onInfo"}},
        {"social_list_cell.ccbi", "SocialListCell", {"ccb_item_left", "ccb_right_item"}, {}, {}},
        {"social_list_item.ccbi", "SocialListItem",
         {"sp_profile_no", "sp_profile", "sp_profile_guide_town", "lbl_name", "lbl_level", "lbl_date", "sp_visited",
          "sp_gift_bg", "sp_gift", "btn_bookmark", "btn_bookmark_cancel", "btn_friend_add", "btn_friend_apply",
          "btn_friend_accept"},
         {"tab1_normal", "tab1_master", "tab1_setting_mode", "tab1_master_setting_mode", "tab2", "tab3", "tab4",
          "tab4_master"},
         {"onProfile", "onVisit", "onBookmark", "onBookmarkCancel", "onAdd", "onAccept", "onReject", "onDelete"}},
        {"social_popup_info.ccbi", "CommonGuidePopup", {"board", "bg_dark"}, {"open", "info_01"}, {"onOk"}},
        {"block_game_loading.ccbi", "BlockGameLoading", {"board", "gauge"}, {"loading"}, {}},
        {"block_game_start_board_popup.ccbi", "BlockGameClapperBoard", {"board"}, {"ready_to_start", "closed"}, {"onTouch"}},
        {"block_game_popup_confirm.ccbi", "BlockGameConfirmMsgBox", {"board"}, {"open"}, {"onOk", "onCancel"}},
        {"block_game_popup_continue.ccbi", "BlockGameContinueMsgBox", {"board", "lbl_bonus", "lbl_price", "btn_ok"},
         {"gem+noti tx"}, {"onOk", "onCancel"}},
        {"block_game_result.ccbi", "BlockGameResultUI", {"board"}, {"open"}, {"onRestart", "onExit", "onRanking"}},
        {"block_game_reward.ccbi", "BlockGameRewardUI", {}, {"open"}, {}},
        {"block_main.ccbi", "GameCycleLobby", {"board", "bg_custom"}, {},
         {"onBtn1", "onBtn2", "onBtn3", "onBtn4", "onRanking", "onClose"}},
        {"block_exchanger_edit.ccbi", "BlockExchangerUI",
         {"board",
          "block_icon1", "block_icon2", "block_icon3", "block_icon4",
          "block_select1", "block_select2", "block_select3", "block_select4",
          "block_cnt1", "block_cnt2", "block_cnt3", "block_cnt4",
          "block_upgrade1", "block_upgrade2", "block_upgrade3", "block_upgrade4",
          "effect1", "effect2", "effect3", "effect4",
          "effect_pos1", "effect_pos2", "effect_pos3", "effect_pos4",
          "btn_block1", "btn_block2", "btn_block3", "btn_block4",
          "sp_before_icon", "lbl_before_name", "lbl_before_cnt", "sp_after_icon", "lbl_after_name",
          "lbl_after_cnt", "sp_after_pass", "lbl_title", "btn_min", "btn_max", "btn_minus", "btn_plus", "btn_combine",
          "sp_objectPriceIcon", "lbl_objectPrice", "combine_effect", "lbl_combine", "table_layer"},
         {"open"},
         {"onClose", "onBlock1", "onBlock2", "onBlock3", "onBlock4", "onCntMin", "onCntMax", "onCntMinus", "onCntPlus",
          "onCombine"}},
        {"block_exchanger_menu.ccbi", "BlockExchangerMenu",
         {"node_red_on", "node_orange_on", "node_yellow_on", "node_green_on", "node_blue_on", "node_indigo_on",
          "node_violet_on"},
         {"open"}, {"onRed", "onOrange", "onYellow", "onGreen", "onBlue", "onIndigo", "onViolet"}},
        {"block_exchanger_popup_confirm.ccbi", "BlockExchangerConfirmPopup",
         {"board", "icon", "title", "desc", "currency_icon", "currency_value", "formula"}, {"open"}, {"onOk", "onCancel"}},
        {"block_exchanger_change.ccbi", "BlockExchangerProgress", {"icon", "main_node"}, {"open", "center_effect", "out"},
         {}},
        {"hud_event_icon_box.ccbi", "HudEventIconBox", {}, {"open", "default_open", "close", "default_close"}, {}},
        {"hud_right_event_box_item_cell.ccbi", "HudEventIconBoxTableCell",
         {"item_1", "item_2", "item_3", "item_4", "item_5", "item_6", "icon_new"}, {}, {"onTab"}},
        {"toy_lab_lucky_cross_scroll.ccbi", "ToyLabCrossEventPopup", {"board", "table"},
         {"open_card_1,2", "open_card_3", "open"}, {"onClose"}},
        {"toy_lab_lucky_cross_item.ccbi", "ToyLabCrossEventTableItem",
         {"lbl_event_time", "sp_event_time_bg", "sp_color_1", "sp_color_2", "sp_color_3"}, {"lock", "normal"},
         {"onHint", "onBuy", "onInfo"}},
        {"toy_lab_lucky_cross_hint_popup.ccbi", "ToyLabCrossEventHintPopup", {"board", "node_popup"},
         {"hint_attribute", "hint_toy"}, {"onClose", "onToyLab"}},
        {"shop_popup.ccbi", "ShopBuyPopup", {"board", "lbl_name", "node_toy", "sp_priceIcon", "lbl_price"}, {"basic_toy_ball"},
         {"onBuy", "onCancel"}},
        {"toy_lab_cross.ccbi", "ToyLabCrossUI",
         {"bg", "table_left", "table_right", "ccb_toy_select_ani_left", "ccb_toy_select_ani_right",
          "ccb_toy_drop_ani_left", "ccb_toy_drop_ani_right", "sp_toyballCrossOn", "ccb_toyball_on_ani",
          "ccb_toyball_on_glow_ani", "sp_toyballCrossOff", "lbl_remainTime", "sp_remainTimeGauge", "lbl_skipCost",
          "btn_cross", "btn_possibleCross", "lbl_btnCrossOnText", "lbl_btnCrossOffText", "node_btnCrossOnEffect",
          "node_selectedFilterLeft", "sp_selectedFilterColorLeft", "node_selectedFilterRight",
          "sp_selectedFilterColorRight", "sp_possibleCrossIconOn", "sp_possibleCrossIconOff", "lbl_possibleCrossTxOn",
          "lbl_possibleCrossTxOff", "ccb_possible_btn_event_effect"},
         {"open", "ing", "select"},
         {"onClose", "onPossibleCross", "onCross", "onSkip", "onAttributeLeft", "onAttributeRight", "onCrossEvent",
          "onInfo"}},
        {"toy_lab_cross_select_ani.ccbi", "ToyLabCrossDefaultAni", {}, {"open", "close", "repeat"}, {}},
        {"toy_lab_cross_toyball_on_ani.ccbi", "ToyLabCrossDefaultAni", {}, {"open", "close", "repeat"}, {}},
        {"toy_lab_cross_toyball_glow_ani.ccbi", "ToyLabCrossDefaultAni", {}, {"open", "close", "repeat"}, {}},
        {"toy_lab_cross_toy_drop_ani.ccbi", "ToyLabCrossToyDropAni", {"node_toy"}, {"open", "close", "repeat"}, {}},
        {"toy_lab_cross_toy_cell.ccbi", "ToyLabCrossTableItem",
         {"lbl_name", "lbl_level", "sp_profile", "sp_color_1", "sp_color_2", "sp_color_3", "sp_grade_bg_s",
          "sp_grade_bg_a", "sp_grade_bg_b", "sp_grade_bg_c", "sp_grade_bg_d", "btn_select"},
         {"item_default", "item_hold", "item_deactivated", "item_on_open", "item_selected_open"}, {"onSelect"}},
        {"toy_lab_cross_attribute_popup.ccbi", "ToyLabCrossAttributePopup", {"board_left", "board_right"},
         {"left", "right"},
         {"onSelectR", "onSelectO", "onSelectY", "onSelectG", "onSelectB", "onSelectI", "onSelectV", "onSelectAll",
          "onClose"}},
        {"toy_lab_cross_colorball_ani.ccbi", "ToyLabCrossColorballAni", {}, {"open"}, {}},
        {"toy_lab_cross_popup.ccbi", "ToyLabCrossResultPopup",
         {"board", "bg_custom", "table", "node_toyLeft", "node_toyRight", "btn_left", "btn_right"}, {"open"},
         {"onClose", "onLeft", "onRight", "onProbability"}},
        {"toy_lab_cross_popup_item.ccbi", "ToyLabCrossPreviewTableItem",
         {"sp_toyball", "node_info", "node_probability", "lbl_probability"}, {"collected", "basics"}, {}},
        {"toy_lab_cross_popup_info.ccbi", "CommonGuidePopup", {"board", "bg_dark"}, {"open"}, {"onOk"}},
        {"shop_scroll.ccbi", "DecoShop",
         {"bg", "node_btnFilter", "node_showcaseInfo", "lbl_showcaseCurCnt", "lbl_showcaseMaxCnt", "toyball_table",
          "showcase_table", "facility_table", "deco_table", "toyball_btn", "showcase_btn", "facility_btn", "deco_btn",
          "node_tabOnToyball", "node_tabOnShowcase", "node_tabOnFacility", "node_tabOnDeco", "node_selectedFilter",
          "sp_selectedFilterColor", "sp_selectedFilterDeco"},
         {"open"},
         {"onClose", "onAttribute", "onToyballTab", "onShowcaseTab", "onFacilityTab", "onDecoTab"}},
        {"currency_shop_energy_scroll.ccbi", "EnergyShopUI",
         {"board", "table", "energy_bar", "lbl_energy", "lbl_energy_time", "img_energy_time", "gem"}, {"open"},
         {"onClose", "onTip"}},
        {"currency_shop_energy_item.ccbi", "EnergyShopTableItem",
         {"node_event", "product_image", "lbl_count", "lbl_price", "gem_small_icon", "ccb1", "ccb2", "ccb3"},
         {"energy", "energy_up"}, {"onPurchased"}},
        {"currency_shop_energy_up_popup.ccbi", "EnergyShopPopup",
         {"board", "img_product", "text1", "text2", "gem_small_icon", "price", "node_law"}, {"open"}, {"onBuy", "onClose"}},
        {"shop_item.ccbi", "DecoShopTableItem",
         {"btn_cardObject", "btn_cardToyball", "btn_buyObjcet", "btn_buy_object_sale", "btn_buyToyball",
          "btn_buy_toyball_sale", "node_toyball", "sp_grade", "sp_grade_bg", "node_grade_s", "node_light_eff",
          "lbl_objectName", "lbl_toyballName", "sp_toyballColor_1", "sp_toyballColor_2", "sp_toyballColor_3",
          "sp_objectImage", "lbl_tileSize", "lbl_buildTime", "sp_buildTime", "sp_objectColor", "node_objectPrice",
          "node_toyballPrice", "node_objectLock", "node_toyballLock", "node_objectMove", "node_object_max",
          "lbl_objectPrice", "lbl_toyballPrice", "sp_objectPriceIcon", "sp_toyballPriceIcon", "tx_objectUnlockLevel",
          "tx_toyballUnlockLevel", "node_objectCnt", "lbl_curCnt", "lbl_maxCnt", "btn_objectInfo", "ccb_tag_object",
          "ccb_tag_toyball", "node_event_time", "lbl_event_time", "sp_event_time_bg", "sp_bgShowcase", "sp_bg_disabled"},
         {"toyball", "item_default", "item_color_default", "item_lock", "item_color_lock"},
         {"onPurchased", "onInfo", "onMove", "onMax", "onTouched"}},
        {"storage_scroll.ccbi", "StorageBoxUI",
         {"bg", "node_btnFilter", "node_empty", "table_all", "table_toyball", "table_showcase", "table_facility",
          "table_decoration", "table_etc", "btn_all", "btn_toyball", "btn_showcase", "btn_facility", "btn_deco", "btn_etc",
          "node_tabOnAll", "node_tabOnToyball", "node_tabOnShowcase", "node_tabOnFacility", "node_tabOnDeco",
          "node_tabOnEtc", "node_selectedFilter", "sp_selectedFilterColor", "sp_selectedFilterDeco"},
         {}, {"onClose"}},
        {"common_alert_info_popup.ccbi", "CommonAlertObjectPopup", {"board"}, {"ok", "move_cancle"},
         {"onOk", "onMove", "onCancel"}},
        {"common_toy_ball_attribute_popup.ccbi", "CommonToyballAttributePopup", {"board"}, {"open", "vertical_screen"},
         {"onSelectR", "onSelectO", "onSelectY", "onSelectG", "onSelectB", "onSelectI", "onSelectV", "onSelectAll",
          "onClose"}},
        {"common_decoration_attribute_popup.ccbi", "CommonDecoAttributePopup", {"board"}, {"open"},
         {"onSelectAll", "onSelectDeco", "onSelectRoadAndFence", "onSelectNature", "onClose"}},
        {"toy_factory_upgrade_popup.ccbi", "ToyFactoryUpgradePopup", {"board"}, {"open", "lock"}, {"onClose"}},
        {"showcase_upgrade_popup.ccbi", "ShowcaseUpgradePopup",
         {"board", "icon", "price_icon", "color_icon", "name", "time", "lbl_level", "lbl_tolevel", "lbl_coinStorage",
          "lbl_coinStorage_count", "lbl_coinStorage_count2", "lbl_toyCapacity", "lbl_toyCapacity_count",
          "lbl_toyCapacity_count2", "lbl_rapidup", "icon_rapidup", "lbl_rapidup_price", "lbl_upgrade", "icon_upgrade",
          "lbl_upgrade_price", "txLockLv", "str_caution"},
         {"open", "lock"}, {"onRapidUp", "onUpgrade", "onClose", "onInfo"}},
        {"showcase_upgrade_popup_info.ccbi", "CommonGuidePopup", {"board"}, {"open", "info_01", "info_02"}, {"onOk"}},
        {"deco_road_stone.ccbi", "Road", kRoadPictures, {"idle", "click"}, {}},
        {"deco_road_brick.ccbi", "Road", kRoadPictures, {"idle", "click"}, {}},
        {"deco_fence_wood.ccbi", "Fence", {"left", "right"}, {"idle", "click"}, {}},
        {"deco_fence_white.ccbi", "Fence", {"left", "right"}, {"idle", "click"}, {}},
        {"obj_construct_1x1.ccbi", "UnderConstruction", {"node_top"}, kScaffoldTimelines, {}},
        {"obj_construct_2x1.ccbi", "UnderConstruction", {"node_top"}, kScaffoldTimelines, {}},
        {"obj_construct_2x2.ccbi", "UnderConstruction", {"node_top"}, kScaffoldTimelines, {}},
        {"obj_construct_3x3.ccbi", "UnderConstruction", {"node_top"}, kScaffoldTimelines, {}},
        {"obj_construct_4x4.ccbi", "UnderConstruction", {"node_top"}, kScaffoldTimelines, {}},
        {"block_game_item_block.ccbi", "BGBlock",
         {"spr_1", "spr_2", "spr_3", "spr_4", "spr_5", "spr_6", "spr_7", "node_buff_block"}, {"active", "normal", "drop"}, {}},
        {"block_game_item_block_ef.ccbi", "BlockGameBlockExplode", {},
         {"explode_lv1", "explode_lv2", "explode_lv3", "firework_ef_x", "firework_ef_y", "bomb_ef"}, {}},
        {"block_game_item_block_capsule.ccbi", "BlockGameCapsule", {"spr_1", "spr_2", "spr_3", "spr_4", "spr_5"},
         {"idle", "warning", "open"}, {}},
        {"block_game_item_block_box.ccbi", "BlockGameBox", {}, {"idle", "success"}, {}},
        {"block_gacha_popup.ccbi", "BlockGachaShopUI",
         {"board", "btn_buy", "icon", "lbl_gacha", "lbl_price", "lbl_gacha_list", "lbl_caution"}, {"default"},
         {"onBuy", "onGachaList", "onClose"}},
        {"block_gacha_item_list_01.ccbi", "BlockGachaListUI", {"board", "table_layer", "lbl_name", "message"}, {},
         {"onClose"}},
        {"block_gacha_item_list_item_row.ccbi", "BlockGachaListCell", {"item1", "item2", "item3", "item4"}, {"default"},
         {}},
        {"block_gacha_item_list_item.ccbi", "BlockGachaListItem",
         {"icon", "deco_icon", "toyball_icon", "normal", "normal_name", "grade_parent", "grade_frame", "grade_name",
          "message", "prob", "btn_toy", "btn_toyBall", "btn_objectInfo"},
         {}, {"onToy", "onToyBall", "onInfo"}},
        {"block_gacha_progress.ccbi", "BlockGachaProgress", {"board"}, {"1star_box_progress_bc"}, {}},
        {"block_gacha_reward.ccbi", "BlockGachaRewardUI",
         {"board", "item1", "item2", "item3", "node1", "node2", "node3", "lbl_two_btn", "lbl_one_more_btn", "price_node",
          "price_icon", "price_count", "oneMoreBtn"},
         {"open"}, {"onClose", "on_one_more"}},
        {"block_gacha_reward_item.ccbi", "BlockGachaRewardItem",
         {"toy_node", "toy_img", "toy_grade", "toy_name", "obj_node", "obj_img", "obj_count", "obj_name", "item_node",
          "item_img", "item_count", "item_name"},
         {"item_s", "item_a", "item_b", "item_c"}, {}},
        {"block_game_ingame_cut_scene.ccbi", "BlockGameCutScene",
         {"node_block", "node_reward", "spr_1", "spr_2", "spr_3", "spr_4", "spr_5", "sp_reward_block", "sp_synergy_item_1",
          "sp_synergy_item_2"},
         {"capsule_cut_scene", "synergy_popup_scene", "mega_bomb_scene"}, {}},
        {"block_game_ingame_crane.ccbi", "BGCrane", {},
         {"idle", "success", "lv1", "lv1_success", "lv2", "lv2_success", "lv3", "lv3_success"}, {}},
        {"block_game_ingame_combo.ccbi", "BGCombo", {"combo_cnt"}, {"show", "counting", "close"}, {}},
        {"block_game_ingame_crane_bonus.ccbi", "BGCraneBonus", {"lbl_bonus_score", "lbl_bonus_count", "lbl_bonus_buff"},
         {"run"}, {}},
        {"block_game_ingame_crane_bonus_effect.ccbi", "BGCraneBonusEffect", {}, {"idle"}, {}},
        {"block_game_ingame_clock.ccbi", "BlockGameClockIcon", {}, {"idle", "hurry", "end"}, {}},
        {"block_game_ingame_bonus.ccbi", "BGBonus", {"lbl_score"}, {"Default Timeline"}, {}},
        {"block_game_select_ui.ccbi", "BlockGameLobbyUI",
         {"board", "table_boxes", "lbl_energy_price", "node_team_bonus", "lbl_select_team", "node_bonus_1", "icon_bonus_1",
          "lbl_bonus_1", "node_bonus_2", "icon_bonus_2", "lbl_bonus_2", "node_bonus_3", "icon_bonus_3", "lbl_bonus_3",
          "node_bonus_4", "icon_bonus_4", "lbl_bonus_4", "img_energy_time", "btn_autoteam_on", "btn_autoteam_off", "btn_play"},
         {}, {"onPlay", "onAutoTeamOn", "onAutoTeamOff", "onClose", "onInfo"}},
        {"block_game_select_edit_slot.ccbi", "BlockGameLobbyTableItem",
         {"node_toy", "img_color1", "img_color2", "img_color3", "lbl_name", "lbl_level", "lbl_price", "icon_price", "img_rank",
          "node_crane", "node_block", "lbl_crane_count", "lbl_block_pnt", "icon_block"},
         {"empty", "open"}, {"onClick"}},
        {"block_game_select_scroll.ccbi", "BlockGameLobbySelectToyUI",
         {"board", "table_layer", "lbl_title_count", "node_count", "img_num_bg", "lbl_cur_count", "lbl_total_count",
          "lbl_align_type", "scrollThumb", "scrollBar", "node_selectedFilter", "sp_selectedFilterColor", "btn_ok"},
         {"open"}, {"onClose", "onAlign", "onFind", "onOk"}},
        {"block_game_select_item_cell.ccbi", "BlockGameLobbySelectToyCell", {"item1", "item2", "item3"}, {}, {}},
        {"block_game_select_item.ccbi", "BlockGameLobbySelectToyItem",
         {"sp_toyballColor_1", "sp_toyballColor_2", "sp_toyballColor_3", "sp_toy_img", "sp_toy_bg", "lbl_name", "lbl_lv",
          "node_crane", "node_block", "lbl_crane_count", "lbl_block_pnt", "icon_block", "sp_grade", "lbl_cool_time"},
         {"toy_default", "toy_select", "cooldown", "break time"}, {"onClick"}},
        {"toy_gacha_shop_scroll.ccbi", "GachaShopUI", {"board", "table_boxes", "loading"}, {"open"}, {"onClose", "onLoading"}},
        {"toy_gacha_shop_item.ccbi", "GachaShopTableItem",
         {"gacha_btn", "bg", "node_objectPrice", "btn_buyObjcet", "sp_objectPriceIcon", "lbl_objectPrice", "count_node",
          "ccb_event_tag", "name"},
         {"open", "key_0", "key_1", "key_2"}, {"onPurchased"}},
        {"toy_gacha_shop_item_list_01.ccbi", "GachaListUI", {"board", "table_layer", "lbl_name", "message"}, {}, {"onClose"}},
        {"toy_gacha_shop_item_list_item_row.ccbi", "GachaListCell", {"item1", "item2", "item3", "item4"}, {"default"}, {}},
        {"profile_popup.ccbi", "ProfilePopup",
         {"board", "lbl_title", "sp_portrait", "lbl_level", "lbl_name", "sp_collection_cnt_icon", "lbl_collection_cnt",
          "lbl_collection_cnt_total", "lbl_collection_point", "lbl_collection_rank", "sp_toy_grade", "lbl_toy_name",
          "lbl_toy_level", "sp_exp_gauge", "sp_exp_gauge_bg", "lbl_exp", "node_toy", "sp_toyColor_1", "sp_toyColor_2",
          "sp_toyColor_3", "lbl_friend_add", "lbl_visit", "btn_visit", "btn_add", "btn_delete", "btn_bookmark",
          "btn_bookmark_cancel"},
         {"open_my", "open_master", "open_friend", "open_other", "friend", "master", "other"},
         {"onClose", "onVisit", "onAdd", "onDelete", "onBookmark", "onBookmarkCancel", "onChangeToy", "onChangePortrait",
          "onEditNickname", "onInvitation", "onToyInfo"}},
        {"profile_invitation_code_popup.ccbi", "ProfileInvitationPopup", {"board"}, {},
         {"onClose", "onCopyCode", "onCopyURL"}},
        {"toy_gacha_shop_item_list_item.ccbi", "GachaListItem",
         {"toy_icon", "item_icon", "deco_icon", "grade_parent", "grade_frame", "grade_name", "normal", "normal_name",
          "message", "prob", "btn_toy", "btn_toyBall", "btn_objectInfo"},
         {}, {"onToy", "onToyBall", "onInfo"}},
        {"mail_letter.ccbi", "MailDetailUI",
         {"board", "portrait", "from", "msg", "attach_string", "attach_count", "take_btn_string", "gacha_list_btn"},
         {"open", "open_pikup_ticket"}, {"onTake", "onList"}},
        {"mail_ui.ccbi", "MailUI",
         {"board", "information", "table_layer", "node_no_mail", "lbl_no_message", "btn_take_all", "take_all_str"}, {},
         {"onTakeAll", "onClose"}},
        {"mail_cell.ccbi", "MailCell",
         {"img_adreward_bg", "txt_adreward", "portrait", "from", "message", "attach_icon", "attach_string", "time",
          "time_deadline", "take_btn", "take_btn_string"},
         {"normal", "completed", "normal_open", "completed_open"}, {"onTake", "sel_adreward"}},
        {"toy_collect_point_popup.ccbi", "RankingUI",
         {"board", "lbl_title", "lbl_title_toy_name", "table_layer", "scrollBar", "scrollThumb", "node_no_list",
          "lbl_no_message", "node_myinfo", "icon_user", "icon_rank", "lbl_rank", "ccb_ranking_effect", "lbl_user_name",
          "lbl_user_lv", "lbl_point", "node_btn_sort", "lbl_sort_type", "btn_close"},
         {"open"}, {"onClose", "onSort", "onHelp"}},
        {"block_ranking_popup.ccbi", "RankingUI",
         {"board", "lbl_title", "lbl_title_toy_name", "table_layer", "scrollBar", "scrollThumb", "node_no_list",
          "lbl_no_message", "node_myinfo", "icon_user", "icon_rank", "lbl_rank", "ccb_ranking_effect", "lbl_user_name",
          "lbl_user_lv", "lbl_point", "node_btn_sort", "lbl_sort_type", "btn_close"},
         {"open"}, {"onClose", "onSort", "onHelp"}},
        {"event_settler_ranking_popup.ccbi", "RankingUI",
         {"board", "lbl_title", "lbl_title_toy_name", "table_layer", "scrollBar", "scrollThumb", "node_no_list",
          "lbl_no_message", "node_myinfo", "icon_user", "icon_rank", "lbl_rank", "ccb_ranking_effect", "lbl_user_name",
          "lbl_user_lv", "lbl_settle_collect_name", "lbl_settle_collect_count", "node_btn_sort", "lbl_sort_type", "btn_close"},
         {"open"}, {"onClose", "onSort", "onHelp"}},
        {"toy_collect_point_popup_item.ccbi", "RankingItem",
         {"img_rank", "lbl_rank", "ccb_ranking_effect", "sp_profile", "sp_profile_no", "lbl_lv", "lbl_user_name", "img_point_icon", "lbl_point"},
         {"my_rank", "user_rank", "my_rank_open", "user_rank_open"}, {"onVisit"}},
        {"block_ranking_popup_item.ccbi", "RankingItem",
         {"img_rank", "lbl_rank", "ccb_ranking_effect", "sp_profile", "sp_profile_no", "lbl_lv", "lbl_user_name", "img_point_icon", "lbl_point"},
         {"my_rank", "user_rank", "my_rank_open", "user_rank_open"}, {"onVisit"}},
        {"event_settler_ranking_popup_item.ccbi", "RankingItem",
         {"img_rank", "lbl_rank", "ccb_ranking_effect", "sp_profile", "sp_profile_no", "lbl_lv", "lbl_user_name", "lbl_settle_collect_name", "lbl_settle_collect_count"},
         {"my_rank", "user_rank", "my_rank_open", "user_rank_open"}, {"onVisit"}},
        {"ranking_effect.ccbi", "RankingEffect", {}, {"rank1", "rank2", "rank3"}, {}},
        {"toy_settler_hall_of_fame_popup.ccbi", "RankingLegendsHallUI",
         {"board", "lbl_title", "lbl_title_toy_name", "lbl_time", "table_toy", "table_layer", "scrollBar", "scrollThumb",
          "node_no_list", "lbl_no_message", "node_myinfo", "icon_user", "icon_rank", "lbl_rank", "ccb_ranking_effect",
          "lbl_user_name", "lbl_user_lv", "lbl_settle_collect_name", "lbl_settle_collect_count", "node_btn_sort",
          "lbl_sort_type", "btn_close"},
         {"open"}, {"onClose", "onSort", "onHelp"}},
        {"toy_settler_hall_of_fame_popup_item.ccbi", "RankingItem",
         {"img_rank", "lbl_rank", "ccb_ranking_effect", "sp_profile", "sp_profile_no", "lbl_lv", "lbl_user_name",
          "lbl_settle_collect_name", "lbl_settle_collect_count"},
         {"my_rank", "user_rank", "my_rank_open", "user_rank_open"}, {"onVisit"}},
        {"levelup_popup.ccbi", "LevelUpNotice", {"board", "level"}, {"open", "close"}, {}},
        {"level_up_content_unlock.ccbi", "LevelUpUnlockPopup", {"board", "table_layer"}, {"open"}, {"onClose"}},
        {"level_up_reward_compensation.ccbi", "LevelUpRewardPopup", {"board", "table_layer"}, {"open"}, {"onClose"}},
        {"level_up_item.ccbi", "LevelUpTableItem",
         {"name1", "name2", "max_num", "goods_icon", "building_icon", "toy_icon"},
         {"item_goods", "item_map", "item_toy", "open_item_goods", "open_item_map", "open_item_toy"}, {}},
        {"store_review_popup.ccbi", "StoreReviewPopup", {"board", "tx_content", "tx_no", "tx_yes"}, {"open"}, {"onCancel", "onOk"}},
        {"main_quest.ccbi", "MissionUI",
         {"achieve_table_layer", "daily_table_layer", "node_table1", "node_table2", "btn_tab1", "btn_tab2", "icon_new1",
          "icon_new2", "lbl_tab_on1", "lbl_tab_on2", "lbl_tab_off1", "lbl_tab_off2"},
         {"open"}, {"onClose", "onTab"}},
        {"main_quest_daily_cell.ccbi", "DailyMissionCell",
         {"icon_main", "lbl_title", "node_reward1", "icon_reward1", "lbl_reward1", "node_reward2", "icon_reward2",
          "lbl_reward2", "node_reward3", "icon_reward3", "lbl_reward3", "gauge", "lbl_gauge"},
         {"normal", "reward", "complete", "normal_open", "reward_open", "complete_open"}, {"onReward", "onMove"}},
        {"main_quest_challenge_cell.ccbi", "AchieveCell",
         {"icon_main", "lbl_title", "lbl_desc", "node_reward1", "icon_reward1", "lbl_reward1", "node_reward2",
          "icon_reward2", "lbl_reward2", "node_reward3", "icon_reward3", "lbl_reward3", "node_reward4", "icon_reward4",
          "lbl_reward4", "gauge", "lbl_gauge"},
         {"normal", "reward", "complete", "normal_open", "reward_open", "complete_open"}, {"onReward"}},
        {"currency_shop_scroll.ccbi", "CurrencyShopUI",
         {"board", "table", "btn_tabPackage", "btn_tabGem", "btn_tabCoin", "btn_tabCandy", "node_tabOnPackage",
          "node_tabOnGem", "node_tabOnCoin", "node_tabOnCandy", "node_empty"},
         {"open", "open_test"}, {"onClose", "onTabPackage", "onTabGem", "onTabCoin", "onTabCandy"}},
        {"currency_shop_item.ccbi", "CurrencyShopTableItem",
         {"btn_purchase", "lbl_price", "lbl_count", "lbl_bonusDesc", "lbl_bonusDesc2", "l_bonusDesc2Line", "ccb_event_tag",
          "node_event_time", "sp_event_time_bg", "lbl_event_time", "ccb_benefit_first", "ccb_benefit_again", "lbl_package",
          "icon_package", "node_package", "ccb_package_light", "lb_monthly", "lbl_monthly_timer", "node_monthly"},
         {}, {"onPurchased", "onPackage", "onMonthly"}},
        {"currency_shop_package_light.ccbi", "CurrencyShopPackageEffect", {}, {"shop_package_highlight"}, {}},
        {"profile_name_input_popup.ccbi", "NicknameUI",
         {"board", "nick_name_edit", "ok_btn", "lbl_info", "lbl_info2", "btn_free", "btn_paid", "lbl_price",
          "lbl_price_icon"},
         {}, {"onClose"}},
        {"town_name_input_popup.ccbi", "NicknameUIContract", {"board", "nick_name_edit", "ok_btn", "info"},
         {"open", "after_write"}, {"onOk"}},
        {"profile_edit_popup.ccbi", "PortraitEditUI", {"board", "table_layer"},
         {"after_certification", "before_certification"}, {"onClose", "on_ok"}},
        {"profile_edit_popup_item_row.ccbi", "PortraitEditCell", {"item1", "item2", "item3", "item4", "item5"},
         {"default"}, {}},
        {"profile_edit_popup_item.ccbi", "PortraitEditItem", {"image"}, {"item_selecting", "item_normal"},
         {"on_select"}},
        {"currency_shop_package_popup.ccbi", "CurrencyShopPackagePopup",
         {"board", "icon", "tx_desc", "ccb_event_tag", "node_remainTime", "lbl_remainTime", "node_price", "tx_price",
          "node_price_sale", "tx_sale_original_price", "tx_sale_discounted_price"},
         {"open"}, {"onClose", "onPurchased"}},
        {"event_invite_popup.ccbi", "InviteFriendEventUI",
         {"board", "lbl_title", "lbl_desc", "lbl_invite_friend", "lbl_count", "lbl_url", "lbl_remain_time", "gauge",
          "lbl_num1", "lbl_num2", "lbl_num3", "lbl_num4", "lbl_num5", "reward1", "reward2", "reward3", "reward4",
          "reward5", "mark1", "mark2", "mark3", "mark4", "mark5"},
         {"open"}, {"onClose", "copy_invite_url"}},
        {"event_invite_reward_item.ccbi", "InviteFriendEventRewardItem",
         {"icon_currency", "lbl_currency_count", "icon_item", "grade", "node_toy"},
         {"default", "get", "complete", "item_default", "item_get", "item_complete", "item_currency_default",
          "item_currency_get", "item_currency_complete"},
         {"onClick"}},
        {"npc_talk_dialog.ccbi", "StoryEventUI",
         {"bg", "left_1_node", "left_2_node", "right_1_node", "right_2_node", "comment_node", "comment", "explain_node",
          "explain", "left_char_name", "right_char_name", "clue_item"},
         {"open_right"}, {"onBg"}},
        {"story_clue_item.ccbi", "StoryEventClueItem", {"clue_img"}, {"clue_find_open", "clue_find_out"}, {}},
        {"fade_in_out_eff.ccbi", "StoryEventFadeAction", {}, {"fade_in", "fade_out"}, {}},
        {"npc_chr_mayor.ccbi", "OrderCharacterUI", {}, {"01", "01_r"}, {}},
        {"event_invite_mark.ccbi", "InviteFriendMark", {}, {"default", "check"}, {}},
        {"main_quest_mission_show.ccbi", "MissionNotice", {"lbl_title", "icon"}, {"open", "open_detail"}, {}},
        {"obj_welcome_mission.ccbi", "WelcomeMissionNPC", {"node_top", "sign"}, {"open", "idle_01", "idle_02", "bye", "gift"},
         {}},
        {"main_welcome_mission_show.ccbi", "WelcomeMissionNotice", {"lbl_title", "icon"}, {"open"}, {}},
        {"welcome_bonus_item_get.ccbi", "WelcomeMissionBonusShowUI", {"bg", "icon", "name", "count"}, {"item_count_1"},
         {"onBg"}},
        {"main_welcome_mission.ccbi", "WelcomeMissionUI",
         {"board", "table_layer", "lbl_remain_time", "notice", "sp_toy_card", "node_toy", "sp_toy_grade", "sp_color_1",
          "sp_color_2", "sp_color_3", "btn_bonus", "img_clear", "lbl_bonus", "node_complete"},
         {"open"}, {"onReward", "onClose"}},
        {"main_welcome_mission_cell.ccbi", "WelcomeMissionCell",
         {"icon_main", "lbl_title", "node_reward1", "icon_reward1", "lbl_reward1", "node_reward2", "icon_reward2",
          "lbl_reward2", "node_reward3", "icon_reward3", "lbl_reward3", "gauge", "lbl_gauge"},
         {"normal", "reward", "complete", "normal_open", "reward_open", "complete_open"}, {"onReward", "onMove"}},
        {"event_notice_popup_tab1_detail.ccbi", "NoticePopup",
         {"board", "table_layer", "scrollThumb", "scrollBar", "lbl_title", "lbl_date"}, {"open_event_detail"},
         {"onClose"}},
        {"event_settler_popup.ccbi", "SettlementEventUI",
         {"board", "table_toy", "table_mission", "lbl_content_title", "lbl_toy_name", "node_toy", "sp_toy_card",
          "sp_toy_grade", "sp_color_1", "sp_color_2", "sp_color_3", "lbl_toy_num", "node_remain_time",
          "lbl_remain_time", "lbl_event_rank"},
         {"default_open", "default_tab_open", "default_tab"}, {"onClose", "onToyInfo", "onRankingInfo"}},
        {"event_settler_popup_item.ccbi", "SettlementEventMissionItem", {"ccb_stamp_ani"},
         {"default", "default_last_item", "on", "done"}, {"onTab"}},
        {"event_settler_popup_stamp.ccbi", "SettlementEventMissionStampAni", {}, {"stamping"}, {}},
        {"event_settler_popup_tab.ccbi", "SettlementEventToyItem", {"icon_new"}, {"on", "default"}, {"onTab"}},
        {"event_toyset_popup.ccbi", "ToySetEventUI",
         {"board", "table_layer", "lbl_title", "lbl_desc", "str_caution", "scrollThumb", "scrollBar"}, {"open"},
         {"onClose"}},
        {"event_toyset_popup_list_cell.ccbi", "ToySetEventCell",
         {"item1", "item2", "item3", "item4", "reward_effect", "stamp_effect", "tx_time", "tx_cur_count", "tx_slash",
          "tx_total_count", "node_reward", "icon_obj", "icon_currency", "icon_item", "img_complete", "node_reward_count",
          "tx_reward_count", "btn_receive", "tx_receive", "icon_toy", "node_toy", "img_toy_grade"},
         {"normal", "mission_complete", "complete", "normal_open", "mission_complete_open", "complete_open"},
         {"onTake"}},
        {"event_toyset_popup_list_item.ccbi", "ToySetEventItem",
         {"selected", "selected_name", "bg", "node_toyball", "frame", "level", "sp_toyballColor_1", "sp_toyballColor_2",
          "sp_toyballColor_3", "name"},
         {"normal"}, {"onClick"}},
        {"tutorial_ui_npc_dialogue.ccbi", "TutorialEventUI",
         {"bg", "bottom_highlight", "button_bg", "order_character", "char_node", "text_box", "left_char_name", "comment"},
         {"pinhole"}, {"onBg"}},
        {"npc_chr_wisla_assistant.ccbi", "OrderCharacterUI", {}, {"01", "01_r"}, {}},
        {"tutorial_guide_touch.ccbi", "TutorialGuideArrow", {"bg"}, {"pinhole"}, {"onBg", "onClick"}},
        {"clue_found_popup.ccbi", "TutorialClueFoundUI",
         {"bg", "btn_bg", "char_node", "char_img", "object_node", "item_img", "clue_name"}, {"obj"}, {"onBg"}},
        {"tutorial_cutscene_01.ccbi", "TutorialCutscene", {"bg", "comment", "btn_ok", "auto_btn", "lbl_btn"}, {"play"},
         {"onBg", "onOk", "on_auto_btn"}},
        {"event_notice_popup.ccbi", "NoticeUI",
         {"board", "notice_table_layer", "event_table_layer", "node_table1", "node_table2", "img_bg1", "img_bg2",
          "scrollThumb", "scrollBar", "lbl_period", "img_event_big", "node_date", "node_no_date", "btn_tab1", "btn_tab2",
          "icon_tab_on1", "icon_tab_off1", "lbl_tab_on1", "lbl_tab_off1", "icon_tab_on2", "icon_tab_off2", "lbl_tab_on2",
          "lbl_tab_off2", "icon_new_event", "icon_new_notice", "btn_cafe", "btn_x", "btn_facebook", "btn_go_date",
          "btn_go_nodate"},
         {"open_event", "open_notice_only"}, {"onClose", "onTab", "onGo", "onComm"}},
        {"event_notice_popup_tab1_item.ccbi", "NoticeEventTableItem",
         {"node_title_detail", "lbl_title", "lbl_desc", "lbl_title_img", "lbl_title_only", "image", "img_flag", "mark",
          "img_on", "img_on_line"},
         {"banner_open"}, {"onClick"}},
        {"event_notice_popup_tab2_item.ccbi", "NoticeTableItem",
         {"lbl_title", "lbl_date", "lbl_desc", "img_title", "node_title", "icon_new"}, {"list_open", "list_detail_open"},
         {"onClick"}},
        {"setting_language.ccbi", "option_language", {"items", "btn_close", "board", "bg_custom"}, {}, {"onOk", "onClose"}},
        {"common_warning_popup.ccbi", "WarningPopup", {"lbl_text", "lbl_text_gem", "lbl_text_gem_2", "lbl_yes", "lbl_no"},
         {"delete_account", "delete_account_2", "lost_dia"}, {"onOk", "onCancel"}},
        {"select_server.ccbi", "DevSupport", {"table_layer", "lbl_country_code", "lbl_addr"}, {}, {"close", "on_country_code"}},
        {"option_dev.ccbi", "option_dev", {"bg", "str_test_ui", "str_reset_level", "str_plus_level", "str_plus_level_1", "lbl_id"},
         {"ok"}, {"test_ui", "reset_level", "plus_level", "close", "change_language", "logout", "plus_level_1", "to_start", "charge"}},
        {"migration_login_popup.ccbi", "MigrationLoginPopup",
         {"board", "bg_custom", "desc", "lbl_login_l", "lbl_login_n", "lbl_login_g", "lbl_login_a"},
         {"AOS_KR", "AOS_GL", "ZELO_ACCOUNT_LINK"},
         {"onZeloLogin", "onGoogleLogin", "onAppleLogin", "onCancel", "onBg", "on_board"}},
        {"migration_profile_popup.ccbi", "MigrationProfilePopup",
         {"board", "bg_custom", "info", "user_info", "lbl_ok", "lbl_cancel"}, {"data_select_confirm"},
         {"on_ok", "on_cancel", "on_board"}},
        {"migration_profile_info.ccbi", "MigrationProfileInfo", {"image", "name", "level", "coin", "gem", "star"}, {},
         {}},
        {"login_hj.ccbi", "LoginLayer", {"table_layer", "edit_btn", "edit_display", "zelo_logout_btn", "lbl_tutorial"}, {},
         {"onEditBtn", "on_tutorial", "onLoginBtn"}},
        {"login_item_hj.ccbi", "login_cell", {"name", "portrait"}, {}, {"login_btn"}},
        {"password_ui.ccbi", "PasswordUI",
         {"password_1", "password_2", "password_3", "password_4", "password_5", "password_6", "password_7", "password_8",
          "password_9"},
         {"window_open"}, {"onClose"}},
        {"password_dot.ccbi", "", {}, {"change", "reset"}, {}},
    };
    // A failed EXPECT lets the loop go on to the next name and the next file, so one run lists
    // many mismatches. A failed ASSERT ends the whole test, and the rows after it are not looked
    // at in that run.
    for (const LayoutCase& c : cases) {
        // Adds the file name to failures raised inside the loop body, including those inside
        // read(), whose own messages may hold just a log line.
        SCOPED_TRACE(c.file);
        // Needed before the read, because names add up. "board", for example, is bound by many of
        // these layouts; with the old names still in place, a layout that had lost its "board"
        // would pass on the strength of an earlier one.
        _binder = Binder();
        const ReadLayout layout = read(c.file);
        // Fatal, since the picture check at the end of the loop follows this pointer without
        // testing it.
        ASSERT_NE(layout.root, nullptr);
        // The left side is a std::string, so the text is compared and not the address of the
        // literal in the row.
        EXPECT_EQ(layout.rootClass, c.rootClass);
        // A map holds a name at most once, so the count is 1 when the layout bound the member and
        // 0 when it did not. Two nodes with the same member name are still counted as 1.
        for (const std::string& member : c.members) EXPECT_EQ(_binder.members.count(member), 1u) << member;
        for (const std::string& selector : c.selectors) EXPECT_EQ(_binder.selectors.count(selector), 1u) << selector;
        ASSERT_NE(layout.manager, nullptr);
        // The log was already examined inside read(), so anything the manager logs during these
        // queries is not checked; the duration is what decides here.
        for (const std::string& timeline : c.timelines) {
            EXPECT_GT(layout.manager->getSequenceDuration(timeline), 0.0) << timeline;
        }
        expectEverySpriteHasItsPicture(layout.root, c.file);
    }
}

// The loader name the map-object factory registers for a record.
std::string loaderNameOf(const TbObject& record, int blockGameCentreId) {
    // A reference into the record, good for as long as the record lives. It is used for link
    // decorations alone, where the type does not say which of two loaders applies.
    const std::string& code = record.getResourceCode();
    // The result is compared with the root class of the record's layout, so these strings and the
    // classes in the layout files have to change together. An empty result means no loader fits,
    // and the record test asserts that this does not happen.
    switch (record.getType()) {
        case TbObject::SHOWCASE: return "showcase";
        case TbObject::TOY_FACTORY: return "toy_factory";
        case TbObject::CANDY_FACTORY: return "CandyFactory";
        // Plain and built-in decorations share one loader name, so their layouts must share the
        // root class as well.
        case TbObject::DECORATION:
        case TbObject::BUILTIN: return "map_deco";
        case TbObject::DECORATION_LINK:
            // The underscores on both sides are part of the search. "deco_road_stone" contains
            // "_road_" and gives "Road", "deco_fence_wood" gives "Fence", and a code that merely
            // ends in "_road" matches neither and gives an empty name. Roads are tried first, so a
            // code with both parts would count as a road.
            if (code.find("_road_") != std::string::npos) return "Road";
            return code.find("_fence_") != std::string::npos ? "Fence" : "";
        case TbObject::TOY_LABORATORY: return "toy_lab";
        case TbObject::TOY_BOX: return "toy_box";
        case TbObject::TOWN_HALL: return "town_hall";
        case TbObject::TOY_TOWER: return "toy_tower";
        case TbObject::OBSTACLE: return "Obstacle";
        case TbObject::EXPAND: return "map_expand";
        // One type, two loaders: the building whose id equals the configured one gets its own
        // name, and other fixed buildings share the general one. The id comes from the factor list
        // in the server data and is passed in, so this function needs no access to the tables.
        case TbObject::FIXED_BUILDING: return record.getId() == blockGameCentreId ? "block_game_center" : "fixed_building";
        // A type added to TbObject but not to this switch ends up here, and its records then fail
        // the test for a missing loader name instead of slipping through.
        default: return "";
    }
}

// Size of an object in map cells, before any flip. Width counts the steps down-right and height
// the steps down-left, the i and j of footprintCells. The default of 0 by 0 marks a layout that
// did not load and covers no cells.
struct Footprint {
    int width = 0;
    int height = 0;
};

// Adds the server's object table to the fixture. googletest builds a new fixture for each test, so
// the table is read and the records are made anew each time, and one test cannot disturb the next.
class TownRecordsTest : public TownContentTest {
protected:
    void SetUp() override {
        TownContentTest::SetUp();
        _baseInfo = jsonFile("server/base_info.json");
        // Read ahead of the loop, because loaderNameOf needs it for the fixed buildings. A missing
        // factor comes back as null, which converts to 0, and then no record with a real id would
        // get the special name.
        const int blockGameCentreId = _baseInfo["factor_list"]["FIXED_BUILDING_BLOCK_GAME_CENTER"].asInt();
        for (const Json::Value& row : _baseInfo["tb_object"]) {
            auto record = std::make_unique<TbObject>();
            record->deserialize(row);
            // Has to stand before the next statement, which empties the local pointer. Both maps
            // are filled together, so an id found in one is present in the other, and the tests
            // rely on that when they index _loaderNames.
            _loaderNames[record->getId()] = loaderNameOf(*record, blockGameCentreId);
            // The id is read safely in the same statement: std::move is only a cast, and the
            // pointer is handed over inside the assignment, after the key has been worked out. If
            // two rows carry the same id, the later record replaces and destroys the earlier one.
            _records[record->getId()] = std::move(record);
        }
    }

    // Reads the record's layout as the factory does; a zero footprint when it does not load.
    Footprint footprintOf(const TbObject& record) {
        // Replaces what the binder held, so a test that still needs the members of another layout
        // has to look at them before it asks for a footprint.
        _binder = Binder();
        const ReadLayout layout = read(record.getResourceCode() + ".ccbi");
        if (!layout.root) return {};
        // The [] operator makes an entry with 0 for a property the root does not have, so a layout
        // without "width" yields 0 and not an error. Calling this for a root class without a name
        // also gives 0 by 0, because the recorder was not registered.
        return {layout.rootLoader->ints["width"], layout.rootLoader->ints["height"]};
    }

    Json::Value _baseInfo;
    // Owns the records and keeps them for the length of one test. Being ordered by id, it makes
    // the tests go through the records in the same order on each run.
    std::map<int, std::unique_ptr<TbObject>> _records;
    // Loader name by record id, worked out once in SetUp, since the id of the special building is
    // at hand there.
    std::map<int, std::string> _loaderNames;
};

// Does two jobs in one pass over the records: it checks each record's code and layout, and
// meanwhile collects types, categories and flags that are compared after the loop. Those last
// checks are about the table as a whole, so they can only run once the loop is through.
TEST_F(TownRecordsTest, EveryKindHasRecordsAndEveryRecordALayoutUnderItsFactoryLoaderName) {
    std::set<TbObject::TbObjectType> types;
    std::set<TbObject::DecoCategory> categories;
    // Each flag turns true as soon as one record fits and stays true. A single road, a single
    // fence and a single object priced in both currencies are enough.
    bool road = false, fence = false, coinsAndGems = false;
    for (const auto& [id, record] : _records) {
        SCOPED_TRACE(record->getResourceCode());
        types.insert(record->getType());
        // The category is taken from these two types only. Values that other types may carry in
        // that field are left out, so they cannot upset the exact comparison below.
        if (record->getType() == TbObject::DECORATION || record->getType() == TbObject::DECORATION_LINK)
            categories.insert(record->getDecoCategory());
        road |= _loaderNames[id] == "Road";
        fence |= _loaderNames[id] == "Fence";
        // Made anew for each record, so the currencies of two different objects are not mixed. One
        // object with currency 1 and another with currency 2 must not count as an object that has
        // both.
        std::set<int> currencies;
        for (const Json::Value& price : _baseInfo["tb_object_price_make_list"]) {
            // The type has to be tested along with the id, because type_id is read as a currency
            // only in rows marked "CURRENCY". Rows for this object with another type are passed
            // over.
            if (price["object_id"].asInt() == id && price["type"].asString() == "CURRENCY")
                currencies.insert(price["type_id"].asInt());
        }
        // Prices in currency 1 alone give false for this record, prices in 1 and 2 give true. The
        // or-assignment then keeps a true found at an earlier record.
        coinsAndGems |= currencies.count(1) && currencies.count(2);

        // Fatal: a record without a loader name has nothing to compare its layout's root class
        // with. Records with higher ids are not checked in that run.
        ASSERT_FALSE(_loaderNames[id].empty());
        // the code names the object's files: letters, digits and "_" only
        const std::string& code = record->getResourceCode();
        // Needed beside the next check, because all_of answers true for an empty range and an
        // empty code would pass it.
        EXPECT_FALSE(code.empty());
        // Written as plain ranges so that the result does not depend on the locale, and so that
        // negative char values need no conversion as they would for isalnum. The code is glued
        // straight into a file name a few lines below.
        EXPECT_TRUE(std::all_of(code.begin(), code.end(), [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        }));
        _binder = Binder();
        const ReadLayout layout = read(record->getResourceCode() + ".ccbi");
        ASSERT_NE(layout.root, nullptr);
        // Links the two sides: the record's type decides the loader name, and the layout must
        // declare that same name as its root class.
        EXPECT_EQ(layout.rootClass, _loaderNames[id]);
        // A missing property reads as 0, so this check catches both a forgotten size and a size of
        // zero. One cell each way is the smallest footprint allowed.
        EXPECT_GE(layout.rootLoader->ints["width"], 1);
        EXPECT_GE(layout.rootLoader->ints["height"], 1);
        for (const std::string& member : kMapObjectMembers) EXPECT_EQ(_binder.members.count(member), 1u) << member;
        ASSERT_NE(layout.manager, nullptr);
        // A record's layout needs both this timeline and "click", with a real length, for whatever
        // type of object it is.
        EXPECT_GT(layout.manager->getSequenceDuration("idle"), 0.0);
        EXPECT_GT(layout.manager->getSequenceDuration("click"), 0.0);
        expectEverySpriteHasItsPicture(layout.root, record->getResourceCode());
        // the batch node is made on the sheet the sprites of the top node are drawn from
        const auto batch = layout.rootLoader->strings.find("batch_sprite");
        // The property is optional, hence find and not the [] operator, which would add an empty
        // entry and make the absent case look present. When it is given, its name must resolve to
        // a file that exists.
        if (batch != layout.rootLoader->strings.end()) {
            EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(
                engine::FileUtils::getInstance()->fullPathForFilename(batch->second)));
        }
    }
    // These eight types must occur in the table at least once. CANDY_FACTORY, TOY_LABORATORY,
    // TOY_BOX, TOWN_HALL and TOY_TOWER also have loader names; their records are checked in the
    // loop when they occur, but the table may do without them.
    for (TbObject::TbObjectType type : {TbObject::SHOWCASE, TbObject::TOY_FACTORY, TbObject::DECORATION,
                                        TbObject::DECORATION_LINK, TbObject::BUILTIN, TbObject::OBSTACLE,
                                        TbObject::EXPAND, TbObject::FIXED_BUILDING}) {
        EXPECT_EQ(types.count(type), 1u) << type;
    }
    // An exact match, unlike the check of the types: a missing category fails, and so does one
    // that is not among these three. A new category has to be added here when the first decoration
    // uses it.
    EXPECT_EQ(categories, (std::set<TbObject::DecoCategory>{TbObject::DECO_DECORATION, TbObject::DECO_ROADFENCE,
                                                            TbObject::DECO_NATURE}));
    EXPECT_TRUE(road);
    EXPECT_TRUE(fence);
    EXPECT_TRUE(coinsAndGems);
    // Holds only if record 9001 exists, has the fixed building type, and the factor list names the
    // same id. If any of the three is off, the map gives another name, or an empty one for an id
    // it does not know.
    EXPECT_EQ(_loaderNames[9001], "block_game_center");
}

// Works out which guide files the records call for and reads each of them once. The sizes come
// from the layouts themselves, so an object with a new footprint asks for its guide without a
// change here.
TEST_F(TownRecordsTest, EveryFootprintOfTheRecordsHasItsGuide) {
    // These five sizes are checked even if no record has them. The set drops repeats, so many
    // records with the same size lead to one read.
    std::set<std::string> guides = {"edit_mode_1x1.ccbi", "edit_mode_2x2.ccbi", "edit_mode_3x2.ccbi",
                                    "edit_mode_3x3.ccbi", "edit_mode_4x4.ccbi"};
    for (const auto& [id, record] : _records) {
        const Footprint size = footprintOf(*record);
        // The larger side goes first in the file name, so both orientations share a guide: 1 by 2
        // and 2 by 1 both give "edit_mode_2x1.ccbi". A layout that did not load counts as 0 by 0
        // and asks for "edit_mode_0x0.ccbi".
        const int larger = std::max(size.width, size.height), smaller = std::min(size.width, size.height);
        guides.insert("edit_mode_" + std::to_string(larger) + "x" + std::to_string(smaller) + ".ccbi");
    }
    for (const std::string& guide : guides) {
        SCOPED_TRACE(guide);
        // footprintOf left the members of the last record's layout in the binder, and each guide
        // adds its own. Without the reset, "bound_node" from one guide would hide its absence in
        // the next.
        _binder = Binder();
        const ReadLayout layout = read(guide);
        ASSERT_NE(layout.root, nullptr);
        EXPECT_EQ(layout.rootClass, "MapObjectEditGuide");
        EXPECT_EQ(_binder.members.count("bound_node"), 1u);
        expectEverySpriteHasItsPicture(layout.root, guide);
    }
}

// The cells of a footprint anchored at its top cell: one step of i goes down-right, one of j down-left.
std::vector<std::pair<int, int>> footprintCells(int x, int y, Footprint size) {
    // Stays empty when either side of the footprint is 0, as the loops then do not run. The caller
    // gets the cells in loop order, j running fastest, and the test below compares them in that
    // order.
    std::vector<std::pair<int, int>> cells;
    for (int i = 0; i < size.width; ++i) {
        for (int j = 0; j < size.height; ++j) {
            // Each step moves one row down and half a column sideways, and odd rows sit half a
            // column to the right, hence the y % 2 term. From (5,8), the step j = 1 gives 5 - 0.5
            // = 4.5, cut to column 4 in row 9. Dividing by 2.0 matters: with whole numbers (0 - 1)
            // / 2 would be 0 and the column would come out as 5. The cast cuts toward zero, so
            // -0.5 becomes column 0 and not -1.
            cells.emplace_back(static_cast<int>(x + (i - j) / 2.0 + (y % 2) / 2.0), y + i + j);
        }
    }
    return cells;
}

// Fixes the cell arithmetic with hand-made numbers, apart from any content file. The map test
// rests on this function, so a wrong column here would show there as false overlaps or as missed
// ones.
TEST_F(TownRecordsTest, FootprintCellsFollowTheStaggeredRows) {
    using Cells = std::vector<std::pair<int, int>>;
    // Even anchor row: the half steps are not made up for, so columns 5, 4.5, 5.5 and 5 are cut to
    // 5, 4, 5 and 5, and the footprint's row 9 lies on columns 4 and 5.
    EXPECT_EQ(footprintCells(5, 8, {2, 2}), (Cells{{5, 8}, {4, 9}, {5, 9}, {5, 10}}));
    // Odd anchor row: the extra half turns the same steps into 5.5, 5, 6 and 5.5, cut to 5, 5, 6
    // and 5. Row 10 thus lies on columns 5 and 6, one to the right of the even case.
    EXPECT_EQ(footprintCells(5, 9, {2, 2}), (Cells{{5, 9}, {5, 10}, {6, 10}, {5, 11}}));
    // At the left edge the second cell works out to column -0.5, which the cast turns into 0, so
    // the object stays on the map.
    EXPECT_EQ(footprintCells(0, 8, {1, 2}), (Cells{{0, 8}, {0, 9}}));
}

// Lays the sample home out on each map file in turn: it turns every entry into cells, checks each
// cell against the map's bounds and its "Meta" layer, and notes who stands where to find overlaps.
// Entries under a locked area are set aside and compared with that area at the end.
TEST_F(TownRecordsTest, TheHomesObjectsStandOnFreeTilesOfBothMapFilesWithoutOverlapping) {
    // Takes the first home of the recorded answer. Should the list be missing or empty, the value
    // is null, the three lists below have no entries, and the lower bound on the number of placed
    // objects fails.
    const Json::Value home = jsonFile("server/actions/user_home_get.json")["user_home_list"][0];
    for (const char* mapFile : {"map/map_003.tmx", "map/map_003_sd.tmx"}) {
        SCOPED_TRACE(mapFile);
        engine::TMXTiledMap* map = engine::TMXTiledMap::create(mapFile);
        ASSERT_NE(map, nullptr);
        // Tiles on this layer mark cells where no object may stand, as far as this test goes. A
        // map without the layer cannot be judged, so the assertion after it ends the test.
        engine::TMXLayer* meta = map->getLayer("Meta");
        ASSERT_NE(meta, nullptr);
        const int columns = static_cast<int>(map->getMapSize().width), rows = static_cast<int>(map->getMapSize().height);
        // Cell to the id of the object standing on it. It is declared inside the loop over the
        // maps, as are the ids, because the same home is laid out again on the second map and
        // would otherwise collide with itself.
        std::map<std::pair<int, int>, int64_t> taken;
        // One set for the three lists together, so an id used in two different lists counts as a
        // repeat.
        std::set<int64_t> ids;
        // The obstacles of a locked area lie under it: (cell, area) of each, checked once every area is in.
        std::vector<std::pair<std::pair<int, int>, int64_t>> underAreas;
        // Counts entries and not cells: an object that covers four cells adds 1.
        int placed = 0;
        for (const char* list : {"tb_map_object_list", "tb_static_map_object_list", "tb_map_deco_object_list"}) {
            for (const Json::Value& entry : home[list]) {
                const int64_t id = entry["client_action_id"].asInt64();
                SCOPED_TRACE(std::string(list) + " " + std::to_string(id));
                // Ids have to be above zero because the parent field below uses values above zero
                // to say that an object belongs to an area. An id of 0 could not be told from
                // having no parent.
                EXPECT_GT(id, 0);
                EXPECT_TRUE(ids.insert(id).second);
                // Looked up with find, since the [] operator would add an empty pointer for an
                // unknown id and the next line would then follow it.
                const auto record = _records.find(entry["object_id"].asInt());
                ASSERT_NE(record, _records.end());
                Footprint size = footprintOf(*record->second);
                // A flip mirrors the object, so its two sides change places before the cells are
                // worked out. At (5,8) a 2 by 1 object covers (5,8) and (5,9), and flipped it
                // covers (5,8) and (4,9). An entry without the field reads as not flipped.
                if (entry["is_flip"].asBool()) std::swap(size.width, size.height);
                for (const auto& cell : footprintCells(entry["pos_x"].asInt(), entry["pos_y"].asInt(), size)) {
                    // Fatal and placed first, so that the layer is asked only about cells that lie
                    // on the map. Columns run from 0 to columns - 1 and rows from 0 to rows - 1.
                    ASSERT_TRUE(cell.first >= 0 && cell.first < columns && cell.second >= 0 && cell.second < rows);
                    // In the TMX format the tile id 0 stands for an empty cell, so anything else
                    // means that the cell is taken by a mark on this layer.
                    EXPECT_EQ(meta->getTileGIDAt(engine::Vec2(cell.first, cell.second)), 0u)
                        << "on Meta at " << cell.first << "," << cell.second;
                    // A missing field reads as 0, which means that the object belongs to no area
                    // and claims its cells for itself.
                    const int64_t area = entry["parent_client_action_id"].asInt64();
                    if (area > 0) {
                        // Such an object shares its cells with the area above it by design.
                        // Entered in the taken map it would be reported as an overlap, so it is
                        // set aside with the id of its area. The continue ends the work on this
                        // cell only; the object's other cells follow.
                        underAreas.emplace_back(cell, area);
                        continue;
                    }
                    // emplace does not overwrite: if the cell is already taken, the first object
                    // stays, fresh is false, and other leads to the entry of that first object,
                    // whose id goes into the message.
                    const auto [other, fresh] = taken.emplace(cell, id);
                    EXPECT_TRUE(fresh) << "overlaps " << other->second << " at " << cell.first << "," << cell.second;
                }
                ++placed;
            }
        }
        // Keeps the test from passing on nothing. With a renamed list or an empty home the loops
        // above would find no entry and raise no failure.
        EXPECT_GE(placed, 20);
        for (const auto& [cell, area] : underAreas) {
            const auto under = taken.find(cell);
            // The cell must be covered, and by the very area the object names; being under some
            // other object is a failure too. The comparison with end() has to come first, as the
            // right side follows the iterator.
            EXPECT_TRUE(under != taken.end() && under->second == area)
                << "outside its area " << area << " at " << cell.first << "," << cell.second;
        }
    }
}

// The content's layout files by name, in order.
std::vector<std::string> layoutFiles() {
    std::vector<std::string> files;
    // Lists the folder itself, as the engine is asked here for files by name. The root macro is
    // joined to "ccbi" with nothing in between, so its value has to end with a path separator.
    // Subfolders are not entered, and a folder that does not exist makes the iterator throw.
    for (const auto& entry : std::filesystem::directory_iterator(std::string(PELLMOOR_CONTENT_ROOT) + "ccbi")) {
        // The extension is compared with its dot and in lower case, as std::filesystem returns it.
        // Only the bare file name is kept, because the fixture has put the folder on the search
        // path.
        if (entry.path().extension() == ".ccbi") files.push_back(entry.path().filename().string());
    }
    // A directory iterator gives the entries in no fixed order. Sorting makes the reads and the
    // failures come in the same order on each machine.
    std::sort(files.begin(), files.end());
    return files;
}

// Every layout of the content reads without a slip, those no listed screen reads among them (a custom class
// without its loader is read as its kind).
TEST_F(TownContentTest, EveryLayoutFileReadsWithoutASlip) {
    const std::vector<std::string> files = layoutFiles();
    // With an empty list the loop would do nothing and the test would pass without having read a
    // file.
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        // The check for logged slips sits inside read(), so this line covers both that and the
        // tree. The binder is not reset here because this test does not look at member names. A
        // file that fails does not stop the ones after it.
        EXPECT_NE(read(file).root, nullptr);
    }
}

// A colour layer starts clear, so one that leaves its opacity out draws nothing however it is coloured.
TEST_F(TownContentTest, EveryColourLayerOfALayoutNamesItsOpacity) {
    // Looks at the raw JSON and not at the built nodes: after the read, an opacity that was left
    // out could not be told from one written as 0.
    for (const std::string& file : layoutFiles()) {
        // A stack of nodes still to visit, starting with the root. It replaces recursion, and the
        // order of visits does not matter because each node is judged by itself.
        std::vector<Json::Value> nodes{jsonFile(file)["root"]};
        while (!nodes.empty()) {
            // A copy and not a reference, because pop_back destroys the element on the next line,
            // and pushing the children may move the whole vector.
            const Json::Value node = nodes.back();
            nodes.pop_back();
            // Looking up a key in a number, a string or an array is an error in the JSON library,
            // so anything but an object is passed over. This also covers the null that stands for
            // a missing root.
            if (!node.isObject()) continue;
            if (node["kind"] == "LayerColor") {
                // Asks for the key and not for a certain value, so a layer that is meant to be
                // clear passes when it says so with an opacity of 0.
                EXPECT_TRUE(node.isMember("opacity")) << file << ": " << node["id"] << node["member"];
            }
            // A node without children gives null here, which the loop treats as an empty list.
            for (const Json::Value& child : node["children"]) nodes.push_back(child);
        }
    }
}

// Checks the shader sources as text and does not compile them, so it needs no graphics device for
// that. An empty source fails both searches.
TEST_F(TownContentTest, TheGlowShadersAreThere) {
    for (const char* shader : {"glow.fsh", "glow_no_mvp.fsh"}) {
        SCOPED_TRACE(shader);
        const std::string source = engine::FileUtils::getInstance()->getStringFromFile(shader);
        // The declaration is searched for letter by letter, with its single spaces and the
        // semicolon, in both shader files. Reformatting that line, or changing the type or the
        // name of the uniform, makes the search fail, and the same holds for the integer uniform
        // below.
        EXPECT_NE(source.find("uniform float u_time;"), std::string::npos);
        EXPECT_NE(source.find("uniform int u_red;"), std::string::npos);
    }
}

}  // namespace
