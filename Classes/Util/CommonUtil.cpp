/*
 * Gathers small stateless helpers for the UI: setters that do nothing without a target, the same
 * setters addressed by node name, row, gauge and price arithmetic, and conversions between enums
 * and words. The by-name variants look a node up and pass the result to the plain setter, so the
 * null handling stays in one place. The word conversions share one table per enum for both
 * directions, so a new enum value needs just one new row.
 */
#include "Util/CommonUtil.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "Frame/GameLog.h"
#include "Util/make_string.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/label/Label.h"
#include "engine/layout/AnimationManager.h"
#include "engine/menu/MenuItem.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/Scale9Sprite.h"
#include "engine/sprites/Sprite.h"

namespace {

// One row of an enum's word table; `parses` says whether the word also reads back into the value.
struct EnumWord {
    int value;
    const char* word;
    bool parses;
};

// A type without a row here fails the check when it is turned into a word, and its word reads back
// as PRODUCT_NONE.
const EnumWord kProductWords[] = {
    {PRODUCT_CURRENCY, "CURRENCY", true},
    {PRODUCT_ITEM, "ITEM", true},
    {PRODUCT_ETC, "ETC", true},
    {PRODUCT_OBJECT, "OBJECT", true},
    {PRODUCT_TOY, "TOY", true},
    {PRODUCT_TIME, "TIME", true},
    {PRODUCT_RESIDENT, "RESIDENT", true},
    {PRODUCT_GACHA_MAIL, "GACHA_MAIL", true},
    {PRODUCT_RIBON, "RIBON", true},
    {PRODUCT_RESIDENT_MAIL, "RESIDENT_MAIL", true},
    {PRODUCT_CURRENCY_MAIL, "CURRENCY_MAIL", true},
    {PRODUCT_PICKUP_TICKET, "PICKUP_TICKET", true},
    {PRODUCT_OBJECT_UPGRADE, "OBJECT_UPGRADE", true},
    {PRODUCT_ITEM_MAIL, "ITEM_MAIL", true},
    {PRODUCT_OBJECT_MAIL, "OBJECT_MAIL", true},
    {PRODUCT_ENERGY_BAR, "ENERGY_BAR", true},
    {PRODUCT_TOY_MAIL, "TOY_MAIL", true},
};

// GEM_CAPSULE is the one row that is written but not read: its word gives CURRENCY_NONE.
const EnumWord kCurrencyWords[] = {
    {CURRENCY_GEM, "GEM", true},
    {CURRENCY_COIN, "COIN", true},
    {CURRENCY_ENERGY, "ENERGY", true},
    {CURRENCY_BLOCK_GOLD_TICKET, "BLOCK_GOLD_TICKET", true},
    {CURRENCY_GEM_CAPSULE, "GEM_CAPSULE", false},
    {CURRENCY_CANDY, "CANDY", true},
    {CURRENCY_COIN_PAID, "COIN_PAID", true},
    {CURRENCY_COIN_FREE, "COIN_FREE", true},
    {CURRENCY_CANDY_PAID, "CANDY_PAID", true},
    {CURRENCY_CANDY_FREE, "CANDY_FREE", true},
};

// COLOR_ALL has no row. It is what an unknown word reads as, and it has no word of its own.
const EnumWord kColorWords[] = {
    {COLOR_RED, "RED", true},       {COLOR_ORANGE, "ORANGE", true}, {COLOR_YELLOW, "YELLOW", true},
    {COLOR_GREEN, "GREEN", true},   {COLOR_BLUE, "BLUE", true},     {COLOR_INDIGO, "INDIGO", true},
    {COLOR_VIOLET, "VIOLET", true},
};

// Taking the table by reference lets the compiler deduce its length, so the loop covers every row
// and the tables need no end marker.
template <std::size_t N>
const char* wordOf(const EnumWord (&table)[N], int value) {
    for (const EnumWord& row : table) {
        if (row.value == value) return row.word;
    }
    return nullptr;
}

template <std::size_t N>
int valueOf(const EnumWord (&table)[N], const std::string& word, int unknown) {
    for (const EnumWord& row : table) {
        // The match is exact, including case: "red" is unknown although "RED" is in the table.
        if (row.parses && word == row.word) return row.value;
    }
    return unknown;
}

// The word, or "" after the failed check.
template <std::size_t N>
std::string checkedWordOf(const EnumWord (&table)[N], int value, const char* failure) {
    if (const char* word = wordOf(table, value)) return word;
    GAME_FAILED_CHECK(failure);
    return "";
}

engine::Texture2D* loadTexture(const std::string& fileName) {
    engine::TextureCache* cache = engine::Director::getInstance()->getTextureCache();
    // The cache hands back a texture it already holds, so asking for the same file again does not
    // load it twice.
    return cache ? cache->addImage(fileName) : nullptr;
}

}  // namespace

// --- null-safe setters -----------------------------------------------------------------------------------

void CommonUtil::setVisible(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

void CommonUtil::setString(engine::Label* label, const std::string& text) {
    if (label) label->setString(text);
}

void CommonUtil::setString(engine::Label* label, const std::string& text, bool truncate, float width, int lines) {
    if (!label) return;
    // A width of 0 stands for the label's own width. Fractions are cut off, so 120.7 fits the text
    // into 120.
    const int fitWidth = static_cast<int>(width != 0.f ? width : label->getWidth());
    // Nothing to fit into: the text is shown whole rather than not at all.
    if (!truncate || fitWidth < 1 || lines < 1) {
        label->setString(text);
        return;
    }
    // The label must not wrap by itself while the text is measured.
    label->setWidth(0.f);
    make_string::trunc(label, text, fitWidth, lines);
    // The fitted width stays on the label, not the one it had before: a width passed by the caller
    // becomes the label's own.
    label->setWidth(static_cast<float>(fitWidth));
}

void CommonUtil::setScale(engine::Node* node, float scale) {
    if (node) node->setScale(scale);
}

void CommonUtil::setPosition(engine::Node* node, const engine::Vec2& position) {
    if (node) node->setPosition(position);
}

// A missing node and a node at the origin give the same result, so a caller that must tell them
// apart has to check the node itself.
engine::Vec2 CommonUtil::getPosition(engine::Node* node) { return node ? node->getPosition() : engine::Vec2::ZERO; }

void CommonUtil::setTextColor(engine::Label* label, const engine::Color4B& color) {
    if (label) label->setTextColor(color);
}

void CommonUtil::setTextColor(engine::Label* label, const std::string& hexColor) {
    setTextColor(label, convertHexToColor(hexColor));
}

void CommonUtil::setTexture(engine::Sprite* sprite, engine::Texture2D* texture) {
    if (sprite) sprite->setTexture(texture);
}

void CommonUtil::setTexture(engine::Sprite* sprite, const std::string& fileName) {
    if (!engine::Director::getInstance()->getTextureCache()) return;
    // No name is no picture: the sprite is blanked without a file look-up that can only fail.
    setTexture(sprite, fileName.empty() ? nullptr : loadTexture(fileName));
}

void CommonUtil::showPicture(engine::Sprite* sprite, const std::string& fileName) {
    // Unlike setTexture, this keeps the current picture when the name is empty or the file gives
    // no texture.
    engine::Texture2D* texture = sprite && !fileName.empty() ? loadTexture(fileName) : nullptr;
    if (!texture) return;
    sprite->setTexture(texture);
    // Setting a texture object leaves the sprite's rectangle as it was, so without this line a new
    // image of another size would be cropped or overrun.
    sprite->setTextureRect(engine::Rect(engine::Vec2(0, 0), texture->getContentSize()));
}

void CommonUtil::setEnableButton(engine::MenuItem* item, bool enabled) {
    if (item) item->setEnabled(enabled);
}

void CommonUtil::spriteUseTextureOriginSize(engine::Sprite* sprite) {
    if (!sprite || !sprite->getTexture()) return;
    // Meant for a sprite whose texture was swapped while its rectangle kept the previous size; the
    // rectangle's origin stays.
    sprite->setTextureRect(engine::Rect(sprite->getTextureRect().origin, sprite->getTexture()->getContentSize()));
}

engine::Color4B CommonUtil::convertHexToColor(const std::string& text) {
    const engine::Color4B white(255, 255, 255, 255);
    // Only '#' and six further characters are taken: "#FF8000" gives 255, 128, 0, while "FF8000"
    // and "#F80" both give white.
    if (text.size() != 7 || text[0] != '#') return white;
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    readHexPair(text.substr(1, 2), red);
    readHexPair(text.substr(3, 2), green);
    if (!readHexPair(text.substr(5, 2), blue)) return white;
    return engine::Color4B(red, green, blue, 255);
}

bool CommonUtil::readHexPair(const std::string& pair, uint8_t& component) {
    std::istringstream stream(pair);
    // Read as an int because a stream would take a uint8_t as a single character: "41" would give
    // the code of '4' rather than 65.
    int value = 0;
    stream >> std::hex >> value;
    // Two hex digits reach at most 255, so the cast loses nothing. A signed text such as "-1"
    // parses to a negative number and is stored as 0.
    component = stream.fail() || value < 0 ? 0 : static_cast<uint8_t>(value);
    return !stream.fail();
}

// --- by name ---------------------------------------------------------------------------------------------

engine::Node* CommonUtil::findNodeByNameRecursive(engine::Node* root, const std::string& name) {
    if (!root) return nullptr;
    // The root itself counts as a match, and each child's whole subtree is searched before the
    // next child. When a name occurs more than once, the first node in that order wins.
    if (root->getName() == name) return root;
    for (engine::Node* child : root->getChildren()) {
        if (engine::Node* found = findNodeByNameRecursive(child, name)) return found;
    }
    return nullptr;
}

void CommonUtil::setVisibleByName(engine::Node* root, const std::string& name, bool visible) {
    setVisible(findNodeByNameRecursive(root, name), visible);
}

void CommonUtil::setStringByName(engine::Node* root, const std::string& name, const std::string& text) {
    setString(getChildByName<engine::Label>(root, name), text);
}

void CommonUtil::setScaleByName(engine::Node* root, const std::string& name, float scale) {
    setScale(findNodeByNameRecursive(root, name), scale);
}

void CommonUtil::setPositionByName(engine::Node* root, const std::string& name, const engine::Vec2& position) {
    setPosition(findNodeByNameRecursive(root, name), position);
}

engine::Size CommonUtil::getDesignSize() {
    engine::Director* director = engine::Director::getInstance();
    // Layout positions are in design units, so the view's design size comes first; the director's
    // window size serves only while there is no view.
    if (engine::GLView* view = director->getOpenGLView()) return view->getDesignResolutionSize();
    return director->getWinSize();
}

engine::Vec2 CommonUtil::getDesignCenter() {
    const engine::Size design = getDesignSize();
    return engine::Vec2(design.width / 2.f, design.height / 2.f);
}

engine::Vec2 CommonUtil::getPositionByName(engine::Node* root, const std::string& name) {
    return getPosition(findNodeByNameRecursive(root, name));
}

void CommonUtil::setTextureByName(engine::Node* root, const std::string& name, engine::Texture2D* texture) {
    setTexture(getChildByName<engine::Sprite>(root, name), texture);
}

void CommonUtil::setTextureByName(engine::Node* root, const std::string& name, const std::string& fileName) {
    setTexture(getChildByName<engine::Sprite>(root, name), fileName);
}

void CommonUtil::setEnableButtonByName(engine::Node* root, const std::string& name, bool enabled) {
    setEnableButton(getChildByName<engine::MenuItem>(root, name), enabled);
}

// --- layout and gauges -----------------------------------------------------------------------------------

void CommonUtil::setAlignNodesToCenter(const std::vector<engine::Node*>& nodes, float centerX) {
    if (nodes.empty()) {
        GAME_FAILED_CHECK("Nodes vector is empty.");
        return;
    }
    float totalWidth = 0.f;
    for (engine::Node* node : nodes) {
        // The first pass checks and measures the whole row, so a null entry ends the call before
        // any node has been moved.
        if (!node) {
            GAME_FAILED_CHECK("node in the vector is null.");
            return;
        }
        // With the anchor at the left edge, a node's x is where its slot begins, which is what the
        // second pass relies on.
        node->setAnchorPoint(engine::Vec2(0.f, 0.5f));
        totalWidth += rowWidth(node);
    }
    // Widths of 100 and 50 around centre 400 total 150, so the nodes start at 325 and 425 and the
    // row ends at 475. Only x changes; each node keeps its height.
    float x = centerX - totalWidth / 2.f;
    for (engine::Node* node : nodes) {
        node->setPosition(x, node->getPositionY());
        x += rowWidth(node);
    }
}

// The content size ignores the node's scale, so it is multiplied in: 80 wide at scale 0.5 takes 40
// in the row.
float CommonUtil::rowWidth(const engine::Node* node) { return node->getContentSize().width * node->getScaleX(); }

float CommonUtil::getGaugeWidth(int64_t value, int64_t max, float minWidth, float maxWidth) {
    // Also keeps the division below from a zero maximum.
    if (max <= 0) return minWidth;
    // More than the whole left shows the full width, never a gauge that empties and fills again.
    if (value > max) return maxWidth;
    // A negative value counts as nothing left, which gives the full width.
    const int64_t remaining = std::max<int64_t>(value, 0);
    // The value is what is still left, so the gauge grows as it falls. With 25 of 100 left and
    // widths from 10 to 110, 75 percent is filled and the result is 75 * 100 / 100 + 10 = 85.
    const float filled = std::fabs(100.f - static_cast<float>(remaining) / static_cast<float>(max) * 100.f);
    return filled * (maxWidth - minWidth) / 100.f + minWidth;
}

void CommonUtil::setGaugeWidth(engine::Scale9Sprite* gauge, int64_t value, int64_t max, float minWidth,
                               float maxWidth) {
    if (!gauge) return;
    // The cap matters when the minimum is wider than the maximum: a maximum value of 0 or less
    // returns the minimum width unchecked.
    const float width = std::min(getGaugeWidth(value, max, minWidth, maxWidth), maxWidth);
    gauge->setPreferredSize(engine::Size(width, gauge->getContentSize().height));
}

int CommonUtil::getFallingPrice(int fullPrice, int64_t elapsed, int64_t duration) {
    // Without a duration there is nothing to divide by, and the price does not fall.
    if (duration == 0) return fullPrice;
    // A clock behind the start or past the end never asks more than the full price nor pays back.
    const int64_t price = fullPrice - static_cast<int64_t>(fullPrice) * elapsed / duration;
    // Taking the smaller and larger of 0 and the full price keeps the bounds in order even for a
    // negative price, as std::clamp requires.
    return static_cast<int>(std::clamp<int64_t>(price, std::min(0, fullPrice), std::max(0, fullPrice)));
}

void CommonUtil::setSpriteTextureToFitSize(engine::Sprite* sprite, const std::string& fileName,
                                           const engine::Size& size, float scale) {
    if (!sprite || fileName.empty()) return;
    engine::Texture2D* texture = loadTexture(fileName);
    if (!texture) return;
    const engine::Size image = texture->getContentSize();
    // Rules out a division by zero below. The sprite has not been touched up to here, so each
    // early return leaves its old picture and scale.
    if (image.width <= 0.f || image.height <= 0.f) return;
    sprite->setTexture(texture);
    sprite->setTextureRect(engine::Rect(engine::Vec2::ZERO, image));
    // The smaller ratio keeps the proportions and fits both sides, and the 1 prevents enlarging:
    // 200 by 100 into 50 by 50 gives 0.25, while 40 by 40 stays at 1.
    const float fit = std::min({size.width / image.width, size.height / image.height, 1.f});
    // The extra scale is applied after that limit, so a factor above 1 can make the picture larger
    // than the given size.
    sprite->setScale(fit * scale);
}

// --- timelines and sounds --------------------------------------------------------------------------------

void CommonUtil::runAnimationsForSequenceNamed(engine::AnimationManager* manager, const char* name) {
    if (!manager) {
        GAME_FAILED_CHECK("aniMgr is null.");
        return;
    }
    // The null test must come first, since the name is passed on to the look-up, where -1 means
    // that the layout has no such sequence.
    if (!name || manager->getSequenceId(name) == -1) {
        GAME_FAILED_CHECK("invalid animation name.");
        return;
    }
    manager->runAnimationsForSequenceNamed(name);
}

std::string CommonUtil::getSoundName(const std::string& name) {
    const std::string file = name + ".mp3";
    // The name comes without its extension. If its file is missing, a general touch sound is
    // returned, so the caller gets a file name either way.
    return engine::FileUtils::getInstance()->isFileExist(file) ? file : "character_touch.mp3";
}

bool CommonUtil::isPlainName(const std::string& name) {
    if (name.empty()) return false;
    for (const char c : name) {
        // Comparing ranges directly keeps the answer independent of the locale. Dots, slashes,
        // spaces and the bytes of non-ASCII letters are refused, so a path or a name with an
        // extension is not plain.
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!plain) return false;
    }
    return true;
}

// --- enum words ------------------------------------------------------------------------------------------

std::string CommonUtil::replaceProductType2Str(PRODUCT_TYPE type) {
    return checkedWordOf(kProductWords, type, "Invalid product type");
}

PRODUCT_TYPE CommonUtil::replaceStr2ProductType(const std::string& text) {
    // An unknown word is not reported here; the caller has to test for PRODUCT_NONE.
    return static_cast<PRODUCT_TYPE>(valueOf(kProductWords, text, PRODUCT_NONE));
}

std::string CommonUtil::replaceCurrencyType2Str(CURRENCY_TYPE type) {
    return checkedWordOf(kCurrencyWords, type, "Invalid currency type");
}

CURRENCY_TYPE CommonUtil::replaceStrCurrencyType(const std::string& text) {
    return static_cast<CURRENCY_TYPE>(valueOf(kCurrencyWords, text, CURRENCY_NONE));
}

std::string CommonUtil::replaceColorType2Str(COLOR_TYPE type) {
    return checkedWordOf(kColorWords, type, "Invalid color type");
}

std::string CommonUtil::getColorStringFromType(COLOR_TYPE type) {
    // Looks the word up without the failed check, for callers that may hold a value without a row,
    // such as COLOR_ALL, and can use "".
    const char* word = wordOf(kColorWords, type);
    return word ? word : "";
}

COLOR_TYPE CommonUtil::replaceStrColorType(const std::string& text) {
    return static_cast<COLOR_TYPE>(valueOf(kColorWords, text, COLOR_ALL));
}

COLOR_TYPE CommonUtil::getColorTypeFromString(const std::string& text) { return replaceStrColorType(text); }
