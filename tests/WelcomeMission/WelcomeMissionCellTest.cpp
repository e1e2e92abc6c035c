// A row of the welcome window: what it draws of its mission, the titles its downloaded texts give, the
// reward claim with its fly-ins and analytics, and where the move button leads for every mission type.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Adjust/TDManager.h"
#include "BlockFactory/BlockFactory.h"
#include "CandyFactory/CandyFactory.h"
#include "Comm/Comm.h"
#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Frame/STR.h"
#include "Hud/OutputIcon.h"
#include "Shop/ShopUI.h"
#include "Showcase/Showcase.h"
#include "Social/SocialListPopupUI.h"
#include "Toy/Toy.h"
#include "Toy/ToyMgr.h"
#include "TownHall/TownHall.h"
#include "TownObject/MapExpand.h"
#include "TownObject/Obstacle.h"
#include "ToyBox/ToyBox.h"
#include "ToyCollection/ToyCollectionUI.h"
#include "ToyLab/ToyLab.h"
#include "Town/TownMapLayer.h"
#include "WelcomeMission/WelcomeMissionMgr.h"
#include "WelcomeMission/WelcomeMissionNPC.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/sprites/Scale9Sprite.h"
#include "engine/sprites/Sprite.h"
#include "platform/sdk/analytics/AnalyticsRecorder.h"
#include "tests/WelcomeMission/WelcomeScreenFixture.h"
#include "tests/support/MapObjects.h"
#include "tests/support/NodeReads.h"

namespace {

using namespace welcome_test;
using engine::Vec2;

constexpr int kLamp = 2001;        // a decoration of the object table
constexpr int kForestSet = 7;      // a toy collection set
constexpr int kBlockItem = 701;    // an item of the item table

// Fills the object, item and toy tables and the texts before each test. Objects 11 to 19 are there
// for the move tests, which derive from this class and build their town from these rows.
class WelcomeMissionCellTest : public WelcomeScreenFixture {
protected:
    void SetUp() override {
        WelcomeScreenFixture::SetUp();
        DataMgr* data = DataMgr::instance();
        data->setTbObject(testkit::json(R"([
            {"object_id": 2001, "object_type": "DECORATION", "object_resource_code": "test_lamp"},
            {"object_id": 11, "object_type": "SHOWCASE", "object_resource_code": "test_showcase"},
            {"object_id": 13, "object_type": "TOWN_HALL", "object_resource_code": "test_hall"},
            {"object_id": 14, "object_type": "TOY_BOX", "object_resource_code": "test_box"},
            {"object_id": 15, "object_type": "TOY_LABORATORY", "object_resource_code": "test_lab"},
            {"object_id": 16, "object_type": "CANDY_FACTORY", "object_resource_code": "test_candy"},
            {"object_id": 17, "object_type": "FIXED_BUILDING", "object_resource_code": "test_block"},
            {"object_id": 18, "object_type": "EXPAND", "object_resource_code": "test_plot"},
            {"object_id": 19, "object_type": "OBSTACLE", "object_resource_code": "test_stone"}])"));
        data->setTbItem(testkit::json(R"([{"item_id": 701, "type": "BLOCK"}])"));
        data->setTbToy(testkit::json(R"([{"toy_id": 31, "grade": "A", "toy_resource_code": "bear", "color_1": "RED"}])"));
        // No extra rows: the three names alone, until a test brings its own titles.
        setTexts(testkit::json("[]"));
    }

    // The downloaded texts: the names the titles use, and `more`.
    static void setTexts(const Json::Value& more) {
        // The whole table is built again on each call, so the three names are handed over together
        // with the extra rows and a title can still find them.
        Json::Value texts = testkit::json(R"({"langinfo": [
            {"id": "2001", "name": "Lamp", "type": "OBJECT"},
            {"id": "701", "name": "Brick", "type": "ITEM_NAME"},
            {"id": "7", "name": "Forest set", "type": "COLLECTION_NAME"}]})");
        for (const Json::Value& row : more) texts["langinfo"].append(row);
        STR::setLangInfo(texts);
    }

    // Counts the log lines that hold this failed check; each comparison adds 0 or 1. A count lets
    // a test demand exactly one failure, not just some.
    static int failedChecks(const std::string& text) {
        int count = 0;
        for (const std::string& line : engine::engineLog().texts())
            count += line.find("Assert failed: " + text) != std::string::npos;
        return count;
    }
    // The fly-ins are direct children of the stage, not of the row that pays, so their positions
    // are compared in world coordinates.
    std::vector<OutputIcon*> flights() const { return testkit::childrenOf<OutputIcon>(stage); }
    // Counts the requests of this name in the view queue, so that a claim sent twice shows up as
    // 2.
    static int queued(const std::string& name) {
        int count = 0;
        for (const _INPUT_DATA& entry : Comm::viewQueues().requests) count += entry.action["name"].asString() == name;
        return count;
    }
};

// --- drawing ---------------------------------------------------------------------------------------------------

TEST_F(WelcomeMissionCellTest, ARowShowsItsProgressGaugeRewardsAndStateFromTheRecord) {
    struct Case {
        int id;
        int goal;
        int progress;
        bool rewarded;
        const char* gaugeText;
        float barWidth;  // of a full width of 120 with insets of 3 and 3
        const char* state;
    };
    // The bar is 120 times progress over goal: 3/5 gives 72. For 1/100 that would be 1.2, less
    // than the insets of 3 and 3, so it is raised to 6, while no progress at all gives 0. A goal
    // that is reached shows "reward" until the record says it was paid, then "complete".
    const Case cases[] = {
        {101, 5, 3, false, "3/5", 72.f, "normal"},
        {102, 5, 0, false, "0/5", 0.f, "normal"},
        {103, 100, 1, false, "1/100", 6.f, "normal"},  // 1.2 wide: the two end caps
        {104, 5, 5, false, "5/5", 120.f, "reward"},
        {105, 5, 5, true, "5/5", 120.f, "complete"},
    };
    // Each row gets the same two rewards, so the second slot must show and the third must be
    // hidden.
    const std::string rewards = "[" + reward("CURRENCY", 2, 1234567) + ", " + reward("ITEM", kBlockItem, 2) + "]";
    std::string missions;
    std::string progress;
    std::string rewarded;
    for (const Case& c : cases) {
        const std::string id = std::to_string(c.id);
        // The three JSON texts grow together, with a comma before each entry but the first. After
        // two rounds the progress reads "101": 3, "102": 0, and install adds the outer braces
        // below.
        missions += (missions.empty() ? "" : ", ") + mission(c.id, "MAKE_CANDY_FACTORY_COUNT", c.goal, c.id, rewards);
        progress += (progress.empty() ? "\"" : ", \"") + id + "\": " + std::to_string(c.progress);
        rewarded += (rewarded.empty() ? "\"" : ", \"") + id + "\": " + (c.rewarded ? "true" : "false");
    }
    install(missions, "{" + progress + "}", "{" + rewarded + "}");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // The row gets no parent here, so this RefPtr is what keeps it alive during the checks.
        engine::RefPtr<WelcomeMissionCell> row(WelcomeMissionCell::createByCCB());
        ASSERT_NE(row.get(), nullptr);
        row->setData(c.id);
        EXPECT_EQ(row->getMissionId(), c.id);
        EXPECT_EQ(text(row.get(), "lbl_gauge"), c.gaugeText);
        EXPECT_FLOAT_EQ(member<engine::Scale9Sprite>(row.get(), "gauge")->getPreferredSize().width, c.barWidth);
        EXPECT_EQ(timelineOf(row.get()), c.state);
        EXPECT_EQ(text(row.get(), "lbl_reward1"), "1,234,567");
        EXPECT_TRUE(member<engine::Node>(row.get(), "node_reward2")->isVisible());
        EXPECT_FALSE(member<engine::Node>(row.get(), "node_reward3")->isVisible());
        // The opening timeline is named after the state, so the state must have been set by
        // setData before.
        row->showOpenAni();
        EXPECT_EQ(timelineOf(row.get()), std::string(c.state) + "_open");
    }

    // A mission the programme does not have: a failed check, and the row keeps what it showed.
    engine::RefPtr<WelcomeMissionCell> row(WelcomeMissionCell::createByCCB());
    row->setData(101);
    row->setData(999);
    // Exactly one: the valid ids, in the loop above and in the call before this one, must not have
    // failed the check.
    EXPECT_EQ(failedChecks("info is nullptr or not ready state."), 1);
    EXPECT_EQ(row->getMissionId(), 101);
    EXPECT_EQ(text(row.get(), "lbl_gauge"), "3/5");
}

TEST_F(WelcomeMissionCellTest, ATitleIsAFormatOnlyWithItsOneConversionOfTheRightKind) {
    struct Case {
        int id;
        const char* type;
        const char* condition;
        const char* text;
        const char* title;
    };
    // The mission type decides what goes into the text: a name looked up by the condition, or the
    // goal, here 5. The text is used as a format only if it has exactly one conversion and that
    // one fits the value; otherwise it is shown raw, so "Make %d%n" stays as it is. An unknown
    // type has no value to put in, so even a fitting "%d" is left alone. The condition is read as
    // a leading number: " 2001 lamps" skips the space, stops after 2001 and finds the lamp.
    const Case cases[] = {
        {201, "BUY_SHOP_SHOWCASE_ID", "2001", "Buy %s", "Buy Lamp"},
        {202, "BUY_SHOP_TOWER_ID", "2001", "Build %s", "Build Lamp"},
        {203, "BUY_SHOP_SHOWCASE_ID", "2001", "Buy %d", "Buy %d"},  // a number's conversion for a name
        {204, "MAKE_CANDY_FACTORY_COUNT", "0", "Make %d candies", "Make 5 candies"},
        {205, "MAKE_CANDY_FACTORY_COUNT", "0", "Make %d%n", "Make %d%n"},
        {206, "MAKE_CANDY_FACTORY_COUNT", "0", "Make %d of %d", "Make %d of %d"},
        {207, "MAKE_CANDY_FACTORY_COUNT", "0", "Make %s", "Make %s"},
        {208, "COMPLETE_SETBOOK_ID", "7", "Finish %s", "Finish Forest set"},
        {209, "BUY_SHOP_TOYBALL_ID", "999", "Buy %s", ""},  // no such item: the title stays as it was
        {210, "NO_SUCH_TYPE", "0", "Just %d", "Just %d"},
        {211, "BUY_SHOP_OBJECT_ID", " 2001 lamps", "Buy %s", "Buy Lamp"},  // the number at the start
    };
    std::string missions;
    Json::Value titles(Json::arrayValue);
    for (const Case& c : cases) {
        missions += (missions.empty() ? "" : ", ") + mission(c.id, c.type, 5, c.id, "[]", c.condition);
        Json::Value title;
        // A title is found by the mission's own id among the ACHIEVE_TEXT rows, so the ids of both
        // lists must agree.
        title["id"] = std::to_string(c.id);
        title["name"] = c.text;
        title["type"] = "ACHIEVE_TEXT";
        titles.append(title);
    }
    // The texts have to be in place before setData, which writes the title.
    setTexts(titles);
    install(missions);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        engine::RefPtr<WelcomeMissionCell> row(WelcomeMissionCell::createByCCB());
        row->setData(c.id);
        EXPECT_EQ(text(row.get(), "lbl_title"), c.title);
    }
}

// --- the reward claim ----------------------------------------------------------------------------------------

TEST_F(WelcomeMissionCellTest, TheRewardButtonPaysEveryRewardWithItsFlyInAndRecordsWhatWasPaid) {
    InventoryMgr* inventory = InventoryMgr::instance();
    // The balances are read before the claim and compared as differences, so the test does not
    // depend on what the player starts with.
    const int coins = inventory->getCurrency(CURRENCY_COIN);
    const int gems = inventory->getCurrency(CURRENCY_GEM);
    const int64_t exp = inventory->getExp();
    // Coins, an item and experience in the three slots; gems past them; a kind nobody keeps.
    const std::string rewards = "[" + reward("CURRENCY", 2, 100) + ", " + reward("ITEM", kBlockItem, 2) + ", " +
                                reward("ETC", 1, 5) + ", " + reward("CURRENCY", 1, 7) + ", " + reward("TOY", 31, 1) + "]";
    // Only 301 has reached its goal, 2 of 2. The other two have no progress; they are there for
    // the complete rate checked at the end.
    install(mission(301, "MAKE_CANDY_FACTORY_COUNT", 2, 1, rewards) + ", " + mission(302, "FEED_TOY_COUNT", 4, 2) +
                ", " + mission(303, "FEED_TOY_COUNT", 4, 3),
            R"({"301": 2})");
    openScreen();
    WelcomeMissionCell* claimed = row(301);
    ASSERT_NE(claimed, nullptr);
    // An icon's position is relative to its parent, so the parent converts it. It is taken before
    // the tap, to be compared with the start of the fly-in.
    const Vec2 firstSlot = member<engine::Sprite>(claimed, "icon_reward1")->getParent()->convertToWorldSpace(
        member<engine::Sprite>(claimed, "icon_reward1")->getPosition());
    const engine::Size size = claimed->getContentSize();
    const Vec2 centre = claimed->convertToWorldSpace(Vec2(size.width / 2.f, size.height / 2.f));
    // Cleared once the window is open, so that only what the claim itself records is counted.
    platform::analyticsRecorder().reset();

    ASSERT_TRUE(tapButton(claimed, "btn_reward"));
    // No server reply is fed in before these checks: the rewards are credited with the claim, and
    // the request is queued beside it.
    EXPECT_EQ(inventory->getCurrency(CURRENCY_COIN), coins + 100);
    EXPECT_EQ(inventory->getCurrency(CURRENCY_GEM), gems + 7);
    EXPECT_EQ(inventory->getItemCount(kBlockItem), 2);
    EXPECT_EQ(inventory->getExp(), exp + 5);
    EXPECT_EQ(timelineOf(claimed), "complete");
    EXPECT_TRUE(missionOf(301)->is_reward);
    EXPECT_EQ(queued("welcome_mission_reward"), 1);

    // One fly-in for each paid reward, half a second apart; the fourth from the row's centre.
    std::vector<OutputIcon*> icons = flights();
    // Five rewards but four fly-ins: the toy is not paid here, so it gets none. The row has only
    // three reward slots, so the fourth icon has no slot to start from.
    ASSERT_EQ(icons.size(), 4u);
    EXPECT_TRUE(icons[0]->getPosition().equals(firstSlot));
    EXPECT_TRUE(icons[3]->getPosition().equals(centre));
    for (std::size_t i = 0; i < icons.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(icons[i]->isVisible());
        // The icons are due at 0, 0.5, 1 and 1.5 s. The first step of 0.02 s puts each check just
        // after an icon's time, at 0.02, 0.52, 1.02 and 1.52 s, when the next one must still be
        // hidden.
        stepSeconds(i == 0 ? 0.02 : 0.5);
        EXPECT_TRUE(icons[i]->isVisible());
        if (i + 1 < icons.size()) { EXPECT_FALSE(icons[i + 1]->isVisible()); }
    }

    const std::vector<Json::Value> gains = platform::analyticsRecorder().eventsNamed("resource_get");
    ASSERT_EQ(gains.size(), 1u) << "a second list only for a friend's gift mission";
    // Only the currencies are listed, in the order of the rewards; the item and the experience
    // were paid too but do not appear.
    const Json::Value& paid = gains[0]["properties"]["resource_info"];
    ASSERT_EQ(paid.size(), 2u) << "the coins and the gems";
    EXPECT_EQ(paid[0]["change_num"].asInt(), 100);
    EXPECT_EQ(paid[1]["change_num"].asInt(), 7);
    const std::vector<Json::Value> attended = platform::analyticsRecorder().eventsNamed("te_activity_attend");
    ASSERT_EQ(attended.size(), 1u);
    EXPECT_EQ(attended[0]["properties"]["activity_type"].asString(), "WelcomeMission");
    EXPECT_EQ(attended[0]["properties"]["activity_id"].asInt(), 301);
    // The mission just claimed counts as rewarded: 1 of 3 is 33.3 percent, cut to 33.
    EXPECT_EQ(attended[0]["properties"]["complete_rate"].asInt(), 33);

    // Paid once: a second press pays nothing and sends nothing.
    claimed->onRewardBtn(nullptr);
    EXPECT_EQ(inventory->getCurrency(CURRENCY_COIN), coins + 100);
    EXPECT_EQ(queued("welcome_mission_reward"), 1);
}

TEST_F(WelcomeMissionCellTest, TheCompleteRateCountsTheRewardedMissionsOfThePlayersList) {
    struct Case {
        int missions;
        int rewardedBefore;
        int rate;
        const char* type;
        std::size_t gainLists;
    };
    // The claimed mission is added to those rewarded before: 2 + 1 of 10 gives 30, and 0 + 1 of 3
    // gives 33. The second case also has the friend's gift type, which records a second list of
    // gains.
    for (const Case& c : {Case{10, 2, 30, "MAKE_CANDY_FACTORY_COUNT", 1}, Case{3, 0, 33, "SEND_GIFT_FRIEND_TOWN_COUNT", 2}}) {
        SCOPED_TRACE(c.missions);
        std::string missions = mission(400, c.type, 1, 0);
        std::string rewarded = "{";
        // Mission 400 is the one to claim. Those after it fill the list, and the first few of them
        // are already rewarded: for the first case the record holds 401 and 402 as true.
        for (int k = 1; k < c.missions; ++k) {
            missions += ", " + mission(400 + k, "FEED_TOY_COUNT", 1, k);
            if (k <= c.rewardedBefore) rewarded += std::string(k > 1 ? ", " : "") + "\"" + std::to_string(400 + k) + "\": true";
        }
        std::string progress = "{\"400\": 1";
        // The missions already rewarded also get their goal of 1 as progress, so the record does
        // not contradict itself.
        for (int k = 1; k <= c.rewardedBefore; ++k) progress += ", \"" + std::to_string(400 + k) + "\": 1";
        install(missions, progress + "}", rewarded + "}");
        openScreen();
        platform::analyticsRecorder().reset();
        ASSERT_TRUE(tapButton(row(400), "btn_reward"));
        const std::vector<Json::Value> attended = platform::analyticsRecorder().eventsNamed("te_activity_attend");
        ASSERT_EQ(attended.size(), 1u);
        EXPECT_EQ(attended[0]["properties"]["complete_rate"].asInt(), c.rate);
        EXPECT_EQ(platform::analyticsRecorder().eventsNamed("resource_get").size(), c.gainLists);
        // Closed so that the next case opens a window on its own missions.
        screen()->close();
    }
}

// --- the move button -----------------------------------------------------------------------------------------

// The buildings of a small town around the welcome character, each on its own tiles.
class WelcomeMissionMoveTest : public WelcomeMissionCellTest {
protected:
    template <class Kind>
    Kind* place(int objectId, int column, int row) {
        // Builds an object from its row in the object table, gives it a fresh client id and its
        // tile through the same data a saved object is read from, then puts it on the map. The
        // order of the calls is the order of the map's children, which the searches for a target
        // depend on.
        Kind* object = testkit::makeKind<Kind>(DataMgr::instance()->getTbObject(objectId));
        object->deserialize(testkit::placedAt(++_nextClientActionId, column, row));
        testkit::putOnMap(stage->getTownMapLayer(), object);
        object->setTilePos(column, row);
        return object;
    }
    Toy* toyIn(ToyBuilding* building) {
        // The slots must be set before a toy can go in. With three slots and one toy, "full" in
        // the names below means that the showcase holds a toy, not that no slot is left.
        building->setSlotCount(3);
        Toy* toy = ToyMgr::instance()->addToy(++_nextClientActionId, 31, 0, 1, -1, 0, 0, 0, 0, 0, 0);
        if (toy) building->addToy(toy, false);
        return toy;
    }
    // The character placed by its manager on the map's own spot, and its tile.
    void standCharacter() {
        // Both tests install a running mission before they come here, and the manager then places
        // the character itself. The tile is read back rather than chosen, because the move button
        // measures distances from it.
        WelcomeMissionMgr::instance()->refreshNPC();
        character = WelcomeMissionMgr::instance()->getWelcomeMissionNPC();
        ASSERT_NE(character, nullptr);
        npcColumn = static_cast<int>(character->getTilePos().x);
        npcRow = static_cast<int>(character->getTilePos().y);
    }
    // One of each building where the camera can centre it (the character stands near the map's lower
    // edge); a stone and a plot near the character, and one of each farther away.
    void buildTown() {
        // Run first, while the map has none of the test's buildings yet.
        standCharacter();
        fullShowcase = place<Showcase>(11, 18, 66);
        toyIn(fullShowcase);
        // A braced list is evaluated from left to right, so the far plot and the far stone become
        // children of the map before the near ones. A search that took the first match instead of
        // the nearest would centre the wrong object.
        town = {{"lab", place<ToyLab>(15, 14, 62)},
                {"factory", place<CandyFactory>(16, 18, 62)},
                {"empty showcase", place<Showcase>(11, 14, 66)},
                {"full showcase", fullShowcase},
                {"hall", place<TownHall>(13, 14, 70)},
                {"box", place<ToyBox>(14, 18, 70)},
                {"block factory", place<BlockFactory>(17, 20, 64)},
                {"far plot", place<MapExpand>(18, 16, 60)},
                {"near plot", place<MapExpand>(18, 22, 76)},  // a plot is an obstacle too: farther than the stone
                {"far stone", place<Obstacle>(19, 12, 68)},
                {"near stone", place<Obstacle>(19, 24, 74)}};
    }
    // The point on which the camera should put its target, in the same coordinates
    // convertToWorldSpace gives.
    static Vec2 designCentre() {
        const engine::Size design = engine::Director::getInstance()->getOpenGLView()->getDesignResolutionSize();
        return Vec2(design.width / 2.f, design.height / 2.f);
    }
    // Goes through the parent, so the scroll and scale of the map are included. Half a unit is
    // allowed for rounding in the camera's movement.
    static bool centred(engine::Node* object) {
        return object->getParent()->convertToWorldSpace(object->getPosition()).distance(designCentre()) < 0.5f;
    }
    // A fresh window of one mission of the type, below its goal; its move button tapped.
    void tapMove(const std::string& type, const std::string& condition = "0") {
        // The mission has no progress, 0 of 3, so the row offers the move button and not the
        // reward. Installing again replaces the mission list of an earlier call.
        install(mission(500, type, 3, 1, "[]", condition));
        openScreen();
        ASSERT_NE(row(500), nullptr);
        ASSERT_TRUE(tapButton(row(500), "btn_move"));
        // Gives the window time to close and the camera time to arrive before the caller looks at
        // either.
        stepSeconds(0.5);
    }

    // Shared by buildings and toys and raised before each use, so the first id is 901 and none
    // comes twice in a test.
    long _nextClientActionId = 900;

    WelcomeMissionNPC* character = nullptr;
    int npcColumn = 0;
    int npcRow = 0;
    Showcase* fullShowcase = nullptr;
    // Plain pointers into the current stage. They are of no use once the stage is replaced, so
    // buildTown must fill the map again.
    std::map<std::string, engine::Node*> town;
};

TEST_F(WelcomeMissionMoveTest, EachMissionTypeLeadsToItsPlaceOrSaysThereIsNone) {
    // Where the button may lead. For each case the test checks the expected place and also that
    // the shop, the friends list and the set book did not open when they should not.
    enum class Goes { Map, Shop, Friends, SetBook, Nowhere };
    struct Case {
        int type;
        const char* name;
        Goes goes;
        const char* target;  // the building centred, by its name in the town
        int shopTab;
        int decoCategory;
        const char* condition;
    };
    // The list runs through the type numbers 0 to 33. Types about a showcase in use want the one
    // with a toy, and removing an obstacle or expanding wants the nearest. A shop type leads to a
    // tab, and for three of the decoration types to a category as well. Types without a place of
    // their own give the message.
    const Case cases[] = {
        {0, "NO_SUCH_TYPE", Goes::Nowhere, nullptr, 0, 0, "0"},
        {1, "ATTENDANCE_STAMP_COUNT", Goes::Nowhere, nullptr, 0, 0, "0"},
        {2, "COMBI_TOY_LABORATORY_COUNT", Goes::Map, "lab", 0, 0, "0"},
        {3, "MAKE_CANDY_FACTORY_COUNT", Goes::Map, "factory", 0, 0, "0"},
        {4, "FEED_TOY_COUNT", Goes::Map, "full showcase", 0, 0, "0"},
        {5, "SEND_GIFT_FRIEND_TOWN_COUNT", Goes::Friends, nullptr, 0, 0, "0"},
        {6, "COMBINE_BLOCK_GAME_CENTER_COUNT", Goes::Map, "block factory", 0, 0, "0"},
        {7, "VISIT_FRIEND_TOWN_COUNT", Goes::Friends, nullptr, 0, 0, "0"},
        {8, "COLLECT_TOY_GRADE_COUNT", Goes::Nowhere, nullptr, 0, 0, "A"},
        {9, "COLLECT_TOY_LEVEL_COUNT", Goes::Nowhere, nullptr, 0, 0, "3"},
        {10, "COLLECT_TOY_COLOR_COUNT", Goes::Nowhere, nullptr, 0, 0, "RED"},
        {11, "PLACE_TOY_SHOWCASE_COUNT", Goes::Shop, nullptr, ShopUI::TOY_BALL, 0, "0"},
        {12, "BUY_SHOP_TOYBALL_ID", Goes::Shop, nullptr, ShopUI::TOY_BALL, 0, "601"},
        {13, "BUY_SHOP_SHOWCASE_ID", Goes::Shop, nullptr, ShopUI::SHOWCASE, 0, "11"},
        {14, "BUY_SHOP_OBJECT_ID", Goes::Shop, nullptr, ShopUI::FACILITY, 0, "16"},
        {15, "BUY_SHOP_DECO_ID", Goes::Shop, nullptr, ShopUI::DECORATION, 0, "2001"},
        {16, "BUY_SHOP_CANDY_FACTORY_COUNT", Goes::Shop, nullptr, ShopUI::FACILITY, 0, "0"},
        {17, "BUY_SHOP_TOWER_COUNT", Goes::Shop, nullptr, ShopUI::FACILITY, 0, "0"},  // no tower: the tab alone
        {18, "BUY_SHOP_SHOWCASE_COUNT", Goes::Shop, nullptr, ShopUI::SHOWCASE, 0, "0"},
        {19, "BUY_SHOP_DECO_ROAD_FENCE_COUNT", Goes::Shop, nullptr, ShopUI::DECORATION, 2, "0"},
        {20, "BUY_SHOP_DECO_DECORATION_COUNT", Goes::Shop, nullptr, ShopUI::DECORATION, 1, "0"},
        {21, "BUY_SHOP_DECO_NATURE_COUNT", Goes::Shop, nullptr, ShopUI::DECORATION, 3, "0"},
        {22, "EXPAND_NEW_AREA_COUNT", Goes::Map, "near plot", 0, 0, "0"},
        {23, "GATHER_COIN_SHOWCASE_COUNT", Goes::Map, "full showcase", 0, 0, "0"},
        {24, "BUY_SHOP_TOYBALL_COUNT", Goes::Shop, nullptr, ShopUI::TOY_BALL, 0, "0"},
        {25, "PLACE_TOY_TOWNHALL_COUNT", Goes::Map, "hall", 0, 0, "0"},
        {26, "PLACE_TOY_TOYBOX_COUNT", Goes::Map, "box", 0, 0, "0"},
        {27, "REMOVE_OBSTACLE_COUNT", Goes::Map, "near stone", 0, 0, "0"},
        {28, "ACHIEVE_TOWN_LEVEL", Goes::Nowhere, nullptr, 0, 0, "0"},
        {29, "ACHIEVE_TOY_POINT", Goes::Nowhere, nullptr, 0, 0, "0"},
        {30, "PLAY_BLOCK_GAME_CENTER_COUNT", Goes::Map, "block factory", 0, 0, "0"},
        {31, "ATTENDANCE_COUNT", Goes::Nowhere, nullptr, 0, 0, "0"},
        {32, "COMPLETE_SETBOOK_ID", Goes::SetBook, nullptr, 0, 0, "7"},
        {33, "BUY_SHOP_TOWER_ID", Goes::Shop, nullptr, ShopUI::FACILITY, 0, "555"},  // no such object: the tab alone
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Ties the name to its number, so a type that is renamed or moved in the enum stops the
        // test here and not at a puzzling check further down.
        ASSERT_EQ(static_cast<int>(MissionInfo::getMissionTypeFromStr(c.name)), c.type);
        // Each case gets a new stage, so that no shop, list or camera position is left over from
        // the one before. The mission is installed before the town is built, because placing the
        // character comes through the mission manager.
        stage->removeFromParentAndCleanup(true);
        stage = townStage(true);
        install(mission(500, "FEED_TOY_COUNT", 3, 1));
        buildTown();
        // Reset after the town is built, so the count of open_shop below holds only what the tap
        // caused.
        platform::analyticsRecorder().reset();
        tapMove(c.name, c.condition);
        EXPECT_EQ(TDManager::instance()->getPreCalledClassName(), "P18WelcomeMissionCell");
        // The window must be gone for each place it led to, and still be there when only the
        // message came up.
        EXPECT_EQ(screen() == nullptr, c.goes != Goes::Nowhere) << "the window closes once it led somewhere";
        EXPECT_EQ(messages(STR::getUIText("NOT_ABLE_TO_MOVE")).size(), c.goes == Goes::Nowhere ? 1u : 0u);
        if (c.goes == Goes::Map) {
            EXPECT_TRUE(centred(town.at(c.target)));
        }
        ShopUI* shop = stage->getShopUI();
        // The shop object may exist without being shown, so it counts only when it is open and
        // hangs on this very stage.
        const bool shopOpen = shop && shop->isOpen() && shop->getParent() == stage;
        EXPECT_EQ(shopOpen, c.goes == Goes::Shop);
        // The second condition keeps a missing shop from being dereferenced; its absence was
        // already reported just above.
        if (c.goes == Goes::Shop && shopOpen) {
            EXPECT_EQ(shop->getShopType(), c.shopTab);
            // The category is compared for each shop case, so a tab without one must stand at 0.
            EXPECT_EQ(shop->getSelectDecoCategory(), c.decoCategory);
            EXPECT_EQ(platform::analyticsRecorder().eventsNamed("open_shop").size(), 1u);
        }
        // The cast gives null both when nothing has the tag and when the child is of another type,
        // so either counts as not open.
        EXPECT_EQ(dynamic_cast<SocialListPopupUI*>(stage->getChildByTag(StageTag::kSocialList)) != nullptr,
                  c.goes == Goes::Friends);
        EXPECT_EQ(dynamic_cast<ToyCollectionUI*>(stage->getChildByTag(StageTag::kToyCollection)) != nullptr,
                  c.goes == Goes::SetBook);
    }
}

TEST_F(WelcomeMissionMoveTest, TheFirstTargetFollowsTheChildOrderAndTheNearestKeepsTheEarlierOnATie) {
    install(mission(500, "FEED_TOY_COUNT", 3, 1));
    standCharacter();
    // The pairs below rely on this tile: columns 23 and 27 both lie two from column 25, in the
    // same row. With the character elsewhere one of them would be nearer and there would be no
    // tie.
    ASSERT_EQ(npcColumn, 25);
    ASSERT_EQ(npcRow, 87);
    // A tie: two of each mirrored about the character; the earlier child wins.
    Obstacle* firstStone = place<Obstacle>(19, 23, 75);
    place<Obstacle>(19, 27, 75);
    // The plots stand four rows farther off than the stones. A plot counts as an obstacle as well,
    // so a nearer one would win the search for a stone.
    MapExpand* firstPlot = place<MapExpand>(18, 23, 71);
    place<MapExpand>(18, 27, 71);
    Showcase* empty = place<Showcase>(11, 18, 66);

    // Only an empty showcase: no town hall to fall back on.
    tapMove("FEED_TOY_COUNT");
    // A showcase without a toy is no target for feeding. The search goes on to the town hall,
    // finds none, and the message appears.
    EXPECT_EQ(messages(STR::getUIText("NOT_ABLE_TO_MOVE")).size(), 1u);
    EXPECT_NE(screen(), nullptr) << "the window stays open under the message";
    EXPECT_FALSE(centred(empty));
    // Its OK closes the message only.
    testkit::tap(testkit::messageBoxButton(messages(STR::getUIText("NOT_ABLE_TO_MOVE")).front(), 0));
    // One frame for the tap to take effect; the window under the message must then still be open.
    step(1);
    EXPECT_TRUE(messages(STR::getUIText("NOT_ABLE_TO_MOVE")).empty());
    ASSERT_NE(screen(), nullptr);
    screen()->close();

    // Added only now, so the same mission type that failed above has a town hall to lead to, while
    // the showcase is still empty.
    TownHall* townHall = place<TownHall>(13, 16, 70);
    struct Case {
        const char* type;
        engine::Node* centred;
    };
    // For the stone and the plot the first of each mirrored pair is expected: an equal distance
    // must not replace the one found earlier.
    const Case cases[] = {
        {"FEED_TOY_COUNT", townHall},
        {"REMOVE_OBSTACLE_COUNT", firstStone},
        {"EXPAND_NEW_AREA_COUNT", firstPlot},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        tapMove(c.type);
        EXPECT_EQ(screen(), nullptr);
        EXPECT_TRUE(centred(c.centred));
    }

    // Without the character there is nothing to be nearest to.
    install(mission(500, "REMOVE_OBSTACLE_COUNT", 3, 1));
    openScreen();
    // The window opens first, with the character still standing. Taking the character off the map
    // must also clear the manager's pointer, as the next line checks, or the search would measure
    // from a removed object.
    WelcomeMissionMgr::instance()->getWelcomeMissionNPC()->removeFromParent();
    ASSERT_EQ(WelcomeMissionMgr::instance()->getWelcomeMissionNPC(), nullptr);
    ASSERT_TRUE(tapButton(row(500), "btn_move"));
    // Stones are still on the map, so the message comes from the missing character and not from a
    // missing target.
    EXPECT_EQ(messages(STR::getUIText("NOT_ABLE_TO_MOVE")).size(), 1u);
    EXPECT_NE(screen(), nullptr);
}

}  // namespace
