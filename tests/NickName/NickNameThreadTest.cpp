// The nickname editor of the own profile card and the tutorial's town-name prompt, through real taps, the
// real dispatcher and the development server: the name checks, the price, what is sent, and the answers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Data/TbFactor.h"
#include "Frame/EnvMgr.h"
#include "Frame/STR.h"
#include "NickName/NickNameUI.h"
#include "NickName/NickNameUIContract.h"
#include "Profile/ProfilePopup.h"
#include "Tutorial/TutorialMgr.h"
#include "UI/LayersAndTags.h"
#include "UI/MsgBox.h"
#include "Util/CommonUtil.h"
#include "devserver/ScriptedReply.h"
#include "engine/extensions/EditBox.h"
#include "engine/platform/FileUtils.h"
#include "platform/sdk/analytics/AnalyticsRecorder.h"
#include "tests/support/CommFixture.h"
#include "tests/support/MessageBoxButtons.h"
#include "tests/support/NodeReads.h"
#include "tests/support/TouchInjector.h"

namespace comm_test {
namespace {

// The action name under which saves are picked out of the posted actions and replies are scripted.
constexpr char kSave[] = "tb_user_nickname_save";

// The server's word for a name it does not allow.
Json::Value unavailable() {
    return testkit::json(R"({"result_list": [{"result": false, "error_code": 11007, "message": "not allowed"}]})");
}

// A rename runs in a fixed order: open the editor or the prompt, type a name, tap its OK button,
// tap OK in the confirmation box, then let the server's answer arrive. The helpers each do one of
// these steps and run the frames it needs, so a test can stop after any of them and look at the
// state.
class NickNameThread : public CommFixture {
protected:
    void SetUp() override {
        CommFixture::SetUp();
        engine::FileUtils::getInstance()->addSearchPath("ccbi");
        stage = logInAsDeveloper();
        EnvMgr::instance()->setLoginName("Dev");
        EnvMgr::instance()->setTownName("Dev");
        DataMgr::instance()->getTbFactor()->loadFactor(json(R"({"USER_MAX_CURRENCY": 1000000})"));
        // The prices in the tests are chosen against these 60 gems: 50 leaves 10, and 100 is 40
        // too many.
        InventoryMgr::instance()->setCurrency(CURRENCY_GEM, 60, 0);
    }

    // The first argument of the stage's call picks the screen: false for the editor, true for the
    // prompt. Each has its own tag, and the result is null when no screen of the expected type is
    // found there.
    NickNameUI* openEditor(CURRENCY_TYPE currency, int price) {
        stage->openNickNameUI(false, currency, price);
        step();
        return dynamic_cast<NickNameUI*>(stage->getChildByTag(StageTag::kNickName));
    }
    NickNameUIContract* openPrompt() {
        stage->openNickNameUI(true, CURRENCY_NONE, 0);
        step(10, 0.1f);  // its opening timeline
        return dynamic_cast<NickNameUIContract*>(stage->getChildByTag(StageTag::kNickNameContract));
    }
    // As the player types it into the emptied field.
    static void typeName(NickNameScreen* screen, const std::string& name) {
        engine::EditBox* box = screen->getNickNameEdit()->getEditBox();
        // The field opens with the current name in it; without emptying it first, the typed text
        // would be added to that name.
        box->setText("");
        box->openKeyboard();
        box->typeText(name);
    }
    void tapOk(NickNameScreen* screen) {
        testkit::tap(CommonUtil::getChildByName<engine::Node>(screen, "ok_btn"));
        step();
    }
    std::vector<MsgBox*> boxes() const { return testkit::childrenOf<MsgBox>(stage); }
    // Null when there is no box and also when there are several, so a result that is not null
    // proves exactly one is open.
    MsgBox* box() const {
        const std::vector<MsgBox*> found = boxes();
        return found.size() == 1 ? found[0] : nullptr;
    }
    // A failed assertion here leaves only this helper; the calling test runs on.
    void tapBoxOk() {
        MsgBox* shown = box();
        ASSERT_NE(shown, nullptr);
        testkit::tap(testkit::messageBoxButton(shown, 0));
        step();
    }
    // The posted saves' "nickname_list" entries, in order.
    std::vector<Json::Value> sentNames() const {
        std::vector<Json::Value> names;
        // Each element is the whole list of one save, so expected values are arrays even for a
        // single name.
        for (const Json::Value& action : postedActions(kSave)) names.push_back(action["data"]["nickname_list"]);
        return names;
    }
    // The warning takes the place of the usual info line, so both halves are needed: with both
    // labels visible this is false.
    bool warningShown(NickNameUI* editor) const {
        return testkit::shown(editor, "lbl_info2") && !testkit::shown(editor, "lbl_info");
    }

    CountingStage* stage = nullptr;
};

// There are three outcomes: a name that is too short opens a message box, white space or the own
// name shows the warning inside the editor, and a good name opens the confirmation box.
TEST_F(NickNameThread, ANameIsCheckedInCodePointsForWhiteSpaceAndAgainstTheOwnNameBeforeAnythingIsSent) {
    struct Case {
        const char* name;
        const char* typed;
        const char* message;  // the box shown, or null
        bool warning;
        bool confirmation;
    };
    // The three-byte case tells code points from bytes: counted in bytes, one such character would
    // pass a minimum of two. The ideographic space gets as far as the OK button's check, unlike
    // the plain space and tab, which the field drops while typing.
    const Case cases[] = {
        {"one character", "A", "SEARCH_2_CHARACTER_NEEDED", false, false},
        {"one character of three bytes", "\xE5\x90\x8D", "SEARCH_2_CHARACTER_NEEDED", false, false},
        {"two characters of three bytes each", "\xE5\x90\x8D\xE5\x89\x8D", nullptr, false, true},
        {"an ideographic space", "Pell\xE3\x80\x80moor", nullptr, true, false},
        {"the own name", "Dev", nullptr, true, false},
        {"a new name", "Pell2", nullptr, false, true},
    };
    // Visiting Mira: the same-name check is against the own name, not the shown town's.
    EnvMgr::instance()->setTownName("Mira");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NickNameUI* editor = openEditor(CURRENCY_GEM, 50);
        ASSERT_NE(editor, nullptr);
        typeName(editor, c.typed);
        tapOk(editor);
        MsgBox* shown = box();
        if (c.message) {
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(shown->getMessage(), STR::getUIText(c.message));
        }
        EXPECT_EQ(warningShown(editor), c.warning);
        if (c.confirmation) {
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(shown->getMessage(), STR::getUIText("TOWN_NAME_POPUP_TITLE_2"));
            EXPECT_EQ(shown->getType(), MsgBox::TYPE_OK_CANCEL_CURRENCY);
            EXPECT_EQ(shown->getLocalZOrder(), ZLayer::kMessage);
        }
        // The warning cases must not open a box as well.
        if (!c.message && !c.confirmation) { EXPECT_EQ(shown, nullptr); }
        EXPECT_TRUE(editor->isOpen());
        // Each case needs a stage without boxes, or the next lookup would find two and return
        // null. The list is a copy, so closing boxes while going through it is fine.
        for (MsgBox* open : boxes()) open->close();
        editor->close();
        step();
    }
    // The confirmation was opened in two cases but never accepted, so no save may have been
    // posted.
    EXPECT_TRUE(sentNames().empty());
}

TEST_F(NickNameThread, TheFieldDropsTypedWhiteSpaceAndTakesThirteenCharacters) {
    NickNameUI* editor = openEditor(CURRENCY_NONE, 0);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->getNickNameEdit()->getNickName(), "Dev");  // the own name first
    // Eleven characters are typed; the space and the tab are dropped and nine remain.
    typeName(editor, "Pell moor\tX");
    EXPECT_EQ(editor->getNickNameEdit()->getNickName(), "PellmoorX");
    // Seventeen characters are typed, one of three bytes and sixteen letters. Thirteen stay, which
    // is 15 bytes, so the limit counts characters. The literal is split because the A after \x8D
    // would otherwise be read as another hex digit.
    typeName(editor, "\xE5\x90\x8D" "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(editor->getNickNameEdit()->getNickName(), "\xE5\x90\x8D" "ABCDEFGHIJKL");
}

// The confirmation box appears even when the price cannot be paid; the holding is compared only
// once its OK is tapped.
TEST_F(NickNameThread, APriceAboveTheHoldingOpensTheShortagePromptForTheDifferenceAndSendsNothing) {
    NickNameUI* editor = openEditor(CURRENCY_GEM, 100);
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(testkit::shown(editor, "btn_free"));
    EXPECT_TRUE(testkit::shown(editor, "btn_paid"));
    EXPECT_EQ(testkit::labelText(editor, "lbl_price"), "100");
    typeName(editor, "Pell2");
    tapOk(editor);
    tapBoxOk();  // 100 against 60 held
    EXPECT_EQ(stage->getChildByTag(StageTag::kNickName), nullptr) << "the editor closes";
    // Finding a single box also shows that the confirmation has gone.
    MsgBox* shortage = box();
    ASSERT_NE(shortage, nullptr);
    // 100 - 60 = 40, the missing gems and not the full price.
    EXPECT_NE(shortage->getMessage().find("40"), std::string::npos) << shortage->getMessage();
    EXPECT_EQ(InventoryMgr::instance()->getCurrency(CURRENCY_GEM), 60);
    EXPECT_TRUE(sentNames().empty());
}

// The gems are what is left of 60 after the rename, and the cost events are the ones this rename
// adds.
struct RenameCase {
    const char* name;
    int price;
    int gemsAfter;
    std::size_t costEvents;
};

// The profile card is opened before the editor and stays beneath it, so the answer has a card to
// update with the new name and the next price.
TEST_F(NickNameThread, AnAcceptedRenameChangesBothNamesTakesOnlyAPriceAndGivesTheCardTheNextPrice) {
    const RenameCase cases[] = {
        {"free: nothing taken", 0, 60, 0},
        {"paid with enough held", 50, 10, 1},
    };
    EnvMgr::instance()->setUserId(1001);
    for (const RenameCase& c : cases) {
        SCOPED_TRACE(c.name);
        InventoryMgr::instance()->setCurrency(CURRENCY_GEM, 60, 0);
        // The case before left the own name as "Pell2"; without this reset, typing it again would
        // be stopped by the own-name check.
        EnvMgr::instance()->setLoginName("Dev");
        // Posted actions and analytics events pile up over the cases, so each case compares with
        // the counts it started from.
        const std::size_t sent = sentNames().size();
        const std::size_t costs = platform::analyticsRecorder().eventsNamed("resource_cost").size();
        stage->openProfilePopup();
        answerAndTick();  // the own card: a free rename
        auto* card = dynamic_cast<ProfilePopup*>(stage->getChildByTag(StageTag::kProfile));
        ASSERT_NE(card, nullptr);
        NickNameUI* editor = openEditor(CURRENCY_GEM, c.price);
        ASSERT_NE(editor, nullptr);
        // A price below 1 counts as free: the editor shows its free button, and the confirmation
        // carries no currency.
        EXPECT_EQ(testkit::shown(editor, "btn_free"), c.price < 1);
        typeName(editor, "Pell2");
        tapOk(editor);
        ASSERT_NE(box(), nullptr);
        EXPECT_EQ(box()->getType(), c.price < 1 ? MsgBox::TYPE_OK_CANCEL : MsgBox::TYPE_OK_CANCEL_CURRENCY);
        tapBoxOk();
        // The loading cover stands from the sending until the answer has been handled.
        EXPECT_TRUE(stage->isPacketLoadingVisible());
        answerAndTick();
        ASSERT_EQ(sentNames().size(), sent + 1);
        Json::Value expected(Json::arrayValue);
        expected.append(json(R"({"nickname": "Pell2"})"));
        // The price the editor was opened with is sent along, including a 0 for the free rename.
        expected[0]["request_price"] = c.price;
        EXPECT_EQ(sentNames().back(), expected);
        EXPECT_FALSE(stage->isPacketLoadingVisible());
        EXPECT_EQ(stage->getChildByTag(StageTag::kNickName), nullptr);
        EXPECT_EQ(EnvMgr::instance()->getLoginName(), "Pell2");
        EXPECT_EQ(EnvMgr::instance()->getTownName(), "Pell2");
        EXPECT_EQ(InventoryMgr::instance()->getCurrency(CURRENCY_GEM), c.gemsAfter);
        EXPECT_EQ(platform::analyticsRecorder().eventsNamed("resource_cost").size(), costs + c.costEvents);
        EXPECT_EQ(testkit::labelText(card, "lbl_name"), "Pell2");
        EXPECT_EQ(card->getProfileInfo().nicknameChangePrice, 100) << "the answer's next price";
        EXPECT_TRUE(card->isCloseOnBackground());
        // Closed so that the next case gets a newly opened card.
        card->close();
        step();
    }
}

// A rejected name keeps the editor open for another try and logs nothing as a failure. A refused
// action logs the failure together with the server's message. Neither changes the own name.
TEST_F(NickNameThread, AnUnavailableNameIsMarkedAndAnyOtherRefusalRestarts) {
    NickNameUI* editor = openEditor(CURRENCY_NONE, 0);
    ASSERT_NE(editor, nullptr);
    server.scriptAction(kSave, devserver::ScriptedReply::answer(unavailable()));
    typeName(editor, "Pell2");
    tapOk(editor);
    tapBoxOk();
    answerAndTick();
    EXPECT_TRUE(warningShown(editor));
    EXPECT_TRUE(editor->isOpen());
    EXPECT_FALSE(stage->isPacketLoadingVisible());
    EXPECT_FALSE(logged("tb_user_nickname_save failure."));
    EXPECT_EQ(EnvMgr::instance()->getLoginName(), "Dev");

    typeName(editor, "Pell3");  // editing again hides the warning
    EXPECT_FALSE(warningShown(editor));
    // From here the whole action is refused, so the same taps lead into the failure path.
    server.scriptAction(kSave, devserver::ScriptedReply::refusal("name server down"));
    tapOk(editor);
    tapBoxOk();
    answerAndTick();
    EXPECT_TRUE(logged("tb_user_nickname_save failure."));
    EXPECT_TRUE(logged("name server down"));
    EXPECT_EQ(EnvMgr::instance()->getLoginName(), "Dev");
}

// The prompt differs from the editor in several ways: a tap beside it does not close it, white
// space is reported by a box instead of a label, and keeping the current name is accepted.
TEST_F(NickNameThread, TheTownNamePromptCannotBeDismissedAndSendsItsNameFree) {
    NickNameUIContract* prompt = openPrompt();
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->getLocalZOrder(), ZLayer::kLoading);
    EXPECT_EQ(prompt->getNickNameEdit()->getNickName(), "Dev");  // the current town name
    EXPECT_TRUE(prompt->getNickNameEdit()->getEditBox()->isKeyboardOpen()) << "once the prompt has appeared";
    testkit::tapAt(engine::Vec2(10, 10));  // beside the board
    step();
    EXPECT_TRUE(prompt->isOpen());

    // Split so that the 2 is not read as part of the hex escape before it.
    typeName(prompt, "Pell\xE3\x80\x80" "2");
    tapOk(prompt);
    ASSERT_NE(box(), nullptr);
    EXPECT_EQ(box()->getMessage(), STR::getUIText("PROFLIE_NAME_PROHIBIT"));
    box()->close();
    step();

    prompt->getNickNameEdit()->setNickName("Dev");  // unchanged: allowed
    tapOk(prompt);
    ASSERT_NE(box(), nullptr);
    // The prompt was opened without a currency and at price 0, so its confirmation shows no price.
    EXPECT_EQ(box()->getType(), MsgBox::TYPE_OK_CANCEL);
    tapBoxOk();
    answerAndTick();
    Json::Value expected = json(R"([{"nickname": "Dev", "request_price": 0}])");
    // Exactly one save also proves that the name with the white space was never sent.
    ASSERT_EQ(sentNames().size(), 1u);
    EXPECT_EQ(sentNames()[0], expected);
    EXPECT_TRUE(prompt->isOpen()) << "until its closing timeline has played";
    // Ten frames of 0.1 s give the closing timeline one second to finish.
    step(10, 0.1f);
    EXPECT_EQ(stage->getChildByTag(StageTag::kNickNameContract), nullptr);
}

// The same answer that shows the editor's warning label opens a message box here. The confirmation
// must be gone by then, as the lookup accepts only a single box.
TEST_F(NickNameThread, AnUnavailableTownNameIsToldByABoxAndThePromptStays) {
    NickNameUIContract* prompt = openPrompt();
    ASSERT_NE(prompt, nullptr);
    server.scriptAction(kSave, devserver::ScriptedReply::answer(unavailable()));
    typeName(prompt, "Pell2");
    tapOk(prompt);
    tapBoxOk();
    answerAndTick();
    ASSERT_NE(box(), nullptr);
    EXPECT_EQ(box()->getMessage(), STR::getUIText("PROFLIE_NAME_PROHIBIT"));
    EXPECT_TRUE(prompt->isOpen());
    EXPECT_EQ(EnvMgr::instance()->getTownName(), "Dev");
}

}  // namespace
}  // namespace comm_test
