/*
 * Drives MsgBox through its public calls and the named nodes of its layout: which layout a title
 * selects, which timeline and parts a type shows, and how taps become callbacks and closing. Tests
 * that only inspect a layout call createWithFormat and leave the box off the scene, while the tap
 * tests go through openBox, which parents and opens it. Those tap tests share one order: open the
 * box, set any callbacks, step a frame, tap, step again, then read the counters and UILayerMgr.
 * Nodes are looked up by name, so renaming one in the layout breaks these tests while moving it
 * mostly does not.
 */
#include "UI/MsgBox.h"

#include <string>

#include "Frame/STR.h"
#include "UI/IconLabel.h"
#include "UI/UILayerMgr.h"
#include "UI/UITextLabel.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Ref.h"
#include "engine/core/Director.h"
#include "engine/layout/AnimationManager.h"
#include "engine/menu/MenuItemImage.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/LayerColor.h"
#include "engine/sprites/Scale9Sprite.h"
#include "tests/UI/UILayerFixture.h"
#include "tests/engine/SpriteFixtures.h"
#include "tests/support/TouchInjector.h"

namespace {

using engine::Vec2;

// Inside the 568 by 320 design area but near its corner, so a tap here reaches the background and
// misses both buttons.
const Vec2 kOffBoard(40.f, 40.f);

// Adds lookup helpers and two callback counters to the layer fixture. googletest builds a fresh
// fixture for each TEST_F, so the counters start at zero; only a test that loops over cases has to
// reset them itself.
class MsgBoxTest : public UILayerFixture {
protected:
    // A box added to the scene and opened; null when it could not be made.
    MsgBox* openBox(MsgBox::TYPE type, const std::string& title = "") {
        MsgBox* box = MsgBox::createWithFormat("Spend candy?", type, title);
        if (!box) return nullptr;
        scene()->addChild(box);
        box->open();
        return box;
    }
    // Searches outward to inward: the box's own children, then those of "root", then those of
    // "node_currency" inside root. The first match wins, so a name used at two levels yields the
    // outer node. Null means the name is at none of the three.
    static engine::Node* part(MsgBox* box, const char* name) {
        if (engine::Node* direct = box->getChildByName(name)) return direct;
        engine::Node* root = box->getChildByName("root");
        if (!root) return nullptr;
        if (engine::Node* inRoot = root->getChildByName(name)) return inRoot;
        engine::Node* row = root->getChildByName("node_currency");
        return row ? row->getChildByName(name) : nullptr;
    }
    static std::string text(MsgBox* box, const char* name) {
        auto* label = dynamic_cast<engine::Label*>(part(box, name));
        return label ? label->getString() : "<none>";
    }
    // Finds a button by its place in the menu, not by name: the first child of root whose own
    // child at that index is a MenuItemImage is taken as the menu. Index 0 is the OK button and 1
    // the cancel button. The box's layout must have a "root" node.
    static engine::Node* button(MsgBox* box, int index) {
        engine::Node* root = box->getChildByName("root");
        for (engine::Node* child : root->getChildren()) {
            // The count is compared first because at() needs an index in range, and root also has
            // children with fewer nodes than a menu, or none.
            if (child->getChildrenCount() > static_cast<std::size_t>(index) &&
                dynamic_cast<engine::MenuItemImage*>(child->getChildren().at(index))) {
                return child->getChildren().at(index);
            }
        }
        return nullptr;
    }
    static bool isUp(MsgBox* box) { return UILayerMgr::instance()->contains(box); }

    int okCalls = 0;
    int cancelCalls = 0;
    // The callbacks capture this fixture and write its counters. A call here also replaces
    // whatever callbacks the box held before, which the replacement test relies on.
    void countCallbacks(MsgBox* box) {
        box->setSelector(engine::CallFunc::create([this] { ++okCalls; }),
                         engine::CallFunc::create([this] { ++cancelCalls; }));
    }
};

// A home's gift message opens while the town under it is still being built: the art no node holds at that
// moment stays cached for it, and the next screen's open purges it as before.
TEST_F(MsgBoxTest, OpeningKeepsUnusedArtForTheNextScreenToPurge) {
    // A picture no box draws.
    const char* kPicture = "town_art.png";
    // The layouts must not use this name, otherwise a box would hold the texture and the purge at
    // the end could not remove it.
    spritefixtures::addPngFile(kPicture, 8, 8);
    engine::TextureCache* textures = engine::Director::getInstance()->getTextureCache();
    // The returned texture is not retained here, so the cache alone keeps it. That makes it
    // exactly the kind of unused art a purge would drop.
    ASSERT_NE(textures->addImage(kPicture), nullptr);
    MsgBox* box = openBox(MsgBox::TYPE_OK);
    ASSERT_NE(box, nullptr);
    EXPECT_NE(textures->getTextureForKey(kPicture), nullptr);
    box->close();
    step();
    // The second box has a title and so reads the other layout file; both layouts must leave the
    // cache alone when opened.
    MsgBox* titled = openBox(MsgBox::TYPE_OK_CANCEL, "Gifts");
    ASSERT_NE(titled, nullptr);
    EXPECT_NE(textures->getTextureForKey(kPicture), nullptr);

    // A plain UILayer does purge on open. Without this contrast the test would also pass if the
    // picture could never be purged at all.
    UILayer* screen = UILayer::create();
    scene()->addChild(screen);
    screen->open();
    EXPECT_EQ(textures->getTextureForKey(kPicture), nullptr);
}

// The "title" node exists only in the titled layout, so finding it or not tells which file was
// read.
TEST_F(MsgBoxTest, TitleChoosesTheLayoutFile) {
    MsgBox* plain = MsgBox::createWithFormat("Hello", MsgBox::TYPE_OK);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(part(plain, "title"), nullptr);
    EXPECT_EQ(text(plain, "text"), "Hello");

    MsgBox* titled = MsgBox::createWithFormat("Hello", MsgBox::TYPE_OK, "Notice");
    ASSERT_NE(titled, nullptr);
    EXPECT_EQ(text(titled, "title"), "Notice");
    EXPECT_EQ(titled->getTitle(), "Notice");
    // Creation neither opens the box nor gives it a parent; the caller does both, as openBox
    // shows.
    EXPECT_FALSE(titled->isOpen());
    EXPECT_EQ(titled->getParent(), nullptr);
}

// The boxes are never opened here, so the timeline must already be running when createWithFormat
// returns. The visibility checks then read the state each type leaves: for example, "ok" hides the
// cancel word, and the caution text and its icon show for the caution type alone.
TEST_F(MsgBoxTest, EachTypeRunsItsTimeline) {
    const struct {
        MsgBox::TYPE type;
        const char* timeline;
        bool cancelShown;
    } cases[] = {{MsgBox::TYPE_OK, "ok", false},
                 {MsgBox::TYPE_OK_CANCEL, "ok_cancel", true},
                 {MsgBox::TYPE_OK_CANCEL_CAUTION, "ok_cancel+caution", true},
                 {MsgBox::TYPE_OK_CANCEL_CURRENCY, "ok_cancel_currency", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.timeline);
        MsgBox* box = MsgBox::createWithFormat("m", c.type);
        ASSERT_NE(box, nullptr);
        ASSERT_NE(box->getAnimationManager(), nullptr);
        ASSERT_NE(box->getAnimationManager()->getRunningSequenceName(), nullptr);
        EXPECT_STREQ(box->getAnimationManager()->getRunningSequenceName(), c.timeline);
        EXPECT_EQ(part(box, "str_no")->isVisible(), c.cancelShown);
        EXPECT_EQ(part(box, "str_caution")->isVisible(), c.type == MsgBox::TYPE_OK_CANCEL_CAUTION);
        // The icon is looked up by tag among root's children because it is a sibling there, not a
        // child of the caution text.
        EXPECT_EQ(part(box, "root")->getChildByTag(IconLabel::kIconTag)->isVisible(),
                  c.type == MsgBox::TYPE_OK_CANCEL_CAUTION);
        EXPECT_EQ(part(box, "node_currency")->isVisible(), c.type == MsgBox::TYPE_OK_CANCEL_CURRENCY);
    }
}

TEST_F(MsgBoxTest, InvalidTypeIsAFailedCheckAndRunsNoTimeline) {
    // 7 lies outside the four types. The check is logged instead of stopping the program, and the
    // caller still gets a box, only one with no running timeline.
    MsgBox* box = MsgBox::createWithFormat("m", static_cast<MsgBox::TYPE>(7));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(engineLogContains("Assert failed: Invalid MsgBox type"));
    EXPECT_EQ(box->getAnimationManager()->getRunningSequenceName(), nullptr);
}

TEST_F(MsgBoxTest, EmptyButtonTextsKeepTheLayoutWords) {
    // The kept words come from the language table, so the locale has to be chosen and the table
    // loaded before a box is created.
    STR::g_locale = "en";
    ASSERT_TRUE(STR::setLocalLangInfo());
    MsgBox* kept = MsgBox::createWithFormat("m", MsgBox::TYPE_OK_CANCEL_CAUTION);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(text(kept, "str_yes"), "OK");
    EXPECT_EQ(text(kept, "str_no"), "Cancel");
    EXPECT_EQ(text(kept, "str_caution"), "Caution");

    // The arguments after the type are title, OK word, cancel word, dark flag and caution text.
    // The title stays empty here, so the same layout is used as above and only the three words
    // differ.
    MsgBox* given = MsgBox::createWithFormat("m", MsgBox::TYPE_OK_CANCEL_CAUTION, "", "Buy", "Later", false, "No refund");
    ASSERT_NE(given, nullptr);
    EXPECT_EQ(text(given, "str_yes"), "Buy");
    EXPECT_EQ(text(given, "str_no"), "Later");
    EXPECT_EQ(text(given, "str_caution"), "No refund");
}

// The layout's words are text keys: a Korean player's box says 확인 and 취소, not OK and Cancel.
TEST_F(MsgBoxTest, TheLayoutsButtonWordsAreThePlayersLanguage) {
    const struct {
        const char* locale;
        const char* ok;
        const char* cancel;
    } cases[] = {{"en", "OK", "Cancel"}, {"ko", "확인", "취소"}, {"ja", "OK", "キャンセル"}, {"zh-tw", "確定", "取消"},
                 {"th", "ตกลง", "ยกเลิก"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        // The table is reloaded on each pass before the box is made, since the words are already
        // in the labels when creation returns.
        STR::g_locale = c.locale;
        ASSERT_TRUE(STR::setLocalLangInfo());
        MsgBox* box = MsgBox::createWithFormat("m", MsgBox::TYPE_OK_CANCEL_CAUTION);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(text(box, "str_yes"), c.ok);
        EXPECT_EQ(text(box, "str_no"), c.cancel);
        // Compared with the loaded table and not with a literal, so this line follows the locale
        // set at the top of the pass.
        EXPECT_EQ(text(box, "str_caution"), STR::getUIText("CAUTION"));
    }
    // The locale is static state shared by the whole process. Left at the last case, "th", it
    // would change the words later tests read.
    STR::g_locale = "en";
    STR::setLocalLangInfo();
}

TEST_F(MsgBoxTest, DarkFlagShowsTheDarkLayerAndBothBackgroundsCoverTheDesign) {
    for (bool dark : {false, true}) {
        SCOPED_TRACE(dark);
        MsgBox* box = MsgBox::createWithFormat("m", MsgBox::TYPE_OK, "", "", "", dark);
        ASSERT_NE(box, nullptr);
        engine::Node* bg = part(box, "bg");
        // Content size times scale is the area really covered, so the check holds whatever the
        // unscaled size of the background is.
        EXPECT_FLOAT_EQ(bg->getContentSize().width * bg->getScaleX(), 568.f);
        EXPECT_FLOAT_EQ(bg->getContentSize().height * bg->getScaleY(), 320.f);
        EXPECT_EQ(part(box, "bg_dark")->isVisible(), dark);
    }
}

// What reaches the box and whether it stays up.
TEST_F(MsgBoxTest, ButtonsAndBackgroundRunTheirCallbackAndClose) {
    // Background and LockedBackground make the same tap at kOffBoard; the setLockBGClick flag is
    // the only difference between them.
    enum class Act { Ok, Cancel, Background, LockedBackground };
    const struct {
        const char* name;
        Act act;
        int ok;
        int cancel;
        bool staysUp;
    } cases[] = {{"ok", Act::Ok, 1, 0, false},
                 {"cancel", Act::Cancel, 0, 1, false},
                 {"background tap is a cancel", Act::Background, 0, 1, false},
                 {"locked background", Act::LockedBackground, 0, 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one fixture, so counts from the previous case would otherwise carry
        // over.
        okCalls = cancelCalls = 0;
        MsgBox* box = openBox(MsgBox::TYPE_OK_CANCEL);
        ASSERT_NE(box, nullptr);
        countCallbacks(box);
        box->setLockBGClick(c.act == Act::LockedBackground);
        step();
        if (c.act == Act::Ok) testkit::tap(button(box, 0));
        if (c.act == Act::Cancel) testkit::tap(button(box, 1));
        if (c.act == Act::Background || c.act == Act::LockedBackground) testkit::tapAt(kOffBoard);
        step(2);
        EXPECT_EQ(okCalls, c.ok);
        EXPECT_EQ(cancelCalls, c.cancel);
        EXPECT_EQ(isUp(box), c.staysUp);
        // A box that ignored the background must still answer its OK button. Closing it here also
        // keeps it from staying open after the loop.
        if (c.staysUp) {
            testkit::tap(button(box, 0));  // only the buttons close a locked box
            step(2);
            EXPECT_FALSE(isUp(box));
        }
    }
}

// setSelector is never called, so the box holds no callbacks and the tap has to close it without
// running one.
TEST_F(MsgBoxTest, OkWithoutCallbacksOnlyCloses) {
    MsgBox* box = openBox(MsgBox::TYPE_OK);
    ASSERT_NE(box, nullptr);
    step();
    testkit::tap(button(box, 0));
    step(2);
    EXPECT_FALSE(isUp(box));
}

// The second box is opened from inside the first one's OK handling, while the first is on its way
// out. Closing must take away the box that was tapped and not simply whichever is on top by then.
TEST_F(MsgBoxTest, CallbackOpeningAnotherBoxLeavesItOnTop) {
    MsgBox* first = openBox(MsgBox::TYPE_OK);
    ASSERT_NE(first, nullptr);
    // Captured by reference and filled in when the tap runs the callback, so it must outlive the
    // tap. It stays null if the callback never ran, which the later assertion catches.
    MsgBox* second = nullptr;
    first->setSelector(engine::CallFunc::create([this, &second] { second = openBox(MsgBox::TYPE_OK); }), nullptr);
    step();
    testkit::tap(button(first, 0));
    step(2);
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(isUp(first));
    EXPECT_TRUE(isUp(second));
    EXPECT_EQ(UILayerMgr::instance()->getUiLayerModals().size(), 1u);
}

TEST_F(MsgBoxTest, ReplacedCallbacksAreReleasedAndNeverRun) {
    MsgBox* box = openBox(MsgBox::TYPE_OK_CANCEL);
    ASSERT_NE(box, nullptr);
    int stale = 0;
    // The RefPtrs keep both old callbacks alive after the box lets go of them; without them the
    // counts below could be read from destroyed objects.
    engine::RefPtr<engine::CallFunc> firstOk(engine::CallFunc::create([&stale] { ++stale; }));
    engine::RefPtr<engine::CallFunc> firstCancel(engine::CallFunc::create([&stale] { ++stale; }));
    box->setSelector(firstOk.get(), firstCancel.get());
    // Taken while the box holds both callbacks. They were created and retained the same way, so
    // one number serves for the two. No frame is stepped before the next reading, so the drop of
    // one comes from the box's reference alone.
    const unsigned heldOk = firstOk->getReferenceCount();
    countCallbacks(box);
    EXPECT_EQ(firstOk->getReferenceCount(), heldOk - 1);
    EXPECT_EQ(firstCancel->getReferenceCount(), heldOk - 1);
    step();
    testkit::tap(button(box, 1));
    step(2);
    EXPECT_EQ(stale, 0);
    EXPECT_EQ(cancelCalls, 1);
}

// The size passed in goes to the message, and the title is set one larger: 20 gives 20 for "text"
// and 21 for "title".
TEST_F(MsgBoxTest, FontSizeGivesTheTitleOneMore) {
    MsgBox* box = MsgBox::createWithFormat("m", MsgBox::TYPE_OK, "t");
    ASSERT_NE(box, nullptr);
    box->setFontSize(20.f);
    EXPECT_FLOAT_EQ(dynamic_cast<engine::Label*>(part(box, "text"))->getSystemFontSize(), 20.f);
    EXPECT_FLOAT_EQ(dynamic_cast<engine::Label*>(part(box, "title"))->getSystemFontSize(), 21.f);
    box->setMessage("Changed");
    EXPECT_EQ(text(box, "text"), "Changed");
}

TEST_F(MsgBoxTest, CurrencyRowShowsPlainDigitsUnderTheMessage) {
    MsgBox* box = MsgBox::createWithFormat("m", MsgBox::TYPE_OK_CANCEL_CURRENCY);
    ASSERT_NE(box, nullptr);
    box->setCurrency(CURRENCY_GEM, 1500, false);
    engine::Node* row = part(box, "node_currency");
    EXPECT_EQ(text(box, "currency_value"), "1500");
    EXPECT_EQ(row->getContentSize().width, 120.f);
    EXPECT_EQ(row->getContentSize().height, 24.f);
    // The y axis points up, so a smaller y places the row below the message.
    EXPECT_LT(row->getPositionY(), part(box, "text")->getPositionY());
}

// The two replaced files fail in different ways. The first is valid JSON whose root is a plain
// Layer, not a MsgBox; the second cannot be parsed. Passing the title "t" is what selects the
// second file. Both give null, which is why openBox checks the box before using it.
TEST_F(MsgBoxTest, MissingOrForeignLayoutGivesNoBox) {
    testkit::addLayoutFile("message_box.ccbi", R"({"layout": 1, "root": {"kind": "Layer"}})");
    EXPECT_EQ(MsgBox::createWithFormat("m", MsgBox::TYPE_OK), nullptr);
    testkit::addLayoutFile("message_box_title.ccbi", "not json");
    EXPECT_EQ(MsgBox::createWithFormat("m", MsgBox::TYPE_OK, "t"), nullptr);
}

TEST_F(MsgBoxTest, OnlyTheTwoButtonHandlersResolve) {
    MsgBox* box = MsgBox::createWithFormat("m", MsgBox::TYPE_OK);
    ASSERT_NE(box, nullptr);
    EXPECT_NE(box->onResolveCCBCCMenuItemSelector(box, "onOk"), nullptr);
    EXPECT_NE(box->onResolveCCBCCMenuItemSelector(box, "onCancel"), nullptr);
    EXPECT_EQ(box->onResolveCCBCCMenuItemSelector(box, "onClose"), nullptr);
    // The buttons are menu items, so even a known handler name resolves to nothing when asked for
    // as a control selector.
    EXPECT_EQ(box->onResolveCCBCCControlSelector(box, "onOk"), nullptr);
}

TEST_F(MsgBoxTest, CautionIconStaysBesideTheCautionText) {
    // An empty and a set title cover both layouts, each of which places its own caution text and
    // icon.
    for (const char* title : {"", "Notice"}) {
        SCOPED_TRACE(title);
        MsgBox* box = MsgBox::createWithFormat("m", MsgBox::TYPE_OK_CANCEL_CAUTION, title, "", "", false,
                                               "Gems spent here are not refunded");
        ASSERT_NE(box, nullptr);
        scene()->addChild(box);
        box->open();
        step();
        auto* caution = dynamic_cast<IconLabel*>(part(box, "str_caution"));
        ASSERT_NE(caution, nullptr);
        engine::Node* icon = caution->getIcon();
        ASSERT_NE(icon, nullptr);
        EXPECT_TRUE(icon->isVisible());
        const float iconRight = icon->getBoundingBox().getMaxX();
        // The icon's right edge sits one icon gap to the left of where the text begins.
        EXPECT_FLOAT_EQ(iconRight, caution->getBoundingBox().getMinX() - caution->getIconGap());

        // The new text is shorter, so its left edge moves right and the icon has to follow.
        // Comparing with the old iconRight proves that it moved; the gap check after it proves
        // that it stopped in the right place.
        caution->setString("No refund");
        step();
        EXPECT_GT(icon->getBoundingBox().getMaxX(), iconRight);
        EXPECT_FLOAT_EQ(icon->getBoundingBox().getMaxX(), caution->getBoundingBox().getMinX() - caution->getIconGap());
        box->close();
    }
}

}  // namespace
