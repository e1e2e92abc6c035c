/*
 * Checks a tag that plays one of several timelines for an event type, or hides itself when the
 * type is unknown. Small and big tags are read from separate layouts, and each timeline is run
 * through the animation manager that the layout attaches. The tests also cover a tag without a
 * manager and a layout of the wrong class.
 */
#include "UI/EventTag.h"

#include <string>
#include <vector>

#include "tests/UI/WidgetFixture.h"

namespace {

class EventTagTest : public WidgetFixture {
protected:
    // Returns an empty string both when there is no manager and when nothing is running, so the
    // result can be compared without a null check.
    static std::string running(EventTag* tag) {
        const char* name = tag->getAnimationManager() ? tag->getAnimationManager()->getRunningSequenceName() : nullptr;
        return name ? name : "";
    }
};

TEST_F(EventTagTest, SmallAndBigTagsComeFromTheirOwnLayouts) {
    // True picks the small layout and false the big one.
    EventTag* small = EventTag::createByCCB(true);
    EventTag* big = EventTag::createByCCB(false);
    ASSERT_NE(small, nullptr);
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(small->getContentSize(), engine::Size(48.f, 20.f));
    EXPECT_EQ(big->getContentSize(), engine::Size(72.f, 30.f));
}

TEST_F(EventTagTest, TagTypePlaysItsTimelineOrHidesTheTag) {
    struct Case {
        const char* type;
        const char* timeline;  // "" hides the tag
    };
    // Types are matched by exact case: "HOT" plays "hot", while "hot" itself is unknown and hides
    // the tag.
    const std::vector<Case> cases = {
        {"NEW", "new"}, {"HOT", "hot"}, {"EVENT", "event"}, {"LIMITED", "limited"}, {"SALE", "sale"},
        {"hot", ""},    {"", ""},       {"BEST", ""},
    };
    EventTag* tag = EventTag::createByCCB(true);
    ASSERT_NE(tag, nullptr);
    scene()->addChild(tag);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Starts from the opposite of the expected visibility, so each case passes only if the
        // call changes it.
        tag->setVisible(std::string(c.timeline).empty());
        tag->runAnimation(c.type);
        EXPECT_EQ(EventTag::getTimelineNameFromEventTypeName(c.type), c.timeline);
        EXPECT_EQ(tag->isVisible(), !std::string(c.timeline).empty());
        if (*c.timeline) {
            EXPECT_EQ(running(tag), c.timeline);
        }
    }
}

TEST_F(EventTagTest, OnlyALayoutAnimationManagerIsKept) {
    EventTag* tag = EventTag::createByCCB(true);
    ASSERT_NE(tag, nullptr);
    // A node is not an animation manager, so the setter ends up with null and does not keep the
    // one it had.
    tag->setAnimationManager(engine::Node::create());
    EXPECT_EQ(tag->getAnimationManager(), nullptr);
    // The layout's manager is also held as the tag's user object, from where it can be set again.
    tag->setAnimationManager(tag->getUserObject());
    EXPECT_EQ(tag->getAnimationManager(), tag->getUserObject());
}

TEST_F(EventTagTest, TagWithoutAnyManagerStillShows) {
    // Made without a layout, so there is no timeline to play, yet a known type must still make the
    // tag visible.
    EventTag* tag = EventTag::create();
    tag->setVisible(false);
    tag->runAnimation("SALE");
    EXPECT_TRUE(tag->isVisible());
    EXPECT_EQ(tag->getAnimationManager(), nullptr);
}

TEST_F(EventTagTest, LayoutOfAnotherClassGivesNoTag) {
    testkit::addLayoutFile(EventTag::kBigLayoutFile, R"({"layout": 1, "root": {"kind": "Layer"}})");
    EXPECT_EQ(EventTag::createByCCB(false), nullptr);
    EXPECT_TRUE(engineLogContains("EventTag: eff_tag_big.ccbi gives no EventTag."));
}

}  // namespace
