// The bottom HUD's event icons: their faces, the event box's variant and entries by the running events,
// the box closing on any touch, and the popups the faces and entries open on the town stage.
#include "Hud/HudEventIcon.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Data/DataMgr.h"
#include "Event/EventMgr.h"
#include "Frame/EnvMgr.h"
#include "Frame/SafeJson.h"
#include "Frame/STR.h"
#include "Hud/HudEventIconBox.h"
#include "Hud/HudEventIconBoxTable.h"
#include "Hud/HudEventIconBoxTableCell.h"
#include "SettlementEvent/SettlementEventUI.h"
#include "ToyLab/ToyLabCrossEventPopup.h"
#include "ToySetEvent/ToySetEventUI.h"
#include "Town/StageTown.h"
#include "UI/LayersAndTags.h"
#include "UI/LayoutFile.h"
#include "Util/CommonUtil.h"
#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/label/Label.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/menu/MenuItemImage.h"
#include "tests/Hud/HudTest.h"
#include "tests/support/GameTest.h"
#include "tests/support/JsonText.h"
#include "tests/support/TouchInjector.h"

namespace {

// The test clock's start in whole seconds, because the event entries carry their times in seconds.
// Every start and end time below is an offset from it.
constexpr int64_t kNow = testkit::kStartWallMicros / 1000000;

// An entry running on android from an hour ago until the end time.
std::string event(int id, const char* type, int64_t endTime, const char* condition = "{}") {
    // Built as text and parsed later by runningEvents. The condition goes in as raw JSON, so it
    // has to be a complete value itself, such as {"ranking_factor": 1}; the type is put between
    // quotes unescaped.
    return "{\"event_id\": " + std::to_string(id) + ", \"event_type\": \"" + type +
           "\", \"device_type\": [\"android\"], \"start_time\": " + std::to_string(kNow - 3600) +
           ", \"end_time\": " + std::to_string(endTime) + ", \"event_detail\": [{\"condition\": " + condition + "}]}";
}

// A day ahead, so the few seconds a test steps through cannot end an event by accident.
const int64_t kLater = kNow + 86400;
// Each of these constants is one member of the "eventinfo" object without the braces around it, so
// that cases can join several with commas. A key must not appear twice in one joined text, which
// is why the running and the ended TOY_PLACED entries share one array.
const std::string kInvite = "\"FRIEND_INVITE\": [" + event(2, "FRIEND_INVITE", kLater) + "]";
const std::string kSettlement = "\"TOY_PLACED\": [" + event(3, "TOY_PLACED", kLater) + "]";
// A settlement running and one ended whose ranking goes on (its season runs, see rankingSeason).
const std::string kSettlementAndRanking = "\"TOY_PLACED\": [" + event(3, "TOY_PLACED", kLater) + ", " +
                                          event(4, "TOY_PLACED", kNow - 10, R"({"ranking_factor": 1})") + "]";
const std::string kToySet = "\"TOY_SET\": [" + event(5, "TOY_SET", kLater) + "]";

// The icon and its box are read from the real layouts and placed on the scene beside a town stage.
// The helpers turn what is visible into lists of names, which the tests compare whole, so an extra
// face, variant or entry fails just as a missing one does.
class HudEventIconTest : public hud_test::HudTest {
protected:
    void SetUp() override {
        // Has to come first: it puts "ccbi/" on the search paths for the layout read below and
        // sets the English texts that the entry names are compared with.
        HudTest::SetUp();
        stage = StageTown::create();
        scene()->addChild(stage);
        // As the bottom HUD reads it, with the loaders it registers.
        icon = LayoutFile::read<HudEventIcon>("hud_event_icon.ccbi",
                                              {{"HudEventIcon", HudEventIconLoader::loader()},
                                               {"HudEventIconBox", HudEventIconBoxLoader::loader()},
                                               {"HudEventIconBoxTable", HudEventIconBoxTableLoader::loader()}});
        // A fatal failure in SetUp keeps the test body from running, so the tests use icon and box
        // without checking them again.
        ASSERT_NE(icon, nullptr);
        icon->setPosition(engine::Vec2(500, 160));
        scene()->addChild(icon);
        // The box is part of the icon's own layout; it is looked up here, not added to the scene
        // separately.
        box = CommonUtil::getChildByName<HudEventIconBox>(icon, "icon_box");
        ASSERT_NE(box, nullptr);
    }

    // The settlement board's season of the ended event 4, running.
    static void rankingSeason() {
        // The link_id is the text of the id that the ended settlement carries, 4. Changing one
        // without the other would take the E.RANK entry out of the cases that expect it.
        DataMgr::instance()->setTbLeaderboard(testkit::json(R"({"settle": {"ranking_factor": 3, "season_list": [
            {"leaderboard_id": "S4", "link_id": "4", "status": "PROGRESS", "end_time": 2000000000}]}})"));
    }
    static void runningEvents(const std::string& sections) {
        Json::Value doc;
        // ASSERT_TRUE returns from this helper only. After a parse failure the calling test is
        // marked failed but goes on, with the events it had before.
        ASSERT_TRUE(SafeJson::parse("{\"eventinfo\": {" + sections + "}}", doc));
        EventMgr::instance()->initInfo(doc);
    }

    std::vector<std::string> visibleFaces() const {
        std::vector<std::string> faces;
        for (const char* face : {"node_event", "node_cross", "node_limited"}) {
            // Reads the face's own flag, not that of its parents. The result follows the order of
            // the list above, so the expected vectors must keep that order too.
            if (CommonUtil::findNodeByNameRecursive(icon, face)->isVisible()) faces.push_back(face);
        }
        return faces;
    }

    // An empty result means that no variant is shown, which is a valid state for an open box with
    // no events left.
    std::vector<std::string> visibleVariants() const {
        std::vector<std::string> variants;
        for (const char* name : {"box_1_1", "box_1_2", "box_1_3", "box_1_4", "box_2", "box_3"}) {
            if (CommonUtil::findNodeByNameRecursive(box, name)->isVisible()) variants.push_back(name);
        }
        return variants;
    }

    // The shown entries of a table, in row and slot order: the name, with "*" when its badge shows.
    static void collectEntries(engine::Node* node, std::vector<std::string>& entries) {
        if (auto* item = dynamic_cast<HudEventIconBoxTableItem*>(node)) {
            // A hidden item adds nothing, not even an empty name, so the list's size is the number
            // of shown entries.
            if (!item->isVisible()) return;
            const auto* name = CommonUtil::getChildByName<engine::Label>(item, "lbl_name");
            const engine::Node* badge = CommonUtil::findNodeByNameRecursive(item, "icon_new");
            // An item without a badge node counts as one whose badge is hidden: "INVITE*" has a
            // visible badge, "E.RANK" has none showing.
            entries.push_back(name->getString() + (badge && badge->isVisible() ? "*" : ""));
            return;
        }
        // Depth first in child order, which is what gives the row and slot order. The walk does
        // not go below an item, as it returns there.
        for (engine::Node* child : node->getChildren()) collectEntries(child, entries);
    }
    std::vector<std::string> entriesOf(const char* table) const {
        std::vector<std::string> entries;
        collectEntries(CommonUtil::findNodeByNameRecursive(box, table), entries);
        return entries;
    }

    // Finds the first image button at or below the node, depth first, or null if there is none. A
    // tap has to land on this button, not on the item that holds it.
    static engine::Node* entryButton(engine::Node* node) {
        if (dynamic_cast<engine::MenuItemImage*>(node)) return node;
        for (engine::Node* child : node->getChildren()) {
            if (engine::Node* found = entryButton(child)) return found;
        }
        return nullptr;
    }

    std::string boxTimeline() const { return hud_test::runningTimeline(LayoutFile::animationManagerOf(box)); }

    StageTown* stage = nullptr;
    HudEventIcon* icon = nullptr;
    HudEventIconBox* box = nullptr;
};

TEST_F(HudEventIconTest, EachTypeShowsItsFaceAndItsTapDoesItsThing) {
    struct Case {
        int type;
        std::vector<std::string> faces;
        bool failedCheck;
    };
    const Case cases[] = {
        {HudEventIcon::EVENT_BOX, {"node_event"}, false},
        {HudEventIcon::CROSS_EVENT, {"node_cross"}, false},
        {HudEventIcon::LIMITED, {"node_limited"}, false},
        {HudEventIcon::NONE, {}, true},
        {7, {}, true},
    };
    // The out-of-range type 7 is stored and read back like the others, but it shows no face and
    // logs the same failure as NONE.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Without this, the message logged by one case would still be found in the next, and the
        // cases that expect no failure could not tell.
        engine::engineLog().clear();
        icon->setIconType(c.type);
        EXPECT_EQ(icon->getIconType(), c.type);
        EXPECT_EQ(visibleFaces(), c.faces);
        EXPECT_EQ(engineLogContains("Assert failed: invalid event icon tpye."), c.failedCheck);
    }
    // A limited event's tap only logs.
    icon->setIconType(HudEventIcon::LIMITED);
    // Selecting an invalid type and tapping a limited icon log the same text, so the log is
    // emptied after the switch to tie the message to the tap.
    engine::engineLog().clear();
    icon->onSelect();
    EXPECT_TRUE(engineLogContains("Assert failed: invalid event icon tpye."));
    EXPECT_FALSE(icon->isShowBox());
    // The lucky-cross face opens the cross-event popup among the feature screens.
    icon->setIconType(HudEventIcon::CROSS_EVENT);
    icon->onSelect();
    // The cast gives null both when nothing carries the tag and when the node there is of another
    // class, so one check covers both.
    auto* popup = dynamic_cast<ToyLabCrossEventPopup*>(stage->getChildByTag(StageTag::kToyLabCrossEvent));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getLocalZOrder(), ZLayer::kPopup);
    EXPECT_TRUE(popup->isOpen());
    // Without a stage nothing opens.
    stage->removeFromParent();
    step(1);
    ASSERT_EQ(StageTown::instance(), nullptr);
    // Counted after the stage has left the scene, so that its removal is not mistaken for an
    // effect of the tap.
    const std::size_t sceneChildren = scene()->getChildrenCount();
    icon->onSelect();
    EXPECT_EQ(scene()->getChildrenCount(), sceneChildren);
}

TEST_F(HudEventIconTest, BoxOpensTheVariantAndEntriesOfTheRunningEvents) {
    struct Case {
        const char* name;
        std::string sections;
        std::vector<std::string> variants;
        const char* table;
        std::vector<std::string> entries;  // "*": its badge shows
    };
    // The variant follows the number of entries, not of running events: in "four" three events run
    // and the ended settlement adds E.RANK as the fourth entry, so box_1_4 opens.
    const Case cases[] = {
        {"one", kInvite, {"box_1_1"}, "table_1_1", {"INVITE*"}},
        {"two", kInvite + "," + kSettlement, {"box_1_2"}, "table_1_2", {"INVITE*", "COLLECT*"}},
        {"three", kInvite + "," + kSettlement + "," + kToySet, {"box_1_3"}, "table_1_3", {"INVITE*", "COLLECT*", "SET*"}},
        {"four", kInvite + "," + kSettlementAndRanking + "," + kToySet, {"box_1_4"}, "table_1_4",
         {"INVITE*", "COLLECT*", "E.RANK", "SET*"}},
        {"the ranking alone", "\"TOY_PLACED\": [" + event(4, "TOY_PLACED", kNow - 10, R"({"ranking_factor": 1})") + "]",
         {"box_1_1"}, "table_1_1", {"E.RANK"}},
    };
    icon->setIconType(HudEventIcon::EVENT_BOX);
    rankingSeason();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        runningEvents(c.sections);
        icon->setIconType(HudEventIcon::EVENT_BOX);  // closes an open box at once
        EXPECT_FALSE(icon->isShowBox());
        icon->onSelect();
        EXPECT_TRUE(icon->isShowBox());
        EXPECT_EQ(boxTimeline(), "open");
        EXPECT_EQ(visibleVariants(), c.variants);
        EXPECT_EQ(entriesOf(c.table), c.entries);
        const auto* entry = CommonUtil::findNodeByNameRecursive(box, c.table);
        // The lookup takes a non-const root, hence the cast; nothing is changed through it.
        EXPECT_NE(CommonUtil::findNodeByNameRecursive(const_cast<engine::Node*>(entry), "sp_icon"), nullptr);
        // A second tap closes the box. isShowBox() turns false at once, while the "close" timeline
        // is still running.
        icon->onSelect();
        EXPECT_FALSE(icon->isShowBox());
        EXPECT_EQ(boxTimeline(), "close");
    }
}

// An event that ended since the HUD was drawn goes when the box opens; with none left the box is open,
// plays "open" and shows no variant.
TEST_F(HudEventIconTest, BoxOfEventsThatHaveEndedOpensEmpty) {
    runningEvents("\"FRIEND_INVITE\": [" + event(2, "FRIEND_INVITE", kNow + 30) + "]");
    icon->setIconType(HudEventIcon::EVENT_BOX);
    // The event is loaded while it still has 30 s to run, then the clock is set 60 s ahead, so it
    // ended 30 s ago by the time the box opens.
    EnvMgr::instance()->setCurrentTime(kNow + 60);
    icon->onSelect();
    EXPECT_TRUE(icon->isShowBox());
    EXPECT_EQ(boxTimeline(), "open");
    EXPECT_TRUE(visibleVariants().empty());
    EXPECT_TRUE(engineLogContains("Assert failed: valid event is empty."));
    // Opening the box also removes the ended event from the manager's count, not just from the
    // view.
    EXPECT_EQ(EventMgr::instance()->getHudEventTypeCount(), 0);
}

// A touch anywhere closes the open box a tenth of a second after it began and goes on to what it touched:
// an entry's tap opens its popup.
TEST_F(HudEventIconTest, TouchAnywhereClosesTheBoxAfterATenthAndEntriesOpenTheirPopups) {
    runningEvents(kSettlement + "," + kToySet);
    icon->setIconType(HudEventIcon::EVENT_BOX);
    icon->onSelect();
    ASSERT_EQ(entriesOf("table_1_2"), (std::vector<std::string>{"COLLECT*", "SET*"}));
    // The point lies far from the icon at (500, 160), so only the touch itself can close the box,
    // not a tap on the icon.
    testkit::tapAt(engine::Vec2(20, 20));
    // The two steps straddle the delay: 0.05 s is short of a tenth, and 0.05 + 0.06 = 0.11 s is
    // past it.
    step(1, 0.05f);
    EXPECT_TRUE(icon->isShowBox());
    step(1, 0.06f);
    EXPECT_FALSE(icon->isShowBox());
    EXPECT_EQ(boxTimeline(), "close");

    struct Case {
        int type;
        const char* popup;
    };
    const Case cases[] = {{EventMgr::SETTLEMENT, "SettlementEventUI"}, {EventMgr::TOY_SET, "ToySetEventUI"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.popup);
        icon->onSelect();
        HudEventIconBoxTableItem* entry = nullptr;
        std::vector<engine::Node*> pending{box};
        // Searches the box with an explicit stack until a shown item bears the name of the wanted
        // type. The visiting order does not matter, since the name decides. The label is looked up
        // for items only, and the test on item comes first so that a null name is not read.
        while (!pending.empty() && !entry) {
            engine::Node* node = pending.back();
            pending.pop_back();
            auto* item = dynamic_cast<HudEventIconBoxTableItem*>(node);
            const auto* name = item ? CommonUtil::getChildByName<engine::Label>(item, "lbl_name") : nullptr;
            if (item && item->isVisible() && name->getString() == EventMgr::getEventNameByType(c.type)) entry = item;
            for (engine::Node* child : node->getChildren()) pending.push_back(child);
        }
        ASSERT_NE(entry, nullptr);
        testkit::tap(entryButton(entry));
        // Looked up before any further frame: the popup is there as soon as the tap is done, while
        // the box is still waiting out its delay.
        engine::Node* opened = c.type == EventMgr::SETTLEMENT ? stage->getChildByTag(StageTag::kSettlementEvent)
                                                              : stage->getChildByTag(StageTag::kToySetEvent);
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(opened->getLocalZOrder(), ZLayer::kPopup);
        // Two frames make 0.12 s, past the delay. The box has to be closed before the next round,
        // or its onSelect() would close it instead of opening it.
        step(2, 0.06f);
        EXPECT_FALSE(icon->isShowBox());
    }
}

TEST_F(HudEventIconTest, EntryOfAnotherTypeLogsAndOpensNothing) {
    HudEventIconBoxTableCell* row = HudEventIconBoxTableCell::createByCCB();
    ASSERT_NE(row, nullptr);
    // Slots count from 0. An unknown type such as 7 keeps its slot shown, -1 hides the slot, and
    // index 6 is past the last of the six and changes nothing.
    row->setEventType(0, 7);
    row->setEventType(1, -1);
    row->setEventType(6, EventMgr::TOY_SET);  // no such slot
    EXPECT_TRUE(engineLogContains("Assert failed: invlid event type."));
    std::vector<std::string> entries;
    collectEntries(row, entries);
    EXPECT_EQ(entries.size(), 5u);  // the second slot hidden
    const std::size_t before = stage->getChildrenCount();
    CommonUtil::getChildByName<HudEventIconBoxTableItem>(row, "item_1")->onTab(nullptr);
    EXPECT_EQ(stage->getChildrenCount(), before);
}

// The bottom HUD's layout offers its four event slots as "_1" to "_4", each holding an event icon.
TEST_F(HudEventIconTest, BottomHudEventSlotsAreNumberedOneToFour) {
    class Members : public engine::MemberVariableAssigner {
    public:
        std::map<std::string, engine::Node*> bound;
        bool onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) override {
            // Collects every name the layout binds, so the slots can be checked without building
            // the whole bottom HUD.
            bound.emplace(name, node);
            return true;
        }
    } members;
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
    // The layout names this class for its event slots; the cast below succeeds only if the loader
    // for it is registered before reading.
    library->registerNodeLoader("HudEventIcon", HudEventIconLoader::loader());
    auto* reader = new engine::LayoutReader(library, &members);
    reader->autorelease();
    ASSERT_NE(reader->readNodeGraphFromFile("hud_bottom_button.ccbi"), nullptr);
    for (int slot = 1; slot <= 4; ++slot) {
        SCOPED_TRACE(slot);
        const std::string number = std::to_string(slot);
        EXPECT_EQ(members.bound.count("node_event_" + number), 1u);
        EXPECT_EQ(members.bound.count("ccb_event_new_" + number), 1u);
        // For a name that was not bound, operator[] yields a null node, the cast stays null and
        // the check fails without a crash.
        EXPECT_NE(dynamic_cast<HudEventIcon*>(members.bound["ccb_event_" + number]), nullptr);
    }
    // The neighbours on both sides are absent, which pins the numbering to 1 to 4 and rules out
    // counting from 0.
    EXPECT_EQ(members.bound.count("ccb_event_0"), 0u);
    EXPECT_EQ(members.bound.count("ccb_event_5"), 0u);
}

}  // namespace
