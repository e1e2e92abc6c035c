// Choosing the representative toy over a logged-in town: a card's tap asks for confirmation through the touch
// dispatcher; cancel changes nothing, OK sends "tb_toy_represent" to the development server, records the
// choice and hands the toy to the opener; a refusal restarts with its reason.
#include <gtest/gtest.h>

#include "Social/RepresentToySelectCell.h"
#include "Social/RepresentToySelectItem.h"
#include "Social/RepresentToySelectPopup.h"
#include "Social/RepresentToySelectTable.h"
#include "UI/LayersAndTags.h"
#include "UI/MsgBox.h"
#include "Util/CommonUtil.h"
#include "devserver/ScriptedReply.h"
#include "engine/extensions/TableViewCell.h"
#include "tests/support/CommFixture.h"
#include "tests/support/MessageBoxButtons.h"
#include "tests/support/NodeReads.h"
#include "tests/support/TouchInjector.h"

namespace {

// These tests drive the choice from a tapped card to the request the server receives. The fixture
// logs in, leaves two known toys in the town and opens the chooser with a callback that stores the
// toy it is handed. After OK the local effects are checked first and the posted request only once
// the server has answered, so the two stages stay apart. The refusal test skips the popup and
// sends the request directly.
constexpr int64_t kChosenId = 1234567890123;

class RepresentToySelectThread : public comm_test::CommFixture {
protected:
    void SetUp() override {
        CommFixture::SetUp();
        engine::FileUtils::getInstance()->addSearchPath("ccbi/");
        TutorialMgr::instance()->setOpeningCompleted(true);
        stage = logInAsDeveloper();
        // Makes the visited user the logged-in one, so the chooser works on the player's own town.
        EnvMgr::instance()->setUserId(EnvMgr::instance()->getLoginId());
        // Drops whatever toys the login left, so the two added below are the whole list.
        ToyMgr::instance()->clearAll();
        DataMgr::instance()->setTbToy(testkit::json(R"([{"toy_id": 31, "grade": "A", "toy_resource_code": "bear"}])"));
        // Registered later than the other toy, so it takes the first card in the placed order
        // despite its lower level. Its id does not fit in 32 bits, so a narrowing anywhere on the
        // way to the server would fail the comparison.
        chosen = ToyMgr::instance()->addToy(kChosenId, 31, 200, 3, -1, 0, 0, 0, 0, 0, 0);
        ToyMgr::instance()->addToy(kChosenId + 1, 31, 100, 8, -1, 0, 0, 0, 0, 0, 0);
    }

    // The first card's button of the chooser opened from the profile.
    engine::Node* firstCardButton() {
        chooser = stage->openRepresentToySelectPopup(ZLayer::kInfoPopup, [this](Toy* toy) { handed = toy; });
        if (!chooser) return nullptr;
        stepSeconds(1.0);
        for (engine::TableViewCell* cell : chooser->getTable()->getTableView()->getUsedCell()) {
            auto* row = dynamic_cast<RepresentToySelectCell*>(cell->getChildByTag(RepresentToySelectTable::kRowTag));
            if (cell->getIdx() == 0 && row) return CommonUtil::findNodeByNameRecursive(row->getItem(0), "btn_select");
        }
        return nullptr;
    }
    // Null when the stage has no message box, which is how the test sees that one has closed.
    MsgBox* messageBox() const { return testkit::firstChildOf<MsgBox>(stage); }

    comm_test::CountingStage* stage = nullptr;
    RepresentToySelectPopup* chooser = nullptr;
    Toy* chosen = nullptr;
    // Stays null until the chooser runs the opener's callback.
    Toy* handed = nullptr;
};

TEST_F(RepresentToySelectThread, CancelChangesNothingAndOkSendsRecordsAndHandsTheToyOver) {
    engine::Node* button = firstCardButton();
    ASSERT_NE(button, nullptr);
    testkit::tap(button);
    MsgBox* box = messageBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getLocalZOrder(), ZLayer::kMessage);
    // Button 1 cancels and button 0, used further down, confirms.
    testkit::tap(testkit::messageBoxButton(box, 1));
    step();
    EXPECT_EQ(messageBox(), nullptr);
    // A request would wait in this queue before being posted, so looking here catches one that has
    // not gone out yet.
    for (const _INPUT_DATA& queued : Comm::viewQueues().requests)
        EXPECT_NE(SafeJson::getString(queued.action, "name"), "tb_toy_represent");
    EXPECT_FALSE(SocialMgr::instance()->getRepresentToy()->is_represent) << "the top-level toy still stands in";
    EXPECT_EQ(handed, nullptr);
    EXPECT_EQ(stage->getChildByTag(StageTag::kRepresentToySelect), chooser);

    // The chooser is still open after the cancel, so the same button can be tapped again.
    testkit::tap(button);
    box = messageBox();
    ASSERT_NE(box, nullptr);
    testkit::tap(testkit::messageBoxButton(box, 0));
    // One step is enough for the callback, the closing and the local record; none of them waits
    // for the server's answer.
    step();
    EXPECT_EQ(handed, chosen);
    EXPECT_EQ(stage->getChildByTag(StageTag::kRepresentToySelect), nullptr);
    const RepresentToyData* representative = SocialMgr::instance()->getRepresentToy();
    ASSERT_NE(representative, nullptr);
    EXPECT_EQ(representative->client_action_id, kChosenId);
    EXPECT_TRUE(representative->is_represent);

    answerAndTick();
    const std::vector<Json::Value> sent = postedActions("tb_toy_represent");
    // Exactly one request in the whole test, so the cancelled attempt sent nothing later either.
    ASSERT_EQ(sent.size(), 1u);
    const Json::Value& list = sent[0]["data"]["toy_client_action_id_list"];
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(SafeJson::getInt64(list[0], "toy_client_action_id"), kChosenId);
    EXPECT_EQ(SafeJson::getInt(list[0], "toy_id"), 31);
    EXPECT_FALSE(logged("tb_toy_represent failure."));
}

TEST_F(RepresentToySelectThread, ARefusedChoiceRestartsWithTheServersReason) {
    // The reply has to be scripted before the request goes out.
    server.scriptAction("tb_toy_represent", devserver::ScriptedReply::refusal("not your toy"));
    // True although the server will refuse: the return value does not carry the server's verdict,
    // which shows up in the log after the answer.
    ASSERT_TRUE(Comm::instance()->toyRepresent(kChosenId, 31));
    answerAndTick();
    EXPECT_TRUE(logged("tb_toy_represent failure."));
    EXPECT_TRUE(logged("not your toy"));
}

}  // namespace
