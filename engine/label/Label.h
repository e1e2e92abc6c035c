#pragma once
// Text measured with the fixed metrics of TextMetrics, from a TTF file or a system font (measuring reads no
// font file; the CPU raster draws the glyphs of the named font within those metrics, see RasterText.h). Content size = (the line width when set, else the widest line;
// the dimensions height when set, else lines x line height). The line width is the dimensions width, else
// the maximum line width.
//
// Changing the text, font, size, dimensions, alignment, text colour, outline or shadow marks the content
// dirty; the content update lays the text out (clearing the flag) and, for a system font with text, makes
// the text sprite and its shadow through two virtual steps that a subclass may replace. The update runs
// when the content size or line count is asked and when a dirty label is visited.
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/label/FontDefinition.h"
#include "engine/label/TextMetrics.h"

namespace engine {

enum class GlyphCollection { DYNAMIC, NEHE, ASCII, CUSTOM };

struct TTFConfig {
    std::string fontFilePath;
    float fontSize = 12.f;
    GlyphCollection glyphs = GlyphCollection::DYNAMIC;
    std::string customGlyphs;
    bool distanceFieldEnabled = false;
    int outlineSize = 0;

    TTFConfig(const std::string& filePath = "", float size = 12.f,  // NOLINT: implicit like the engine's
              GlyphCollection glyphCollection = GlyphCollection::DYNAMIC, const char* customGlyphCollection = nullptr,
              bool useDistanceField = false, int outline = 0)
        : fontFilePath(filePath), fontSize(size), glyphs(glyphCollection),
          customGlyphs(customGlyphCollection ? customGlyphCollection : ""), distanceFieldEnabled(useDistanceField),
          outlineSize(outline) {}
    bool operator==(const TTFConfig& o) const {
        return fontFilePath == o.fontFilePath && fontSize == o.fontSize && glyphs == o.glyphs &&
               customGlyphs == o.customGlyphs && distanceFieldEnabled == o.distanceFieldEnabled &&
               outlineSize == o.outlineSize;
    }
    bool operator!=(const TTFConfig& o) const { return !(*this == o); }
};

enum class LabelEffect { OUTLINE, SHADOW, ALL };

class Label : public Node {
public:
    static constexpr float DEFAULT_FONT_SIZE = 12.f;

    static Label* create();
    static Label* createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                       const Size& dimensions = Size::ZERO,
                                       TextHAlignment hAlignment = TextHAlignment::LEFT,
                                       TextVAlignment vAlignment = TextVAlignment::TOP);
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                const Size& dimensions = Size::ZERO, TextHAlignment hAlignment = TextHAlignment::LEFT,
                                TextVAlignment vAlignment = TextVAlignment::TOP);
    static Label* createWithTTF(const TTFConfig& config, const std::string& text,
                                TextHAlignment hAlignment = TextHAlignment::LEFT, float maxLineWidth = 0.f);
    bool init() override;

    // --- text and font ----------------------------------------------------------------------------
    virtual void setString(const std::string& text);
    const std::string& getString() const { return _text; }
    // Makes the label a system-font label.
    virtual void setSystemFontName(const std::string& fontName);
    const std::string& getSystemFontName() const { return _systemFontName; }
    virtual void setSystemFontSize(float fontSize);
    float getSystemFontSize() const { return _systemFontSize; }
    // Makes the label a TTF label.
    virtual bool setTTFConfig(const TTFConfig& config);
    const TTFConfig& getTTFConfig() const { return _ttfConfig; }
    bool isSystemFont() const { return _systemFont; }
    // The size the metrics use: the TTF configuration's or the system font's.
    float getRenderingFontSize() const;

    // --- colours (the node colour tints on top of the text colour) -----------------------------------
    virtual void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const { return _textColor; }

    // --- layout box (0 = not set) -------------------------------------------------------------------
    void setWidth(float width);
    float getWidth() const { return _dimensions.width; }
    void setHeight(float height);
    float getHeight() const { return _dimensions.height; }
    void setDimensions(float width, float height);
    const Size& getDimensions() const { return _dimensions; }
    void setMaxLineWidth(float maxLineWidth);
    float getMaxLineWidth() const { return _maxLineWidth; }

    // --- alignment ----------------------------------------------------------------------------------
    void setAlignment(TextHAlignment hAlignment);
    void setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment);
    void setHorizontalAlignment(TextHAlignment hAlignment);
    TextHAlignment getHorizontalAlignment() const { return _hAlignment; }
    void setVerticalAlignment(TextVAlignment vAlignment);
    TextVAlignment getVerticalAlignment() const { return _vAlignment; }

    // --- effects (they never change the size) -------------------------------------------------------
    virtual void enableOutline(const Color4B& color, int outlineSize = -1);
    virtual void enableShadow(const Color4B& color = Color4B::BLACK, const Size& offset = Size(2.f, -2.f),
                              int blurRadius = 0);
    virtual void disableEffect();
    virtual void disableEffect(LabelEffect effect);
    const FontOutline& getOutline() const { return _outline; }
    const FontShadow& getShadow() const { return _shadow; }
    bool isOutlineEnabled() const { return _outline.enabled; }
    bool isShadowEnabled() const { return _shadow.enabled; }

    // --- layout results (each runs the content update when dirty) ----------------------------------
    const Size& getContentSize() const override;
    int getStringNumLines() const;
    const std::vector<TextLine>& getLines() const;
    bool isContentDirty() const { return _contentDirty; }

    // --- content update -----------------------------------------------------------------------------
    virtual void updateContent();
    // What the steps last received (the default steps record them).
    const FontDefinition& getLastTextSpriteDefinition() const { return _lastTextSpriteDefinition; }
    const FontDefinition& getLastShadowSpriteDefinition() const { return _lastShadowSpriteDefinition; }

    // Any parent transform will do; a dirty label updates its content first.
    void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) override;
    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

protected:
    // The size follows the text, laid out when asked.
    Label() { askContentSizeAtVisit(); }

    // The steps of the content update for a system font; the default ones record the definition.
    virtual void createSpriteForSystemFont(const FontDefinition& definition);
    virtual void createShadowSpriteForSystemFont(const FontDefinition& definition);
    // The definition the current settings give.
    FontDefinition getFontDefinition() const;
    // The dimensions width, else the maximum line width; 0 when neither is set.
    float getLineWidth() const;
    // Breaks the text into lines, sets the content size and clears the dirty flag.
    void layoutText();

    template <class T>
    void setAndMarkDirty(T& field, const T& value) {
        if (field == value) return;
        field = value;
        _contentDirty = true;
    }

    bool _contentDirty = true;
    std::string _text;
    bool _systemFont = true;
    std::string _systemFontName;
    float _systemFontSize = DEFAULT_FONT_SIZE;
    TTFConfig _ttfConfig;
    Color4B _textColor = Color4B::WHITE;
    Size _dimensions;
    float _maxLineWidth = 0.f;
    TextHAlignment _hAlignment = TextHAlignment::LEFT;
    TextVAlignment _vAlignment = TextVAlignment::TOP;
    FontOutline _outline;
    FontShadow _shadow;
    std::vector<TextLine> _lines;
    FontDefinition _lastTextSpriteDefinition;
    FontDefinition _lastShadowSpriteDefinition;
};

}  // namespace engine
