/*
 * Turns a font name into a FreeType face and a character into RGBA pixels, keeping faces and
 * glyphs in maps for the next request. A name goes through faceFor to a file, openFile opens it,
 * and glyph picks the label's face or a script face, sets its size and rasterises. _byPath owns
 * the faces; the other face maps hold plain pointers into it, so its entries must outlive theirs.
 * A FreeType face carries one current size, shared by its users, so useSize has to run before
 * metrics or glyphs are read from it.
 */
#include "engine/render/FontFaces.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <algorithm>
#include <cctype>

#include "engine/base/Data.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {

struct FontFaces::Library {
    FT_Library library = nullptr;
    FT_Stroker stroker = nullptr;
};

struct FontFaces::Face {
    Data bytes;  // FreeType reads the face from them while it lives
    FT_Face face = nullptr;
    GlyphSize size;
    // The body runs before the members are destroyed, so FreeType lets go of the face while bytes
    // still exists.
    ~Face() {
        if (face) FT_Done_Face(face);
    }
};

namespace {
FontFaces*& instanceSlot() {
    static FontFaces* instance = nullptr;
    return instance;
}

bool isBoldName(const std::string& fontName) {
    std::string lower = fontName;
    // The unsigned char parameter matters: std::tolower is undefined for the negative values a
    // plain char can hold in UTF-8 names.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const char* marker : {"bold", "_bd", "-bd"}) {
        if (lower.find(marker) != std::string::npos) return true;
    }
    return false;
}

// Copies an 8-bit coverage bitmap into the glyph as white pixels with that alpha.
void copyCoverage(const FT_Bitmap& bitmap, FontFaces::Glyph& glyph) {
    glyph.width = static_cast<int>(bitmap.width);
    glyph.height = static_cast<int>(bitmap.rows);
    glyph.rgba.assign(static_cast<std::size_t>(glyph.width) * glyph.height * 4, 255);
    for (int row = 0; row < glyph.height; ++row) {
        // Rows are stepped by pitch, not width, because FreeType may pad them.
        const unsigned char* source = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
        for (int column = 0; column < glyph.width; ++column) {
            // Only the alpha byte is written, the rest stays 255. In a glyph 10 wide, row 1,
            // column 2 is byte (10 + 2) * 4 + 3 = 51.
            glyph.rgba[(static_cast<std::size_t>(row) * glyph.width + column) * 4 + 3] = source[column];
        }
    }
}
}  // namespace

FontFaces* FontFaces::getInstance() {
    FontFaces*& instance = instanceSlot();
    if (!instance) instance = new FontFaces();
    return instance;
}

void FontFaces::destroyInstance() {
    FontFaces*& instance = instanceSlot();
    delete instance;
    instance = nullptr;
}

FontFaces::FontFaces() : _library(std::make_unique<Library>()) {
    if (FT_Init_FreeType(&_library->library) != 0) {
        log("FontFaces: error: FreeType did not start; labels draw nothing");
        // A null library makes openFile refuse each file, so faceFor then gives null.
        _library->library = nullptr;
        return;
    }
    // Without a stroker rasterise draws the plain glyph even when an outline is asked for.
    if (FT_Stroker_New(_library->library, &_library->stroker) != 0) _library->stroker = nullptr;
}

FontFaces::~FontFaces() {
    // The maps are emptied here by hand because members are destroyed only after this body, and
    // FT_Done_FreeType must not run while faces are still to be released.
    _glyphs.clear();
    _scriptFaces.clear();
    _byFontName.clear();
    _shipped.clear();
    _byPath.clear();  // the faces before their library
    if (_library->stroker) FT_Stroker_Done(_library->stroker);
    if (_library->library) FT_Done_FreeType(_library->library);
}

void FontFaces::setFallbackFolder(const std::string& folder) {
    _fallbackFolder = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    // Names that fell back to a shipped face have to be looked up again. _byPath and _glyphs stay,
    // so faces and glyphs already handed out remain valid.
    _shipped.clear();
    _byFontName.clear();
}

FontFaces::Face* FontFaces::faceFor(const std::string& fontName) {
    const auto known = _byFontName.find(fontName);
    if (known != _byFontName.end()) return known->second;
    FileUtils* files = FileUtils::getInstance();
    Face* face = nullptr;
    if (!fontName.empty() && files->isFileExist(fontName)) face = openFile(files->fullPathForFilename(fontName));
    // Reached for an empty name, a name with no file, and a file that does not open.
    if (!face) face = openShipped(isBoldName(fontName) ? kBoldFace : kRegularFace);
    // A null is stored as well, so a failed name is not searched for again.
    _byFontName[fontName] = face;
    return face;
}

FontFaces::Face* FontFaces::openShipped(const std::string& file) {
    const auto known = _shipped.find(file);
    if (known != _shipped.end()) return known->second;
    FileUtils* files = FileUtils::getInstance();
    Face* face = nullptr;
    for (const std::string& candidate : {std::string("fonts/") + file, _fallbackFolder + file}) {
        if (files->isFileExist(candidate)) face = openFile(files->fullPathForFilename(candidate));
        // A file that exists but does not open does not end the search; the fallback folder is
        // still tried.
        if (face) break;
    }
    if (!face) {
        log("FontFaces: error: font \"%s\" is found neither under fonts/ nor in %s; labels in it draw nothing",
            file.c_str(), _fallbackFolder.c_str());
    }
    _shipped[file] = face;
    return face;
}

const std::vector<FontFaces::Face*>& FontFaces::scriptFaces(bool bold) {
    const auto known = _scriptFaces.find(bold);
    if (known != _scriptFaces.end()) return known->second;
    // The entry is made before the loop and kept even if it stays empty, so the missing fonts are
    // logged once per weight. Map entries do not move, so the returned reference survives later
    // insertions.
    std::vector<Face*>& faces = _scriptFaces[bold];
    FileUtils* files = FileUtils::getInstance();
    for (const char* path : bold ? kBoldScriptFaces : kScriptFaces) {
        Face* face = files->isFileExist(path) ? openFile(path) : nullptr;
        if (face) {
            faces.push_back(face);
        } else {
            log("FontFaces: error: the script font \"%s\" is missing; characters only it has draw as boxes", path);
        }
    }
    return faces;
}

FontFaces::Face& FontFaces::faceWithGlyph(Face& face, char32_t codePoint) {
    // Index 0 is FreeType's missing glyph, the box, so it counts as not having the character.
    if (FT_Get_Char_Index(face.face, codePoint) != 0) return face;
    for (Face* script : scriptFaces((face.face->style_flags & FT_STYLE_FLAG_BOLD) != 0)) {
        if (FT_Get_Char_Index(script->face, codePoint) != 0) return *script;
    }
    return face;
}

FontFaces::Face* FontFaces::openFile(const std::string& path) {
    const auto known = _byPath.find(path);
    if (known != _byPath.end()) return known->second.get();
    std::unique_ptr<Face> face = std::make_unique<Face>();
    face->bytes = FileUtils::getInstance()->getDataFromFile(path);
    // The bytes must already sit in the Face before it is opened, since FT_New_Memory_Face keeps
    // pointing at them instead of copying.
    const bool opened = _library->library && !face->bytes.isNull() &&
                        FT_New_Memory_Face(_library->library, face->bytes.getBytes(),
                                           static_cast<FT_Long>(face->bytes.getSize()), 0, &face->face) == 0;
    if (!opened) {
        face->face = nullptr;
        face.reset();
        log("FontFaces: error: \"%s\" is no font FreeType can read", path.c_str());
    }
    Face* result = face.get();
    // A file that failed is stored as null, which keeps it from being read and logged again.
    _byPath[path] = std::move(face);
    return result;
}

void FontFaces::useSize(Face& face, const GlyphSize& size) {
    // Labels of different sizes can share a face, so this skips the call only while the last size
    // set is the one wanted.
    if (face.size.width64 == size.width64 && face.size.height64 == size.height64) return;
    FT_Set_Char_Size(face.face, size.width64, size.height64, 72, 72);  // at 72 dpi a point is a pixel
    face.size = size;
}

const FontFaces::Glyph& FontFaces::glyph(Face& face, char32_t codePoint, const GlyphSize& size, int outlinePixels) {
    // The key holds the face asked for, not the script face that may draw the character, so a hit
    // needs no script search. An outline of another width is a separate entry.
    const auto key = std::make_tuple(&face, codePoint, size.width64, size.height64, outlinePixels);
    const auto known = _glyphs.find(key);
    if (known != _glyphs.end()) return known->second;
    Face& from = faceWithGlyph(face, codePoint);
    useSize(from, size);
    // The reference stays valid while other glyphs are added, until the instance is destroyed.
    return _glyphs.emplace(key, rasterise(from, codePoint, outlinePixels)).first->second;
}

FontFaces::VerticalMetrics FontFaces::verticalMetrics(Face& face, const GlyphSize& size) {
    useSize(face, size);
    const FT_Size_Metrics& metrics = face.face->size->metrics;
    // FreeType gives these in 1/64 pixels: an ascender of 1408 becomes 22.
    return VerticalMetrics{metrics.ascender / 64.f, metrics.descender / 64.f};
}

float FontFaces::emAdvance(Face& face, const std::vector<char32_t>& codePoints) {
    float ems = 0.f;
    for (char32_t codePoint : codePoints) {
        const FT_Face from = faceWithGlyph(face, codePoint).face;
        const FT_UShort unitsPerEm = from->units_per_EM;
        FT_Fixed advance = 0;
        // With FT_LOAD_NO_SCALE the advance is in font units and independent of the size set on
        // the face. An advance of 1024 at 2048 units per em adds 0.5. The divisor comes from the
        // face that has the character, as script faces may use another unit.
        if (unitsPerEm != 0 &&  // not a bitmap-only face
            FT_Get_Advance(from, FT_Get_Char_Index(from, codePoint), FT_LOAD_NO_SCALE, &advance) == 0)
            ems += static_cast<float>(advance) / unitsPerEm;
    }
    return ems;
}

// A glyph that does not load is an empty one with no advance.
FontFaces::Glyph FontFaces::rasterise(Face& face, char32_t codePoint, int outlinePixels) {
    Glyph result;
    const FT_UInt index = FT_Get_Char_Index(face.face, codePoint);
    const bool stroked = outlinePixels > 0 && _library->stroker;
    // The stroker works on outlines, so embedded bitmaps are refused when stroking; otherwise
    // FreeType renders the pixels at once.
    if (FT_Load_Glyph(face.face, index, stroked ? FT_LOAD_NO_BITMAP : FT_LOAD_RENDER) != 0) return result;
    // Taken before stroking, so an outline and its plain glyph move the pen by the same amount.
    result.advance = face.face->glyph->advance.x / 64.f;
    if (!stroked) {
        copyCoverage(face.face->glyph->bitmap, result);
        result.left = face.face->glyph->bitmap_left;
        result.top = face.face->glyph->bitmap_top;
        return result;
    }
    FT_Glyph outline = nullptr;
    if (FT_Get_Glyph(face.face->glyph, &outline) != 0) return result;
    // The radius is in 1/64 pixels: 2 pixels are 128.
    FT_Stroker_Set(_library->stroker, static_cast<FT_Fixed>(outlinePixels) * 64, FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);
    // The 0 picks the outer border, filled, so the glyph's own area is covered too. The final 1 in
    // both calls frees the old glyph and puts the new one in outline. If either fails, the result
    // keeps its advance but has no pixels.
    if (FT_Glyph_StrokeBorder(&outline, _library->stroker, 0, 1) == 0 &&
        FT_Glyph_To_Bitmap(&outline, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0) {
        const auto* bitmap = reinterpret_cast<FT_BitmapGlyph>(outline);
        copyCoverage(bitmap->bitmap, result);
        result.left = bitmap->left;
        result.top = bitmap->top;
    }
    // Frees whatever outline holds by now, the copied glyph, the stroked one or the bitmap, so the
    // pixels must be copied out first.
    FT_Done_Glyph(outline);
    return result;
}

}  // namespace engine
