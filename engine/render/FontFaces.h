#pragma once
// The font faces the raster draws label text with, and their rasterised glyphs, kept until the engine
// resets. A label's font name maps to a file:
//   - the name itself, when it resolves through the search paths to a font file that opens;
//   - else DejaVuSans-Bold.ttf for a bold name (holding "bold", "_bd" or "-bd" in any case), and
//     DejaVuSans.ttf for any other.
// The two shipped faces are looked for as "fonts/<file>" through the search paths (the content root), then in
// the fallback folder (Debian's fonts-dejavu-core folder unless set). A face that cannot be had logs an error
// once and its labels draw nothing.
// A character the label's face lacks (Hangul, kana, Han, Thai) is drawn from the first script face that has
// it, of the label face's weight: Debian's fonts-noto-cjk, then fonts-tlwg-loma-ttf. One that is missing
// logs an error once; the characters then draw as the label face's boxes.
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace engine {

class FontFaces {
public:
    static constexpr const char* kDefaultFallbackFolder = "/usr/share/fonts/truetype/dejavu/";
    static constexpr const char* kRegularFace = "DejaVuSans.ttf";
    static constexpr const char* kBoldFace = "DejaVuSans-Bold.ttf";
    static constexpr const char* kScriptFaces[] = {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
                                                   "/usr/share/fonts/truetype/tlwg/Loma.ttf"};
    static constexpr const char* kBoldScriptFaces[] = {"/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc",
                                                       "/usr/share/fonts/truetype/tlwg/Loma-Bold.ttf"};

    // A glyph size in 1/64 pixels; a width below the height draws the glyphs narrower.
    struct GlyphSize {
        long width64 = 0;
        long height64 = 0;
    };
    // One rasterised glyph: white RGBA pixels whose alpha is the coverage, rows top to bottom, placed from
    // the pen on the baseline (left to the right, top upwards), and the pen's advance (pixels).
    struct Glyph {
        int width = 0;
        int height = 0;
        int left = 0;
        int top = 0;
        float advance = 0.f;
        std::vector<unsigned char> rgba;
    };
    // Pixels above and below (negative) the baseline at a size.
    struct VerticalMetrics {
        float ascender = 0.f;
        float descender = 0.f;
    };
    struct Face;

    static FontFaces* getInstance();
    static void destroyInstance();

    void setFallbackFolder(const std::string& folder);
    const std::string& getFallbackFolder() const { return _fallbackFolder; }

    // Null when the name's face cannot be had.
    Face* faceFor(const std::string& fontName);
    // The glyph, or with outlinePixels > 0 the stroke of that width around it (the glyph included); from a
    // script face when the face lacks it.
    const Glyph& glyph(Face& face, char32_t codePoint, const GlyphSize& size, int outlinePixels);
    VerticalMetrics verticalMetrics(Face& face, const GlyphSize& size);
    // The text's advance unhinted, in ems: what it spans at any size before the grid fitting.
    float emAdvance(Face& face, const std::vector<char32_t>& codePoints);

    ~FontFaces();

private:
    FontFaces();

    Face* openFile(const std::string& path);
    Face* openShipped(const std::string& file);
    // The face itself when it has the character, else the first script face that has it, else the face.
    Face& faceWithGlyph(Face& face, char32_t codePoint);
    const std::vector<Face*>& scriptFaces(bool bold);
    void useSize(Face& face, const GlyphSize& size);
    Glyph rasterise(Face& face, char32_t codePoint, int outlinePixels);

    struct Library;
    std::unique_ptr<Library> _library;
    std::string _fallbackFolder = kDefaultFallbackFolder;
    std::map<std::string, std::unique_ptr<Face>> _byPath;  // null for a file that did not open
    std::map<std::string, Face*> _shipped;                 // by file; null once it was not found
    std::map<std::string, Face*> _byFontName;
    std::map<bool, std::vector<Face*>> _scriptFaces;  // by boldness; the ones that opened
    std::map<std::tuple<const Face*, char32_t, long, long, int>, Glyph> _glyphs;
};

}  // namespace engine
