/*
 * Checks that an IconLabel puts its icon to the left of its text, at a distance made of half the
 * icon's scaled width plus the gap. The fixture makes label and icon siblings in one row, and the
 * label finds the icon through its tag. The tests change a node, call step() and then read the
 * icon's position, because the icon is placed when the label is laid out and not at the moment a
 * setter runs. Later tests cover a label without an icon, a layer as the icon and a label read
 * from a layout file.
 */
#include "UI/IconLabel.h"

#include <string>
#include <vector>

#include "UI/CustomNodeLoaderLibrary.h"
#include "engine/core/Layer.h"
#include "engine/sprites/Sprite.h"
#include "tests/UI/WidgetFixture.h"

namespace {

using engine::Vec2;

class IconLabelTest : public WidgetFixture {
protected:
    // In the scene: a row holding a label at x 100 whose text is 60 wide, and a centred icon 20 wide.
    void SetUp() override {
        WidgetFixture::SetUp();
        row = engine::Node::create();
        scene()->addChild(row);
        label = IconLabel::create();
        label->setString("12:00");
        label->setDimensions(60.f, 0.f);
        label->setPosition(Vec2(100.f, 40.f));
        label->setIconGap(4);
        row->addChild(label);
        icon = engine::Node::create();
        icon->setContentSize(engine::Size(20.f, 20.f));
        icon->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
        icon->setPosition(Vec2(0.f, 40.f));
        // The tag ties the icon to the label: under another tag getIcon() returns null and the
        // node stays at its starting x of 0.
        row->addChild(icon, 0, IconLabel::kIconTag);
    }

    engine::Node* row = nullptr;
    IconLabel* label = nullptr;
    engine::Node* icon = nullptr;
};

TEST_F(IconLabelTest, IconStandsGapPointsLeftOfTheTextForEachAnchor) {
    struct Case {
        const char* name;
        Vec2 anchor;
        float iconScale;
        float iconX;
    };
    // The expected x is the text's left edge less half the scaled icon and the gap. Right-aligned
    // text gives 100 - 60 - (10 + 4) = 26; at scale 2 the half width is 20, so left-aligned text
    // gives 100 - (20 + 4) = 76.
    const std::vector<Case> cases = {
        {"centred text", {0.5f, 0.5f}, 1.f, 56.f},  // 100 - 30 - (10 + 4)
        {"right-aligned text", {1.f, 0.5f}, 1.f, 26.f},
        {"left-aligned text", {0.f, 0.5f}, 1.f, 86.f},
        {"any other anchor counts as right-aligned", {0.25f, 0.f}, 1.f, 26.f},
        {"a scaled icon keeps its edge off the text", {0.f, 0.5f}, 2.f, 76.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        label->setAnchorPoint(c.anchor);
        icon->setScaleX(c.iconScale);
        // Marking the label dirty by hand gives each case a new layout, whatever a changed anchor
        // or icon scale would do alone.
        label->forceContentDirty();
        step();
        EXPECT_FLOAT_EQ(icon->getPositionX(), c.iconX);
        EXPECT_FLOAT_EQ(icon->getPositionY(), 40.f);
        EXPECT_EQ(label->getIcon(), icon);
    }
}

TEST_F(IconLabelTest, IconFollowsOnlyANewLayout) {
    step();
    ASSERT_FLOAT_EQ(icon->getPositionX(), 56.f);

    // a moved label alone does not relayout: the icon stays until the screen asks for it
    label->setPositionX(200.f);
    step();
    EXPECT_FLOAT_EQ(icon->getPositionX(), 56.f);
    label->forceContentDirty();
    step();
    EXPECT_FLOAT_EQ(icon->getPositionX(), 156.f);

    // new text is a new layout: no call needed
    label->setDimensions(100.f, 0.f);
    label->setString("1d 12:00");
    step();
    EXPECT_FLOAT_EQ(icon->getPositionX(), 136.f);  // 200 - 50 - 14
}

// The layout stays pending while the label is hidden, so showing it is enough and no
// forceContentDirty() is needed.
TEST_F(IconLabelTest, HiddenLabelPlacesItsIconWhenShownAgain) {
    label->setVisible(false);
    step();
    EXPECT_FLOAT_EQ(icon->getPositionX(), 0.f);
    label->setVisible(true);
    step();
    EXPECT_FLOAT_EQ(icon->getPositionX(), 56.f);
}

TEST_F(IconLabelTest, LabelWithoutIconOrParentDrawsAsAPlainLabel) {
    icon->setTag(1);
    step();
    EXPECT_EQ(label->getIcon(), nullptr);
    EXPECT_FLOAT_EQ(icon->getPositionX(), 0.f);
    // The label's own layout must still finish when there is no icon to place.
    EXPECT_FALSE(label->isContentDirty());

    IconLabel* alone = IconLabel::create();
    alone->setString("solo");
    // This label is not in the scene, so the test calls visit() itself.
    alone->visit();
    EXPECT_EQ(alone->getIcon(), nullptr);
    EXPECT_FALSE(alone->isContentDirty());
}

TEST_F(IconLabelTest, LayerIconTakesTheSizeOfItsContents) {
    row->removeChild(icon);
    engine::Layer* layerIcon = engine::Layer::create();
    layerIcon->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    engine::Sprite* clock = engine::Sprite::create("dummy.png");  // 2 x 2 points
    ASSERT_NE(clock, nullptr);
    // Scaling the 2 x 2 picture by 15 and 6 gives 30 x 12, the size the layer must take over
    // before its half width of 15 goes into the icon's position.
    clock->setScale(15.f, 6.f);
    layerIcon->addChild(clock);
    row->addChild(layerIcon, 0, IconLabel::kIconTag);
    step();
    EXPECT_EQ(layerIcon->getContentSize(), engine::Size(30.f, 12.f));
    EXPECT_FLOAT_EQ(layerIcon->getPositionX(), 100.f - 30.f - (15.f + 4.f));
}

TEST_F(IconLabelTest, LayoutGivesTheGapAndEveryLibraryKnowsTheClass) {
    // The second node's tag 9999 has to equal kIconTag, since the last line finds the icon by that
    // constant. The gap of 6 comes from the custom property: 100 - 30 - (10 + 6) = 54.
    testkit::addLayoutFile("icon_row.ccbi", R"({"layout": 1, "root": {"kind": "Node", "children": [
        {"kind": "Label", "class": "IconLabel", "name": "price", "position": [100, 0], "text": "1500",
         "dimensions": [60, 0], "custom": [{"name": "gap", "type": "int", "value": 6},
                                           {"name": "elastic_cnt", "type": "int", "value": 3}]},
        {"kind": "Node", "tag": 9999, "size": [20, 20], "anchor": [0.5, 0.5]}]}})");
    engine::Node* root = testkit::readLayout("icon_row.ccbi", CustomNodeLoaderLibrary::newCustomNodeLoaderLibrary());
    ASSERT_NE(root, nullptr);
    auto* price = dynamic_cast<IconLabel*>(root->getChildByName("price"));
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->getIconGap(), 6);
    scene()->addChild(root);
    step();
    EXPECT_FLOAT_EQ(root->getChildByTag(IconLabel::kIconTag)->getPositionX(), 100.f - 30.f - 16.f);
}

}  // namespace
