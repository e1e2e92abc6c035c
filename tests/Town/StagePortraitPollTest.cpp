// The stage's poll of the portrait flag: once a second from the town's load until the first stored
// picture, whose flag redraws the HUD's portrait once.
#include <gtest/gtest.h>

#include "Frame/EnvMgr.h"
#include "Hud/StageTownHud.h"
#include "Town/StageTown.h"
#include "Util/CommonUtil.h"
#include "engine/core/Director.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/Sprite.h"
#include "tests/Town/StageFixture.h"

namespace town_test {
namespace {

class StagePortraitPollTest : public StageFixture {
protected:
    void TearDown() override {
        StageTown::g_refreshPortraitFlag.store(false);
        StageFixture::TearDown();
    }
    static bool hudShows(const std::string& file) {
        auto* portrait = CommonUtil::getChildByName<engine::Sprite>(StageTown::instance()->getHud(), "portrait");
        return portrait && portrait->getTexture() == engine::Director::getInstance()->getTextureCache()->addImage(file);
    }
};

TEST_F(StagePortraitPollTest, TheFirstStoredPictureRedrawsTheHudOnceWithinASecond) {
    EnvMgr::instance()->setUserPictureUrl("3");
    StageTown* stage = townStage(true);
    stage->getTown();
    step(2);
    ASSERT_TRUE(hudShows("profile_0003_icon.png"));
    // The picture the HUD asks for now is there: a download stored it.
    EnvMgr::instance()->setUserPictureUrl("5");
    StageTown::g_refreshPortraitFlag.store(true);
    stepSeconds(1.1);
    EXPECT_TRUE(hudShows("profile_0005_icon.png"));
    EXPECT_FALSE(StageTown::g_refreshPortraitFlag.load());

    // The poll has stopped: a later picture waits for the next redraw of its screen.
    EnvMgr::instance()->setUserPictureUrl("6");
    StageTown::g_refreshPortraitFlag.store(true);
    stepSeconds(3);
    EXPECT_TRUE(StageTown::g_refreshPortraitFlag.load());
    EXPECT_TRUE(hudShows("profile_0005_icon.png"));
}

// The home's answer clears the stage, which stops every schedule, then builds the town: the poll goes on
// until the first picture.
TEST_F(StagePortraitPollTest, ThePollGoesOnThroughTheHomesClearingUntilTheFirstPicture) {
    EnvMgr::instance()->setUserPictureUrl("3");
    StageTown* stage = townStage(true);
    stage->getTown();
    step(2);
    stage->clear();
    stage->onGetUserHome();
    step(2);
    ASSERT_TRUE(hudShows("profile_0003_icon.png"));
    EnvMgr::instance()->setUserPictureUrl("5");
    StageTown::g_refreshPortraitFlag.store(true);
    stepSeconds(1.1);
    EXPECT_TRUE(hudShows("profile_0005_icon.png"));
    EXPECT_FALSE(StageTown::g_refreshPortraitFlag.load());

    // Seen once, the next home does not poll again.
    stage->clear();
    stage->onGetUserHome();
    StageTown::g_refreshPortraitFlag.store(true);
    stepSeconds(2);
    EXPECT_TRUE(StageTown::g_refreshPortraitFlag.load());
}

}  // namespace
}  // namespace town_test
