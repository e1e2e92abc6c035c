// The object alert from its layout, through real taps: its texts and form, which callback each button and
// the backdrop run, and that every way out closes it.
#include "UI/CommonAlertObjectPopup.h"

#include <string>
#include <tuple>

#include <json/value.h>

#include "Data/DataMgr.h"
#include "Town/StageTown.h"
#include "UI/UILayerMgr.h"
#include "Util/CommonUtil.h"
#include "engine/actions/ActionInstant.h"
#include "engine/label/Label.h"
#include "engine/core/Director.h"
#include "engine/layout/AnimationManager.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/Sprite.h"
#include "tests/UI/UILayerFixture.h"
#include "tests/support/LayoutFiles.h"
#include "tests/support/NodeReads.h"
#include "tests/support/TouchInjector.h"

namespace {

using engine::Vec2;

const Vec2 kOffBoard(40.f, 40.f);

class CommonAlertObjectPopupTest : public UILayerFixture {
protected:
    CommonAlertObjectPopup* openAlert(bool move, bool withCallbacks = true) {
        CommonAlertObjectPopup* alert = CommonAlertObjectPopup::createWithFormat(2, "No slot", "Every factory is busy", COLOR_ALL);
        if (!alert) return nullptr;
        scene()->addChild(alert);
        if (withCallbacks)
            alert->setSelector(engine::CallFunc::create([this] { ++okCalls; }),
                               engine::CallFunc::create([this] { ++cancelCalls; }));
        alert->setMove(move);
        alert->open();
        step();
        return alert;
    }
    static engine::Node* part(CommonAlertObjectPopup* alert, const char* name) {
        return CommonUtil::findNodeByNameRecursive(alert, name);
    }
    static std::string text(CommonAlertObjectPopup* alert, const char* name) {
        auto* label = dynamic_cast<engine::Label*>(part(alert, name));
        return label ? label->getString() : "<none>";
    }
    static bool isUp(CommonAlertObjectPopup* alert) { return UILayerMgr::instance()->contains(alert); }

    int okCalls = 0;
    int cancelCalls = 0;
};

TEST_F(CommonAlertObjectPopupTest, ShowsItsTextsAndTheFormOfItsMoveFlag) {
    for (bool move : {false, true}) {
        SCOPED_TRACE(move);
        CommonAlertObjectPopup* alert = openAlert(move);
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(text(alert, "lbl_title"), "No slot");
        EXPECT_EQ(text(alert, "lbl_msg"), "Every factory is busy");
        ASSERT_NE(alert->getAnimationManager()->getRunningSequenceName(), nullptr);
        EXPECT_STREQ(alert->getAnimationManager()->getRunningSequenceName(), move ? "move_cancle" : "ok");
        EXPECT_EQ(part(alert, "btn_ok")->isVisible(), !move);
        EXPECT_EQ(part(alert, "btn_move")->isVisible(), move);
        EXPECT_EQ(part(alert, "btn_cancel")->isVisible(), move);
        alert->close();
    }
    // The object type has no picture yet: the check is logged and the alert still opens.
    EXPECT_TRUE(engineLogContains("Assert failed: Unknown object type."));
}

// The picture is that of the first object record of the type, or the toy tower of the colour.
TEST_F(CommonAlertObjectPopupTest, ShowsThePictureOfTheObjectType) {
    Json::Value objects(Json::arrayValue);
    for (const auto& [id, type, code] : {std::tuple<int, const char*, const char*>{2001, "TOY_FACTORY", "factory_wood"},
                                         {2002, "TOY_FACTORY", "factory_stone"},
                                         {4001, "TOY_TOWER", "tower_red"}}) {
        Json::Value row;
        row["object_id"] = id;
        row["object_type"] = type;
        row["object_resource_code"] = code;
        objects.append(row);
    }
    DataMgr::instance()->setTbObject(objects);
    Json::Value towers(Json::arrayValue);
    towers[0]["object_id"] = 4001;
    towers[0]["tower_property"] = "RED";
    DataMgr::instance()->setTbToyTowerList(towers);
    const std::string png = engine::FileUtils::getInstance()->getStringFromFile("dummy.png");
    ASSERT_FALSE(png.empty());
    for (const char* name : {"factory_wood_icon.png", "factory_stone_icon.png", "tower_red_icon.png"})
        engine::FileUtils::getInstance()->addOverlayFile(name, png);

    const struct {
        int type;
        COLOR_TYPE colour;
        const char* picture;
    } cases[] = {{2, COLOR_ALL, "factory_wood_icon.png"}, {9, COLOR_RED, "tower_red_icon.png"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        CommonAlertObjectPopup* alert = CommonAlertObjectPopup::createWithFormat(c.type, "t", "m", c.colour);
        ASSERT_NE(alert, nullptr);
        auto* picture = dynamic_cast<engine::Sprite*>(part(alert, "sp_object"));
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->getTexture(), engine::Director::getInstance()->getTextureCache()->addImage(c.picture));
    }
    EXPECT_FALSE(engineLogContains("Assert failed"));
}

TEST_F(CommonAlertObjectPopupTest, ASecondOpenIsRefusedAndPlaysNothing) {
    CommonAlertObjectPopup* alert = openAlert(false);
    ASSERT_NE(alert, nullptr);
    stepSeconds(0.5);  // the timeline ends
    EXPECT_FALSE(alert->open());
    EXPECT_EQ(alert->getAnimationManager()->getRunningSequenceName(), nullptr);
}

// What runs and that the alert always goes.
TEST_F(CommonAlertObjectPopupTest, ButtonsAndTheBackdropRunTheirCallbackAndClose) {
    const struct {
        const char* label;
        bool move;
        const char* button;  // null: the backdrop
        bool callbacks;
        int ok;
        int cancel;
    } cases[] = {{"ok", false, "btn_ok", true, 1, 0},
                 {"move", true, "btn_move", true, 1, 0},
                 {"cancel runs nothing", true, "btn_cancel", true, 0, 0},
                 {"backdrop runs the cancel callback", true, nullptr, true, 0, 1},
                 {"ok without callbacks", false, "btn_ok", false, 0, 0},
                 {"backdrop without callbacks", false, nullptr, false, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        okCalls = cancelCalls = 0;
        CommonAlertObjectPopup* alert = openAlert(c.move, c.callbacks);
        ASSERT_NE(alert, nullptr);
        if (c.button) {
            testkit::tap(part(alert, c.button));
        } else {
            testkit::tapAt(kOffBoard);
        }
        step(2);
        EXPECT_EQ(okCalls, c.ok);
        EXPECT_EQ(cancelCalls, c.cancel);
        EXPECT_FALSE(isUp(alert));
    }
}

TEST_F(CommonAlertObjectPopupTest, OneCallbackForBothIsHeldTwiceAndLetGoWithTheAlert) {
    engine::RefPtr<engine::CallFunc> both(engine::CallFunc::create([this] { ++okCalls; }));
    CommonAlertObjectPopup* alert = openAlert(true, false);  // a frame: only the test holds it now
    ASSERT_NE(alert, nullptr);
    const unsigned before = both->getReferenceCount();
    alert->setSelector(both.get(), both.get());
    EXPECT_EQ(both->getReferenceCount(), before + 2);
    testkit::tapAt(kOffBoard);
    step(2);
    EXPECT_EQ(okCalls, 1);
    EXPECT_EQ(both->getReferenceCount(), before);
}

TEST_F(CommonAlertObjectPopupTest, TheStageShowsItOverEverythingOpenAndGivesWhatOpenGave) {
    StageTown* stage = StageTown::create();
    scene()->addChild(stage);
    ASSERT_EQ(stage->showAlertObject(2, "No slot", "Every factory is busy", COLOR_ALL, true,
                                     engine::CallFunc::create([this] { ++okCalls; }),
                                     engine::CallFunc::create([this] { ++cancelCalls; })),
              1);
    CommonAlertObjectPopup* alert = testkit::lastChildOf<CommonAlertObjectPopup>(stage);
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->getLocalZOrder(), 2147483647);
    EXPECT_TRUE(alert->isMove());
    EXPECT_TRUE(isUp(alert));
    EXPECT_STREQ(alert->getAnimationManager()->getRunningSequenceName(), "move_cancle");
    step();
    testkit::tap(part(alert, "btn_move"));
    step(2);
    EXPECT_EQ(okCalls, 1);
    EXPECT_EQ(cancelCalls, 0);
    EXPECT_FALSE(isUp(alert));

    testkit::addLayoutFile(CommonAlertObjectPopup::kLayoutFile, "{}");
    const std::size_t children = stage->getChildren().size();
    EXPECT_EQ(stage->showAlertObject(2, "t", "m", COLOR_ALL, false, nullptr, nullptr), 0);
    EXPECT_EQ(stage->getChildren().size(), children);
}

TEST_F(CommonAlertObjectPopupTest, ALayoutOfAnotherClassGivesNoAlert) {
    testkit::addLayoutFile(CommonAlertObjectPopup::kLayoutFile,
                           R"({"layout": 1, "root": {"kind": "Layer", "class": "SomethingElse"}})");
    EXPECT_EQ(CommonAlertObjectPopup::createWithFormat(2, "t", "m", COLOR_ALL), nullptr);
}

}  // namespace
