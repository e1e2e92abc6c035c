/*
 * Reads labels from small layout files and checks the text and font they end up with. The custom
 * properties uiText and uiFont go through the game's loader library, and the label is then
 * compared with the string table or with the font name handed to the renderer. The English strings
 * are loaded before each test.
 */
#include "UI/UITextLabel.h"

#include <string>
#include <vector>

#include "Frame/STR.h"
#include "tests/UI/WidgetFixture.h"

namespace {

class UITextLabelTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        // The locale has to be set before the strings are loaded, as the checks expect English
        // text.
        STR::g_locale = "en";
        STR::setLocalLangInfo();
    }

    // A label of the layout with these custom properties.
    static UITextLabel* readLabel(const std::string& custom) {
        testkit::addLayoutFile("label.ccbi", R"({"layout": 1, "root": {"kind": "Label", "class": "UITextLabel",
            "systemFont": "Helvetica", "fontSize": 15, "custom": )" + custom + "}}");
        // Gives null when the root is not a UITextLabel, which the tests assert on before using
        // it.
        return dynamic_cast<UITextLabel*>(
            testkit::readLayout("label.ccbi", CustomNodeLoaderLibrary::newCustomNodeLoaderLibrary()));
    }
};

TEST_F(UITextLabelTest, LayoutKeyShowsItsLocalisedText) {
    // The second key stands for a missing entry: the label must then show whatever getUIText
    // returns for it.
    for (const char* key : {"QUIT_CONFIRM", "NO_SUCH_TEXT_KEY"}) {
        SCOPED_TRACE(key);
        UITextLabel* label = readLabel(std::string(R"([{"name": "uiText", "type": "string", "value": ")") + key + "\"}]");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), STR::getUIText(key));
    }
    // Compares with literal text, so the loop above cannot pass merely because both sides are
    // empty.
    EXPECT_EQ(std::string(STR::getUIText("QUIT_CONFIRM")), "Do you want to quit the game?");
}

TEST_F(UITextLabelTest, GameFontGoesToTheSystemFontRendererWithItsSuffix) {
    struct Case {
        const char* name;
        const char* custom;
        const char* fontGiven;
    };
    // Without a known game font the label keeps the layout's Helvetica. A known one is found by
    // either kind of name and becomes its file path with _tbr appended.
    const std::vector<Case> cases = {
        {"no game font", "[]", "Helvetica"},
        {"a game font", R"([{"name": "uiFont", "type": "string", "value": "ZelootfBold"}])", "fonts/ZELOBold.ttf_tbr"},
        {"by its family name", R"([{"name": "uiFont", "type": "string", "value": "ZELO Tuli"}])",
         "fonts/ZELOTuli.ttf_tbr"},
        {"an unknown font", R"([{"name": "uiFont", "type": "string", "value": "Comic"}])", "Helvetica"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UITextLabel* label = readLabel(c.custom);
        ASSERT_NE(label, nullptr);
        label->setString("12,345");
        // The shadow has its own definition, so the font must be checked there too.
        label->enableShadow();
        label->getContentSize();  // runs the content update
        EXPECT_EQ(label->getLastTextSpriteDefinition().fontName, c.fontGiven);
        EXPECT_EQ(label->getLastShadowSpriteDefinition().fontName, c.fontGiven);
    }
    // Comes from the Comic row: an unsupported font is logged and the label stays usable.
    EXPECT_TRUE(engineLogContains("Assert failed: Unsupported font."));
}

// Created in code without a layout, so these are the label's own defaults.
TEST_F(UITextLabelTest, NewLabelIsLeftAndTopAlignedWithoutAGameFont) {
    UITextLabel* label = UITextLabel::create();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getHorizontalAlignment(), engine::TextHAlignment::LEFT);
    EXPECT_EQ(label->getVerticalAlignment(), engine::TextVAlignment::TOP);
    EXPECT_EQ(label->getFontName(), "");
}

}  // namespace
