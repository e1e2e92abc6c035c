// The guide arrow's targets on a town with a toy factory and a showcase: where each target word puts the arrow,
// what a tap does for the player, which missing targets stop the tap, and that the pointed action is done once
// however often the arrow is tapped before it goes.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Tutorial/TutorialArrowTarget.h"
#include "Tutorial/TutorialEventProgress.h"
#include "Tutorial/TutorialGuideArrow.h"
#include "Showcase/ShowcaseEditUI.h"
#include "ToyFactory/ToyFactoryToyPopup.h"
#include "UI/LayersAndTags.h"
#include "engine/platform/FileUtils.h"
#include "platform/sdk/analytics/AnalyticsRecorder.h"
#include "Hud/StageTownHud.h"
#include "tests/Shop/ShopFixture.h"
#include "tests/ToyFactory/ToyFactoryFixture.h"
#include "tests/Town/Vec2Printer.h"
#include "tests/Tutorial/TutorialScreenFixture.h"
#include "tests/support/TouchInjector.h"

namespace {

using engine::Vec2;
using toyfactory_test::kFactoryId;

// The id of the one placed showcase, as opposed to mapedit_test::kShowcase, the object id that the
// _OBJECTID words and TOUCH_MAPOBJECT look for.
constexpr int64_t kShowcaseId = 700;
// Added to the target's own position. The two parts differ and neither is zero, so an offset that
// is dropped or swapped shows up.
const Vec2 kOffset{10.f, 20.f};

// Builds an arrow record with the common offset. What the numbers mean depends on the word:
// targetId is a placed object's id or an object id, and customValn is the source factory for the
// SHOWCASE_POLL words.
sTutorialEventProgress arrowStep(const char* word, int64_t targetId = 0, int customValn = 0) {
    sTutorialEventProgress step;
    step.eventType = TUTORIAL_EVENT_ARROW;
    step.target_type = word;
    step.target_id = targetId;
    step.custom_valn = customValn;
    step.pos_x = kOffset.x;
    step.pos_y = kOffset.y;
    return step;
}

class TutorialArrowTargetTest : public toyfactory_test::ToyFactoryFixture {
protected:
    void TearDown() override {
        // The map is static and outlives the test, so a sequence left in it would still be found
        // by the next one.
        TutorialMgr::g_mapEventSeq.clear();
        ToyFactoryFixture::TearDown();
    }
    // A node's position is given in its parent's space, so the parent does the conversion; the
    // node must have one.
    static Vec2 worldOf(const engine::Node* node) { return node->getParent()->convertToWorldSpace(node->getPosition()); }
};

// On a town without a factory, a showcase, a HUD or an open screen, only the words that point at no target show
// their arrow, at the step's own point.
TEST_F(TutorialArrowTargetTest, EveryWordShowsItsArrowOnlyWhenItsTargetIsThere) {
    const struct {
        const char* word;
        bool shown;
    } cases[] = {
        {"ITEM", true},
        {"HINT_ITEM", true},
        {"OPEN_TOYBALL", false},
        {"TOY_POLL", false},
        {"SHOWCASE_POLL", false},
        {"SHOWCASE_POLL_OBJECTID", false},
        {"SHOWCASE_SHOWTOYPIC_SEL", false},
        {"SHOWCASE_SHOWTOYPIC_SEL_OBJECTID", false},
        {"CLICK_TOYPOPUP_CANDY", false},
        {"OPEN_SHOP", false},
        {"SELECT_TAB_SHOWCASE", false},
        {"SELECT_TAB_FACILITY", false},
        {"BUY_OBJECT", false},
        {"SET_MAPOBJECT", false},
        {"TOUCH_MAPOBJECT", false},
        {"GEM_COMPLETE_OBJECT", false},
        {"CLICK_SHOWCASE_TOYBALL", false},
        {"BUY_TOYBALL", false},
        {"GEM_COMPLETE_TOYBALL", false},
        {"CLICK_CANDYFACTORY_CANDY", false},
        {"BUY_CANDY", false},
        {"GET_CANDY", false},
        {"CLICK_TOYLAB_CROSS", false},
        {"TOYLAB_CROSS_SEL", false},
        {"RUN_TOYLAB_CROSS", false},
        {"A_WORD_OF_NO_TARGET", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        // The object id given to each word belongs to a factory that is not on this town, so words
        // that search by id find nothing either.
        const sTutorialEventProgress step = arrowStep(c.word, toyfactory_test::kFactoryObject);
        // A start value no case expects: if no target is found, the point must come back
        // untouched, and if the arrow shows without a target, the point is the offset alone, (10,
        // 20).
        Vec2 point(-1.f, -1.f);
        EXPECT_EQ(TutorialArrowTarget::findPoint(step, point), c.shown);
        EXPECT_EQ(point, c.shown ? kOffset : Vec2(-1.f, -1.f));
    }
}

// The map's targets: the arrow's place, whether a tap advances, and what it did.
TEST_F(TutorialArrowTargetTest, MapTargetsPointAtTheirObjectAndActOrStop) {
    struct Case {
        const char* label;
        sTutorialEventProgress step;
        const char* slotStatus;  // slot 0 of the factory, null for an empty one
        // Works out the expected place from the live objects, since each row gets a new town and
        // no position could be fixed in the table.
        std::function<Vec2(ToyFactory&, Showcase&)> place;
        // Separate from whether the arrow shows: an empty factory can be pointed at, yet the tap
        // on it must not move the tutorial on.
        bool advances;
        std::function<void(ToyFactory&, Showcase&)> check;
    };
    const auto balloon = [](ToyFactory& f, Showcase&) { return f.getOpenBalloonPos(0); };
    const auto showcaseAt = [](ToyFactory&, Showcase& s) { return worldOf(&s); };
    const auto picture = [](ToyFactory&, Showcase& s) { return s.getToyPicturePos(); };
    // Makes a check that exactly this many messages of the name were sent. Name and count are
    // captured by value because the check runs long after this call has returned.
    const auto sent = [](const char* name, std::size_t count) {
        return [name, count](ToyFactory&, Showcase&) { EXPECT_EQ(sentToys(name).size(), count) << name; };
    };
    // For SHOWCASE_POLL the target is the showcase and customValn the factory the toy comes from.
    // With 12345 no such factory exists: the arrow still points at the showcase, but act returns
    // false and no gather message is sent.
    const Case cases[] = {
        {"an empty factory stops", arrowStep("OPEN_TOYBALL", kFactoryId), nullptr, balloon, false,
         sent("tb_map_toy_open", 0)},
        {"a finished ball opens", arrowStep("OPEN_TOYBALL", kFactoryId), "FINISHED", balloon, true,
         sent("tb_map_toy_open", 1)},
        {"the toy goes to the showcase", arrowStep("SHOWCASE_POLL", kShowcaseId, kFactoryId), "OPENED", showcaseAt, true,
         [](ToyFactory& f, Showcase& s) {
             // Both ends are checked, as the toy has to leave the factory's slot and arrive in the
             // showcase.
             EXPECT_TRUE(f.isEmpty());
             EXPECT_EQ(s.getToys().size(), 1u);
         }},
        {"the showcase by its object id", arrowStep("SHOWCASE_POLL_OBJECTID", mapedit_test::kShowcase, kFactoryId),
         "OPENED", showcaseAt, true, sent("tb_map_toy_gather", 1)},
        {"a gone source factory stops", arrowStep("SHOWCASE_POLL", kShowcaseId, 12345), "OPENED", showcaseAt, false,
         sent("tb_map_toy_gather", 0)},
        {"the toy picture", arrowStep("SHOWCASE_SHOWTOYPIC_SEL", kShowcaseId), nullptr, picture, true, nullptr},
        {"the toy picture by object id", arrowStep("SHOWCASE_SHOWTOYPIC_SEL_OBJECTID", mapedit_test::kShowcase), nullptr,
         picture, true, nullptr},
        {"a touched map object", arrowStep("TOUCH_MAPOBJECT", mapedit_test::kShowcase), nullptr, showcaseAt, true,
         nullptr},
        {"a ball finished with gems", arrowStep("GEM_COMPLETE_TOYBALL", kFactoryId), "MAKE", balloon, true,
         [](ToyFactory&, Showcase&) { EXPECT_EQ(gems(), 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Each row gets a new town and an empty message queue, so the counts in the checks belong
        // to this row alone.
        buildStage();
        Comm::cleanQ();
        ToyFactory* factory = nullptr;
        // A ball in the making is started through makeToy and not given as a slot status, so the
        // gem row finishes one that is really under way. Its check expects none of the 100 gems to
        // be left.
        if (c.slotStatus && std::string(c.slotStatus) == "MAKE") {
            factory = place();
            setGems(100);
            ASSERT_NE(factory, nullptr);
            ASSERT_TRUE(factory->makeToy(bearBall(), true));
        } else {
            // A null status places a factory with no slot filled.
            factory = c.slotStatus ? place(list({slot(0, c.slotStatus, 41)})) : place();
        }
        Showcase* target = showcase(2, kShowcaseId);
        ASSERT_NE(factory, nullptr);
        ASSERT_NE(target, nullptr);
        Vec2 point;
        ASSERT_TRUE(TutorialArrowTarget::findPoint(c.step, point));
        // Compared before act runs, because the tap can change the very objects the place is
        // worked out from.
        EXPECT_EQ(point, c.place(*factory, *target) + kOffset);
        EXPECT_EQ(TutorialArrowTarget::act(c.step), c.advances);
        if (c.check) c.check(*factory, *target);
    }
}

TEST_F(TutorialArrowTargetTest, TheShopOpensFromTheTutorialEvenWithoutATown) {
    // Removing the stage can free it, so the fixture's pointer is cleared at once.
    _stage->removeFromParent();
    _stage = nullptr;
    // The recorder is shared, so it is emptied first; the single event counted below then comes
    // from this tap.
    platform::analyticsRecorder().reset();
    // Without a HUD button findPoint has no place for this word, but act does not need one: it
    // returns true and records the opening.
    EXPECT_TRUE(TutorialArrowTarget::act(arrowStep("OPEN_SHOP")));
    const auto events = platform::analyticsRecorder().eventsNamed("open_shop");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["properties"]["inflow_path"].asString(), "Tutorial");
}

// The sequence keeps the arrow up a moment after the tap (a deferred close): taps in that time reach the
// tutorial again, and the ball is opened once.
TEST_F(TutorialArrowTargetTest, RepeatedTapsBeforeTheArrowGoesActOnce) {
    engine::FileUtils::getInstance()->addSearchPath("ccbi");
    // Two finished balls, so that a repeated action would still find something to open. With one,
    // a second opening could not be told from a tap that found nothing left.
    ToyFactory* factory = place(list({slot(0, "FINISHED", 41), slot(1, "FINISHED", 42)}));
    ASSERT_NE(factory, nullptr);
    const sTutorialEventProgress record = arrowStep("OPEN_TOYBALL", kFactoryId);
    Vec2 point;
    ASSERT_TRUE(TutorialArrowTarget::findPoint(record, point));

    tutorial_test::CountingSeq* sequence = tutorial_test::CountingSeq::create();
    sequence->setTutorialType(TutorialMgr::TUTORIAL_TUTORIAL);
    sequence->play();
    TutorialMgr::g_mapEventSeq[TutorialMgr::TUTORIAL_TUTORIAL] = sequence;
    // The sequence is filed under the tutorial type and that type made current, so the arrow's
    // taps reach it.
    TutorialMgr::instance()->setCurTutorialType(TutorialMgr::TUTORIAL_TUTORIAL);
    int advanced = 0;
    // act returns a bool, so advanced counts the taps that acted, while the sequence's own counter
    // takes every tap that reached it.
    sequence->onArrow = [&] { advanced += TutorialArrowTarget::act(record); };

    TutorialGuideArrow* arrow = TutorialGuideArrow::createByCCB();
    ASSERT_NE(arrow, nullptr);
    arrow->setPosition(point);
    arrow->show();
    // The high z-order puts the arrow above the town, so that a tap at the shared point meets the
    // arrow and not the factory under it.
    scene()->addChild(arrow, 256);
    for (int tap = 0; tap < 3; ++tap) {
        testkit::tapAt(point);
        step();
    }
    // All three taps arrive, but act returns true for the first and false for the other two, and
    // one open message is sent.
    EXPECT_EQ(sequence->arrows, 3);
    EXPECT_EQ(advanced, 1);
    EXPECT_EQ(sentToys("tb_map_toy_open").size(), 1u);

    // The same step shown again is a new arrow: its tap acts.
    ASSERT_TRUE(TutorialArrowTarget::findPoint(record, point));
    EXPECT_TRUE(TutorialArrowTarget::act(record));
}

// The screens a tap reaches: the toy result popup and the showcase's edit bar, pointed at once they are open.
TEST_F(TutorialArrowTargetTest, ScreenTargetsPointAtTheOpenScreensButtons) {
    engine::FileUtils::getInstance()->addSearchPath("ccbi");
    struct Case {
        const char* label;
        const char* word;
        std::function<void(ToyFactory&, Showcase&)> open;
        // Takes no arguments and is called after open, as the buttons it asks for belong to a
        // screen that does not exist before.
        std::function<Vec2()> place;
        std::function<void()> check;
    };
    const auto showBar = [this](ToyFactory&, Showcase& s) { _stage->showMapObjectEditUI(&s); };
    // Looks the popup up by its tag on each call, because every row builds a new stage. It gives
    // null while the popup is closed; the rows use it unchecked, relying on the findPoint
    // assertion that comes first.
    const auto toyPopup = [this] {
        return dynamic_cast<ToyFactoryToyPopup*>(_stage->getChildByTag(StageTag::kToyFactoryToy));
    };
    // The popup is opened through the toy picture of slot 0, which is why the factory below is
    // placed with an OPENED slot there. For the OK button the check also makes sure that the tap
    // closed the bar.
    const Case cases[] = {
        {"the toy popup's place button", "TOY_POLL", [](ToyFactory& f, Showcase&) { f.onToyPicture(0); },
         [toyPopup] { return toyPopup()->getPlaceBtnPos(); }, nullptr},
        {"the edit bar's OK button", "SET_MAPOBJECT", showBar, [this] { return _stage->getOkBtnPosAtMapObjectEditUI(); },
         [this] { EXPECT_FALSE(_stage->getShowcaseEditUI()->isVisible()); }},
        {"the edit bar's gem button", "GEM_COMPLETE_OBJECT", showBar,
         [this] { return _stage->getGemBtnPosAtMapObjectEditUI(); }, nullptr},
        {"the showcase bar's toy ball button", "CLICK_SHOWCASE_TOYBALL", showBar,
         [this] { return _stage->getShowcaseEditUI()->getToyBallBtnPos(); }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        buildStage();
        ToyFactory* factory = place(list({slot(0, "OPENED", 41)}));
        Showcase* target = showcase(2, kShowcaseId);
        ASSERT_NE(factory, nullptr);
        ASSERT_NE(target, nullptr);
        const sTutorialEventProgress step = arrowStep(c.word);
        Vec2 point;
        // Asked once before opening, so the same step is seen to fail without its screen and to
        // succeed with it, on the same town.
        EXPECT_FALSE(TutorialArrowTarget::findPoint(step, point)) << "no arrow before the screen opens";
        c.open(*factory, *target);
        ASSERT_TRUE(TutorialArrowTarget::findPoint(step, point));
        EXPECT_EQ(point, c.place() + kOffset);
        EXPECT_TRUE(TutorialArrowTarget::act(step));
        if (c.check) c.check();
    }
}

// Adds nothing to the shop fixture but a name for this group. The stage is called `stage` here,
// not `_stage` as in the tests above.
class TutorialArrowShopTargetTest : public shop_test::ShopFixture {};

// The shop's targets on the town with its HUD: the arrow's place once the screen is there, and what a tap does.
TEST_F(TutorialArrowShopTargetTest, ShopTargetsPointAtTheirButtonsAndActAsTheyWould) {
    struct Case {
        const char* label;
        sTutorialEventProgress step;
        // False for the HUD's shop button, which is pointed at while the shop is closed. The other
        // targets lie inside the shop, so the loop opens it first.
        bool shopOpen;
        std::function<Vec2(StageTown&)> place;
        std::function<void(StageTown&)> check;
    };
    // Builds a purchase of the lamp: custom_flag is the shop tab, custom_vals the space the
    // coordinates are in, and custom_valf and custom_valn are x and y. As TILE, 30 and 88 are the
    // tile itself; as MAP, the same numbers are a point on the map and lead to another tile.
    auto buyObject = [](const char* space) {
        sTutorialEventProgress step = arrowStep("BUY_OBJECT", shop_test::kLamp);
        step.custom_flag = ShopUI::DECORATION;
        step.custom_vals = space;
        step.custom_valf = 30.f;
        step.custom_valn = 88;
        return step;
    };
    // Finds the lamp by its object id and gives null if none was placed, so the checks assert on
    // it before asking for its tile.
    const auto placedLamp = [](StageTown& s) { return s.getTownMapLayer()->getMapObjectByObjectId(shop_test::kLamp); };
    const Case cases[] = {
        {"the shop opened from the HUD", arrowStep("OPEN_SHOP"), false,
         [](StageTown& s) { return s.getHud()->getShopBtnPos(); },
         [](StageTown& s) {
             // A failed ASSERT in a check leaves just this lambda; the loop then goes on to close
             // the shop and run the next row.
             ASSERT_NE(s.getShopUI(), nullptr);
             EXPECT_TRUE(s.getShopUI()->isVisible());
             const auto events = platform::analyticsRecorder().eventsNamed("open_shop");
             ASSERT_FALSE(events.empty());
             // The last event is read because the recorder is not emptied in this test, and
             // earlier openings may be in it.
             EXPECT_EQ(events.back()["properties"]["inflow_path"].asString(), "Tutorial");
         }},
        {"the showcase tab", arrowStep("SELECT_TAB_SHOWCASE"), true,
         [](StageTown& s) { return s.getShopUI()->getShowcaseBtnPos(); },
         [](StageTown& s) { EXPECT_EQ(s.getShopUI()->getShopType(), ShopUI::SHOWCASE); }},
        {"the facility tab", arrowStep("SELECT_TAB_FACILITY"), true,
         [](StageTown& s) { return s.getShopUI()->getFacilityBtnPos(); },
         [](StageTown& s) { EXPECT_EQ(s.getShopUI()->getShopType(), ShopUI::FACILITY); }},
        {"an object placed on a tile", buyObject("TILE"), true,
         [](StageTown& s) { return s.getShopUI()->getTableItemBuyBtnPos(ShopUI::DECORATION, shop_test::kLamp); },
         [placedLamp](StageTown& s) {
             MapObject* lamp = placedLamp(s);
             ASSERT_NE(lamp, nullptr);
             EXPECT_EQ(lamp->getTilePos(), Vec2(30.f, 88.f));
         }},
        {"an object placed at a map point", buyObject("MAP"), true,
         [](StageTown& s) { return s.getShopUI()->getTableItemBuyBtnPos(ShopUI::DECORATION, shop_test::kLamp); },
         [placedLamp](StageTown& s) {
             MapObject* lamp = placedLamp(s);
             ASSERT_NE(lamp, nullptr);
             // With the same numbers as the row before, this shows that the space word is taken
             // into account. It rules out the tile reading without fixing the exact tile.
             EXPECT_NE(lamp->getTilePos(), Vec2(30.f, 88.f));
         }},
        {"a toy ball bought", arrowStep("BUY_TOYBALL", shop_test::kRedBall), true,
         [](StageTown& s) { return s.getShopUI()->getTableItemBuyBtnPos(ShopUI::TOY_BALL, shop_test::kRedBall); },
         [this](StageTown&) {
             EXPECT_EQ(queued("item_make_cost").size(), 1u);
             EXPECT_EQ(coins(), 950);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Drops what earlier rows queued, so the toy ball row counts its own cost message alone.
        Comm::cleanQ();
        if (c.shopOpen) {
            open();
            // The buy button is found on the tab that sells the object, so that tab is chosen
            // first. Just the BUY_OBJECT rows set a flag; the others use the tab that open()
            // leaves.
            if (c.step.custom_flag) stage->getShopUI()->selectTab(c.step.custom_flag);
        }
        Vec2 point;
        ASSERT_TRUE(TutorialArrowTarget::findPoint(c.step, point));
        EXPECT_EQ(point, c.place(*stage) + kOffset);
        EXPECT_TRUE(TutorialArrowTarget::act(c.step));
        // Gives the screens time to settle after the tap before the result is looked at.
        step(60);
        c.check(*stage);
        // Closes the shop if there is one and lets that finish, so the next row starts from a
        // closed shop.
        if (ShopUI* screen = stage->getShopUI()) screen->close();
        step(60);
    }
}

}  // namespace
