#pragma once
// The built-in properties a layout file gives its nodes (and its timeline keys), and how they are set on
// a node. Every field is optional: only what the file gives is set.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/label/FontDefinition.h"

namespace engine {

class Node;

namespace layout {

struct ScaleXY {
    float x = 1.f;
    float y = 1.f;
};

struct FlipXY {
    bool x = false;
    bool y = false;
};

// Widths of a nine-patch's fixed borders, in points.
struct Insets {
    float left = 0.f;
    float top = 0.f;
    float right = 0.f;
    float bottom = 0.f;
};

struct TextAlignment {
    TextHAlignment horizontal = TextHAlignment::LEFT;
    TextVAlignment vertical = TextVAlignment::TOP;
};

struct Outline {
    Color4B color;
    int width = 0;
};

// Whose object a member or a selector belongs to.
enum class LayoutTarget { Root, Owner };

// Every node's, in the order they are set.
struct NodeProperties {
    std::optional<Vec2> anchor;
    std::optional<bool> ignoreAnchor;
    std::optional<Vec2> position;
    std::optional<Size> size;
    std::optional<ScaleXY> scale;
    std::optional<float> rotation;
    std::optional<bool> visible;
    std::optional<int> tag;
    std::optional<std::string> name;
    std::optional<int> z;
    std::optional<Color3B> color;
    std::optional<uint8_t> opacity;
};

// A sprite's or nine-patch's image: an image file or a sprite frame's name, with the atlas file that holds
// the frame when it is not in the frame cache already.
struct SpriteImage {
    std::optional<std::string> texture;
    std::optional<std::string> frame;
    std::optional<std::string> sheet;
};

struct SpriteProperties {
    SpriteImage image;
    std::optional<FlipXY> flip;    // sprite only
    std::optional<BlendFunc> blend;
    std::optional<Insets> insets;  // nine-patch only
};

struct LabelProperties {
    std::optional<std::string> text;
    std::optional<std::string> font;  // a TTF file
    std::optional<std::string> systemFont;
    std::optional<float> fontSize;
    std::optional<Size> dimensions;
    std::optional<TextAlignment> align;
    std::optional<Color4B> textColor;
    std::optional<Outline> outline;
};

struct MenuItemProperties {
    std::optional<std::string> normal;
    std::optional<std::string> selected;
    std::optional<std::string> disabled;
    std::optional<bool> enabled;
    std::optional<std::string> selector;
    LayoutTarget selectorTarget = LayoutTarget::Root;
};

struct ParticleProperties {
    std::optional<std::string> particle;
    std::optional<std::string> texture;
};

void applyNodeProperties(Node* node, const NodeProperties& properties);
// `where` names the node in log lines ("'option.ccbi': btn_ok"). A node of another kind logs and is left
// as it is.
// Sprites take a file or a frame; other nodes log and keep what they show.
void applySpriteImage(Node* node, const SpriteImage& image, const std::string& where);
void applySpriteProperties(Node* node, const SpriteProperties& properties, bool sizeGiven, const std::string& where);
void applyLabelProperties(Node* node, const LabelProperties& properties, const std::string& where);
// The images and the enabled flag; the reader resolves the selector.
void applyMenuItemProperties(Node* node, const MenuItemProperties& properties, const std::string& where);
void applyParticleProperties(Node* node, const ParticleProperties& properties, const std::string& where);

}  // namespace layout
}  // namespace engine
