#pragma once
// Small staggered town maps of 128 x 64 tiles over the town's ground tileset, put in the file overlay in
// place of the content map.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/FileUtils.h"

namespace town_test {

struct LayerDraft {
    std::string name;
    // Row by row from the top; empty fills every cell with tile 1.
    std::vector<uint32_t> gids = {};
    bool visible = true;
};

// `extra` is put inside the map element after the layers (an object group).
inline std::string smallMapXml(int columns, int rows, const std::vector<LayerDraft>& layers,
                               const std::string& extra = "") {
    const std::string size = "width=\"" + std::to_string(columns) + "\" height=\"" + std::to_string(rows) + "\"";
    std::string xml = "<?xml version=\"1.0\"?>\n<map orientation=\"staggered\" " + size +
                      " tilewidth=\"128\" tileheight=\"64\">\n <tileset firstgid=\"1\" name=\"ground\" tilewidth=\"128\" "
                      "tileheight=\"64\">\n  <image source=\"map_003_ground.png\" width=\"256\" height=\"128\"/>\n"
                      " </tileset>\n";
    for (const LayerDraft& layer : layers) {
        const std::vector<uint32_t> gids =
            layer.gids.empty() ? std::vector<uint32_t>(static_cast<std::size_t>(columns * rows), 1u) : layer.gids;
        xml += " <layer name=\"" + layer.name + "\" " + size + (layer.visible ? "" : " visible=\"0\"") +
               ">\n  <data encoding=\"csv\">";
        for (std::size_t i = 0; i < gids.size(); ++i) xml += (i ? "," : "") + std::to_string(gids[i]);
        xml += "</data>\n </layer>\n";
    }
    return xml + extra + "</map>\n";
}

// In place of the full-resolution content map, the one a content scale of 2 loads.
inline void overlayTownMap(const std::string& xml) {
    engine::FileUtils::getInstance()->addOverlayFile("map/map_003.tmx", xml);
}

}  // namespace town_test
