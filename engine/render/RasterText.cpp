/*
 * Lays out a label's lines and draws their glyphs as tinted quads. drawLabelText drops labels that
 * would show nothing, finds the face and hands over to a LabelPainter. Its paint derives a pixel
 * height from the transform, converts the measured line widths to pixels and lets fittingSize pick
 * the glyph width; paintGlyphs then walks the lines, first for an outline if there is one, then
 * for the text. Glyph sizes and advances are in target pixels, the label's box and the quads in
 * node points, and _pointsPerPixel links the two.
 */
#include "engine/render/RasterText.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/label/Label.h"
#include "engine/render/FontFaces.h"
#include "engine/render/RasterQuad.h"

namespace engine {

namespace {
// Width steps of the narrowing, and the narrowest width in steps.
constexpr int kWidthSteps = 32;
constexpr int kNarrowestStep = kWidthSteps / 2;

// Both widths are in target pixels. fittingSize writes drawnPixels again for each size it tries,
// and paintGlyphs aligns the line by it.
struct PlacedLine {
    std::vector<char32_t> codePoints;
    float measuredPixels = 0.f;  // what the fixed metrics give the line
    float drawnPixels = 0.f;     // the glyphs' advances at the chosen size
};

const std::string& fontNameOf(const Label& label) {
    return label.isSystemFont() ? label.getLastTextSpriteDefinition().fontName : label.getTTFConfig().fontFilePath;
}

float advancePixels(FontFaces& faces, FontFaces::Face& face, const std::vector<char32_t>& codePoints,
                    const FontFaces::GlyphSize& size) {
    float pen = 0.f;
    // Each advance is rounded just as paintGlyphs rounds it when it moves the pen, so the sum
    // matches the whole-pixel steps of the drawing.
    for (char32_t codePoint : codePoints) pen += std::round(faces.glyph(face, codePoint, size, 0).advance);
    return pen;
}

// The widest size (in width steps) at which every line's glyphs fit the width its metrics measure: first as
// the unhinted advances tell, then narrower while the grid-fitted ones still overflow.
FontFaces::GlyphSize fittingSize(FontFaces& faces, FontFaces::Face& face, std::vector<PlacedLine>& lines,
                                 long height64) {
    float ratio = 1.f;
    for (const PlacedLine& line : lines) {
        const float natural = faces.emAdvance(face, line.codePoints) * static_cast<float>(height64) / 64.f;
        // A line without any advance, such as an empty one, has no say in the ratio and would
        // otherwise divide by zero.
        if (natural > 0.f) ratio = std::min(ratio, line.measuredPixels / natural);
    }
    FontFaces::GlyphSize size{height64, height64};
    // Rounded down to a whole step: 80 measured pixels against 100 natural ones give 0.8 x 32 =
    // 25.6, so step 25. The ratio starts at 1, so glyphs are never widened.
    const int widest = std::clamp(static_cast<int>(std::floor(ratio * kWidthSteps)), kNarrowestStep, kWidthSteps);
    // If even the narrowest step overflows, the loop ends with that size and the lines stay wider
    // than measured.
    for (int step = widest; step >= kNarrowestStep; --step) {
        // Only the width shrinks: a height64 of 1280 (20 pixels) at step 25 gives a width64 of
        // 1000.
        size.width64 = height64 * step / kWidthSteps;
        bool fits = true;
        // Does not stop at the first line that overflows, because every line needs its drawnPixels
        // for the size finally chosen.
        for (PlacedLine& line : lines) {
            line.drawnPixels = advancePixels(faces, face, line.codePoints, size);
            // Up to half a pixel of overflow is accepted, as the advances are whole pixels while
            // the measured width need not be.
            fits = fits && line.drawnPixels <= line.measuredPixels + 0.5f;
        }
        if (fits) break;
    }
    return size;
}

// A line wider than the box starts left of it unless it is left-aligned: 120 centred in 100 starts
// at -10 and sticks out equally on both sides.
float alignedStart(TextHAlignment alignment, float boxWidth, float lineWidth) {
    switch (alignment) {
        case TextHAlignment::CENTER: return (boxWidth - lineWidth) / 2.f;
        case TextHAlignment::RIGHT: return boxWidth - lineWidth;
        case TextHAlignment::LEFT: break;
    }
    return 0.f;
}

// The gap from the box's top to the block of lines.
float alignedTopGap(TextVAlignment alignment, float boxHeight, float blockHeight) {
    switch (alignment) {
        case TextVAlignment::CENTER: return (boxHeight - blockHeight) / 2.f;
        case TextVAlignment::BOTTOM: return boxHeight - blockHeight;
        case TextVAlignment::TOP: break;
    }
    return 0.f;
}

// Holds the target, transform, label and face by reference, so they must outlive it; drawLabelText
// uses it as a temporary. paint appends to _lines, so one painter serves one call.
class LabelPainter {
public:
    LabelPainter(RasterTarget& target, const Mat4& transform, const Label& label, FontFaces& faces,
                 FontFaces::Face& face)
        : _target(target), _transform(transform), _label(label), _faces(faces), _face(face) {}

    void paint(float pixelsPerPoint) {
        const float fontSize = _label.getRenderingFontSize();
        // In 64ths of a pixel and at least one whole pixel: a 12 point font at 2 pixels per point
        // gives 1536.
        const long height64 = std::max(64L, std::lround(fontSize * pixelsPerPoint * 64.f));
        // Taken from the rounded height rather than from pixelsPerPoint, so the layout matches the
        // size asked of the face; in the same example 768 / 1536 = 0.5.
        _pointsPerPixel = fontSize * 64.f / static_cast<float>(height64);
        for (const TextLine& line : _label.getLines()) {
            _lines.push_back({TextMetrics::codePoints(line.text), line.width / _pointsPerPixel, 0.f});
        }
        _size = fittingSize(_faces, _face, _lines, height64);
        const FontOutline& outline = _label.getOutline();
        // An outline thinner than half a pixel rounds to 0 and is not drawn.
        const int outlinePixels = outline.enabled ? static_cast<int>(std::lround(outline.size / _pointsPerPixel)) : 0;
        const Color4B& text = _label.getTextColor();
        const Color3B& node = _label.getDisplayedColor();
        const int opacity = _label.getDisplayedOpacity();
        if (outlinePixels > 0) {
            const Color4B& colour = outline.color;
            paintGlyphs(outlinePixels, Color4B(colour.r, colour.g, colour.b, static_cast<uint8_t>(colour.a * opacity / 255)));
        }
        // Channels multiply as fractions of 255, cut to integers: a text channel of 200 under a
        // node channel of 128 gives 100.
        paintGlyphs(0, Color4B(static_cast<uint8_t>(text.r * node.r / 255), static_cast<uint8_t>(text.g * node.g / 255),
                               static_cast<uint8_t>(text.b * node.b / 255), static_cast<uint8_t>(text.a * opacity / 255)));
    }

private:
    void paintGlyphs(int outlinePixels, const Color4B& tint) {
        const Size& box = _label.getContentSize();
        const float lineHeight = TextMetrics::lineHeight(_label.getRenderingFontSize());
        const FontFaces::VerticalMetrics metrics = _faces.verticalMetrics(_face, _size);
        // The glyphs' extent sits in the middle of each line's height.
        const float baselineBelowLineTop =
            ((lineHeight / _pointsPerPixel - (metrics.ascender - metrics.descender)) / 2.f + metrics.ascender) *
            _pointsPerPixel;
        const float topGap =
            alignedTopGap(_label.getVerticalAlignment(), box.height, lineHeight * static_cast<float>(_lines.size()));
        Quad quad;
        quad.tint = tint;
        quad.blend = BlendFunc::ALPHA_NON_PREMULTIPLIED;
        for (std::size_t i = 0; i < _lines.size(); ++i) {
            const PlacedLine& line = _lines[i];
            const float left =
                alignedStart(_label.getHorizontalAlignment(), box.width, line.drawnPixels * _pointsPerPixel);
            // Node y grows upwards, so each further line lies one line height lower, counted from
            // the box's top.
            const float baseline = box.height - topGap - lineHeight * static_cast<float>(i) - baselineBelowLineTop;
            float pen = 0.f;
            for (char32_t codePoint : line.codePoints) {
                const FontFaces::Glyph& glyph = _faces.glyph(_face, codePoint, _size, outlinePixels);
                // The rectangle starts at its lower left corner, hence top minus height: a glyph
                // 18 pixels high whose top is 14 above the baseline starts 4 below it.
                quad.nodeRect = Rect(left + (pen + glyph.left) * _pointsPerPixel,
                                     baseline + (glyph.top - glyph.height) * _pointsPerPixel,
                                     glyph.width * _pointsPerPixel, glyph.height * _pointsPerPixel);
                quad.texels = Texels::of(glyph.rgba, glyph.width, glyph.height);
                quad.regionInPixels = Rect(0.f, 0.f, static_cast<float>(glyph.width), static_cast<float>(glyph.height));
                drawQuad(_target, _transform, quad);
                pen += std::round(glyph.advance);
            }
        }
    }

    RasterTarget& _target;
    const Mat4& _transform;
    const Label& _label;
    FontFaces& _faces;
    FontFaces::Face& _face;
    std::vector<PlacedLine> _lines;
    FontFaces::GlyphSize _size;
    float _pointsPerPixel = 1.f;
};
}  // namespace

void drawLabelText(RasterTarget& target, const Mat4& transform, const Label& label) {
    if (label.getLines().empty() || label.getRenderingFontSize() <= 0.f) return;
    const float scale = pixelsPerPoint(transform);
    if (scale <= 0.f || label.getDisplayedOpacity() == 0) return;
    FontFaces* faces = FontFaces::getInstance();
    FontFaces::Face* face = faces->faceFor(fontNameOf(label));
    // Without a face the text is left out; no other font is tried here.
    if (!face) return;
    LabelPainter(target, transform, label, *faces, *face).paint(scale);
}

}  // namespace engine
