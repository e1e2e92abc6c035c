/*
 * Turns game values such as currencies, items, grades, colours and resource codes into picture
 * file names. Names composed from fixed words are returned without looking for the file, while
 * most names built on a resource code pass through exists(), which swaps in a fallback when the
 * file is missing. getFromType() is the way in for rewards: it picks the lookup by type word and
 * can also hand back a display name. Many lookups answer an unknown value with an empty name, some
 * of them with a failed check as well. The functions at the end put the colour pictures on
 * sprites.
 */
#include "UI/IconUtil.h"

#include <climits>

#include "Data/BlockAssemblyInfo.h"
#include "Data/DataMgr.h"
#include "Data/TbItem.h"
#include "Data/TbObject.h"
#include "Data/TbObjectRecords.h"
#include "Data/TbTownRecords.h"
#include "Frame/GameLog.h"
#include "Frame/STR.h"
#include "UI/NodeSortInfo.h"
#include "UI/NodeSortUtil.h"
#include "Util/CommonUtil.h"
#include "Util/make_string.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/sprites/Sprite.h"

namespace {

// One currency with its picture in both sizes.
struct CurrencyIcon {
    CURRENCY_TYPE type;
    const char* normal;
    const char* small;
};

const CurrencyIcon kCurrencyIcons[] = {
    {CURRENCY_GEM, "common_icon_gem.png", "common_icon_small_gem.png"},
    {CURRENCY_COIN, "common_icon_coin.png", "common_icon_small_coin.png"},
    {CURRENCY_ENERGY, "common_icon_energy.png", "common_icon_small_energy.png"},
    {CURRENCY_BLOCK_GOLD_TICKET, "common_block_game_gold_ticket.png",
     "common_icon_small_block_game_gold_ticket.png"},
    {CURRENCY_GEM_CAPSULE, "common_icon_capsule_gem.png", "common_icon_small_capsule_gem.png"},
    {CURRENCY_CANDY, "common_icon_candy.png", "common_icon_small_candy.png"},
};

// A value the tables carry that no picture of its own has.
constexpr int kUnnamedCurrency = 83;

// The picture steps of a currency pack. The bounds are inclusive upper limits and must rise, since
// the first one that holds the amount wins. Each bound is also part of a file name, so changing
// one asks for a different picture.
struct PackTiers {
    CURRENCY_TYPE type;
    const char* word;
    int bounds[5];
    const char* aboveAll;
};

const PackTiers kPackTiers[] = {
    {CURRENCY_GEM, "gem", {60, 118, 294, 586, 1176}, "common_gem_1920_icon.png"},
    {CURRENCY_COIN, "coin", {300, 630, 1600, 3300, 6900}, "common_coin_11000_icon.png"},
    {CURRENCY_CANDY, "candy", {600, 1180, 2940, 5860, 11760}, "common_candy_19200_icon.png"},
};

// Indexed by the colour value itself, so the order has to follow the enum.
const char* const kColorWords[] = {"red", "orange", "yellow", "green", "blue", "indigo", "violet"};
// Indexed by the grade value itself, in the enum's order.
const char* const kGradeLetters[] = {"d", "c", "b", "a", "s"};

constexpr int kMapExpansionItem = 2001;
constexpr int kToyTowerType = 9;

// Guards the index into kColorWords.
bool isColor(COLOR_TYPE color) { return color >= COLOR_RED && color <= COLOR_VIOLET; }

// Ids are 32-bit in the tables; a larger one names nothing.
int tableId(int64_t id) { return id >= INT_MIN && id <= INT_MAX ? static_cast<int>(id) : 0; }

std::string small(bool isSmall, const char* normalName, const char* smallName) {
    return isSmall ? smallName : normalName;
}

}  // namespace

// --- currencies ------------------------------------------------------------------------------------------

std::string IconUtil::getTypeForCurreny(CURRENCY_TYPE type, bool isSmall, bool) {
    // The unnamed last parameter has no influence on the result.
    for (const CurrencyIcon& icon : kCurrencyIcons) {
        if (icon.type == type) return isSmall ? icon.small : icon.normal;
    }
    // These two values log a failed check and still give a coin picture; any other value without a
    // row gives an empty name and no log.
    if (type == CURRENCY_NONE || type == kUnnamedCurrency) {
        GAME_FAILED_CHECK("Invalid currency type");
        return "coin_icon.png";
    }
    return "";
}

std::string IconUtil::getTypeForCurrenyValue(CURRENCY_TYPE type, int amount) {
    for (const PackTiers& tiers : kPackTiers) {
        if (tiers.type != type) continue;
        for (int bound : tiers.bounds) {
            // 300 coins give \"common_coin_300_icon.png\" and 301 give
            // \"common_coin_630_icon.png\". Zero or a negative amount lands in the first step.
            if (amount <= bound) return make_string() << "common_" << tiers.word << "_" << bound << "_icon.png";
        }
        // Reached above the last bound: 6901 coins give the 11000 picture.
        return tiers.aboveAll;
    }
    GAME_FAILED_CHECK("Invalid currency type");
    return "";
}

// Knows three words, compared exactly; any other gives an empty name without a failed check.
std::string IconUtil::getTypeForCurrenyFromString(const std::string& currency, bool isSmall, bool) {
    if (currency == "GEM") return getTypeForCurreny(CURRENCY_GEM, isSmall);
    if (currency == "COIN") return getTypeForCurreny(CURRENCY_COIN, isSmall);
    if (currency == "GACHA_TICKET_1_STAR") return getTypeForCurreny(CURRENCY_BLOCK_GOLD_TICKET, isSmall);
    return "";
}

std::string IconUtil::getCurrenyGachaList(CURRENCY_TYPE type, const std::string& grade) {
    if (type == CURRENCY_COIN) {
        // Any grade but \"B\" and \"A\" gets level 1, an unknown one included.
        const char* level = grade == "B" ? "2" : grade == "A" ? "3" : "1";
        return make_string() << "coin_" << level << "_icon.png";
    }
    // Switched as an int, so that the int constant kUnnamedCurrency can stand beside the
    // enumerators.
    switch (static_cast<int>(type)) {
        case CURRENCY_NONE:
        case CURRENCY_GEM:
        case CURRENCY_BLOCK_GOLD_TICKET:
        case CURRENCY_CANDY:
        case kUnnamedCurrency:
            return getTypeForCurreny(type);
        // Energy and gem capsules end here too, although getTypeForCurreny() has pictures for
        // them.
        default:
            ENGINE_ASSERT(false, "unavailable type call.");
            return "";
    }
}

std::string IconUtil::get(const std::string& word, bool isSmall) {
    if (word == "EXP") return small(isSmall, "common_icon_exp.png", "common_icon_small_exp.png");
    ENGINE_ASSERT(false, "unavailable type call.");
    return "";
}

// --- rewards ---------------------------------------------------------------------------------------------

std::string IconUtil::getFromType(const std::string& type, int64_t id, std::string* name, bool isSmall) {
    // An id outside the 32-bit range becomes 0 instead of wrapping: 4294967297 does not turn into
    // record 1.
    const int recordId = tableId(id);
    std::string icon;
    std::string displayName;
    // Cleared by fromItem() when the caller's name must stay as it is.
    bool nameWanted = true;
    if (type == "ETC") {
        // Compares the full 64-bit id, not the narrowed one.
        if (id == 1) {
            icon = get("EXP", isSmall);
            displayName = STR::getUIText("EXP");
        } else {
            GAME_FAILED_CHECK("Unknown ETC type id.");
        }
    } else if (type == "CURRENCY") {
        icon = getTypeForCurreny(static_cast<CURRENCY_TYPE>(recordId), isSmall);
        displayName = STR::getCurrencyText(recordId);
    } else if (type == "OBJECT") {
        icon = getObjectFromResourceCode(recordId);
        displayName = STR::getObjectNameText(recordId);
    } else if (type == "ITEM" || type == "OBJECT_UPGRADE") {
        // Both type words carry an item id, so an object upgrade is looked up among the items as
        // well.
        icon = fromItem(recordId, isSmall, nameWanted);
        displayName = STR::getItemNameText(recordId);
    } else if (type == "TOY") {
        if (const TbToy* toy = DataMgr::instance()->getTbToy(recordId)) {
            // Composed directly, without the file check that getToyFromResourceCode() makes.
            icon = toy->getResourceCode() + "_icon.png";
        } else {
            GAME_FAILED_CHECK("Unknown TOY type id.");
        }
        displayName = STR::getToyNameText(recordId);
    } else {
        GAME_FAILED_CHECK("Unknown type.");
    }
    // For the map expansion the caller's string keeps its old content; an unknown type overwrites
    // it with an empty one.
    if (name && nameWanted) *name = displayName;
    return icon;
}

// Finds the picture by the item's kind. nameWanted is only ever cleared here, so the caller has to
// set it to true first. The size choice matters for the map expansion alone; balls and blocks have
// one picture here.
std::string IconUtil::fromItem(int itemId, bool isSmall, bool& nameWanted) {
    const TbItem* item = DataMgr::instance()->getTbItem(itemId);
    if (!item) {
        GAME_FAILED_CHECK("Unknown ITEM type id.");
        return "";
    }
    switch (item->getType()) {
        case TbItem::ITEM_TOY_BALL: {
            // The item id is not the toy's own id: the toy is found through its link to the item,
            // and its resource code then names the ball.
            if (const TbToy* toy = DataMgr::instance()->getTbToyLinkItemId(itemId)) {
                return getToyballFromResourceCode(toy->getResourceCode());
            }
            GAME_FAILED_CHECK("Unknown toy type id.");
            return "";
        }
        case TbItem::ITEM_BLOCK: {
            if (const BlockAssemblyInfo* block = DataMgr::instance()->getBlockAssemblyInfo(itemId)) {
                return getToyBlockImageFromType(block->color, block->blockLevel, false);
            }
            GAME_FAILED_CHECK("Unknown block type id.");
            return "";
        }
        case TbItem::ITEM_EXPANSION:
            // The one expansion item with a picture; other expansion ids fail the check.
            if (itemId == kMapExpansionItem) {
                nameWanted = false;
                return small(isSmall, "common_icon_map_expand.png", "common_icon_small_map_expand.png");
            }
            GAME_FAILED_CHECK("Unknown item id.");
            return "";
        default:
            GAME_FAILED_CHECK("Unknown item type id.");
            return "";
    }
}

// --- items, blocks, grades and tags ----------------------------------------------------------------------

std::string IconUtil::getItemFromType(int type, int id) {
    if (type == TbItem::ITEM_EXPANSION) return "common_icon_map_expand.png";
    if (type == TbItem::ITEM_TOY_BALL) {
        // Here the id is the toy's own, unlike in fromItem(), which starts from an item id. An
        // unknown toy gives an empty name without a failed check.
        const TbToy* toy = DataMgr::instance()->getTbToy(id);
        return toy ? getToyballFromResourceCode(toy->getResourceCode()) : "";
    }
    GAME_FAILED_CHECK("Unknown type.");
    return "";
}

std::string IconUtil::getToyBlockImageFromType(COLOR_TYPE color, int level, bool big) {
    if (color == COLOR_ALL) return "upgrade_all_icon_01.png";
    if (!isColor(color)) return "";
    // Red at level 3 gives \"mark_block_red_icon_03.png\", or \"mark_block_red_big_icon_03.png\"
    // when big. The 0 is a fixed character, so the number has two digits for levels 0 to 9.
    return make_string() << "mark_block_" << colorWord(color) << (big ? "_big" : "") << "_icon_0" << level << ".png";
}

// The shared range check of the grade pictures below. An empty letter tells them to return an
// empty name too.
std::string IconUtil::gradeLetter(TbToy::TbToyGradeType grade) {
    if (grade >= TbToy::GRADE_D && grade <= TbToy::GRADE_S) return kGradeLetters[grade];
    GAME_FAILED_CHECK("Unknown type.");
    return "";
}

std::string IconUtil::getToyGradeCardFromType(TbToy::TbToyGradeType grade) {
    const std::string letter = gradeLetter(grade);
    // Without this test a bad grade would give \"shop_item_toy_card_.png\".
    return letter.empty() ? "" : "shop_item_toy_card_" + letter + ".png";
}

std::string IconUtil::getToyGradeIconFromType(TbToy::TbToyGradeType grade, bool shadow) {
    const std::string letter = gradeLetter(grade);
    if (letter.empty()) return "";
    return (shadow ? "common_toy_shadow_rank_" : "common_toy_rank_") + letter + ".png";
}

std::string IconUtil::getToyBoxGradeIconFromType(TbToy::TbToyGradeType grade) {
    const std::string letter = gradeLetter(grade);
    return letter.empty() ? "" : "toy_box_item_rank_" + letter + ".png";
}

std::string IconUtil::getSocialToyGradeIconFromType(TbToy::TbToyGradeType grade) {
    const std::string letter = gradeLetter(grade);
    return letter.empty() ? "" : "social_gift_toy_select_rank_" + letter + ".png";
}

std::string IconUtil::getSocialToyBGImageFromType(TbToy::TbToyGradeType grade) {
    const std::string letter = gradeLetter(grade);
    return letter.empty() ? "" : "social_gift_toy_select_card_" + letter + ".png";
}

// Empty for a value outside the seven colours, so the table is not read out of range.
std::string IconUtil::colorWord(COLOR_TYPE color) { return isColor(color) ? kColorWords[color] : ""; }

std::string IconUtil::getColorAttributeBGFromType(COLOR_TYPE color, bool big) {
    if (!isColor(color)) return "";
    return (big ? "common_window_toyball_popup_bg_big_" : "common_window_toyball_popup_bg_") + colorWord(color) +
           ".png";
}

std::string IconUtil::getColorAttributeFromType(COLOR_TYPE color, bool big, bool outline) {
    // \"All\" has a single picture here, whatever the size and outline asked for.
    if (color == COLOR_ALL) return "mark_all_big_icon.png";
    if (!isColor(color)) return "";
    // The outline counts only together with big; a small mark ignores it.
    const char* ending = !big ? "_icon.png" : outline ? "_big_outline_icon.png" : "_big_icon.png";
    return "mark_" + colorWord(color) + ending;
}

std::string IconUtil::getColorAttributeLockFromType(COLOR_TYPE color) {
    return isColor(color) ? "mark_" + colorWord(color) + "_locked_icon.png" : "";
}

std::string IconUtil::getColorAttributeOnOffFromType(COLOR_TYPE color, bool on) {
    // \"all\" is not in the colour table, so it is added here. Red switched on gives
    // \"upgrade_red_icon_on.png\".
    const std::string word = color == COLOR_ALL ? "all" : colorWord(color);
    if (word.empty()) return "";
    return "upgrade_" + word + (on ? "_icon_on.png" : "_icon_off.png");
}

std::string IconUtil::getDecoCategoryFromType(int category) {
    switch (category) {
        case 1: return "mark_deco_icon_decoration.png";
        case 2: return "mark_deco_icon_road.png";
        case 3: return "mark_deco_icon_nature.png";
        default: return "";
    }
}

std::string IconUtil::getTagCategotyFromString(const std::string& tag) {
    if (tag == "NEW") return "common_shop_tag_new.png";
    if (tag == "HOT") return "common_shop_tag_hot.png";
    // The event tag shows the \"limited\" picture.
    if (tag == "EVENT") return "common_shop_tag_limited.png";
    if (tag == "SALE") return "common_shop_tag_sale.png";
    return "";
}

// --- by resource code ------------------------------------------------------------------------------------

std::string IconUtil::exists(const std::string& fileName, const std::string& fallback) {
    // The fallback is returned unchecked, so it must name a file that exists or be a value the
    // caller can handle.
    return engine::FileUtils::getInstance()->isFileExist(fileName) ? fileName : fallback;
}

// Tries up to three names: for step 3 the code with \"_03_icon.png\", then the code with
// \"_icon.png\", then the default picture. A step of 0 or less skips the first.
std::string IconUtil::getObjectFromResourceCode(const std::string& resourceCode, int imageStep) {
    if (imageStep > 0) {
        const std::string numbered = resourceCode + make_string::format("_%02d_icon.png", imageStep);
        if (engine::FileUtils::getInstance()->isFileExist(numbered)) return numbered;
    }
    return exists(resourceCode + "_icon.png", "default_icon.png");
}

// Without a level the object is shown at its highest image step.
std::string IconUtil::getObjectFromResourceCode(int objectId) {
    const TbObject* object = DataMgr::instance()->getTbObject(objectId);
    if (!object) {
        GAME_FAILED_CHECK("Unknown object type id.");
        return "";
    }
    return getObjectFromResourceCode(object->getResourceCode(), DataMgr::instance()->getTbObjectMaxImgStep(objectId));
}

std::string IconUtil::getObjectFromResourceCode(int objectId, int level) {
    const TbObject* object = DataMgr::instance()->getTbObject(objectId);
    if (!object) {
        GAME_FAILED_CHECK("Unknown object type id.");
        return "";
    }
    const TbObjectUpgrade* upgrade = DataMgr::instance()->getTbObjectUpgrade(objectId, level);
    // A level without an upgrade record uses image step 1.
    return getObjectFromResourceCode(object->getResourceCode(), upgrade ? upgrade->imageStep : 1);
}

std::string IconUtil::getObjectFromObjectType(int objectType, COLOR_TYPE color) {
    // Toy towers are told apart by colour; for other types the colour is ignored and the object
    // DataMgr returns for the type is used.
    if (objectType == kToyTowerType) {
        const tbToyTower* tower = DataMgr::instance()->getTbToyTowerFromColor(color);
        // A missing tower record and one with object id 0 fail the same check.
        const int towerId = tower ? tower->objectId : 0;
        if (towerId == 0) {
            GAME_FAILED_CHECK("Can not Find Toy Tower.");
            return "";
        }
        return getObjectFromResourceCode(towerId);
    }
    const TbObject* first = DataMgr::instance()->getTbObjectFromObjectType(objectType);
    if (!first) {
        GAME_FAILED_CHECK("Unknown object type.");
        return "";
    }
    return getObjectFromResourceCode(first->getId());
}

// Level 2 asks for the code with \"_lv2_icon.png\", and a level below 1 for the plain icon. There
// is no default picture: a missing file gives an empty name.
std::string IconUtil::getToyFromResourceCode(const std::string& resourceCode, int level) {
    const std::string name =
        level >= 1 ? resourceCode + make_string::format("_lv%d_icon.png", level) : resourceCode + "_icon.png";
    return exists(name, "");
}

std::string IconUtil::getToyballFromResourceCode(const std::string& resourceCode) {
    return exists(resourceCode + "_toyball_icon.png", "default_toyball_icon.png");
}

std::string IconUtil::getInvisibleToyballFromResourceCode(const std::string& resourceCode) {
    // Falls back in two stages, from the locked ball to the normal ball and then to the default
    // ball. The second stage is worked out before the call, so its file is looked up even when the
    // locked picture exists.
    return exists(resourceCode + "_toyball_locked_icon.png", getToyballFromResourceCode(resourceCode));
}

// Levels up to 3 share the first picture, 4 to 9 the second, and 10 and above the third.
std::string IconUtil::profileBand(int level) {
    if (level <= 3) return "_01";
    return level <= 9 ? "_02" : "_03";
}

std::string IconUtil::getToyProfileFromResourceCode(const std::string& resourceCode, int level) {
    // Level 5 asks for the code with \"_02_profile_icon.png\".
    return exists(resourceCode + profileBand(level) + "_profile_icon.png", "default_profile_icon.png");
}

std::string IconUtil::getInvisibleToyFromResourceCode(const std::string& resourceCode, int level) {
    // A missing locked picture falls back to that of the lowest band, not to the default profile.
    return exists(resourceCode + profileBand(level) + "_profile_locked_icon.png",
                  resourceCode + "_01_profile_locked_icon.png");
}

std::string IconUtil::getMissionIconFromType(const std::string& missionType, const std::string& parameter) {
    std::string name = make_string::tolower(missionType);
    // These two missions have a picture per colour or grade, so the parameter joins the name:
    // \"RED\" gives \"collect_toy_color_count_red_quest_icon.png\". Other missions ignore it.
    if (missionType == "COLLECT_TOY_COLOR_COUNT" || missionType == "COLLECT_TOY_GRADE_COUNT") {
        name += "_" + make_string::tolower(parameter);
    }
    return exists(name + "_quest_icon.png", "default_profile_icon.png");
}

void IconUtil::setColorAttribute(engine::Sprite* sprite, COLOR_TYPE color, bool normal) {
    // Set on every call, so a mark hidden by an earlier one shows again when it gets a real
    // colour.
    CommonUtil::setVisible(sprite, color != COLOR_ALL);
    if (color == COLOR_ALL) return;
    CommonUtil::setTexture(sprite, normal ? getColorAttributeFromType(color, false, false)
                                          : getColorAttributeLockFromType(color));
}

// Gives the marks the colours in order. marks must hold at least count entries; marks left over
// are hidden, and colours beyond count are dropped.
void IconUtil::setColorAttributes(engine::Sprite* const* marks, int count, const std::vector<COLOR_TYPE>& colors, bool normal) {
    for (int i = 0; i < count; ++i) {
        if (i < static_cast<int>(colors.size())) setColorAttribute(marks[i], colors[i], normal);
        else CommonUtil::setVisible(marks[i], false);
    }
}

void IconUtil::setColorAttributes(engine::Sprite* const* marks, int count, const std::vector<COLOR_TYPE>& colors, bool normal,
                                  float centre, float gap) {
    setColorAttributes(marks, count, colors, normal);
    NodeSortInfo row(NodeSortDir::Right);
    // Takes in just the marks that were given a colour: with three marks and two colours the row
    // holds two, and the hidden spare does not shift the centring.
    for (int i = 0; i < count && i < static_cast<int>(colors.size()); ++i) row.addNodeWithGap(marks[i], gap);
    NodeSortUtil::nodeSortToCenterWithGap(centre, row);
}
