/*
 * Answers two separate questions from constant tables: which font name suits a locale, and which
 * file holds a font of a given name. The result of the first can be passed to the second, because
 * the locale tables use compact names that the file table lists too.
 */
#include "UI/FontUtil.h"

#include "engine/base/Log.h"

namespace {

// One locale with its two font names; both are compact names from kFontFiles.
struct LocaleFonts {
    const char* locale;
    const char* regular;
    const char* bold;
};

// The spelling must match kFontFiles to the letter: the Japanese regular name has \"APP\" where
// the bold one has \"App\", and the file table keeps the same difference.
const LocaleFonts kLocaleFonts[] = {
    {"tw", "NotoSansTC-Regular", "NotoSansTC-Bold"},
    {"ja", "ZELOWrenJPAPP_TTF-Regular", "ZELOWrenJPApp_TTF-Bold"},
    {"th", "ZELOWrenSansTH-Regular", "ZELOWrenSansTH-Bold"},
    {"ko", "ZELOWrenSansKR-Regular", "ZELOWrenSansKR-Bold"},
};
// Used when no row above matches; the search does not visit it.
const LocaleFonts kCommonFonts = {"", "ZELOWrenSans-Regular", "ZELOWrenSans-Bold"};

// One font file with the two names it can be asked for by.
struct FontFile {
    const char* compactName;
    const char* familyName;
    const char* path;
};

const FontFile kFontFiles[] = {
    {"ZelootfBold", "ZELO Bold", "fonts/ZELOBold.ttf"},
    {"ZelootfMokko", "ZELO Mokko", "fonts/ZELOMokko.ttf"},
    {"Zelootftuli", "ZELO Tuli", "fonts/ZELOTuli.ttf"},
    {"Zelosemibold", "ZELO SemiBold", "fonts/ZELOSEMIBOLD.TTF"},
    {"NanumSquare_acBold", "NanumSquare_ac Bold", "fonts/NanumSquare_acB.ttf"},
    {"NanumSquare_acEB", "NanumSquare_ac ExtraBold", "fonts/NanumSquare_acEB.ttf"},
    {"NotoSansThai-Regular", "Noto Sans Thai Regular", "fonts/NotoSansThai-Regular.ttf"},
    {"NotoSansThai-Bold", "Noto Sans Thai Bold", "fonts/NotoSansThai-Bold.ttf"},
    {"NotoSansTC-Regular", "Noto Sans TC Regular", "fonts/NotoSansTC-Regular.ttf"},
    {"NotoSansTC-Bold", "Noto Sans TC Bold", "fonts/NotoSansTC-Bold.ttf"},
    {"UDTypos515P", "UDTypos515-P", "fonts/UDTypos515P.ttf"},
    {"ZELOWrenJPApp_TTF-Bold", "ZELO Wren JP App_TTF Bold", "fonts/ZELOWrenJP_A_TTF_Bd.ttf"},
    {"ZELOWrenJPAPP_TTF-Regular", "ZELO Wren JP App_TTF Regular", "fonts/ZELOWrenJP_A_TTF_Rg.ttf"},
    {"ZELOWrenSansKR-Bold", "ZELO Wren Sans KR Bold", "fonts/ZELOWrenKR-Bd.ttf"},
    {"ZELOWrenSansKR-Regular", "ZELO Wren Sans KR Regular", "fonts/ZELOWrenKR-Rg.ttf"},
    {"ZELOWrenSans-Bold", "ZELO Wren Sans Bold", "fonts/ZELOWrenSans_Bd.ttf"},
    {"ZELOWrenSans-Regular", "ZELO Wren Sans Regular", "fonts/ZELOWrenSans_Rg.ttf"},
    {"ZELOWrenSans-ExtraBold", "ZELO Wren Sans ExtraBold", "fonts/ZELOWrenSans_XBd.ttf"},
    {"ZELOWrenSansTH-Bold", "ZELO Wren Sans TH Bold", "fonts/ZELOWrenSansTH_Bd.ttf"},
    {"ZELOWrenSansTH-Regular", "ZELO Wren Sans TH Regular", "fonts/ZELOWrenSansTH_Rg.ttf"},
};

}  // namespace

// For example, \"ko\" with bold gives \"ZELOWrenSansKR-Bold\", while \"en\" without bold falls to
// \"ZELOWrenSans-Regular\".
std::string FontUtil::getFontNameFromLocale(const std::string& locale, bool bold) {
    const LocaleFonts* fonts = &kCommonFonts;
    for (const LocaleFonts& row : kLocaleFonts) {
        if (locale == row.locale) {
            fonts = &row;
            break;
        }
    }
    return bold ? fonts->bold : fonts->regular;
}

std::string FontUtil::getFontPath(const std::string& fontName) {
    for (const FontFile& row : kFontFiles) {
        // Either name finds the row: \"ZelootfBold\" and \"ZELO Bold\" both give
        // \"fonts/ZELOBold.ttf\".
        if (fontName == row.compactName || fontName == row.familyName) return row.path;
    }
    ENGINE_ASSERT(false, "Unsupported font.");
    return "";
}
