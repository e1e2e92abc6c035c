// The showcase's toy picture over the stage (its icons, its hold on the showcase, the detail popup it
// opens) and its info popup kept for every opening until the stage goes.
#include <gtest/gtest.h>

#include "Data/DataMgr.h"
#include "Showcase/ShowcaseInfoPopup.h"
#include "Showcase/ShowcaseSign.h"
#include "Showcase/ShowcaseToyPicture.h"
#include "ToyBuilding/ToyBuildingToyPopup.h"
#include "UI/CommonGuidePopup.h"
#include "UI/LayersAndTags.h"
#include "UI/LayoutFile.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "tests/Showcase/ShowcaseFixture.h"
#include "tests/support/NodeReads.h"
#include "tests/support/OpeningStory.h"

namespace showcase_test {
namespace {

// Works on the stage that ShowcaseFixture sets up. The helpers find nodes of a read layout by name
// and type, so that a test can look at what the picture shows without asking the picture itself.
class ShowcasePopupTest : public ShowcaseFixture {
protected:
    template <class T>
    static T* named(engine::Node* root, const std::string& name) {
        // A null root, a missing child and a child of another type all end as null here, since
        // dynamic_cast passes a null pointer through.
        return dynamic_cast<T*>(root ? root->getChildByName(name) : nullptr);
    }
    // Searches depth first, but looks at the direct children of each node before going down. A
    // child with the right name and the wrong type does not end the search, which goes on below
    // it.
    template <class T>
    static T* below(engine::Node* root, const std::string& name) {
        if (!root) return nullptr;
        if (auto* found = named<T>(root, name)) return found;
        for (engine::Node* child : root->getChildren())
            if (T* found = below<T>(child, name)) return found;
        return nullptr;
    }
    int toyPopups() const { return static_cast<int>(testkit::childrenOf<ToyBuildingToyPopup>(stage).size()); }
};

TEST_F(ShowcasePopupTest, TheIconsShowLevelOrCrossAndAnEmptyNameKeepsThePicture) {
    engine::RefPtr<ShowcaseToyPicture> picture(ShowcaseToyPicture::createByCCB());
    ASSERT_NE(picture, nullptr);
    // Icons are counted from 0 in the calls and from 1 in the layout's names, so index 2 is
    // "lbl_lv3", "img_lv3", "icon_cross_3" and "icon3".
    picture->setLevel(2, 7);
    auto* level = below<engine::Label>(picture.get(), "lbl_lv3");
    auto* badge = below<engine::Sprite>(picture.get(), "img_lv3");
    auto* cross = below<engine::Sprite>(picture.get(), "icon_cross_3");
    auto* icon = below<engine::Sprite>(picture.get(), "icon3");
    ASSERT_TRUE(level && badge && cross && icon);
    EXPECT_EQ(level->getString(), "Lv.7");
    // The cross takes the place of both the level and its badge. Taking it back has to restore
    // them, not only hide the cross.
    picture->setCross(2, true);
    EXPECT_FALSE(level->isVisible());
    EXPECT_FALSE(badge->isVisible());
    EXPECT_TRUE(cross->isVisible());
    picture->setCross(2, false);
    EXPECT_TRUE(level->isVisible());
    EXPECT_FALSE(cross->isVisible());

    // The texture pointer is compared, so even a reload that put another texture in its place
    // would fail the check.
    engine::Texture2D* before = icon->getTexture();
    picture->setIconImg(2, "");
    EXPECT_EQ(icon->getTexture(), before);
    // Out of range: nothing, and no crash.
    picture->setLevel(4, 1);
    picture->setCross(-1, true);
}

TEST_F(ShowcasePopupTest, ShownTwiceThePictureHoldsTheShowcaseOnceAndHiddenNotAtAll) {
    Showcase* showcase = this->showcase();
    ASSERT_TRUE(showcase->addToy(toy(5001), false));
    // Counted after the toy is in and before the picture exists, so that any later difference is
    // the picture's hold alone.
    const unsigned int alone = showcase->getReferenceCount();
    showcase->showToyPicture();
    ShowcaseToyPicture* picture = showcase->getToyPicture();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getParent(), stage);
    showcase->showToyPicture();
    // Had the second showing taken another reference, the single hide below would leave the count
    // at alone + 1 and the showcase could never be freed.
    EXPECT_EQ(showcase->getReferenceCount(), alone + 1);
    EXPECT_EQ(picture->getShowcase(), showcase);
    showcase->hideToyPicture();
    EXPECT_EQ(showcase->getReferenceCount(), alone);
    EXPECT_EQ(picture->getShowcase(), nullptr);
}

TEST_F(ShowcasePopupTest, ThePictureFollowsTheShowcaseAndStandsStillWithoutAUiNode) {
    Showcase* showcase = this->showcase();
    ASSERT_TRUE(showcase->addToy(toy(5001), false));
    showcase->showToyPicture();
    ShowcaseToyPicture* picture = showcase->getToyPicture();
    TownMapLayer* map = stage->getTownMapLayer();
    // Worked out afresh at each call from the current map, showcase and "ui_pos" node, so the same
    // check holds after the map has moved.
    const auto over = [&] { return map->convertMapPosToLayerPos(showcase->getPosition() + showcase->getUiPosNode()->getPosition()); };
    EXPECT_EQ(picture->getPosition(), over()) << "over the showcase before its first frame";
    // Shown again after the map moved, it stands over the showcase before any frame has run.
    showcase->hideToyPicture();
    // Moved while the picture is hidden: a position kept from the first showing would now be off
    // by the map's shift.
    map->getMapNode()->setPosition(map->getMapNode()->getPosition() + engine::Vec2(120.f, -80.f));
    showcase->showToyPicture();
    EXPECT_EQ(picture->getPosition(), over());
    step(1);
    EXPECT_EQ(picture->getPosition(), over());

    // Under construction the showcase has no "ui_pos" for the picture, which stays where it stands.
    Showcase* building = this->showcase(701);
    Json::Value record = testkit::placedAt(701, kColumn, kRow);
    // Not open, with its opening time still 60 seconds ahead: this record puts the showcase under
    // construction.
    record["is_open"] = false;
    record["openable_time"] = static_cast<Json::Int64>(kNow + 60);
    building->deserialize(record);
    building->setSlotCount(4);
    ASSERT_TRUE(building->addToy(toy(5002), false));
    ASSERT_EQ(building->getUiPosNode(), nullptr);
    building->showToyPicture();
    ShowcaseToyPicture* still = building->getToyPicture();
    ASSERT_NE(still, nullptr);
    // A spot set by hand. Any attempt to follow during the two steps would move the picture away
    // from it.
    still->setPosition(engine::Vec2(7.f, 8.f));
    step(2);
    EXPECT_EQ(still->getPosition(), engine::Vec2(7.f, 8.f));

    // A client action id of no showcase: nothing followed.
    engine::RefPtr<ShowcaseToyPicture> stray(ShowcaseToyPicture::createByCCB());
    stray->setShowcaseClientActionId(424242);
    stray->setPosition(engine::Vec2(5.f, 6.f));
    // Shown, so that it is the unknown id and not a hidden state that keeps it in place.
    stray->setVisible(true);
    step(2);
    EXPECT_EQ(stray->getPosition(), engine::Vec2(5.f, 6.f));
    stray->setVisible(false);
}

TEST_F(ShowcasePopupTest, APictureTapOpensTheToysDetailPopupOnceAndOnlyForAToyThere) {
    Showcase* showcase = this->showcase();
    showcase->onToyPicture(-1);
    EXPECT_EQ(toyPopups(), 0) << "no picture yet";
    ASSERT_TRUE(showcase->addToy(toy(5001), false));
    ASSERT_TRUE(showcase->addToy(toy(5002), false));
    showcase->showToyPicture();
    ShowcaseToyPicture* picture = showcase->getToyPicture();
    struct Case {
        const char* what;
        int tag;
        int popups;
    };
    // The showcase holds two toys, so tag 3 opens nothing and tag 2 opens the second. The refused
    // tag comes first because both cases count popups on the same stage.
    for (const Case& c : {Case{"a tag above the toy count", 3, 0}, Case{"the second toy", 2, 1}}) {
        SCOPED_TRACE(c.what);
        // The click handler reads the tag of its sender, so a plain node can stand in for the
        // icon's button.
        engine::RefPtr<engine::Node> button(engine::Node::create());
        button->setTag(c.tag);
        picture->onClick(button.get());
        // The tag is remembered even when it opens no popup.
        EXPECT_EQ(picture->getSelectedIcon(), c.tag);
        EXPECT_EQ(toyPopups(), c.popups);
    }
    auto* popup = dynamic_cast<ToyBuildingToyPopup*>(stage->getChildByTag(StageTag::kToyBuildingToy));
    ASSERT_NE(popup, nullptr);
    // Tags start at 1 and toys at 0, so tag 2 means getToy(1).
    EXPECT_EQ(popup->getToy(), showcase->getToy(1));
    EXPECT_EQ(popup->getLocalZOrder(), ZLayer::kPopup);
}

TEST_F(ShowcasePopupTest, TheFirstTouchAfterTheOpeningPlaysItsStoryWhoseEndOpensTheGuide) {
    TutorialMgr* tutorial = TutorialMgr::instance();
    Showcase* showcase = this->showcase();
    // Collected again at each call, as guides come and go while the cases run.
    const auto guides = [&] { return testkit::childrenOf<CommonGuidePopup>(stage); };
    for (const testkit::OpeningStoryCase& c : testkit::openingStoryCases()) {
        SCOPED_TRACE(c.name);
        testkit::prepareOpeningStory(10002, c);
        // All cases share one stage, so each one measures against the count it started with.
        const std::size_t before = guides().size();
        showcase->onTouched(nullptr);
        EXPECT_EQ(tutorial->isPlay(), c.plays);
        if (!c.plays) {
            EXPECT_EQ(guides().size(), before);
            continue;
        }
        // The click ends the story, and the guide opens from that end and not from the touch.
        tutorial->actionEventClick();
        // Fatal on purpose: back() on an empty list would be undefined.
        ASSERT_EQ(guides().size(), before + 1);
        CommonGuidePopup* guide = guides().back();
        EXPECT_TRUE(guide->isOpen());
        EXPECT_EQ(guide->getLocalZOrder(), ZLayer::kPopup);
        EXPECT_GE(guide->getPageCount(), 2) << "the pages of showcase_upgrade_popup_info.ccbi";
        // Closed and given a step before the next case takes its own count.
        guide->close();
        step();
    }
}

TEST_F(ShowcasePopupTest, ASignReadFromItsLayoutPlaysItsTimelines) {
    testkit::addLayoutFile("test_sign.ccbi", R"({"layout": 1, "root": {"kind": "Layer", "class": "ShowcaseSign",
        "children": [{"kind": "Node", "id": "board"}]},
        "timelines": [{"name": "swing", "duration": 0.5, "keys": [{"at": 0, "node": "board", "rotation": 5}]}]})");
    // The layout's root names the class "ShowcaseSign", and this map ties that name to the loader
    // which makes the node, so the read gives the sign type back.
    auto* sign = LayoutFile::read<ShowcaseSign>("test_sign.ccbi", {{"ShowcaseSign", ShowcaseSignLoader::loader()}});
    ASSERT_NE(sign, nullptr);
    sign->playAni("swing");
    EXPECT_EQ(running(sign, sign->getAnimationManager()), "swing");
    engine::RefPtr<ShowcaseSign> bare(ShowcaseSign::create());
    bare->playAni("swing");  // no manager: nothing
}

TEST_F(ShowcasePopupTest, TheInfoPopupIsOneInstanceThatKeepsItsRecordUntilTheStageGoes) {
    ShowcaseInfoPopup* popup = ShowcaseInfoPopup::createByCCB();
    ASSERT_NE(popup, nullptr);
    // A second call hands out the same popup, so whatever was set on it before is still there.
    EXPECT_EQ(ShowcaseInfoPopup::createByCCB(), popup);
    TbObject* record = DataMgr::instance()->getTbObject(kShowcaseId);
    popup->setObject(record);
    stage->addChild(popup, ZLayer::kPopup);
    ASSERT_TRUE(popup->open());
    ASSERT_TRUE(popup->close());
    ShowcaseInfoPopup* again = ShowcaseInfoPopup::createByCCB();
    EXPECT_EQ(again, popup) << "kept after it closed";
    EXPECT_EQ(again->getObject(), record);
    stage->addChild(again, ZLayer::kPopup);
    ASSERT_TRUE(again->open());
    // The close button's handler takes the popup off its parent too, while the cache goes on
    // holding it.
    again->onClose(nullptr);
    EXPECT_EQ(again->getParent(), nullptr);

    // Keeps the popup alive past the stage's end. Without it the count below would be read from
    // freed memory, and a new popup could land on the old address and look like the same one.
    const engine::RefPtr<ShowcaseInfoPopup> watch(again);
    const unsigned int held = watch->getReferenceCount();
    stage->clear();
    // It has no parent by now, so the one reference that goes is the cache's.
    EXPECT_EQ(watch->getReferenceCount(), held - 1) << "the stage's end lets the kept popup go";
    ShowcaseInfoPopup* next = ShowcaseInfoPopup::createByCCB();
    EXPECT_NE(next, watch.get());
    // This popup was made after the stage was cleared, so it is let go by hand and does not pass
    // into another test.
    ShowcaseInfoPopup::releaseCache();
}

}  // namespace
}  // namespace showcase_test
