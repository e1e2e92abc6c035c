// The bonus popup from its layout, through real taps, and the reward effect's two looks on a layout that
// places it as a sub-file.
#include "BonusPopup.h"

#include <json/value.h>

#include <string>

#include "Data/DataMgr.h"
#include "Data/Reward.h"
#include "Frame/STR.h"
#include "UI/CommonRewardEffect.h"
#include "UI/LayoutFile.h"
#include "UI/UILayerMgr.h"
#include "Util/CommonUtil.h"
#include "Frame/SafeJson.h"
#include "engine/actions/ActionInstant.h"
#include "engine/label/Label.h"
#include "engine/layout/AnimationManager.h"
#include "engine/sprites/Sprite.h"
#include "engine/core/Director.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "tests/UI/UILayerFixture.h"
#include "tests/support/LayoutFiles.h"
#include "tests/support/TouchInjector.h"

namespace {

// The id names the object, currency or resident within its type, and the value is the amount the
// popup prints.
Reward reward(const char* type, int64_t id, int32_t value) {
    Reward r;
    r.type = type;
    r.id = id;
    r.value = value;
    return r;
}

// Opens the bonus popup with a reward and offers lookups of its parts by name. The callback handed
// to it counts in doneCalls.
class BonusPopupTest : public UILayerFixture {
protected:
    void SetUp() override {
        UILayerFixture::SetUp();
        STR::g_locale = "en";
        STR::setLocalLangInfo();
        Json::Value rows;
        // The one row the object rewards are looked up in. Id 4101 has the code bonus_gift_box,
        // from which the icon file bonus_gift_box_icon.png follows; an id such as 999 is not
        // found.
        SafeJson::parse(R"([{"object_id": 4101, "object_type": "OBSTACLE", "object_resource_code": "bonus_gift_box"}])",
                        rows);
        DataMgr::instance()->setTbObject(rows);
    }

    BonusPopup* openBonus(const Reward& bonus, bool withDone = true) {
        BonusPopup* popup = BonusPopup::createByCCB();
        if (!popup) return nullptr;
        // The reward goes in by address and is often a temporary of the caller, which is gone soon
        // after openBonus() returns.
        popup->setBonus(&bonus, withDone ? engine::CallFunc::create([this] { ++doneCalls; }) : nullptr,
                        "A gift for you");
        scene()->addChild(popup);
        popup->open();
        step();
        return popup;
    }
    static std::string text(BonusPopup* popup, const char* name) {
        auto* label = CommonUtil::getChildByName<engine::Label>(popup, name);
        // The marker tells a missing label from one that is there with no text.
        return label ? label->getString() : "<none>";
    }
    static engine::Sprite* icon(BonusPopup* popup) {
        return CommonUtil::getChildByName<engine::Sprite>(popup, "price_icon");
    }
    static bool showsImage(BonusPopup* popup, const char* file) {
        // The texture cache hands out the same texture for a file it has already loaded, so
        // comparing pointers is enough to tell whether the icon shows that file.
        engine::Texture2D* image = engine::Director::getInstance()->getTextureCache()->addImage(file);
        return image && icon(popup) && icon(popup)->getTexture() == image;
    }
    static bool isUp(BonusPopup* popup) { return UILayerMgr::instance()->contains(popup); }

    int doneCalls = 0;
};

TEST_F(BonusPopupTest, ShowsTheRewardOfEachKind) {
    const struct {
        const char* label;
        Reward bonus;
        const char* icon;  // the layout's own picture when the kind gives none
        const char* amount;
        // Null for the kinds that have an icon. The two others log this check, keep the layout's
        // picture, and still open with the amount filled in.
        const char* failedCheck;
    } cases[] = {{"gems", reward("CURRENCY", 1, 1500), "common_icon_gem.png", "1,500", nullptr},
                 {"a map object", reward("OBJECT", 4101, 1), "bonus_gift_box_icon.png", "1", nullptr},
                 {"a resident", reward("RESIDENT", 3, 2), "gacha_spmokko_ticket_icon.png", "2", nullptr},
                 {"a resident by mail", reward("RESIDENT_MAIL", 3, 1000000), "gacha_spmokko_ticket_icon.png",
                  "1,000,000", nullptr},
                 {"an unknown object", reward("OBJECT", 999, 3), "layout_price_12x12.png", "3",
                  "Assert failed: Unknown reward object."},
                 {"another kind", reward("ITEM", 7, 12000), "layout_price_12x12.png", "12,000",
                  "Assert failed: BonusPopup reward icon error."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        BonusPopup* popup = openBonus(c.bonus);
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(showsImage(popup, c.icon));
        // Amounts are grouped by thousands: 1500 reads "1,500" and 1000000 reads "1,000,000".
        EXPECT_EQ(text(popup, "price"), c.amount);
        EXPECT_EQ(text(popup, "desc"), "A gift for you");
        EXPECT_EQ(text(popup, "lbl_btn"), STR::getUIText("OK"));
        EXPECT_STREQ(popup->getAnimationManager()->getRunningSequenceName(), "open");
        if (c.failedCheck) {
            EXPECT_TRUE(engineLogContains(c.failedCheck));
        }
        // Each popup is closed before the next opens, so they do not pile up on the scene.
        popup->close();
    }
}

TEST_F(BonusPopupTest, AnObjectIconShowsItsWholeImage) {
    BonusPopup* popup = openBonus(reward("OBJECT", 4101, 1));
    ASSERT_NE(popup, nullptr);
    // A sprite keeps its rect apart from its texture. Had the rect stayed that of the layout's
    // picture, the new image would be cut to the old size.
    const engine::Rect rect = icon(popup)->getTextureRect();
    engine::Texture2D* image = engine::Director::getInstance()->getTextureCache()->addImage("bonus_gift_box_icon.png");
    ASSERT_NE(image, nullptr);
    const engine::Size whole = image->getContentSize();
    EXPECT_EQ(rect.origin, engine::Vec2(0.f, 0.f));
    EXPECT_EQ(rect.size.width, whole.width);
    EXPECT_EQ(rect.size.height, whole.height);
}

// OK closes and runs the callback once; a backdrop tap does nothing; a later close runs nothing again.
TEST_F(BonusPopupTest, OkClosesAndHandsTheBonusOnceOnly) {
    for (bool withDone : {true, false}) {
        SCOPED_TRACE(withDone);
        doneCalls = 0;
        BonusPopup* popup = openBonus(reward("CURRENCY", 1, 10), withDone);
        ASSERT_NE(popup, nullptr);
        // Keeps the popup alive after OK has taken it off the scene, for the checks and the second
        // close() below.
        engine::RefPtr<BonusPopup> held(popup);
        // A point near the screen's corner, away from the button, so the tap lands on the
        // backdrop.
        testkit::tapAt(engine::Vec2(20.f, 20.f));
        step(2);
        EXPECT_TRUE(isUp(popup));
        EXPECT_EQ(doneCalls, 0);
        testkit::tap(CommonUtil::findNodeByNameRecursive(popup, "btn_ok"));
        step(2);
        EXPECT_FALSE(isUp(popup));
        EXPECT_EQ(popup->getParent(), nullptr);
        EXPECT_EQ(doneCalls, withDone ? 1 : 0);
        // A popup that is already closed answers false, and the callback must not run again, or
        // the bonus would be handed out twice.
        EXPECT_FALSE(popup->close());
        EXPECT_EQ(doneCalls, withDone ? 1 : 0);
    }
}

TEST_F(BonusPopupTest, APopupNeverOpenedRunsNothingOnClose) {
    BonusPopup* popup = BonusPopup::createByCCB();
    ASSERT_NE(popup, nullptr);
    const Reward bonus = reward("CURRENCY", 2, 5);
    popup->setBonus(&bonus, engine::CallFunc::create([this] { ++doneCalls; }), "");
    scene()->addChild(popup);
    // The callback is set but the popup was not opened, so close() has nothing to close and must
    // not run it.
    EXPECT_FALSE(popup->close());
    EXPECT_EQ(doneCalls, 0);
}

TEST_F(BonusPopupTest, ANewCallbackReplacesTheHeldOneAndIsLetGoWithThePopup) {
    // The first callback adds 10 and the second adds 1, so the total tells which of them ran: 1
    // means the second alone, 11 would mean both.
    engine::RefPtr<engine::CallFunc> first(engine::CallFunc::create([this] { doneCalls += 10; }));
    engine::RefPtr<engine::CallFunc> second(engine::CallFunc::create([this] { ++doneCalls; }));
    BonusPopup* popup = openBonus(reward("CURRENCY", 1, 1), false);  // a frame: only the test holds both now
    ASSERT_NE(popup, nullptr);
    // The count with just the test holding the callback. It serves for the second one too, as both
    // were created and held alike.
    const unsigned before = first->getReferenceCount();
    const Reward bonus = reward("CURRENCY", 1, 1);
    popup->setBonus(&bonus, first.get(), "");
    // The popup takes one reference of its own, and replacing the callback has to give that
    // reference back.
    EXPECT_EQ(first->getReferenceCount(), before + 1);
    popup->setBonus(&bonus, second.get(), "");
    EXPECT_EQ(first->getReferenceCount(), before);
    popup->close();
    step(2);
    EXPECT_EQ(doneCalls, 1);
    // Closing and two more frames are enough for the popup to let go of the callback it held.
    EXPECT_EQ(second->getReferenceCount(), before);
}

TEST_F(BonusPopupTest, ALayoutOfAnotherClassGivesNoPopup) {
    // Puts a layout with a root of another class under the popup's own file name.
    testkit::addLayoutFile(BonusPopup::kLayoutFile, popupLayout("ProbePopup"));
    EXPECT_EQ(BonusPopup::createByCCB(), nullptr);
    EXPECT_TRUE(engineLogContains("Assert failed: BonusPopup loading failed."));
}

// --- the reward effect ---------------------------------------------------------------------------------

class CommonRewardEffectTest : public UILayerFixture {
protected:
    void SetUp() override {
        UILayerFixture::SetUp();
        // Timelines of 0.5 s for "normal" and 0.25 s for "end"; the waits in the tests are chosen
        // against these lengths.
        testkit::addLayoutFile("test_reward_effect.ccbi",
                               R"({"layout": 1, "root": {"kind": "Layer", "class": "CommonRewardEffect"},
            "timelines": [{"name": "normal", "duration": 0.5}, {"name": "end", "duration": 0.25}]})");
        testkit::addLayoutFile("test_reward_cell.ccbi", R"({"layout": 1, "root": {"kind": "Node", "children": [
            {"kind": "File", "name": "effect", "file": "test_reward_effect.ccbi"}]}})");
        // The loader table tells the reader how to build the class that the sub-file's root names.
        engine::Node* cell = LayoutFile::read<engine::Node>(
            "test_reward_cell.ccbi", {{"CommonRewardEffect", CommonRewardEffectLoader::loader()}});
        ASSERT_NE(cell, nullptr);
        scene()->addChild(cell);
        effect = CommonUtil::getChildByName<CommonRewardEffect>(cell, "effect");
        ASSERT_NE(effect, nullptr);
    }
    // Follows the manager without a check, so it may be called just after setAnimationManager().
    const char* running() const { return effect->getAnimationManager()->getRunningSequenceName(); }

    CommonRewardEffect* effect = nullptr;
};

TEST_F(CommonRewardEffectTest, NothingPlaysBeforeItsOwnerHandsItItsManager) {
    // Without a manager the call does nothing, and it is not remembered either: once the manager
    // is set, no timeline is running.
    effect->runAnimation(CommonRewardEffect::NORMAL);
    EXPECT_EQ(effect->getAnimationManager(), nullptr);
    effect->setAnimationManager(LayoutFile::animationManagerOf(effect));
    ASSERT_NE(effect->getAnimationManager(), nullptr);
    EXPECT_EQ(running(), nullptr);
}

TEST_F(CommonRewardEffectTest, NormalLoopsAndEndPlaysOnceUnlessNormalSetTheLoop) {
    effect->setAnimationManager(LayoutFile::animationManagerOf(effect));
    // "end" alone stays as it ended.
    effect->runAnimation(static_cast<CommonRewardEffect::AniType>(7));
    EXPECT_STREQ(running(), "end");
    // 0.4 s is longer than the 0.25 s of "end", so the timeline is over and no name is running.
    stepSeconds(0.4);
    EXPECT_EQ(running(), nullptr);

    effect->runAnimation(CommonRewardEffect::NORMAL);
    // 1.2 s are two full rounds of 0.5 s and 0.2 s of a third. The last completed name shows that
    // "normal" really went round and is not just one long run.
    stepSeconds(1.2);
    EXPECT_STREQ(running(), "normal");
    EXPECT_EQ(effect->getAnimationManager()->getLastCompletedSequenceName(), "normal");
    // After a "normal", "end" hands back to "normal" when it is over.
    effect->runAnimation(CommonRewardEffect::END);
    EXPECT_STREQ(running(), "end");
    // "end" takes the first 0.25 s, and the remaining 0.15 s already belong to "normal" again.
    stepSeconds(0.4);
    EXPECT_STREQ(running(), "normal");
}

}  // namespace
