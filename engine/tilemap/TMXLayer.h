#pragma once
// One tile layer of a map: a batch over its tileset's texture whose tiles are quads in an atlas, not child
// sprites. Building goes through virtual steps a subclass may replace: the map hands the GID array over,
// then setupTiles walks the cells and appendTileForGID turns each tile into a quad through one reusable
// tile sprite (setupTileSprite, getPositionAt). Positions are points of the layer's space; the placement
// formulas work in file pixels. A tileset image that does not load leaves the layer described (name, size,
// GIDs) but without texture or tiles.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/base/Value.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteBatchNode.h"
#include "engine/tilemap/TMXTilesetInfo.h"

namespace engine {

class TMXLayerInfo;
class TMXMapInfo;

class TMXLayer : public SpriteBatchNode {
public:
    // What the atlas keeps of a tile sprite when its quad is appended.
    struct TileQuad {
        Rect rect;  // texture rect, points
        Vec2 position;
        Vec2 anchorPoint;
        uint32_t flags = 0;  // the GID's flag bits
        float rotation = 0.f;
        bool flippedX = false;
        bool flippedY = false;
        uint8_t opacity = 255;
        float vertexZ = 0.f;
    };

    // Null without a tileset or a layer or map description.
    static TMXLayer* create(TMXTilesetInfo* tileset, TMXLayerInfo* layerInfo, TMXMapInfo* mapInfo);
    // Takes the description but not the GIDs (see setTiles); the content size is the layer's size in
    // tiles times the map's tile size, in points.
    bool initWithTilesetInfo(TMXTilesetInfo* tileset, TMXLayerInfo* layerInfo, TMXMapInfo* mapInfo);

    // --- build steps ----------------------------------------------------------------------------------
    // The GID array, row by row from the top, handed over by the map.
    void setTiles(std::vector<uint32_t> tiles) { _tiles = std::move(tiles); }
    // Nothing without a tileset or texture. Else the tileset's image size becomes the texture's pixel
    // size, the texture is sampled without smoothing, the properties are applied, and every non-zero cell,
    // row by row, goes through appendTileForGID.
    virtual void setupTiles();
    // The tile sprite whose quad was appended; null for GID 0, a GID below the tileset or no tileset.
    virtual Sprite* appendTileForGID(uint32_t gid, const Vec2& cell);
    // Places, flips and turns the tile sprite for its cell and the GID's flags.
    virtual void setupTileSprite(Sprite* sprite, const Vec2& cell, uint32_t gid);
    // The lower-left corner of the cell's image box in points, by the layer's orientation.
    virtual Vec2 getPositionAt(const Vec2& cell) const;
    // File pixels.
    virtual Vec2 getPositionForStaggeredAt(const Vec2& cell) const;

    // --- tiles ----------------------------------------------------------------------------------------
    // The GID without its flag bits; `flags` (when given) gets those bits. Outside the layer: logged, 0.
    uint32_t getTileGIDAt(const Vec2& cell, uint32_t* flags = nullptr) const;
    const std::vector<uint32_t>& getTiles() const { return _tiles; }
    const std::vector<TileQuad>& getQuads() const { return _quads; }
    const std::vector<int>& getAtlasIndexArray() const { return _atlasIndexArray; }

    // --- description ----------------------------------------------------------------------------------
    const std::string& getLayerName() const { return _layerName; }
    // In tiles.
    const Size& getLayerSize() const { return _layerSize; }
    // In file pixels.
    const Size& getMapTileSize() const { return _mapTileSize; }
    int getLayerOrientation() const { return _layerOrientation; }
    uint8_t getLayerOpacity() const { return _layerOpacity; }
    TMXTilesetInfo* getTileSet() const { return _tileSet.get(); }
    // Stored and readable; they change nothing in how tiles are placed or drawn.
    const ValueMap& getProperties() const { return _properties; }
    // Null for an unknown name.
    Value getProperty(const std::string& name) const;

    // Records the layer with the renderer when it holds tiles.
    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

protected:
    TMXLayer() = default;

    // The placements of the other orientations, file pixels.
    Vec2 orthogonalPositionAt(const Vec2& cell) const;
    Vec2 hexagonalPositionAt(const Vec2& cell) const;
    Vec2 isometricPositionAt(const Vec2& cell) const;
    // Tiles carry no depth of their own: 0 for every cell.
    float vertexZForCell(const Vec2& cell) const;
    // The one tile sprite every tile is set up on, showing the rect (points).
    Sprite* tileSpriteWithRect(const Rect& rect);
    // Appends the tile sprite's quad at the end of the atlas.
    void appendQuad(const Sprite* tile, const Vec2& cell, uint32_t gid);
    // The properties are kept for readers only; nothing to apply.
    void applyLayerProperties() {}

    std::string _layerName;
    Size _layerSize;
    Size _mapTileSize;
    int _layerOrientation = 0;
    uint8_t _layerOpacity = 255;
    RefPtr<TMXTilesetInfo> _tileSet;
    ValueMap _properties;
    std::vector<uint32_t> _tiles;
    std::vector<TileQuad> _quads;
    std::vector<int> _atlasIndexArray;  // the cell index (column + row x columns) of each quad, growing
    RefPtr<Sprite> _reusedTile;
};

}  // namespace engine
