#pragma once
// What every screen does to the nodes bound from its layout: setters that accept a missing node, the same
// setters by a child's name, a centred row, gauge widths, textures fitted to a size, a checked timeline
// start, and the words the server and the static tables use for the game's enums. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "Data/ColorType.h"
#include "Data/CurrencyType.h"
#include "Util/ProductType.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/core/Node.h"

namespace engine {
class AnimationManager;
class Label;
class MenuItem;
class Scale9Sprite;
class Sprite;
class Texture2D;
}  // namespace engine

class CommonUtil {
public:
    // --- null-safe setters: nothing happens for a missing node ------------------------------------------
    static void setVisible(engine::Node* node, bool visible);
    static void setString(engine::Label* label, const std::string& text);
    // With truncate, the text is fitted into width points (the label's fixed width when 0) and lines lines.
    static void setString(engine::Label* label, const std::string& text, bool truncate, float width, int lines);
    static void setScale(engine::Node* node, float scale);
    static void setPosition(engine::Node* node, const engine::Vec2& position);
    // The zero vector for a missing node.
    static engine::Vec2 getPosition(engine::Node* node);
    static void setTextColor(engine::Label* label, const engine::Color4B& color);
    // "#RRGGBB", read by convertHexToColor.
    static void setTextColor(engine::Label* label, const std::string& hexColor);
    static void setTexture(engine::Sprite* sprite, engine::Texture2D* texture);
    // Through the texture cache; an image that cannot be loaded leaves the sprite blank.
    static void setTexture(engine::Sprite* sprite, const std::string& fileName);
    // The picture over its whole texture when its file loads; otherwise the sprite keeps the one it had.
    static void showPicture(engine::Sprite* sprite, const std::string& fileName);
    static void setEnableButton(engine::MenuItem* item, bool enabled);
    // The texture rect keeps its origin and takes the whole texture's size.
    static void spriteUseTextureOriginSize(engine::Sprite* sprite);
    // Opaque colour of "#RRGGBB"; opaque white for any other form.
    static engine::Color4B convertHexToColor(const std::string& text);

    // --- by name ---------------------------------------------------------------------------------------
    // Depth-first, the root itself first.
    static engine::Node* findNodeByNameRecursive(engine::Node* root, const std::string& name);
    // The first node of that name, when it is a T.
    template <class T>
    static T* getChildByName(engine::Node* root, const std::string& name) {
        return dynamic_cast<T*>(findNodeByNameRecursive(root, name));
    }
    static void setVisibleByName(engine::Node* root, const std::string& name, bool visible);
    static void setStringByName(engine::Node* root, const std::string& name, const std::string& text);
    static void setScaleByName(engine::Node* root, const std::string& name, float scale);
    static void setPositionByName(engine::Node* root, const std::string& name, const engine::Vec2& position);
    static engine::Vec2 getPositionByName(engine::Node* root, const std::string& name);
    // The view's design resolution; the window size without a view.
    static engine::Size getDesignSize();
    static engine::Vec2 getDesignCenter();
    static void setTextureByName(engine::Node* root, const std::string& name, engine::Texture2D* texture);
    static void setTextureByName(engine::Node* root, const std::string& name, const std::string& fileName);
    static void setEnableButtonByName(engine::Node* root, const std::string& name, bool enabled);

    // --- layout and gauges -----------------------------------------------------------------------------
    // Left to right, touching, centred on centerX; each node keeps its y and gets the anchor (0, 0.5).
    static void setAlignNodesToCenter(const std::vector<engine::Node*>& nodes, float centerX);
    // A countdown gauge: the whole remainder (value = max) gives minWidth, none gives maxWidth. A value
    // above the whole, or below nothing, gives maxWidth; a max of 0 or less gives minWidth.
    static float getGaugeWidth(int64_t value, int64_t max, float minWidth, float maxWidth);
    // Sets the nine-patch's preferred width (at most maxWidth), keeping its height.
    static void setGaugeWidth(engine::Scale9Sprite* gauge, int64_t value, int64_t max, float minWidth,
                              float maxWidth);
    // A finish-now price: the full price less its share of the elapsed time, in 64-bit whole numbers
    // truncated toward zero, held within [0, full price]; a duration of 0 leaves the full price.
    static int getFallingPrice(int fullPrice, int64_t elapsed, int64_t duration);
    // The whole image, scaled to fit inside size (never enlarged), times scale.
    static void setSpriteTextureToFitSize(engine::Sprite* sprite, const std::string& fileName,
                                          const engine::Size& size, float scale);

    // --- timelines and sounds --------------------------------------------------------------------------
    // A missing manager or an unknown timeline fails the check and starts nothing.
    static void runAnimationsForSequenceNamed(engine::AnimationManager* manager, const char* name);
    // name + ".mp3" when that file exists, else the toys' common voice.
    static std::string getSoundName(const std::string& name);
    // A name from the tables that may become part of a file name: not empty, only A-Z, a-z, 0-9, "_"
    // and "-" (no path, no format directive).
    static bool isPlainName(const std::string& name);

    // --- enum words (compared exactly) -----------------------------------------------------------------
    // An unknown value fails the check and gives "".
    static std::string replaceProductType2Str(PRODUCT_TYPE type);
    // 0 for an unknown word.
    static PRODUCT_TYPE replaceStr2ProductType(const std::string& text);
    // An unknown value fails the check and gives "".
    static std::string replaceCurrencyType2Str(CURRENCY_TYPE type);
    // 0 for an unknown word and for "GEM_CAPSULE", which the server never sends.
    static CURRENCY_TYPE replaceStrCurrencyType(const std::string& text);
    // An unknown value fails the check and gives "".
    static std::string replaceColorType2Str(COLOR_TYPE type);
    // "" for an unknown value, silently.
    static std::string getColorStringFromType(COLOR_TYPE type);
    // -1 for an unknown word.
    static COLOR_TYPE replaceStrColorType(const std::string& text);
    static COLOR_TYPE getColorTypeFromString(const std::string& text);

private:
    // Reads one "RR"-style pair as a stream reads a hexadecimal number; false when no digit can be read.
    static bool readHexPair(const std::string& pair, uint8_t& component);
    static float rowWidth(const engine::Node* node);
};
