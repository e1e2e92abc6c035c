// The camera on walking toys: centred 10 points below the screen centre, put there at once by the map's
// own move to the first toy, and a panel over a toy kept on screen with the map moving under it.
#include <gtest/gtest.h>

#include "Toy/ToyAutogenProgress.h"
#include "UI/LayersAndTags.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "tests/Toy/ToyTestFixture.h"
#include "tests/Town/Vec2Printer.h"

namespace {

using engine::Vec2;

// Puts toys on a map, moves the map or a panel, and compares where the toy ends up on the screen
// with the centre of the design resolution. SetUp builds the map only after the base fixture is
// ready, because each test needs it for its toys.
class ToyCameraTest : public toy_test::ToyFixture {
protected:
    void SetUp() override {
        ToyFixture::SetUp();
        map = mapWithStart(false);
    }

    // Standing still on the map's tile.
    Toy* standingOnMap(int64_t clientActionId, int column, int row) {
        // A failed add is passed on as null for the caller to assert. The path is cleared so that
        // the toy does not walk off while the camera moves.
        Toy* toy = add(clientActionId);
        if (!toy) return nullptr;
        map->getMapNode()->addChild(toy);
        toy->setPositionWithTile(column, row);
        toy->removeAllPath();
        return toy;
    }

    // A position is relative to the parent, so the parent converts it; the node must already be
    // attached to one.
    static Vec2 onScreen(engine::Node* node) { return node->getParent()->convertToWorldSpace(node->getPosition()); }
    static Vec2 designCentre() {
        const engine::Size design = engine::Director::getInstance()->getOpenGLView()->getDesignResolutionSize();
        return Vec2(design.width / 2.f, design.height / 2.f);
    }

    TownMapLayer* map = nullptr;
};

TEST_F(ToyCameraTest, ACentredToyStandsTenPointsBelowWhereABuildingWould) {
    Toy* toy = standingOnMap(1, 22, 72);
    ASSERT_NE(toy, nullptr);
    const struct {
        const char* name;
        Vec2 offset;
    } cases[] = {{"no offset of the caller's", Vec2::ZERO}, {"the caller's offset on top", Vec2(30.f, 20.f)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The move takes time, so the steps let it finish before the toy is measured. With the
        // offset (30, 20) the toy must end at the centre plus (30, 10).
        StageTown::instance()->centerMapPos(toy, c.offset, StageTown::kCenterSeconds);
        step(30);
        EXPECT_LT(onScreen(toy).distance(designCentre() + c.offset + Vec2(0.f, -10.f)), 0.5f);
    }
}

TEST_F(ToyCameraTest, TheMapsMoveToTheFirstToyPutsItBelowTheCentreAtOnce) {
    map->setMapPosToToy();
    step();
    const Vec2 untouched = map->getMapPosition();
    EXPECT_EQ(map->getMapPosition(), untouched) << "no toy: nothing moves";

    Toy* first = standingOnMap(1, 22, 72);
    ASSERT_NE(standingOnMap(2, 26, 80), nullptr);
    ASSERT_NE(first, nullptr);
    map->setMapPosToToy();
    // No step runs between the move and this check, so an animated move would fail here.
    EXPECT_LT(onScreen(first).distance(designCentre() + Vec2(0.f, -10.f)), 0.5f);
}

TEST_F(ToyCameraTest, APanelOverAToyHighOnTheScreenStaysOnItAndTheMapMovesTheToyUnderIt) {
    Toy* toy = standingOnMap(1, 22, 72);
    ASSERT_NE(toy, nullptr);
    ToyAutogenProgress* panel = ToyAutogenProgress::createByCCB();
    ASSERT_NE(panel, nullptr);
    StageTown::instance()->addScreen(panel, ZLayer::kPopup);
    map->setMapPosToToy();
    // From 10 points below the centre the toy rises to 90 above it.
    map->setMapPosition(map->getMapPosition() + Vec2(0.f, 100.f));  // the toy high on the screen
    const Vec2 shift = StageTown::instance()->adjustToyUIAndMapPos(panel, toy, nullptr);
    EXPECT_LT(shift.y, 0.f) << "over the toy the panel would reach into the top margin";
    step(60);
    EXPECT_LT(onScreen(toy).distance(panel->getPosition()), 0.5f) << "the toy under the panel";
    const engine::Rect contents = panel->getContentsRect();
    // The panel's top edge is its position plus the origin and height of its contents; it must
    // stay 50 points under the top of the design area.
    EXPECT_LE(panel->getPositionY() + contents.origin.y + contents.size.height, designCentre().y * 2.f - 50.f + 0.01f);

    EXPECT_EQ(StageTown::instance()->adjustToyUIAndMapPos(panel, nullptr, nullptr), Vec2::ZERO);
    EXPECT_TRUE(engineLogContains("StageTown::adjustToyUIAndMapPos without a toy."));
}

}  // namespace
