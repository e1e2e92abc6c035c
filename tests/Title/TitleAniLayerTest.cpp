#include "Title/TitleAniLayer.h"

#include <string>

#include "Frame/STR.h"
#include "engine/core/Director.h"
#include "engine/label/Label.h"
#include "engine/layout/AnimationManager.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/GameTest.h"
#include "tests/support/LayoutFiles.h"
#include "Util/CommonUtil.h"

namespace {

class TitleAniLayerTest : public testkit::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::FileUtils::getInstance()->addSearchPath("ccbi");
        STR::g_locale = "en";
        ASSERT_TRUE(STR::setLocalLangInfo());
    }
    TitleAniLayer* addLayer() {
        TitleAniLayer* layer = TitleAniLayer::createByCCB();
        if (layer) scene()->addChild(layer);
        return layer;
    }
    static engine::Node* part(engine::Node* root, const char* name) {
        return CommonUtil::findNodeByNameRecursive(root, name);
    }
};

TEST_F(TitleAniLayerTest, TheTitleAnimationRunsAndGivesItsLength) {
    TitleAniLayer* layer = addLayer();
    ASSERT_NE(layer, nullptr);
    EXPECT_FLOAT_EQ(layer->doTitleAnimation(),
                    static_cast<float>(layer->getAnimationManager()->getSequenceDuration("title")));
    EXPECT_STREQ(layer->getAnimationManager()->getRunningSequenceName(), "title");
}

TEST_F(TitleAniLayerTest, WithoutATitleTimelineTheLengthIsOneSecond) {
    testkit::addLayoutFile(TitleAniLayer::kLayoutFile, R"({"layout": 1,
        "root": {"kind": "Layer", "class": "TitleAniLayer"},
        "timelines": [{"name": "login", "duration": 2.5}]})");
    TitleAniLayer* layer = addLayer();
    ASSERT_NE(layer, nullptr);
    EXPECT_FLOAT_EQ(layer->doTitleAnimation(), TitleAniLayer::kDefaultTitleDuration);
    // Missing labels are skipped; the login timeline still runs.
    layer->doLoginAnimation();
    EXPECT_STREQ(layer->getAnimationManager()->getRunningSequenceName(), "login");
    layer->showTitle(true);
}

TEST_F(TitleAniLayerTest, TheLoginAnimationFillsTheCheckingTexts) {
    TitleAniLayer* layer = addLayer();
    ASSERT_NE(layer, nullptr);
    layer->doLoginAnimation();
    const std::string checking = STR::getUIText("USER_CHECKING");
    const char* dots[] = {".", "..", "..."};
    for (int i = 0; i < 3; ++i) {
        const std::string name = "label_state_" + std::to_string(i + 1);
        SCOPED_TRACE(name);
        auto* label = dynamic_cast<engine::Label*>(part(layer, name.c_str()));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), checking + dots[i]);
    }
    EXPECT_STREQ(layer->getAnimationManager()->getRunningSequenceName(), "login");
}

TEST_F(TitleAniLayerTest, ShowTitleTogglesOnlyThePicture) {
    TitleAniLayer* layer = addLayer();
    ASSERT_NE(layer, nullptr);
    layer->doTitleAnimation();
    step(40);  // past the key that shows the picture
    layer->showTitle(false);
    EXPECT_FALSE(part(layer, "title")->isVisible());
    layer->showTitle(true);
    EXPECT_TRUE(part(layer, "title")->isVisible());
    EXPECT_STREQ(layer->getAnimationManager()->getRunningSequenceName(), "title");
}

TEST_F(TitleAniLayerTest, TheBackgroundSpansTheScreenWidth) {
    TitleAniLayer* layer = addLayer();
    ASSERT_NE(layer, nullptr);
    const float visibleWidth = engine::Director::getInstance()->getVisibleSize().width;
    for (const char* name : {"bg", "flower"}) {
        SCOPED_TRACE(name);
        engine::Node* picture = part(layer, name);
        ASSERT_NE(picture, nullptr);
        EXPECT_FLOAT_EQ(picture->getContentSize().width * picture->getScaleX(), visibleWidth);
        EXPECT_FLOAT_EQ(picture->getScaleX(), picture->getScaleY());
    }
}

TEST_F(TitleAniLayerTest, AnotherRootClassBuildsNoLayer) {
    testkit::addLayoutFile(TitleAniLayer::kLayoutFile, R"({"layout": 1, "root": {"kind": "Layer"}})");
    EXPECT_EQ(TitleAniLayer::createByCCB(), nullptr);
}

}  // namespace
