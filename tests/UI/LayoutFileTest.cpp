// Reading a screen's layout file: the root as the expected class holding its file's animation manager,
// null with the file named for every failure, and which classes each loader library knows.
#include <string>

#include "UI/JellButton.h"
#include "UI/LayoutFile.h"
#include "engine/layout/AnimationManager.h"
#include "engine/sprites/Scale9Sprite.h"
#include "tests/UI/UILayerFixture.h"

namespace {

// Only a name in the test file system: each test registers the content it needs under it before
// reading.
constexpr const char* kScreenFile = "probe_screen.ccbi";

class LayoutFileTest : public UILayerFixture {
protected:
    // Registers the loader under the class name that the layout's root carries. A name that does
    // not match would leave the root as some other class and the read would give null.
    static ProbePopup* readProbe(const char* fileName) {
        return LayoutFile::read<ProbePopup>(fileName, {{"ProbePopup", ProbeLoader<ProbePopup>::create()}});
    }
};

TEST_F(LayoutFileTest, GivesTheRootAsTheExpectedClassWithItsFilesAnimationManager) {
    testkit::addLayoutFile(kScreenFile, popupLayout("ProbePopup"));
    ProbePopup* popup = readProbe(kScreenFile);
    ASSERT_NE(popup, nullptr);
    // The root comes back unattached, so the caller decides where to add it.
    EXPECT_EQ(popup->getParent(), nullptr);
    engine::AnimationManager* manager = LayoutFile::animationManagerOf(popup);
    ASSERT_NE(manager, nullptr);
    EXPECT_DOUBLE_EQ(manager->getSequenceDuration("open"), 0.25);
    // The popup was handed the same manager that the lookup finds, not a second one.
    EXPECT_EQ(popup->getAnimationManager(), manager);
    // Read as a plain node, the root still holds it.
    auto* node = LayoutFile::read<engine::Node>(kScreenFile, {{"ProbePopup", ProbeLoader<ProbePopup>::loader()}});
    // Asking for a plain node changes only the pointer's type; the object made is still a
    // ProbePopup.
    auto* asPopup = dynamic_cast<ProbePopup*>(node);
    ASSERT_NE(asPopup, nullptr);
    EXPECT_NE(asPopup->getAnimationManager(), nullptr);
    EXPECT_EQ(asPopup->getAnimationManager(), LayoutFile::animationManagerOf(node));
    // A node the reader did not make has no manager.
    EXPECT_EQ(LayoutFile::animationManagerOf(popup->getBoard()), nullptr);
    // Null is a valid argument and gives null, so a caller can pass on the result of a failed
    // read.
    EXPECT_EQ(LayoutFile::animationManagerOf(nullptr), nullptr);
}

// There are three kinds of failure: no name given, a file that cannot be read or parsed, and a
// root of the wrong class. An unregistered class name falls in the last group, because a root is
// still made but is not a ProbePopup.
TEST_F(LayoutFileTest, EveryFailureGivesNullAndALogLineNamingTheFile) {
    struct Case {
        const char* name;
        const char* fileName;
        const char* json;  // null: no such file
        const char* logged;
    };
    const Case cases[] = {
        {"missing file", "absent_screen.ccbi", nullptr, "LayoutFile: layout 'absent_screen.ccbi' cannot be read"},
        {"not JSON", "broken_screen.ccbi", "{ not json", "LayoutFile: layout 'broken_screen.ccbi' cannot be read"},
        {"root of a plain layer", "plain_screen.ccbi", R"({"layout": 1, "root": {"kind": "Layer"}})",
         "LayoutFile: the root of layout 'plain_screen.ccbi' is of another class"},
        {"root of an unregistered class", "other_screen.ccbi", R"({"layout": 1, "root": {"kind": "Layer", "class": "Other"}})",
         "LayoutFile: the root of layout 'other_screen.ccbi' is of another class"},
        {"no file name", nullptr, nullptr, "LayoutFile: no layout file named"},
        {"empty file name", "", nullptr, "LayoutFile: no layout file named"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cases without content register nothing, which is how the missing file stays missing.
        if (c.json) testkit::addLayoutFile(c.fileName, c.json);
        EXPECT_EQ(readProbe(c.fileName), nullptr);
        EXPECT_TRUE(engineLogContains(c.logged));
    }
}

// The loader makes a ProbePopup while the caller asks for a StayingPopup. The read has to check
// the object's real class, as an unchecked cast would return a pointer to something the object is
// not.
TEST_F(LayoutFileTest, ARootOfABaseClassIsNotTakenForTheDerivedOne) {
    testkit::addLayoutFile(kScreenFile, popupLayout("ProbePopup"));
    EXPECT_EQ(LayoutFile::read<StayingPopup>(kScreenFile, {{"ProbePopup", ProbeLoader<ProbePopup>::create()}}), nullptr);
    EXPECT_TRUE(engineLogContains("the root of layout 'probe_screen.ccbi' is of another class"));
}

// The two unusable entries stand before the good one, so the read has to step over them rather
// than stop at the first.
TEST_F(LayoutFileTest, ALoaderWithoutANameOrLoaderIsSkippedAndTheOthersServe) {
    testkit::addLayoutFile(kScreenFile, popupLayout("ProbePopup"));
    ProbePopup* popup = LayoutFile::read<ProbePopup>(
        kScreenFile, {{nullptr, ProbeLoader<ProbePopup>::create()}, {"Unused", nullptr},
                      {"ProbePopup", ProbeLoader<ProbePopup>::create()}});
    EXPECT_NE(popup, nullptr);
    EXPECT_TRUE(engineLogContains("LayoutFile: a loader for layout 'probe_screen.ccbi' has no name or no loader"));
}

// The same layout is read twice. The button is made both times, but its class name JellButton is
// honoured only by the library with the game's loaders; the engine's library makes a button that
// is not a JellButton.
TEST_F(LayoutFileTest, OnlyTheGameLibraryMakesTheGamesOwnClasses) {
    testkit::addLayoutFile(kScreenFile, popupLayout("ProbePopup", R"(, {"kind": "Menu", "name": "menu", "children": [
        {"kind": "MenuItemImage", "class": "JellButton", "name": "button", "normal": "dummy.png"}]})"));
    // Gives null when the read failed or the menu is absent, so the assertions report it instead
    // of a crash.
    const auto buttonOf = [](ProbePopup* popup) {
        engine::Node* menu = popup ? popup->getChildByName("menu") : nullptr;
        return menu ? menu->getChildByName("button") : nullptr;
    };
    engine::Node* gameButton = buttonOf(readProbe(kScreenFile));
    ASSERT_NE(gameButton, nullptr);
    EXPECT_NE(dynamic_cast<JellButton*>(gameButton), nullptr);
    engine::Node* engineButton = buttonOf(LayoutFile::readWithEngineLoaders<ProbePopup>(
        kScreenFile, {{"ProbePopup", ProbeLoader<ProbePopup>::create()}}));
    // Needed before the cast below: casting a null pointer also gives null, so a missing button
    // would otherwise look like one of the right class.
    ASSERT_NE(engineButton, nullptr);
    EXPECT_EQ(dynamic_cast<JellButton*>(engineButton), nullptr);
}

}  // namespace
