// The cross record's state and skip price, the lucky-cross events and their match, and the entered-event
// list they are marked seen in.
#include <gtest/gtest.h>

#include <string>

#include "Data/DataMgr.h"
#include "Event/EventMgr.h"
#include "Frame/EnvMgr.h"
#include "Frame/FileMgr.h"
#include "ToyLab/ToyCrossInfo.h"
#include "ToyLab/ToyLabMgr.h"
#include "tests/support/GameTest.h"
#include "tests/support/JsonText.h"

namespace toylab_test {
namespace {

using testkit::json;

// Three toys cover the cases: 7 is red with a priced ball, 9 is blue and green with a ball that
// has no item row, and 11 is red with no ball at all.
class ToyCrossRecords : public testkit::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        DataMgr* data = DataMgr::instance();
        // Ball 501 links the bear (10 gems to finish at once); ball 502 links a toy whose item row is missing.
        data->setTbItem(json(R"([{"item_id": 501, "type": "TOY_BALL", "cross_flash_gem": 10}])"));
        data->setTbToy(json(R"([
            {"toy_id": 7, "toy_resource_code": "bear", "link_item_id": 501, "color_1": "RED"},
            {"toy_id": 9, "toy_resource_code": "bear", "link_item_id": 502, "color_1": "BLUE", "color_2": "GREEN"},
            {"toy_id": 11, "toy_resource_code": "bear", "color_1": "RED"}])"));
    }

    // Builds the record through deserialize, as a server answer would, so the base price comes
    // from looking up the ball's item row and not from the test.
    static ToyCrossInfo cross(int ball, int64_t start, int64_t complete) {
        Json::Value record = json(R"({"user_id": 8000000000, "client_action_id": 5})");
        record["result_toy_ball_id"] = ball;
        record["start_time"] = static_cast<Json::Int64>(start);
        record["complete_time"] = static_cast<Json::Int64>(complete);
        ToyCrossInfo info;
        info.deserialize(record);
        return info;
    }
};

TEST_F(ToyCrossRecords, SkipCostFallsWithTheTimePassedAndThePriceStaysWithinOneAndTheBase) {
    struct Case {
        int64_t now, start, complete;
        int cost, price;
    };
    // With base 10 over 600 seconds, half the time passed at 1300 gives 5. At 1599 one second is
    // left, worth about 0.02 gems, and the cost is still 1. At 900 the 700 seconds remaining would
    // be 11.67, giving a cost of 11, which the price caps at 10.
    const Case cases[] = {
        {1000, 1000, 1600, 10, 10}, {1300, 1000, 1600, 5, 5}, {1599, 1000, 1600, 1, 1},
        {1598, 1000, 1600, 1, 1},   // two seconds before the end
        {900, 1000, 1600, 11, 10},  // a server time before the start: the cost is above G, the price is not
        {1000, 1000, 1000, 10, 0},  // no length: the whole base, but the cross is already finished
        {1600, 1000, 1600, 0, 0},   // finished: nothing to sell
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "now " << c.now << " over " << c.start << "-" << c.complete);
        // Cost and price are both worked out against this clock, so it is set before either is
        // read.
        EnvMgr::instance()->setCurrentTime(c.now);
        const ToyCrossInfo info = cross(501, c.start, c.complete);
        EXPECT_EQ(info.skipGemBase, 10);
        EXPECT_EQ(info.getSkipCost(), c.cost);
        EXPECT_EQ(info.getSkipPrice(), c.price);
    }
}

TEST_F(ToyCrossRecords, ABallWithoutAnItemRowHasNoBaseAndCannotBeSkipped) {
    EnvMgr::instance()->setCurrentTime(1300);
    // Ball 502 is linked by a toy but has no item row; 999 appears in no table. At 1300 the cross
    // is still running, so the zero price comes from the missing base and not from a finished
    // cross.
    for (int ball : {502, 999}) {
        SCOPED_TRACE(ball);
        const ToyCrossInfo info = cross(ball, 1000, 1600);
        EXPECT_EQ(info.skipGemBase, 0);
        EXPECT_EQ(info.getState(), TOYLAB_STATE_CROSSING);
        EXPECT_EQ(info.getSkipPrice(), 0);
    }
}

TEST_F(ToyCrossRecords, StateFollowsTheCompleteTimeAndTheServerTime) {
    struct Case {
        int64_t complete;
        TOYLAB_STATE state;
    };
    EnvMgr::instance()->setCurrentTime(1600);
    // No complete time means no cross. One second ahead of the clock is still crossing, and the
    // exact second already counts as finished.
    for (const Case& c : {Case{0, TOYLAB_STATE_NONE}, Case{1601, TOYLAB_STATE_CROSSING}, Case{1600, TOYLAB_STATE_FINISHED},
                          Case{1200, TOYLAB_STATE_FINISHED}}) {
        SCOPED_TRACE(c.complete);
        EXPECT_EQ(cross(501, 1000, c.complete).getState(), c.state);
    }
}

TEST_F(ToyCrossRecords, TheUserIdKeepsSixtyFourBitsAndClearEmptiesEverything) {
    ToyCrossInfo info = cross(501, 1000, 1600);
    // The value is above 4294967295, so a 32-bit field would lose part of it.
    EXPECT_EQ(info.userId, 8000000000);
    info.clear();
    EXPECT_EQ(info.userId, 0);
    EXPECT_EQ(info.skipGemBase, 0);
    EXPECT_EQ(info.completeTime, 0);
    EXPECT_EQ(info.getState(), TOYLAB_STATE_NONE);
}

TEST_F(ToyCrossRecords, PairsMeetColourEventsByTheirPoolAndToyEventsInEitherOrder) {
    struct Case {
        const char* events;
        int a, b;
        bool meets;
    };
    // A colour event needs every listed colour in the two toys' combined colours: 7 and 9 give
    // red, blue and green, while 7 and 11 give only red. An empty list asks for nothing, so even 7
    // and 11 meet it, and an unknown colour cannot be met.
    const Case cases[] = {
        {R"({"toy": [{"event_id": 1, "toy_id1": 7, "toy_id2": 9}]})", 7, 9, true},
        {R"({"toy": [{"event_id": 1, "toy_id1": 7, "toy_id2": 9}]})", 9, 7, true},
        {R"({"toy": [{"event_id": 1, "toy_id1": 7, "toy_id2": 9}]})", 7, 11, false},
        {R"({"color": [{"event_id": 2, "color_list": ["RED", "BLUE"]}]})", 7, 9, true},
        {R"({"color": [{"event_id": 2, "color_list": ["RED", "BLUE"]}]})", 7, 11, false},
        {R"({"color": [{"event_id": 3, "color_list": []}]})", 7, 11, true},
        {R"({"color": [{"event_id": 4, "color_list": ["PINK"]}]})", 7, 9, false},
        {R"({"toy": [{"event_id": 1, "toy_id1": 7, "toy_id2": 404}]})", 7, 404, false},  // no static row
        {R"({})", 7, 9, false},
    };
    ToyLabMgr* labs = ToyLabMgr::instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.events << " " << c.a << "+" << c.b);
        labs->setCrossEventInfo(json(c.events));
        EXPECT_EQ(labs->isCrossEventMaterialToys(c.a, c.b), c.meets);
    }
}

TEST_F(ToyCrossRecords, EventsAreListedByStartDateAndMarkedNewUntilEnteredWhichIsSavedAndReadBack) {
    ToyLabMgr* labs = ToyLabMgr::instance();
    // The toy event comes second in the data but starts at 100, before the colour event's 300, so
    // it is listed first. The other id does not fit 32 bits and must survive sorting, saving and
    // loading.
    labs->setCrossEventInfo(json(R"({
        "color": [{"event_id": 9000000001, "event_toy_id": 21, "start_date": 300, "end_date": 900,
                   "color_list": ["RED", "NOPE"]}],
        "toy": [{"event_id": 12, "event_toy_id": 22, "start_date": 100, "end_date": 200, "toy_id1": 7, "toy_id2": 9}]})"));
    ASSERT_EQ(labs->getCrossEventCnt(), 2);
    EXPECT_EQ(labs->getCrossEventInfoAtIndex(0)->eventId, 12);
    EXPECT_EQ(labs->getCrossEventInfoAtIndex(1)->eventId, 9000000001);
    EXPECT_EQ(labs->getCrossEventInfoAtIndex(2), nullptr);
    const ColorEvent* colours = labs->getCrossEventInfo()->getColorEvents().at(0);
    // An unknown colour name is not dropped: it keeps its place in the list as COLOR_ALL.
    EXPECT_EQ(colours->colors, (std::vector<COLOR_TYPE>{COLOR_RED, COLOR_ALL}));
    // Only the toy the event is for counts. Toy 7 is one of the event's materials, so it does not.
    EXPECT_TRUE(labs->isCrossEventToy(22));
    EXPECT_FALSE(labs->isCrossEventToy(7));
    EXPECT_TRUE(labs->getCrossEventInfo()->isEvent());

    EXPECT_TRUE(labs->getCrossEventInfo()->isNewMark());
    EventMgr::instance()->enterEvent(12);
    EventMgr::instance()->enterEvent(9000000001);
    // Entering the same event twice must not add a second entry; the saved list below holds 12
    // once.
    EventMgr::instance()->enterEvent(12);
    EXPECT_FALSE(labs->getCrossEventInfo()->isNewMark());
    std::string saved;
    // Entering an event writes the file by itself, with no separate save call, in the order of
    // entry.
    ASSERT_TRUE(FileMgr::loadFile("event_entered_list", saved));
    EXPECT_EQ(json(saved.c_str()), json(R"({"list": [12, 9000000001]})"));

    labs->setCrossEventInfo(json("{}"));
    EXPECT_FALSE(labs->getCrossEventInfo()->isEvent());
    EXPECT_FALSE(labs->getCrossEventInfo()->isNewMark());
    EXPECT_EQ(labs->getCrossEventCnt(), 0);

    // The next launch's manager reads what was entered before it.
    resetGame();
    EXPECT_TRUE(EventMgr::instance()->isEnteredEvent(9000000001));
    EXPECT_FALSE(EventMgr::instance()->isEnteredEvent(13));
    // The new id joins the list read from the file. A manager that started empty would save 13
    // alone and lose the earlier events.
    EventMgr::instance()->enterEvent(13);
    ASSERT_TRUE(FileMgr::loadFile("event_entered_list", saved));
    EXPECT_EQ(json(saved.c_str()), json(R"({"list": [12, 9000000001, 13]})"));
}

TEST_F(ToyCrossRecords, AMalformedEnteredListIsReadAsEmpty) {
    // Text that is not JSON, a list that is not an array, and a root that is not an object. The
    // reset makes a new manager read each file.
    for (const char* text : {"not json", R"({"list": 5})", R"([1, 2])"}) {
        SCOPED_TRACE(text);
        ASSERT_TRUE(FileMgr::saveFile("event_entered_list", text, std::string(text).size()));
        resetGame();
        EXPECT_FALSE(EventMgr::instance()->isEnteredEvent(1));
    }
}

}  // namespace
}  // namespace toylab_test
