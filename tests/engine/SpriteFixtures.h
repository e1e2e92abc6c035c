#pragma once
// In-memory image and atlas files for the sprite, label and menu tests.
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/image/Image.h"
#include "engine/platform/FileUtils.h"

namespace spritefixtures {

// A PNG of one colour, overlaid under the content root.
inline void addPngFile(const std::string& name, int width, int height,
                       engine::Color4B fill = engine::Color4B::WHITE) {
    std::vector<unsigned char> rgba;
    for (int i = 0; i < width * height; ++i) rgba.insert(rgba.end(), {fill.r, fill.g, fill.b, fill.a});
    engine::Image image;
    image.initWithRawData(rgba.data(), width, height);
    engine::FileUtils::getInstance()->addOverlayFile(name, image.encodePng(false));
}

struct AtlasFrame {
    std::string name;
    std::string frame;  // "{{x,y},{w,h}}" in pixels
    std::string offset;
    bool rotated = false;
    std::string sourceSize;
};

// A property-list atlas naming its texture in the metadata ("" leaves the metadata out).
inline void addAtlasFile(const std::string& name, const std::string& textureFileName,
                         const std::vector<AtlasFrame>& frames) {
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
                       "<key>frames</key>\n<dict>\n";
    for (const AtlasFrame& frame : frames) {
        text += "<key>" + frame.name + "</key>\n<dict>\n";
        text += "<key>frame</key><string>" + frame.frame + "</string>\n";
        if (!frame.offset.empty()) text += "<key>offset</key><string>" + frame.offset + "</string>\n";
        text += std::string("<key>rotated</key>") + (frame.rotated ? "<true/>" : "<false/>") + "\n";
        if (!frame.sourceSize.empty()) text += "<key>sourceSize</key><string>" + frame.sourceSize + "</string>\n";
        text += "</dict>\n";
    }
    text += "</dict>\n";
    if (!textureFileName.empty()) {
        text += "<key>metadata</key>\n<dict>\n<key>format</key><integer>2</integer>\n"
                "<key>textureFileName</key><string>" + textureFileName + "</string>\n</dict>\n";
    }
    text += "</dict>\n</plist>\n";
    engine::FileUtils::getInstance()->addOverlayFile(name, text);
}

}  // namespace spritefixtures
