// The developer login screen on a town stage over the development server: its 82 accounts, the rows'
// login buttons, the edit-mode and tutorial switches, and the login to the last account, by real taps.
#ifdef PELLMOOR_DEVELOPER_SCREENS
#include <gtest/gtest.h>

#include <string>

#include "UI/LayersAndTags.h"
#include "UI/MsgBox.h"
#include "engine/layout/LayoutReader.h"
#include "engine/sprites/Sprite.h"
#include "tests/DevLogin/DevLoginFixture.h"
#include "tests/support/LayoutFiles.h"

namespace comm_test {
namespace {

class LoginLayerTest : public DevLoginFixture {
protected:
    static std::string staffName(int index) {
        Json::Value config;
        SafeJson::parse(engine::FileUtils::getInstance()->getStringFromFile(LoginLayer::kStaffNamesFile), config);
        return SafeJson::toString(config["staff_names"][index], "<none>");
    }
    engine::Node* button(const char* name) const { return CommonUtil::getChildByName<engine::Node>(screen, name); }
};

TEST_F(LoginLayerTest, ListsTheStaffTheTestAccountsAndTheGuideTownInOrder) {
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(logged("stage login"));
    const auto& accounts = screen->getAccounts();
    ASSERT_EQ(accounts.size(), 82u);
    EXPECT_EQ(screen->numberOfCellsInTableView(screen->getTableView()), 82);
    struct Row {
        int number;  // from 1
        int64_t id;
        std::string name;
    };
    const Row rows[] = {{1, 1010, staffName(0)},   {12, 1120, staffName(11)}, {13, 1125, staffName(12)},
                        {14, 1130, staffName(13)}, {31, 1300, staffName(30)}, {32, 10001, "test1"},
                        {81, 10050, "test50"},     {82, 100, "GUIDE TOWN"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.number);
        EXPECT_EQ(accounts[r.number - 1].first, r.id);
        EXPECT_EQ(accounts[r.number - 1].second, r.name);
        EXPECT_NE(r.name, "");
    }
}

TEST_F(LoginLayerTest, RowsShowTheirAccountsNameAndPortraitAfterRecycling) {
    ASSERT_NE(screen, nullptr);
    LoginCell* first = row(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(testkit::labelText(first, "name"), staffName(0));
    EXPECT_TRUE(testkit::shown(first, "portrait"));  // 1010.png
    LoginCell* fourth = row(3);
    ASSERT_NE(fourth, nullptr);
    EXPECT_EQ(fourth->getAccountId(), 1040);
    EXPECT_FALSE(testkit::shown(fourth, "portrait"));  // no 1040.png
    // At the bottom the recycled rows show the last accounts.
    QuonTableView* view = screen->getTableView();
    view->setContentOffset(view->maxContainerOffset());
    step();
    LoginCell* last = row(81);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(testkit::labelText(last, "name"), "GUIDE TOWN");
    EXPECT_EQ(last->getAccountId(), 100);
    EXPECT_TRUE(testkit::shown(last, "portrait"));  // 100.png
    LoginCell* test50 = row(80);
    ASSERT_NE(test50, nullptr);
    EXPECT_EQ(testkit::labelText(test50, "name"), "test50");
    EXPECT_FALSE(testkit::shown(test50, "portrait"));
}

TEST_F(LoginLayerTest, ARowsButtonStoresItsAccountAndOpensASinglePatternLock) {
    ASSERT_NE(screen, nullptr);
    tapRowLogin(2);
    ASSERT_NE(lock(), nullptr);
    const EnvMgr* env = EnvMgr::instance();
    EXPECT_EQ(env->getLoginId(), 1030);
    EXPECT_EQ(env->getLoginUserKey(), "UK1030");
    EXPECT_EQ(env->getLoginName(), staffName(2));
    // The lock takes the second press; the row's own handler refuses a second lock as well.
    tapRowLogin(2);
    row(2)->onLogin(nullptr);
    step();
    EXPECT_EQ(testkit::childrenOf<PasswordUI>(stage).size(), 1u);
    EXPECT_TRUE(server.requestsTo("/api/login").empty());
}

TEST_F(LoginLayerTest, TheEditButtonFlipsTheEditModeAndItsIndicator) {
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(testkit::shown(screen, "edit_display"));
    testkit::tap(button("edit_btn"));
    EXPECT_TRUE(EnvMgr::instance()->isEditMode());
    EXPECT_TRUE(testkit::shown(screen, "edit_display"));
    testkit::tap(button("edit_btn"));
    EXPECT_FALSE(EnvMgr::instance()->isEditMode());
    EXPECT_FALSE(testkit::shown(screen, "edit_display"));
    EXPECT_TRUE(logged("LoginLayer::onEditBtn"));
}

TEST_F(LoginLayerTest, TheTutorialToggleShowsAndSavesWhatTheEnvironmentReports) {
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(testkit::labelText(screen, "lbl_tutorial"), "Tutorial : ON");
    testkit::tap(button("btn_tutorial"));
    // The environment reports on whatever it stores.
    EXPECT_EQ(testkit::labelText(screen, "lbl_tutorial"), "Tutorial : ON");
    EXPECT_EQ(stored(LoginLayer::kTutorialFile), "1");
    // A stored "0" is taken at the next opening, and still reads as on.
    FileMgr::saveFile(LoginLayer::kTutorialFile, "0", 1);
    stage->closeLoginUI();
    EXPECT_EQ(stage->getLoginUI(), nullptr);
    screen = openScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(testkit::labelText(screen, "lbl_tutorial"), "Tutorial : ON");
}

TEST_F(LoginLayerTest, TheLastAccountLogsInWithTheDeveloperTicket) {
    ASSERT_NE(screen, nullptr);
    storeLastLogin("10007");
    EnvMgr::instance()->setFirstGettingHome(false);
    EnvMgr::instance()->setIsNewAccount(true);
    testkit::tap(button("btn_last_login"));
    const EnvMgr* env = EnvMgr::instance();
    EXPECT_EQ(env->getLoginId(), 10007);
    EXPECT_EQ(env->getLoginUserKey(), "UK10007");
    EXPECT_TRUE(env->isFirstGettingHome());
    EXPECT_FALSE(env->getIsNewAccount());
    EXPECT_EQ(stage->getLoginUI(), nullptr);
    EXPECT_TRUE(stage->isLoading());
    ASSERT_TRUE(waitForPosts("/api/login", 1));
    const std::string cookie = server.requestsTo("/api/login").front().cookie;
    EXPECT_NE(cookie.find("user_id=10007;"), std::string::npos) << cookie;
    EXPECT_NE(cookie.find("user_ticket=" + LoginLayer::developerTicket() + ";"), std::string::npos) << cookie;
    EXPECT_EQ(LoginLayer::developerTicket().size(), 10u);
    EXPECT_TRUE(handleUntil([this] { return stage->loggedIn == 1; }));
}

TEST_F(LoginLayerTest, NoPositiveStoredIdShowsItsMessageAndLoadsNothing) {
    ASSERT_NE(screen, nullptr);
    struct Case {
        const char* name;
        bool file;
        const char* text;
    };
    const Case cases[] = {{"missing", false, ""},
                          {"empty", true, ""},
                          {"zero", true, "0"},
                          {"negative", true, "-3"},
                          {"letters", true, "abc"},
                          {"trailing", true, "12abc"},
                          {"too large", true, "99999999999999999999"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FileMgr::removeFile(LoginLayer::kLastLoginFile);
        if (c.file) storeLastLogin(c.text);
        testkit::tap(button("btn_last_login"));
        MsgBox* box = testkit::onlyChildOf<MsgBox>(stage);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->getMessage(), "No last login information.");
        EXPECT_EQ(box->getLocalZOrder(), ZLayer::kTop);
        EXPECT_EQ(box->getType(), MsgBox::TYPE_OK);
        EXPECT_EQ(stage->getLoginUI(), screen);
        EXPECT_FALSE(stage->isLoading());
        box->close();
        step();
    }
    EXPECT_EQ(loggedCount("param is empty"), 0);
    EXPECT_TRUE(server.requestsTo("/api/login").empty());
}

TEST_F(LoginLayerTest, StaffNamesThatAreMissingLeaveTheirRowsUnnamed) {
    struct Case {
        const char* name;
        const char* config;
        const char* first;
    };
    const Case cases[] = {{"not JSON", "staff:", ""}, {"one name", R"({"staff_names": ["Ada"]})", "Ada"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::FileUtils::getInstance()->addOverlayFile(std::string("ccbi/") + LoginLayer::kStaffNamesFile, c.config);
        stage->closeLoginUI();
        screen = openScreen();
        ASSERT_NE(screen, nullptr);
        const auto& accounts = screen->getAccounts();
        ASSERT_EQ(accounts.size(), 82u);
        EXPECT_EQ(accounts[0].second, c.first);
        EXPECT_EQ(accounts[1].first, 1020);
        EXPECT_EQ(accounts[1].second, "");
        EXPECT_EQ(accounts[31].second, "test1");
    }
    EXPECT_TRUE(logged("dev_login_staff.json is missing or not JSON"));
}

TEST_F(LoginLayerTest, ARowLayoutThatDoesNotLoadLeavesItsRowEmpty) {
    testkit::addLayoutFile(LoginCell::kLayoutFile, R"({"layout": 1, "root": {"kind": "Layer", "size": [310, 43]}})");
    engine::LayoutReader::forgetParsedFiles();
    stage->closeLoginUI();
    screen = openScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(logged("Assert failed: Failed to load LoginCell."));
    ASSERT_NE(screen->getTableView(), nullptr);
    EXPECT_FALSE(screen->getTableView()->getUsedCell().empty());
    EXPECT_EQ(row(0), nullptr);
}

}  // namespace
}  // namespace comm_test
#endif
