// The toy ball's opening scene: the grade's sequences (the special open one with its trailing blank), the
// ball and the toy it shows, a tap that jumps to the reveal, and the end that runs the opener's callback
// exactly once, however it comes, and gives the music back.
#include <gtest/gtest.h>

#include <string>

#include "Frame/SoundMgr.h"
#include "Toy/Toy.h"
#include "ToyFactory/ToyFactoryOpenPopup.h"
#include "UI/LayersAndTags.h"
#include "engine/actions/ActionInstant.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Director.h"
#include "engine/render/TextureCache.h"
#include "engine/render/Texture2D.h"
#include "engine/sprites/Sprite.h"
#include "tests/ToyFactory/ToyFactoryPopupFixture.h"
#include "tests/support/LayoutFiles.h"

namespace {

class ToyFactoryOpenPopupTest : public toy_factory_test::PopupFixture {
protected:
    // Added and opened as the factory does; the callback counts its runs.
    ToyFactoryOpenPopup* show(int toyId) {
        ToyFactoryOpenPopup* popup = ToyFactoryOpenPopup::createByCCB();
        EXPECT_NE(popup, nullptr);
        if (!popup) return nullptr;
        popup->setToy(toy(toyId));
        popup->setSelector(engine::CallFunc::create([this] { ++ended; }));
        stage->addChild(popup, ZLayer::kPopup);
        EXPECT_TRUE(popup->open());
        return popup;
    }
    bool onStage(const ToyFactoryOpenPopup* popup) const {
        for (engine::Node* child : stage->getChildren())
            if (child == popup) return true;
        return false;
    }
    static engine::Texture2D* texture(const std::string& file) {
        return engine::Director::getInstance()->getTextureCache()->addImage(file);
    }
    static bool musicPlaying() { return engine::SimpleAudioEngine::getInstance()->isBackgroundMusicPlaying(); }
    static bool played(const std::string& call) {
        for (const std::string& entry : engine::SimpleAudioEngine::getInstance()->getCallLog())
            if (entry.find(call) != std::string::npos) return true;
        return false;
    }

    int ended = 0;
};

TEST_F(ToyFactoryOpenPopupTest, TheGradeChoosesTheSequences) {
    const struct {
        int toyId;
        const char* open;
        const char* waiting;
        const char* reveal;
    } cases[] = {{31, "open_normal", "tap_ing_normal", "ing_normal"},
                 {32, "open_special ", "tap_ing_special", "ing_special"},
                 {33, "open_special ", "tap_ing_special", "ing_special"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.toyId);
        ToyFactoryOpenPopup* popup = show(c.toyId);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(running(popup), c.open);
        stepSeconds(1.0);
        EXPECT_EQ(running(popup), c.waiting) << "the layout chains the wait";
        popup->onBg();
        EXPECT_EQ(running(popup), c.reveal);
        popup->onBg();
        EXPECT_FALSE(onStage(popup));
    }
    EXPECT_EQ(ended, 3);
}

TEST_F(ToyFactoryOpenPopupTest, ShowsTheBallAndTheToyFigure) {
    ToyFactoryOpenPopup* popup = show(31);
    ASSERT_NE(popup, nullptr);
    auto* ball = CommonUtil::getChildByName<engine::Sprite>(popup, "spr_toyball");
    ASSERT_NE(ball, nullptr);
    ASSERT_NE(ball->getTexture(), nullptr);
    EXPECT_EQ(ball->getTexture(), texture("bear_toyball_icon.png"));
    EXPECT_EQ(ball->getTextureRect().size, ball->getTexture()->getContentSize());
    Toy* figure = figureIn(popup);
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->getLevel(), 1);
    EXPECT_EQ(figure->getPosition(), engine::Vec2(0.f, 0.f));
}

// A tap during the opening goes to the reveal with its music; the reveal's end closes the scene.
TEST_F(ToyFactoryOpenPopupTest, ATapWhileOpeningRevealsAndTheRevealsEndCloses) {
    SoundMgr::instance()->playMainBGM(true);
    ASSERT_TRUE(musicPlaying());
    ToyFactoryOpenPopup* popup = show(31);
    ASSERT_NE(popup, nullptr);
    engine::SimpleAudioEngine::getInstance()->clearCallLog();
    testkit::tapAt(engine::Vec2(20.f, 300.f));
    step(2);
    EXPECT_EQ(running(popup), "ing_normal");
    EXPECT_TRUE(played("stopAllEffects"));
    EXPECT_TRUE(played(ToyFactoryOpenPopup::kOpenSound));
    EXPECT_FALSE(musicPlaying());
    EXPECT_EQ(ended, 0);
    stepSeconds(3.0);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(onStage(popup));
    EXPECT_FALSE(modal(popup));
    EXPECT_TRUE(musicPlaying()) << "the music is given back";
}

// The tap during the reveal ends it at once; the reveal's own end must not run the callback again.
TEST_F(ToyFactoryOpenPopupTest, ATapDuringTheRevealEndsTheSceneOnce) {
    engine::RefPtr<ToyFactoryOpenPopup> popup(show(32));
    ASSERT_NE(popup.get(), nullptr);
    popup->showDetail();
    stepSeconds(0.2);
    press(popup.get(), "btn_special");
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(onStage(popup.get()));
    stepSeconds(5.0);
    EXPECT_EQ(ended, 1);
    // A late tap on the closed scene does nothing either.
    popup->onBg();
    EXPECT_EQ(ended, 1);
}

TEST_F(ToyFactoryOpenPopupTest, WithoutAToyItDoesNotOpen) {
    ToyFactoryOpenPopup* popup = ToyFactoryOpenPopup::createByCCB();
    ASSERT_NE(popup, nullptr);
    stage->addChild(popup, ZLayer::kPopup);
    EXPECT_FALSE(popup->open());
    EXPECT_FALSE(popup->isOpen());
    EXPECT_FALSE(modal(popup));
    popup->onBg();
    popup->showDetail();
    EXPECT_EQ(running(popup), "");
    popup->removeFromParent();
}

// A resource code from the tables that is not a plain name loads no picture nor skeleton by it.
TEST_F(ToyFactoryOpenPopupTest, AResourceCodeThatIsNoPlainNameNamesNoFile) {
    ToyFactoryOpenPopup* popup = show(34);
    ASSERT_NE(popup, nullptr);
    auto* ball = CommonUtil::getChildByName<engine::Sprite>(popup, "spr_toyball");
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->getTexture(), texture("layout_toyball_120x120.png")) << "the layout's own picture stays";
    EXPECT_EQ(CommonUtil::getChildByName<engine::Node>(popup, "node_toy")->getChildrenCount(), 0u);
    EXPECT_EQ(running(popup), "open_normal");
}

TEST_F(ToyFactoryOpenPopupTest, ALayoutOfAnotherRootGivesNone) {
    testkit::addLayoutFile(ToyFactoryOpenPopup::kLayoutFile, R"({"layout": 1, "root": {"kind": "Layer"}})");
    EXPECT_EQ(ToyFactoryOpenPopup::createByCCB(), nullptr);
    EXPECT_TRUE(engineLogContains("ToyFactoryOpenPopup loading failed."));
}

}  // namespace
