#pragma once
// One tile layer as the map file describes it. Its GID array (row by row, row 0 at the top) stays here
// until a layer node takes it over.
#include <cstdint>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/Value.h"

namespace engine {

class TMXLayerInfo : public Ref {
public:
    ENGINE_CREATE_FUNC(TMXLayerInfo)
    bool init() { return true; }

    const std::string& getName() const { return _name; }
    void setName(const std::string& name) { _name = name; }
    // In tiles.
    const Size& getLayerSize() const { return _layerSize; }
    void setLayerSize(const Size& size) { _layerSize = size; }
    bool isVisible() const { return _visible; }
    void setVisible(bool visible) { _visible = visible; }
    // 0 to 255.
    uint8_t getOpacity() const { return _opacity; }
    void setOpacity(uint8_t opacity) { _opacity = opacity; }
    const ValueMap& getProperties() const { return _properties; }
    void setProperties(const ValueMap& properties) { _properties = properties; }

    const std::vector<uint32_t>& getTiles() const { return _tiles; }
    void setTiles(std::vector<uint32_t> tiles) { _tiles = std::move(tiles); }
    // Hands the array over; the info keeps none.
    std::vector<uint32_t> takeTiles() { return std::exchange(_tiles, {}); }

protected:
    TMXLayerInfo() = default;

private:
    std::string _name;
    Size _layerSize;
    bool _visible = true;
    uint8_t _opacity = 255;
    ValueMap _properties;
    std::vector<uint32_t> _tiles;
};

}  // namespace engine
