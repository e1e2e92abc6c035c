// Every common popup over the town a new player reaches: logged in and the home fetched from the
// development server, then each popup opened over the stage (through the stage's opener where it has
// one), its texts checked and a screenshot of it saved beside one of the bare town.
#include <stdlib.h>

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "Hud/StageTownHud.h"
#include "Notice/NoticeUI.h"
#include "Town/TownMapLayer.h"
#include "ToyAdmin/ToyAdminDataManager.h"
#include "ToyAdmin/ToyAdminUI.h"
#include "engine/actions/ActionInstant.h"  // the message box holds call-function actions
#include "UI/MsgBox.h"
#include "UI/UILayerMgr.h"
#include "engine/core/Director.h"
#include "engine/image/Image.h"
#include "engine/render/Screenshot.h"
#include "tests/support/CommFixture.h"
#include "tests/support/MessageBoxButtons.h"
#include "tests/UI/CommonPopupCases.h"
#include "tests/support/NodeReads.h"
#include "tests/support/TouchInjector.h"

namespace {

using Rgb = std::array<int, 3>;

// The colour at the centre of the frame, where every popup's board stands.
Rgb centreOf(const std::string& file) {
    engine::Image image;
    if (!image.initWithImageFile(file)) return {-1, -1, -1};
    const std::size_t x = image.getWidth() / 2;
    const std::size_t y = image.getHeight() / 2;
    const unsigned char* p = image.getData() + (y * image.getWidth() + x) * 4;
    return {p[0], p[1], p[2]};
}

class CommonPopupsOverTownThread : public comm_test::CommFixture {
protected:
    void SetUp() override {
        CommFixture::SetUp();
        std::string pattern = (std::filesystem::temp_directory_path() / "pellmoor-popups-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        std::printf("screenshots in %s\n", folder.c_str());
        std::fflush(stdout);
        engine::FileUtils::getInstance()->addSearchPath("ccbi/");
        common_popup_test::loadPackagedRecords();
    }
    void TearDown() override {
        CommonToySelectPopup::setBuilding(nullptr);
        CommFixture::TearDown();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // Logged in, the home fetched and the notice board closed, as the player sees the town.
    comm_test::CountingStage* reachTown() {
        comm_test::CountingStage* stage = logInAsDeveloper();
        EnvMgr::instance()->setUserId(EnvMgr::instance()->getLoginId());
        stage->getTown();
        EXPECT_TRUE(tickUntil([&] { return stage->getHomeArrivals() > 0; })) << "no home";
        stepSeconds(3.0);  // the loading screen goes 2.33 s after the home
        // The home's gift badge tells of the gifts received while away; the player takes its OK.
        MsgBox* badge = testkit::lastChildOf<MsgBox>(stage);
        EXPECT_NE(badge, nullptr) << "no message of the gifts received";
        if (badge) testkit::tap(testkit::messageBoxButton(badge, 0));
        // The notice screen comes a second after the loading screen, once the message has closed.
        for (int frame = 0; frame < kFramesToWait && !noticeOnTop(); ++frame) step();
        EXPECT_TRUE(noticeOnTop()) << "no notice screen";
        stepSeconds(0.5);  // past its opening
        testkit::tapAt(engine::Vec2(284.f, 10.f));  // beside the notice board, as the player closes it
        stepSeconds(1.0);
        return stage;
    }

    static constexpr int kFramesToWait = 600;
    static bool noticeOnTop() { return dynamic_cast<NoticeUI*>(UILayerMgr::instance()->getTopUiLayerModal()) != nullptr; }

    std::string folder;
};

TEST_F(CommonPopupsOverTownThread, EachPopupOpensOverTheNewPlayersTownWithItsTexts) {
    comm_test::CountingStage* stage = reachTown();
    ASSERT_FALSE(HasFailure());
    ASSERT_EQ(UILayerMgr::instance()->getTopUiLayerModal(), nullptr) << "a screen is still over the town";
    ASSERT_FALSE(stage->getTownMapLayer()->getMapObjects().empty()) << "the new player's home has objects";

    const std::string bareTown = folder + "/town.png";
    ASSERT_TRUE(engine::saveScreenshot(bareTown));
    const Rgb town = centreOf(bareTown);
    for (const common_popup_test::PopupCase& c : common_popup_test::popupCases()) {
        SCOPED_TRACE(std::string(c.popup) + " " + c.setter);
        UILayer* popup = c.open(stage, stage);
        ASSERT_NE(popup, nullptr);
        stepSeconds(1.0);  // past the opening timelines
        EXPECT_EQ(popup->getParent(), stage);
        common_popup_test::expectShown(popup, c);
        const std::string shot = folder + "/" + c.popup + ".png";
        ASSERT_TRUE(engine::saveScreenshot(shot));
        EXPECT_NE(centreOf(shot), town) << "the board is drawn over the town";
        popup->removeFromParent();
        step();
    }
    EXPECT_FALSE(logged("Assert failed")) << "a missing member, picture or record";
}

// The toy admin screen over the town with the home's toys, opened by the HUD's button.
TEST_F(CommonPopupsOverTownThread, TheToyAdminScreenOpensOverTheTownWithTheHomesToys) {
    // the singleton manager's, as the app makes it
    Singleton<ToyAdminDataManager>::construct<ToyAdminDataManager>();
    comm_test::CountingStage* stage = reachTown();
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(tickUntil([] { return ToyAdminDataManager::instance()->getToyCnt() > 0; })) << "no toys from the home";
    const std::string bareTown = folder + "/town.png";
    ASSERT_TRUE(engine::saveScreenshot(bareTown));

    ASSERT_NE(stage->getHud(), nullptr);
    stage->getHud()->onToyAdmin(nullptr);
    auto* screen = dynamic_cast<ToyAdminUI*>(stage->getChildByTag(StageTag::kToyAdmin));
    ASSERT_NE(screen, nullptr);
    stepSeconds(1.0);  // past the opening timeline and the cards' reveal
    EXPECT_TRUE(screen->isOpen());
    EXPECT_NE(screen->getSelectedClientActionId(), 0);
    EXPECT_FALSE(info_popup_test::text(screen, "tx_toy_name").empty());
    const std::string shot = folder + "/ToyAdminUI.png";
    ASSERT_TRUE(engine::saveScreenshot(shot));
    EXPECT_NE(centreOf(shot), centreOf(bareTown)) << "the board is drawn over the town";
    EXPECT_FALSE(logged("Assert failed")) << "a missing member, picture or record";
    screen->close();
    Singleton<ToyAdminDataManager>::destruct();
}

}  // namespace
