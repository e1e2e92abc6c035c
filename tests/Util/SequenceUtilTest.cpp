/*
 * Checks lookups of timelines by name, first in plain lists and then through an animation manager
 * that may hold a mirrored version of a timeline.
 */
#include "Util/SequenceUtil.h"

#include "engine/base/RefPtr.h"
#include "engine/layout/AnimationManager.h"
#include "engine/layout/Timeline.h"
#include "tests/support/GameTest.h"

namespace {

using engine::Timeline;

std::vector<Timeline> timelines(std::initializer_list<const char*> names) {
    std::vector<Timeline> list;
    int id = 0;
    for (const char* name : names) {
        // Number and length both follow from the place in the list: the second entry gets id 1 and
        // lasts 1.5 seconds. A lookup that finds the wrong entry therefore shows in either value.
        list.emplace_back(name, id, 0.5 + id, Timeline::NO_TIMELINE, std::vector<engine::TimelineKey>{});
        ++id;
    }
    return list;
}

TEST(SequenceUtil, LooksTimelinesUpByExactName) {
    const std::vector<Timeline> list = timelines({"open", "walk", "walk"});
    EXPECT_TRUE(SequenceUtil::existSequence(list, "walk"));
    EXPECT_FALSE(SequenceUtil::existSequence(list, "Walk"));
    EXPECT_FALSE(SequenceUtil::existSequence(list, nullptr));
    // The first of a repeated name wins.
    EXPECT_EQ(SequenceUtil::getSequenceId(list, "walk"), 1);
    EXPECT_FLOAT_EQ(SequenceUtil::getSequenceDuration(list, "walk"), 1.5f);
    // A missing name gives -1, since 0 is a valid id, and a duration of 0.
    EXPECT_EQ(SequenceUtil::getSequenceId(list, "close"), -1);
    EXPECT_EQ(SequenceUtil::getSequenceDuration(list, "close"), 0.f);
    EXPECT_EQ(SequenceUtil::getSequenceId({}, "open"), -1);
}

class SequenceUtilTest : public testkit::GameTest {};

TEST_F(SequenceUtilTest, MirroredTimelineOnlyWhenTheManagerHasIt) {
    engine::RefPtr<engine::AnimationManager> mirrored(engine::AnimationManager::create());
    mirrored->setSequences(timelines({"walk", "walk_r"}));
    engine::RefPtr<engine::AnimationManager> plain(engine::AnimationManager::create());
    plain->setSequences(timelines({"walk"}));
    // The mirrored name is the given one with "_r" added. It is returned only when the manager has
    // such a timeline, otherwise the given name comes back, as it does without a manager.
    EXPECT_EQ(SequenceUtil::getReverseSequence(mirrored.get(), "walk"), "walk_r");
    EXPECT_EQ(SequenceUtil::getReverseSequence(plain.get(), "walk"), "walk");
    EXPECT_EQ(SequenceUtil::getReverseSequence(nullptr, "walk"), "walk");
}

}  // namespace
