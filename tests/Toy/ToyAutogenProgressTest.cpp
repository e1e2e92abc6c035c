// The coin progress bubble over a fixture toy on a headless town stage: the count-down and its gauge, the
// gauge's narrow widths, the touches that keep or close it, the toy standing still while it shows and
// walking again after, and the detail popup its info button opens.
#include "Toy/ToyAutogenProgress.h"

#include <cmath>
#include <string>

#include "Town/MapObject.h"
#include "ToyBuilding/ToyBuildingToyPopup.h"
#include "UI/LayersAndTags.h"
#include "UI/MsgBox.h"
#include "Util/CommonUtil.h"
#include "Util/TimeUtil.h"
#include "engine/label/Label.h"
#include "engine/sprites/Scale9Sprite.h"
#include "tests/Toy/ToyTestFixture.h"
#include "tests/support/NodeReads.h"
#include "tests/support/TouchInjector.h"

namespace {

using engine::Vec2;
using toy_test::kBear;

// A toy the touches find: a box round its foot, standing in for the toy's own hit test.
class HitToy : public Toy {
public:
    ENGINE_CREATE_FUNC(HitToy)
    bool isSelected(const Vec2& location) override {
        // A touch location is in world coordinates, so the foot is converted too; a toy without a
        // parent uses its position as it is.
        const Vec2 foot = getParent() ? getParent()->convertToWorldSpace(getPosition()) : getPosition();
        // The box reaches 20 to each side, edges excluded. The touches elsewhere in these tests
        // start well outside it.
        return std::abs(location.x - foot.x) < 20.f && std::abs(location.y - foot.y) < 20.f;
    }
};

constexpr float kGaugeWidth = 112.f;  // the layout's
constexpr float kCaps = 12.f;         // its left and right insets

// Brings up a town with its map for each test. The bubble is a single object kept in
// Toy::ms_progress, and openOver sets it up in the way the tests rely on: create if missing, set
// the toy, then open. Popups made directly with createByCCB stay outside that pointer.
class ToyAutogenProgressTest : public toy_test::ToyFixture {
protected:
    void SetUp() override {
        ToyFixture::SetUp();
        map = mapWithStart(true, 22, 72);
    }
    void TearDown() override {
        // The pointer to the bubble is static and would outlast the test, so it is released before
        // the fixture takes the stage down.
        Toy::releaseProgress();
        ToyFixture::TearDown();
    }

    // A walking toy whose hour started `ago` seconds before now.
    HitToy* toyOnMap(int64_t ago, int toyId = kBear, int column = 24, int row = 74) {
        HitToy* toy = Actor::loadSpine<HitToy>("bear.json", "bear.atlas");
        if (!toy) return nullptr;
        toy->setId(toyId);
        // Gives each tile its own id: column 24, row 74 makes 2474 and column 26, row 76 makes
        // 2676. Two toys on one tile would clash.
        toy->setClientActionId(column * 100 + row);
        return walkOnMap(toy, column, row, ago);
    }

    // What a tap on a toy without its balloon does: the one bubble, made on first use, over the toy.
    ToyAutogenProgress* openOver(Toy* toy) {
        if (!Toy::ms_progress) {
            Toy::ms_progress = ToyAutogenProgress::createByCCB();
            if (!Toy::ms_progress) return nullptr;
            // The stage keeps the bubble as a child, so later calls find it through the static
            // pointer and only change its toy.
            StageTown::instance()->addChild(Toy::ms_progress, ZLayer::kPopup);
        }
        // The toy comes before open, since open brings that toy into view and stays hidden
        // meanwhile.
        Toy::ms_progress->setToy(toy);
        Toy::ms_progress->open();
        return Toy::ms_progress;
    }

    // Until the map has moved the bubble into view (bounded: the scroll ends well within it).
    void untilShown(ToyAutogenProgress* popup) {
        // After 600 frames it gives up quietly; the caller's assertions then report a bubble that
        // never showed.
        for (int frame = 0; frame < 600 && !popup->isVisible(); ++frame) step();
    }
    ToyAutogenProgress* shownOver(Toy* toy) {
        ToyAutogenProgress* popup = openOver(toy);
        if (popup) untilShown(popup);
        return popup;
    }

    static Vec2 footOf(Toy* toy) { return toy->getParent()->convertToWorldSpace(toy->getPosition()); }
    // What is left of the toy's hour now: the map's move into view takes its time.
    static int64_t leftOfHour(Toy* toy) { return toy->getAutogenStartTime() + 3600 - now(); }
    static engine::Scale9Sprite* gauge(ToyAutogenProgress* popup) {
        for (engine::Scale9Sprite* patch : testkit::childrenOf<engine::Scale9Sprite>(popup)) {
            // The gauge is the patch anchored at its left edge, from where it fills to the right.
            if (patch->getAnchorPoint().x == 0.f) return patch;
        }
        return nullptr;
    }
    static float gaugeWidth(ToyAutogenProgress* popup) {
        engine::Scale9Sprite* bar = gauge(popup);
        // A missing gauge gives -1, which none of the expected widths can match.
        return bar ? bar->getPreferredSize().width : -1.f;
    }
    static std::string label(ToyAutogenProgress* popup, float y, float x = -8.f) {
        for (engine::Label* text : testkit::childrenOf<engine::Label>(popup)) {
            // Labels are told apart by their exact place in the layout: the time at (-8, 80) and
            // the name at (-8, 106). A layout that moves them makes this return the placeholder.
            if (text->getPosition() == Vec2(x, y)) return text->getString();
        }
        return "<none>";
    }
    static std::string timeText(ToyAutogenProgress* popup) { return label(popup, 80.f); }
    static std::string nameText(ToyAutogenProgress* popup) { return label(popup, 106.f); }

    TownMapLayer* map = nullptr;
};

TEST_F(ToyAutogenProgressTest, OpensHiddenUntilTheMapMovedThenCountsDownAndFillsTheGauge) {
    HitToy* toy = toyOnMap(600);
    ASSERT_NE(toy, nullptr);
    ToyAutogenProgress* popup = openOver(toy);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->isVisible()) << "hidden while the stage brings the toy into view";
    EXPECT_EQ(popup->getToy(), toy);
    // Taken before any frame runs, while the map hasn't scrolled yet.
    const Vec2 before = footOf(toy);
    untilShown(popup);
    ASSERT_TRUE(popup->isOpen());
    step(3);
    const int64_t left = leftOfHour(toy);
    EXPECT_EQ(timeText(popup), TimeUtil::toString(left));
    // The gauge shows the part of the hour that has passed: with 3000 s left it is 112 * 600 /
    // 3600, about 18.7 wide.
    EXPECT_NEAR(gaugeWidth(popup), kGaugeWidth * (3600.f - left) / 3600.f, 0.01f);
    EXPECT_EQ(popup->getPosition(), footOf(toy)) << "over the toy";
    EXPECT_GT(before.x, 568.f) << "the toy stood off the screen";
    EXPECT_LT(footOf(toy).x, 568.f) << "the map brought it into view";

    EnvMgr::instance()->setCurrentTime(now() + 1800);
    step(2);
    EXPECT_EQ(timeText(popup), TimeUtil::toString(left - 1800));
    // 1800 s later the passed part is 3600 - (left - 1800), which is 5400 - left. With 3000 left
    // before, that is 2400 of 3600 and a width of about 74.7.
    EXPECT_NEAR(gaugeWidth(popup), kGaugeWidth * (5400.f - left) / 3600.f, 0.01f);

    // Together the two jumps add 3000 s to the 600 s the toy began with, which completes the hour.
    EnvMgr::instance()->setCurrentTime(now() + 1200);
    step(2);
    EXPECT_FALSE(popup->isOpen()) << "the hour is complete";
    EXPECT_EQ(popup->getToy(), nullptr);
}

TEST_F(ToyAutogenProgressTest, AStartMoreThanAnHourAgoShowsZeroAFullGaugeAndClosesAtTheFirstUpdate) {
    // 3600 - 4000 is -400, so the time is held at zero and the gauge at its full width.
    HitToy* toy = toyOnMap(4000);
    ASSERT_NE(toy, nullptr);
    ToyAutogenProgress* popup = shownOver(toy);
    ASSERT_NE(popup, nullptr);
    step(3);
    EXPECT_FALSE(popup->isOpen());
    // Closing leaves the last text and width in place, so both can still be read from the closed
    // bubble.
    EXPECT_EQ(timeText(popup), "0");
    EXPECT_FLOAT_EQ(gaugeWidth(popup), kGaugeWidth);
}

TEST_F(ToyAutogenProgressTest, TheGaugeIsEmptyBelowATinyWidthAndNeverNarrowerThanItsCaps) {
    ToyAutogenProgress* popup = ToyAutogenProgress::createByCCB();
    ASSERT_NE(popup, nullptr);
    // The ratios are written as widths over 112. Up to and including 0.001 the gauge has no width,
    // from there up to 12 it stays at the width of its two insets, and above that it follows the
    // ratio, 0.5 giving 56. A negative ratio counts as empty.
    const struct {
        float ratio;
        float width;
    } cases[] = {
        {0.f, 0.f},
        {0.0005f / kGaugeWidth, 0.f},
        {0.001f / kGaugeWidth, 0.f},
        {0.01f / kGaugeWidth, kCaps},
        {5.f / kGaugeWidth, kCaps},
        {0.5f, kGaugeWidth / 2.f},
        {1.f, kGaugeWidth},
        {-0.5f, 0.f},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.ratio);
        popup->setGauge(each.ratio);
        EXPECT_NEAR(gaugeWidth(popup), each.width, 0.001f);
        // An empty gauge is one of width zero, not a hidden sprite.
        EXPECT_TRUE(gauge(popup)->isVisible());
    }
}

TEST_F(ToyAutogenProgressTest, ATapOnTheToyKeepsItAnyOtherTouchClosesItAndReachesTheMap) {
    HitToy* toy = toyOnMap(600);
    ASSERT_NE(toy, nullptr);
    ToyAutogenProgress* popup = shownOver(toy);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->isVisible());

    // The stage closes it as any touch begins; the tap's end on its toy opens it again.
    testkit::tapAt(footOf(toy));
    EXPECT_EQ(popup->getToy(), toy);
    untilShown(popup);
    EXPECT_TRUE(popup->isOpen()) << "a tap on its toy";

    StageTown* stage = StageTown::instance();
    // 120 to the right is far outside the toy's hit box. The check comes before the touch is
    // lifted, so the closing belongs to its beginning.
    testkit::touchDown(0, footOf(toy) + Vec2(120.f, 0.f));
    EXPECT_FALSE(popup->isOpen()) << "a tap elsewhere";
    EXPECT_EQ(stage->getFocusedLayer(), static_cast<LayerTouch*>(map)) << "the touch goes on to the map";
    testkit::touchUp(0);

    shownOver(toy);
    ASSERT_TRUE(popup->isOpen());
    // The return value false leaves the touch to others, and the bubble closes as for any touch
    // that misses its toy.
    EXPECT_FALSE(popup->quonTouchBegan(nullptr)) << "no touch is not on the toy";
    EXPECT_FALSE(popup->isOpen());

    shownOver(toy);
    // This touch starts on the toy, but the movement keeps its end from counting as the tap that
    // would open the bubble again.
    testkit::drag(footOf(toy), footOf(toy) + Vec2(60.f, 30.f));
    EXPECT_FALSE(popup->isOpen()) << "a drag";
}

TEST_F(ToyAutogenProgressTest, TheToyStandsWhileShownAndWalksAgainUnheldAfterClose) {
    HitToy* toy = toyOnMap(600);
    ASSERT_NE(toy, nullptr);
    // One frame settles the toy's references, so the count read next is its resting value.
    step();
    const int references = toy->getReferenceCount();
    ToyAutogenProgress* popup = openOver(toy);
    ASSERT_NE(popup, nullptr);
    // The bubble holds its toy with one reference from the moment it is set, which keeps the toy
    // alive while it is shown.
    EXPECT_EQ(toy->getReferenceCount(), references + 1);
    const Vec2 stood = toy->getPosition();
    step(300);
    EXPECT_EQ(toy->getPosition(), stood) << "the toy stands still while the popup shows";

    Toy::closeProgress();
    EXPECT_FALSE(popup->isOpen());
    EXPECT_EQ(popup->getToy(), nullptr);
    EXPECT_EQ(toy->getReferenceCount(), references);
    bool walked = false;
    // The toy may idle for a while before it moves, so the walk is awaited for up to 1200 frames
    // and not expected at once.
    for (int frame = 0; frame < 1200 && !walked; ++frame) {
        step();
        walked = toy->getPosition() != stood;
    }
    EXPECT_TRUE(walked) << "the toy walks again";
    EXPECT_EQ(popup->getParent(), StageTown::instance()) << "kept for the next tap";
}

TEST_F(ToyAutogenProgressTest, AnotherToyWhileOpenLetsTheFirstWalkAndOnlyTheShownOneStands) {
    HitToy* first = toyOnMap(600, kBear, 24, 74);
    HitToy* second = toyOnMap(1200, kBear, 26, 76);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    step();
    const int references = first->getReferenceCount();
    ToyAutogenProgress* popup = shownOver(first);
    ASSERT_NE(popup, nullptr);
    // Switching toys on the open bubble gives back the first toy's reference and lets it walk,
    // without closing in between.
    popup->setToy(second);
    EXPECT_FALSE(popup->open()) << "already open";
    EXPECT_EQ(first->getReferenceCount(), references);
    // No frame has run since setToy, so the time is refreshed by the switch itself and not by the
    // next update.
    EXPECT_EQ(timeText(popup), TimeUtil::toString(leftOfHour(second)));

    const Vec2 firstAt = first->getPosition();
    const Vec2 secondAt = second->getPosition();
    bool firstWalked = false;
    for (int frame = 0; frame < 1200 && !firstWalked; ++frame) {
        step();
        firstWalked = first->getPosition() != firstAt;
    }
    EXPECT_TRUE(firstWalked);
    // Read in the same frame in which the first toy moved, so the second has stood for the whole
    // wait.
    EXPECT_EQ(second->getPosition(), secondAt);
    EXPECT_EQ(popup->getPosition(), footOf(second)) << "it follows the new toy";
}

TEST_F(ToyAutogenProgressTest, TheNameComesFromTheToysRecordAndStaysWithoutOne) {
    HitToy* bear = toyOnMap(600);
    // Id 999 has no toy record and so no name to show.
    HitToy* unknown = toyOnMap(600, 999, 26, 76);
    ASSERT_NE(bear, nullptr);
    ASSERT_NE(unknown, nullptr);
    ToyAutogenProgress* popup = ToyAutogenProgress::createByCCB();
    ASSERT_NE(popup, nullptr);
    popup->setToy(bear);
    const std::string name = nameText(popup);
    EXPECT_EQ(name, DataMgr::instance()->getTbToy(kBear)->getName());
    popup->setToy(unknown);
    // The bubble keeps the name it had, here the bear's, although its toy has changed.
    EXPECT_EQ(nameText(popup), name);
    popup->setToy(nullptr);
    EXPECT_EQ(popup->getToy(), unknown) << "a null toy changes nothing";
    popup->close();
}

TEST_F(ToyAutogenProgressTest, TheInfoButtonOpensTheToysDetailPopupAndStaysOpen) {
    HitToy* toy = toyOnMap(600);
    ASSERT_NE(toy, nullptr);
    ToyAutogenProgress* popup = shownOver(toy);
    ASSERT_NE(popup, nullptr);
    // The handler is called directly and makes no use of its sender, hence the null.
    popup->onInfoBtn(nullptr);
    // The detail popup is a child of the stage, found by its tag; the cast gives null for a node
    // of another class.
    auto* detail = dynamic_cast<ToyBuildingToyPopup*>(StageTown::instance()->getChildByTag(StageTag::kToyBuildingToy));
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->getToy(), toy);
    EXPECT_EQ(detail->getLocalZOrder(), ZLayer::kPopup);
    EXPECT_TRUE(detail->isOpen());
    EXPECT_TRUE(popup->isOpen());

    // its move button asks the stage for the buildings that can take the toy: none here, the message says so
    detail->onMove(nullptr);
    step(2);
    EXPECT_EQ(StageTown::instance()->getChildByTag(StageTag::kToyBuildingToy), nullptr);
    bool noRoom = false;
    // Other message boxes may be on the stage, so one with the right text among them is enough.
    for (MsgBox* box : testkit::childrenOf<MsgBox>(StageTown::instance())) {
        noRoom = noRoom || box->getMessage() == STR::getUIText("TOY_PLACEMENT_NOT_ENOUGH");
    }
    EXPECT_TRUE(noRoom);

    // Closing clears the bubble's toy, and the button needs one. The earlier detail popup is
    // already gone, so a node found below could only be a new one.
    popup->close();
    popup->onInfoBtn(nullptr);
    EXPECT_EQ(StageTown::instance()->getChildByTag(StageTag::kToyBuildingToy), nullptr) << "without a toy, nothing";
}

TEST_F(ToyAutogenProgressTest, WithoutItsLayoutThereIsNoPopup) {
    useLayouts(false);
    EXPECT_EQ(ToyAutogenProgress::createByCCB(), nullptr);
    EXPECT_TRUE(engineLogContains("Assert failed: ToyAutogenProgress loading failed."));
    // Nothing was stored in the static pointer, so closing has to cope with having no bubble.
    Toy::closeProgress();  // none: nothing
}

}  // namespace
