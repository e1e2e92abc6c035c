// A toy chosen in the picker over a logged-in town: the tap goes through the touch dispatcher, the toy
// moves into the target and the move reaches the development server.
#include <gtest/gtest.h>

#include "Showcase/Showcase.h"
#include "ToyBox/ToyBox.h"
#include "UI/CommonToySelectPopup.h"
#include "UI/LayersAndTags.h"
#include "Util/CommonUtil.h"
#include "engine/extensions/TableViewCell.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/CommFixture.h"
#include "tests/UI/ToySelectRecords.h"
#include "tests/support/TouchInjector.h"

namespace {

using namespace toy_select_test;

// Follows one toy from a tap on its card to the action posted to the development server. The test
// puts the toy in a showcase, makes a toy box the picker's target, taps the card that cardButton
// finds, and checks the local move before it waits for the post. The buildings' ids 901 and 903
// come back in the posted record as the move's origin and destination.
class CommonToySelectPopupThread : public comm_test::CommFixture {};

// Searches the cells in use for index 0 rather than relying on their order. The row hangs in its
// cell under tag 0; null means that no such row or first card exists yet.
engine::Node* cardButton(CommonToySelectPopup* popup) {
    for (engine::TableViewCell* cell : popup->getTable()->getTableView()->getUsedCell()) {
        auto* row = dynamic_cast<CommonToySelectCell*>(cell->getChildByTag(0));
        if (cell->getIdx() == 0 && row && row->getItem(0)) return CommonUtil::findNodeByNameRecursive(row->getItem(0), "btn_card");
    }
    return nullptr;
}

TEST_F(CommonToySelectPopupThread, AChosenToyMovesThroughTheServer) {
    StageTown* stage = logInAsDeveloper();
    ASSERT_NE(stage->getTownMapLayer(), nullptr);
    engine::FileUtils::getInstance()->addSearchPath("ccbi");
    loadToyRecords();
    Showcase* showcase = building<Showcase>(stage, kShowcaseId, 5, 901, 20);
    ToyBox* box = building<ToyBox>(stage, kToyBoxId, 5, 903, 28);
    Toy* toy = addToy(5001, 31, 5, showcase);

    CommonToySelectPopup* popup = CommonToySelectPopup::createByCCB();
    ASSERT_NE(popup, nullptr);
    // The target is static and has to be set before open(), which chooses title and tabs by it.
    CommonToySelectPopup::setBuilding(box);
    stage->addChild(popup, 7, StageTag::kCommonToySelect);
    ASSERT_TRUE(popup->open());
    // Cards stay hidden until their turn in the opening show, so the tap waits until the first one
    // is revealed.
    stepSeconds(0.5);
    engine::Node* button = cardButton(popup);
    ASSERT_NE(button, nullptr);
    testkit::tap(button);
    // The toy changes building and the picker leaves the stage at once, before any post is
    // awaited.
    EXPECT_EQ(toy->getBuilding(), box);
    EXPECT_EQ(stage->getChildByTag(StageTag::kCommonToySelect), nullptr);

    ASSERT_TRUE(waitForPosts("/api/actions", 1));
    Json::Value move;
    // A post carries a list of actions, so each one is searched by name. Without a match, move
    // stays a null value and the isObject() check stops the test.
    for (const Json::Value& body : bodiesTo("/api/actions"))
        for (const Json::Value& action : body["actions"])
            if (SafeJson::getString(action, "name") == "tb_toy_map_object_move") move = action;
    ASSERT_TRUE(move.isObject());
    const Json::Value& record = move["data"]["map_object_toy_list"][0];
    EXPECT_EQ(SafeJson::getInt64(record, "toy_client_action_id"), 5001);
    EXPECT_EQ(SafeJson::getInt64(record, "from_map_object_client_action_id"), 901);
    EXPECT_EQ(SafeJson::getInt64(record, "to_map_object_client_action_id"), 903);
}

}  // namespace
