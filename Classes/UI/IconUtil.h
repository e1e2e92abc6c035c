#pragma once
// The file names of the pictures that show game values: currencies and their packs, rewards given as a
// type word and an id, items, blocks, grades, colours, tags, and objects, toys and missions by their
// resource codes. The rules are the contract with the art. Names whose file may be missing are tested
// through the search paths and fall back to a fixed default where one is given. "" where nothing fits.
// Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "Data/ColorType.h"
#include "Data/CurrencyType.h"
#include "Data/TbToy.h"

namespace engine {
class Sprite;
}

class IconUtil {
public:
    // --- currencies --------------------------------------------------------------------------------------
    // The last flag has no effect.
    static std::string getTypeForCurreny(CURRENCY_TYPE type, bool small = false, bool unused = false);
    // A pack of the currency by the first tier the amount does not exceed.
    static std::string getTypeForCurrenyValue(CURRENCY_TYPE type, int amount);
    // "GEM", "COIN" or "GACHA_TICKET_1_STAR".
    static std::string getTypeForCurrenyFromString(const std::string& currency, bool small = false,
                                                   bool unused = false);
    // A gacha machine of the list; for coins by the grade letter ("C", "B", "A").
    static std::string getCurrenyGachaList(CURRENCY_TYPE type, const std::string& grade);
    // "EXP".
    static std::string get(const std::string& word, bool small = false);

    // --- rewards -----------------------------------------------------------------------------------------
    // The icon of a reward type word ("CURRENCY", "OBJECT", "ITEM", "TOY", ...) and id; its display name
    // goes to name when given (left alone for the map expansion item).
    static std::string getFromType(const std::string& type, int64_t id, std::string* name = nullptr,
                                   bool small = false);

    // --- items, blocks, grades and tags ------------------------------------------------------------------
    // Type 2 the map expansion, type 1 the toy ball of the toy of that id.
    static std::string getItemFromType(int type, int id);
    // -1 for all colours.
    static std::string getToyBlockImageFromType(COLOR_TYPE color, int level, bool big);
    static std::string getToyGradeCardFromType(TbToy::TbToyGradeType grade);
    static std::string getToyGradeIconFromType(TbToy::TbToyGradeType grade, bool shadow);
    static std::string getToyBoxGradeIconFromType(TbToy::TbToyGradeType grade);
    static std::string getSocialToyGradeIconFromType(TbToy::TbToyGradeType grade);
    static std::string getSocialToyBGImageFromType(TbToy::TbToyGradeType grade);
    static std::string getColorAttributeBGFromType(COLOR_TYPE color, bool big);
    // The outline counts only with big.
    static std::string getColorAttributeFromType(COLOR_TYPE color, bool big, bool outline);
    static std::string getColorAttributeLockFromType(COLOR_TYPE color);
    // A colour mark: hidden for COLOR_ALL, else shown with the colour's picture, the locked one unless normal.
    static void setColorAttribute(engine::Sprite* sprite, COLOR_TYPE color, bool normal);
    // A row of `count` marks: mark i shows colour i as above, the marks past the colours hide.
    static void setColorAttributes(engine::Sprite* const* marks, int count, const std::vector<COLOR_TYPE>& colors, bool normal);
    // The same, the marks of the colours then centred on `centre`, `gap` after each.
    static void setColorAttributes(engine::Sprite* const* marks, int count, const std::vector<COLOR_TYPE>& colors, bool normal,
                                   float centre, float gap);
    static std::string getColorAttributeOnOffFromType(COLOR_TYPE color, bool on);
    // 1 decoration, 2 road, 3 nature.
    static std::string getDecoCategoryFromType(int category);
    // "NEW", "HOT", "EVENT", "SALE".
    static std::string getTagCategotyFromString(const std::string& tag);

    // --- by resource code (existence tested) -------------------------------------------------------------
    // The numbered picture of a step above 0, else the plain one, else "default_icon.png".
    static std::string getObjectFromResourceCode(const std::string& resourceCode, int imageStep);
    // The object's picture at its highest image step.
    static std::string getObjectFromResourceCode(int objectId);
    // The object's picture at the image step of the level (step 1 without an upgrade row).
    static std::string getObjectFromResourceCode(int objectId, int level);
    // Type 9 by the toy tower of the colour; any other by the first object record of the type.
    static std::string getObjectFromObjectType(int objectType, COLOR_TYPE color);
    // No fall-back: "" when the picture is missing.
    static std::string getToyFromResourceCode(const std::string& resourceCode, int level);
    static std::string getToyballFromResourceCode(const std::string& resourceCode);
    static std::string getInvisibleToyballFromResourceCode(const std::string& resourceCode);
    // The portrait of the toy's level band: 1 to 3, 4 to 9, 10 and above.
    static std::string getToyProfileFromResourceCode(const std::string& resourceCode, int level);
    static std::string getInvisibleToyFromResourceCode(const std::string& resourceCode, int level);
    static std::string getMissionIconFromType(const std::string& missionType, const std::string& parameter);

private:
    static std::string fromItem(int itemId, bool small, bool& nameWanted);
    static std::string exists(const std::string& fileName, const std::string& fallback);
    // "" for a value outside the table, after the check when one is named.
    static std::string gradeLetter(TbToy::TbToyGradeType grade);
    static std::string colorWord(COLOR_TYPE color);
    static std::string profileBand(int level);
};
