/*
 * Checks that triggers for three condition types share one list and are removed by the address of
 * the condition they hold.
 */
#include "UI/UILayerEventMgr.h"

#include "tests/support/GameTest.h"

namespace {

// The triggers only compare the conditions' addresses: stand-ins point into a local array.
class UILayerEventMgrTest : public testkit::GameTest {
protected:
    int conditions[3] = {};
    TutSeqCondition* tut = reinterpret_cast<TutSeqCondition*>(&conditions[0]);
    GelpaTutSeqCondition* gelpa = reinterpret_cast<GelpaTutSeqCondition*>(&conditions[1]);
    HouseTutSeqCondition* house = reinterpret_cast<HouseTutSeqCondition*>(&conditions[2]);
};

TEST_F(UILayerEventMgrTest, RemovalFindsTheTriggerOfThatConditionOnly) {
    // The sizes below count the whole list, so the instance must hold no triggers when the test
    // starts.
    UILayerEventMgr* events = UILayerEventMgr::instance();
    events->addEventTrigger("ShopUI", true, gelpa);
    events->addEventTrigger("ShopUI", false, tut);
    events->addEventTrigger("MsgBox", true, house);
    // The cast names the condition type, which a bare nullptr would leave open. This add stores
    // nothing: four calls leave three triggers.
    events->addEventTrigger("Null", true, static_cast<TutSeqCondition*>(nullptr));
    ASSERT_EQ(events->getEventTriggers().size(), 3u);

    // A null condition must not match the empty slots of the other kinds.
    events->removeEventTrigger(static_cast<TutSeqCondition*>(nullptr));
    EXPECT_EQ(events->getEventTriggers().size(), 3u);

    events->removeEventTrigger(tut);
    ASSERT_EQ(events->getEventTriggers().size(), 2u);
    EXPECT_TRUE(events->getEventTriggers()[0]->holds(gelpa));
    EXPECT_TRUE(events->getEventTriggers()[1]->holds(house));
    EXPECT_EQ(events->getEventTriggers()[1]->getName(), "MsgBox");

    // Same name and flag as the gelpa trigger was added with; the check leaves both remaining
    // triggers in the list.
    events->checkEventTrigger("ShopUI", true);
    EXPECT_EQ(events->getEventTriggers().size(), 2u);
}

}  // namespace
