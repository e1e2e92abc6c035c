#pragma once
// One tileset of a map: the range of global ids it serves (from its first GID up) and the image they are
// cut from. Sizes are in file pixels.
#include <cstdint>
#include <new>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class TMXTilesetInfo : public Ref {
public:
    ENGINE_CREATE_FUNC(TMXTilesetInfo)
    bool init() { return true; }

    // The tile's source rect in the image; the GID's flag bits are ignored. An image narrower than one
    // tile counts as one column.
    Rect getRectForGID(uint32_t gid) const;

    const std::string& getName() const { return _name; }
    void setName(const std::string& name) { _name = name; }
    uint32_t getFirstGid() const { return _firstGid; }
    void setFirstGid(uint32_t firstGid) { _firstGid = firstGid; }
    const Size& getTileSize() const { return _tileSize; }
    void setTileSize(const Size& size) { _tileSize = size; }
    int getSpacing() const { return _spacing; }
    void setSpacing(int spacing) { _spacing = spacing; }
    int getMargin() const { return _margin; }
    void setMargin(int margin) { _margin = margin; }
    // The image file as the map names it, joined to the map's folder.
    const std::string& getSourceImage() const { return _sourceImage; }
    void setSourceImage(const std::string& file) { _sourceImage = file; }
    // From the file; a layer replaces it by its texture's pixel size when it sets up its tiles.
    const Size& getImageSize() const { return _imageSize; }
    void setImageSize(const Size& size) { _imageSize = size; }

protected:
    TMXTilesetInfo() = default;

private:
    std::string _name;
    uint32_t _firstGid = 0;
    Size _tileSize;
    int _spacing = 0;
    int _margin = 0;
    std::string _sourceImage;
    Size _imageSize;
};

}  // namespace engine
