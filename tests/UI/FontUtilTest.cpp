/*
 * Checks the two lookups that lead from a locale to a font file: locale and weight give a font
 * name, and a font name gives a path. Both match exactly, but they differ on unknown input: an
 * unknown locale falls back to a default family, while an unknown font name gives an empty path
 * and a logged message.
 */
#include "UI/FontUtil.h"

#include "engine/base/Log.h"
#include "tests/support/GameTest.h"

namespace {

class FontUtilTest : public testkit::GameTest {};

TEST_F(FontUtilTest, FamilyFollowsTheLocale) {
    // "zh", the capital "KO" and the empty locale all get the default family. Font names are
    // compared by exact case, so the differing "JPAPP" and "JPApp" spellings must stay as they
    // are.
    const struct {
        const char* locale;
        const char* regular;
        const char* bold;
    } cases[] = {
        {"tw", "NotoSansTC-Regular", "NotoSansTC-Bold"},
        {"ja", "ZELOWrenJPAPP_TTF-Regular", "ZELOWrenJPApp_TTF-Bold"},
        {"th", "ZELOWrenSansTH-Regular", "ZELOWrenSansTH-Bold"},
        {"ko", "ZELOWrenSansKR-Regular", "ZELOWrenSansKR-Bold"},
        {"en", "ZELOWrenSans-Regular", "ZELOWrenSans-Bold"},
        {"zh", "ZELOWrenSans-Regular", "ZELOWrenSans-Bold"},
        {"KO", "ZELOWrenSans-Regular", "ZELOWrenSans-Bold"},
        {"", "ZELOWrenSans-Regular", "ZELOWrenSans-Bold"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FontUtil::getFontNameFromLocale(c.locale, false), c.regular) << c.locale;
        EXPECT_EQ(FontUtil::getFontNameFromLocale(c.locale, true), c.bold) << c.locale;
        // Every family a locale can get has its file.
        EXPECT_FALSE(FontUtil::getFontPath(c.regular).empty()) << c.regular;
        EXPECT_FALSE(FontUtil::getFontPath(c.bold).empty()) << c.bold;
    }
    // An unknown font name logs this text, so its absence confirms that each name above was found.
    EXPECT_FALSE(engineLogContains("Assert failed"));
}

TEST_F(FontUtilTest, PathByEitherNameExactly) {
    // A font is found by its hyphenated name or by its name with spaces. The file name can differ
    // from both, as with ZELOWrenSans_XBd.ttf.
    const struct {
        const char* name;
        const char* path;
    } cases[] = {
        {"NotoSansTC-Bold", "fonts/NotoSansTC-Bold.ttf"},
        {"Noto Sans TC Bold", "fonts/NotoSansTC-Bold.ttf"},
        {"Zelosemibold", "fonts/ZELOSEMIBOLD.TTF"},
        {"ZELO Wren JP App_TTF Regular", "fonts/ZELOWrenJP_A_TTF_Rg.ttf"},
        {"ZELOWrenSans-ExtraBold", "fonts/ZELOWrenSans_XBd.ttf"},
    };
    for (const auto& c : cases) EXPECT_EQ(FontUtil::getFontPath(c.name), c.path) << c.name;
    EXPECT_FALSE(engineLogContains("Assert failed"));
}

TEST_F(FontUtilTest, UnknownOrMiscasedNameIsUnsupported) {
    for (const char* name : {"notosanstc-bold", "ZELO BOLD", "", "Arial"}) {
        // Emptied for each name, so a message left by the name before cannot satisfy the check.
        engine::engineLog().clear();
        EXPECT_EQ(FontUtil::getFontPath(name), "") << name;
        EXPECT_TRUE(engineLogContains("Assert failed: Unsupported font.")) << name;
    }
}

}  // namespace
