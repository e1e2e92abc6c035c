#pragma once
// What a label hands to the steps that make its system-font text sprites.
#include <string>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine {

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

struct FontOutline {
    bool enabled = false;
    Color4B color = Color4B::BLACK;
    float size = 0.f;
    bool operator==(const FontOutline& o) const { return enabled == o.enabled && color == o.color && size == o.size; }
};

struct FontShadow {
    bool enabled = false;
    Color4B color = Color4B::BLACK;
    Size offset;
    float blurRadius = 0.f;
    bool operator==(const FontShadow& o) const {
        return enabled == o.enabled && color == o.color && offset == o.offset && blurRadius == o.blurRadius;
    }
};

struct FontDefinition {
    std::string fontName;
    float fontSize = 0.f;
    Size dimensions;  // the line width and box height; 0 where not set
    TextHAlignment hAlignment = TextHAlignment::LEFT;
    TextVAlignment vAlignment = TextVAlignment::TOP;
    Color4B fontColor = Color4B::WHITE;
    FontOutline outline;
    FontShadow shadow;
};

}  // namespace engine
