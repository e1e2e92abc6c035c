/*
 * Checks how Label breaks text into lines, what size it reports, when it lays out again and what
 * it passes to its system-font steps. Setters that change something mark the content dirty; the
 * layout then runs on demand, from getContentSize, getStringNumLines, updateContent or a scene
 * visit, and clears the mark. Expected sizes come from fixed advances per code point, so no real
 * font is measured. MappingLabel overrides the two sprite steps to record the definitions that a
 * layout hands over.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/label/Label.h"
#include "engine/label/TextMetrics.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Label;
using engine::Size;
using engine::TextHAlignment;
using engine::TextVAlignment;

std::vector<std::string> lineTexts(const std::vector<engine::TextLine>& lines) {
    std::vector<std::string> texts;
    for (const engine::TextLine& line : lines) texts.push_back(line.text);
    return texts;
}

class LabelTest : public testkit::EngineTest {};

// Font size 20: half-width code points advance 10, wide ones 20, marks 0; lines are 25 high.
TEST_F(LabelTest, MetricTable) {
    // A lineWidth of 0 means no limit, so only new lines break the text.
    struct Case {
        const char* what;
        std::string text;
        float lineWidth;
        std::vector<std::string> lines;
        Size size;
    };
    // A break goes after the last space that fits, and the space stays on its line: in "ab cd" at
    // 40, "ab c" fills the width and d does not fit, giving "ab " and "cd". A space that itself
    // overflows is dropped, as after "aa bb", which is already 50 wide. Wrapped text reports the
    // limit as its width: "a b " is 40 and "cde" is 30, yet the size is 50. A glyph wider than the
    // line still gets a line of its own.
    const Case cases[] = {
        {"ascii", "abc", 0, {"abc"}, Size(30, 25)},
        {"hangul", "한글", 0, {"한글"}, Size(40, 25)},
        {"thai with marks", "สวัสดี", 0, {"สวัสดี"}, Size(40, 25)},
        {"combining accent", "e\xCC\x81", 0, {"e\xCC\x81"}, Size(10, 25)},
        {"mixed", "A가 b", 0, {"A가 b"}, Size(50, 25)},
        {"new line", "ab\ncdef", 0, {"ab", "cdef"}, Size(40, 50)},
        {"trailing new line", "ab\n", 0, {"ab", ""}, Size(20, 50)},
        {"empty", "", 0, {}, Size(0, 0)},
        {"wrap at a space", "ab cd", 40, {"ab ", "cd"}, Size(40, 50)},
        {"wrap at the last space that fits", "a b cde", 50, {"a b ", "cde"}, Size(50, 50)},
        {"wrap inside a long word", "abcdef", 40, {"abcd", "ef"}, Size(40, 50)},
        {"overflowing space is dropped", "aa bb cc", 50, {"aa bb", "cc"}, Size(50, 50)},
        {"long word after a space", "a bcdefg", 40, {"a ", "bcde", "fg"}, Size(40, 75)},
        {"wide glyph wider than the line", "가나", 10, {"가", "나"}, Size(10, 50)},
        {"marks stay with their base", "กิกิ", 10, {"กิ", "กิ"}, Size(10, 50)},
        {"new line inside wrapping", "ab\ncd ef", 40, {"ab", "cd ", "ef"}, Size(40, 75)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Label* label = Label::createWithSystemFont(c.text, "Sans", 20);
        label->setMaxLineWidth(c.lineWidth);
        EXPECT_EQ(lineTexts(label->getLines()), c.lines);
        EXPECT_EQ(label->getStringNumLines(), static_cast<int>(c.lines.size()));
        EXPECT_TRUE(label->getContentSize().equals(c.size)) << label->getContentSize().width << "x"
                                                            << label->getContentSize().height;
    }
}

TEST_F(LabelTest, LineWidthComesFromDimensionsFixedWidthOrMaximum) {
    struct Case {
        const char* what;
        Size dimensions;
        float maxLineWidth;
        Size size;
    };
    // The text is 70 wide on one line. A width in the dimensions sets both the wrap limit and the
    // reported width, and a nonzero height replaces the height of the lines: two lines need 50,
    // but 30 is reported. With a height alone nothing wraps.
    const Case cases[] = {
        {"dimensions", Size(40, 0), 0, Size(40, 50)},
        {"dimensions with height", Size(40, 30), 0, Size(40, 30)},
        {"dimensions win over the maximum", Size(80, 0), 30, Size(80, 25)},
        {"maximum line width", Size(0, 0), 40, Size(40, 50)},
        {"height alone", Size(0, 100), 0, Size(70, 100)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Label* label = Label::createWithTTF("abc def", "fonts/main.ttf", 20, c.dimensions);
        label->setMaxLineWidth(c.maxLineWidth);
        EXPECT_TRUE(label->getContentSize().equals(c.size)) << label->getContentSize().width << "x"
                                                            << label->getContentSize().height;
    }
    Label* fixed = Label::createWithSystemFont("abc def", "Sans", 20);
    // setWidth fixes the width and leaves the height at 0, so the height still follows the text.
    fixed->setWidth(40);
    EXPECT_EQ(fixed->getStringNumLines(), 2);
    EXPECT_EQ(fixed->getDimensions(), Size(40, 0));
}

// Neither effect may widen the content size, and switching the outline off must leave the shadow
// on.
TEST_F(LabelTest, OutlineAndShadowKeepTheSize) {
    Label* label = Label::createWithSystemFont("abcd", "Sans", 20);
    const Size plain = label->getContentSize();
    label->enableOutline(engine::Color4B::BLACK, 3);
    label->enableShadow();
    EXPECT_EQ(label->getContentSize(), plain);
    EXPECT_TRUE(label->isOutlineEnabled());
    EXPECT_TRUE(label->isShadowEnabled());
    label->disableEffect(engine::LabelEffect::OUTLINE);
    EXPECT_FALSE(label->isOutlineEnabled());
    EXPECT_TRUE(label->isShadowEnabled());
}

TEST_F(LabelTest, ChangesMarkTheContentDirtyAndTheLayoutClearsIt) {
    Label* label = Label::createWithSystemFont("abc", "Sans", 20);
    EXPECT_TRUE(label->isContentDirty());
    // Called for its side effect: asking for the size runs the layout.
    label->getContentSize();
    EXPECT_FALSE(label->isContentDirty());

    label->setString("abc");
    EXPECT_FALSE(label->isContentDirty()) << "the same text changes nothing";

    struct Case {
        const char* what;
        void (*change)(Label*);
    };
    // The changes are applied one after another to the same label, so each must differ from the
    // state the previous ones left, or it would not mark the content dirty.
    const Case cases[] = {
        {"text", [](Label* l) { l->setString("other"); }},
        {"font name", [](Label* l) { l->setSystemFontName("Serif"); }},
        {"font size", [](Label* l) { l->setSystemFontSize(30); }},
        {"dimensions", [](Label* l) { l->setDimensions(100, 50); }},
        {"max line width", [](Label* l) { l->setMaxLineWidth(70); }},
        {"ttf", [](Label* l) { l->setTTFConfig(engine::TTFConfig("fonts/main.ttf", 18)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change(label);
        EXPECT_TRUE(label->isContentDirty());
        // Lays the text out, so the next case starts from a clean label.
        label->getStringNumLines();
        EXPECT_FALSE(label->isContentDirty());
    }

    label->setString("visited");
    scene()->addChild(label);
    step();
    EXPECT_FALSE(label->isContentDirty()) << "the visit lays the text out";
}

// Records what the system-font steps receive, then lets the default steps record the mapped name.
class MappingLabel : public Label {
public:
    ENGINE_CREATE_FUNC(MappingLabel)
    std::vector<engine::FontDefinition> textSteps;
    std::vector<engine::FontDefinition> shadowSteps;

protected:
    // Records the definition as received, then passes on a copy with a changed font name. The
    // default step stores that copy, which is why getLastTextSpriteDefinition later shows
    // "Gothic_tbr" while textSteps holds "Gothic".
    void createSpriteForSystemFont(const engine::FontDefinition& definition) override {
        textSteps.push_back(definition);
        engine::FontDefinition mapped = definition;
        mapped.fontName += "_tbr";
        Label::createSpriteForSystemFont(mapped);
    }
    void createShadowSpriteForSystemFont(const engine::FontDefinition& definition) override {
        shadowSteps.push_back(definition);
        Label::createShadowSpriteForSystemFont(definition);
    }
};

// Seven setters run before the single updateContent, and one text step must come out of it with
// their combined values.
TEST_F(LabelTest, SystemFontStepsReceiveTheFontDefinition) {
    MappingLabel* label = MappingLabel::create();
    label->setSystemFontName("Gothic");
    label->setSystemFontSize(24);
    label->setDimensions(200, 60);
    label->setAlignment(TextHAlignment::CENTER, TextVAlignment::BOTTOM);
    label->setTextColor(engine::Color4B(1, 2, 3, 4));
    label->enableOutline(engine::Color4B(5, 6, 7, 8), 2);
    label->setString("hello");
    label->updateContent();

    // Stops the test if no step was recorded, since the first element is read next.
    ASSERT_EQ(label->textSteps.size(), 1u);
    EXPECT_TRUE(label->shadowSteps.empty()) << "no shadow step without a shadow";
    const engine::FontDefinition& definition = label->textSteps[0];
    EXPECT_EQ(definition.fontName, "Gothic");
    EXPECT_EQ(definition.fontSize, 24);
    EXPECT_EQ(definition.dimensions, Size(200, 60));
    EXPECT_EQ(definition.hAlignment, TextHAlignment::CENTER);
    EXPECT_EQ(definition.vAlignment, TextVAlignment::BOTTOM);
    EXPECT_EQ(definition.fontColor, engine::Color4B(1, 2, 3, 4));
    EXPECT_TRUE(definition.outline.enabled);
    EXPECT_EQ(definition.outline.color, engine::Color4B(5, 6, 7, 8));
    EXPECT_EQ(definition.outline.size, 2);
    EXPECT_FALSE(definition.shadow.enabled);
    EXPECT_EQ(label->getLastTextSpriteDefinition().fontName, "Gothic_tbr");

    // Turning the shadow on marks the content dirty, so getContentSize lays out again and now runs
    // the shadow step as well. That layout may add to textSteps and move its elements, so the
    // definition reference above must not be used from here on.
    label->enableShadow(engine::Color4B(9, 9, 9, 128), Size(3, -3), 1);
    label->getContentSize();
    ASSERT_EQ(label->shadowSteps.size(), 1u);
    EXPECT_TRUE(label->shadowSteps[0].shadow.enabled);
    EXPECT_EQ(label->shadowSteps[0].shadow.offset, Size(3, -3));
    EXPECT_EQ(label->getLastShadowSpriteDefinition().shadow.color, engine::Color4B(9, 9, 9, 128));
}

// A TTF label is still measured, with four characters of 10 giving 40, but it skips the
// system-font step. A label without text skips it too, even when updateContent is called directly.
TEST_F(LabelTest, TtfAndEmptyLabelsMakeNoSystemFontSprites) {
    MappingLabel* ttf = MappingLabel::create();
    ttf->setTTFConfig(engine::TTFConfig("fonts/main.ttf", 20));
    ttf->setString("text");
    ttf->updateContent();
    EXPECT_TRUE(ttf->textSteps.empty());
    EXPECT_EQ(ttf->getContentSize(), Size(40, 25));

    MappingLabel* empty = MappingLabel::create();
    empty->updateContent();
    EXPECT_TRUE(empty->textSteps.empty());
}

}  // namespace
