/*
 * Checks the two badge widgets, NewMark and NewMarkLabel, as they come out of a screen's layout.
 * readScreen builds that screen, finds both badges by name and gives each its animation manager;
 * the tests then set counts or run timelines and read the result from the nested repeat part's
 * label. Two tests leave this path on purpose: one creates badges without a layout, the other
 * swaps in a layout whose repeat part has the wrong class.
 */
#include "UI/NewMark.h"

#include <string>
#include <vector>

#include "UI/NewMarkLabel.h"
#include "UI/NewMarkLabelRepeat.h"
#include "engine/label/Label.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "platform/android/log.h"
#include "tests/UI/WidgetFixture.h"

namespace {

class NewMarkTest : public WidgetFixture {
protected:
    // A screen's layout placing both badges, read as a screen does: the three loaders registered, then each
    // badge handed the animation manager of its own node.
    engine::Node* readScreen(const std::string& labelFile = "new_mark_label.ccbi") {
        // labelFile is spliced into the JSON, so a test can exchange the quest badge's layout
        // while the rest of the screen stays the same.
        testkit::addLayoutFile("badge_screen.ccbi", R"({"layout": 1, "root": {"kind": "Layer", "children": [
            {"kind": "File", "file": "new_mark.ccbi", "name": "mail_mark", "position": [40, 40]},
            {"kind": "File", "file": ")" + labelFile + R"(", "name": "quest_mark", "position": [80, 40]}]}})");
        engine::NodeLoaderLibrary* library = CustomNodeLoaderLibrary::newCustomNodeLoaderLibrary();
        // Registration has to come before the layout is read, because the reader picks the loader
        // by the class name it meets there.
        library->registerNodeLoader("NewMark", NewMarkLoader::loader());
        library->registerNodeLoader("NewMarkLabel", NewMarkLabelLoader::loader());
        library->registerNodeLoader("NewMarkLabelRepeat", NewMarkLabelRepeatLoader::loader());
        engine::Node* screen = testkit::readLayout("badge_screen.ccbi", library);
        if (!screen) return nullptr;
        scene()->addChild(screen);
        mail = dynamic_cast<NewMark*>(screen->getChildByName("mail_mark"));
        quest = dynamic_cast<NewMarkLabel*>(screen->getChildByName("quest_mark"));
        // The manager travels as the node's user object. A badge of an unexpected class has left
        // its pointer null and is skipped, so tests assert the pointers they use.
        if (mail) mail->setAnimationManager(mail->getUserObject());
        if (quest) quest->setAnimationManager(quest->getUserObject());
        return screen;
    }
    // No manager and no running timeline both give an empty string, which never equals the
    // expected timeline name.
    static std::string running(engine::AnimationManager* manager) {
        const char* name = manager ? manager->getRunningSequenceName() : nullptr;
        return name ? name : "";
    }
    std::string shownCount() const {
        engine::Label* label = quest && quest->getRepeat() ? quest->getRepeat()->getCountLabel() : nullptr;
        return label ? label->getString() : "<no label>";
    }

    // Set by readScreen and null until then. The scene owns the nodes through the screen.
    NewMark* mail = nullptr;
    NewMarkLabel* quest = nullptr;
};

TEST_F(NewMarkTest, CountIsCappedAtNinetyNineWithAPlus) {
    struct Case {
        int count;
        const char* text;
    };
    // The cap works at the top only: 99 is still printed in full, 100 becomes "99+", and -3 passes
    // through unchanged.
    const std::vector<Case> cases = {{0, "0"}, {7, "7"}, {99, "99"}, {100, "99+"}, {12345, "99+"}, {-3, "-3"}};
    ASSERT_NE(readScreen(), nullptr);
    ASSERT_NE(quest, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        quest->setCount(c.count);
        EXPECT_EQ(shownCount(), c.text);
        // The cap must hold on both routes, through the badge and directly on its repeat part.
        quest->getRepeat()->setCount(c.count);
        EXPECT_EQ(shownCount(), c.text);
    }
    // The string overload shows its text as given, with no number and no cap involved.
    quest->setCount("new");
    EXPECT_EQ(shownCount(), "new");
}

TEST_F(NewMarkTest, SettingTheCountLeavesVisibilityToTheScreen) {
    ASSERT_NE(readScreen(), nullptr);
    // Hidden first, so a setCount that showed the badge for a positive count would be noticed.
    quest->setVisible(false);
    quest->setCount(5);
    EXPECT_FALSE(quest->isVisible());
}

TEST_F(NewMarkTest, EachPartGetsTheManagerOfItsOwnLayout) {
    ASSERT_NE(readScreen(), nullptr);
    ASSERT_NE(mail, nullptr);
    ASSERT_NE(quest, nullptr);
    ASSERT_NE(quest->getRepeat(), nullptr);
    EXPECT_EQ(mail->getAnimationManager(), mail->getUserObject());
    EXPECT_EQ(quest->getAnimationManager(), quest->getUserObject());
    EXPECT_NE(quest->getRepeat()->getAnimationManager(), nullptr);
    EXPECT_EQ(quest->getRepeat()->getAnimationManager(), quest->getRepeat()->getUserObject());
    // The repeat part comes from a layout of its own, so it has a separate manager; sharing the
    // badge's would let one timeline replace the other.
    EXPECT_NE(quest->getRepeat()->getAnimationManager(), quest->getAnimationManager());
    EXPECT_EQ(quest->getRepeat()->getName(), "ccb_repeat");

    mail->runAnimation();
    quest->runAnimation();
    EXPECT_EQ(running(mail->getAnimationManager()), NewMark::kPopTimeline);
    EXPECT_EQ(running(quest->getAnimationManager()), NewMark::kPopTimeline);
}

TEST_F(NewMarkTest, BadgeWithoutManagerOrRepeatPartIgnoresCalls) {
    NewMarkLabel* bare = NewMarkLabel::create();
    bare->runAnimation();
    bare->setCount(3);
    // A plain Node is not an AnimationManager, so the setter ends up with null instead of keeping
    // a pointer of the wrong type.
    bare->setAnimationManager(engine::Node::create());
    EXPECT_EQ(bare->getAnimationManager(), nullptr);
    EXPECT_EQ(bare->getRepeat(), nullptr);
    NewMarkLabelRepeat::create()->setCount(4);  // no count label: nothing to set
}

TEST_F(NewMarkTest, RepeatPartOfTheWrongClassIsNotBound) {
    // The member name is right but the node is a plain Node. Binding must refuse it and log that,
    // leaving getRepeat() null, so setCount(12) has nothing to write to. The badge's own "new"
    // timeline still runs.
    testkit::addLayoutFile("bad_new_mark_label.ccbi", R"({"layout": 1, "root": {"kind": "Layer",
        "class": "NewMarkLabel", "children": [{"kind": "Node", "member": "ccb_repeat"}]},
        "timelines": [{"name": "new", "duration": 0.3, "keys": []}]})");
    ASSERT_NE(readScreen("bad_new_mark_label.ccbi"), nullptr);
    ASSERT_NE(quest, nullptr);
    EXPECT_EQ(quest->getRepeat(), nullptr);
    EXPECT_TRUE(platform::androidLog().contains("Classes/UI/NewMarkLabel function:onAssignCCBMemberVariable line:"));
    quest->setCount(12);
    quest->runAnimation();
    EXPECT_EQ(running(quest->getAnimationManager()), NewMark::kPopTimeline);
}

}  // namespace
