#include "engine/tilemap/TMXLayer.h"

#include <cmath>
#include <new>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/tilemap/TMXLayerInfo.h"
#include "engine/tilemap/TMXMapInfo.h"
#include "engine/tilemap/TMXTypes.h"

namespace engine {

namespace {

float contentScaleFactor() { return Director::getInstance()->getContentScaleFactor(); }

bool isOdd(float number) { return static_cast<int>(number) % 2 == 1; }

Texture2D* tilesetTexture(const TMXTilesetInfo* tileset, const std::string& layerName) {
    TextureCache* cache = Director::getInstance()->getTextureCache();
    Texture2D* texture = cache ? cache->addImage(tileset->getSourceImage()) : nullptr;
    if (!texture) {
        log("TMXLayer \"%s\": tileset image \"%s\" did not load; the layer gets no tiles", layerName.c_str(),
            tileset->getSourceImage().c_str());
    }
    return texture;
}

}  // namespace

TMXLayer* TMXLayer::create(TMXTilesetInfo* tileset, TMXLayerInfo* layerInfo, TMXMapInfo* mapInfo) {
    auto* layer = new (std::nothrow) TMXLayer();
    if (layer && layer->initWithTilesetInfo(tileset, layerInfo, mapInfo)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool TMXLayer::initWithTilesetInfo(TMXTilesetInfo* tileset, TMXLayerInfo* layerInfo, TMXMapInfo* mapInfo) {
    if (!tileset || !layerInfo || !mapInfo) {
        log("TMXLayer: a tileset, a layer description and a map description are needed");
        return false;
    }
    const Size& layerSize = layerInfo->getLayerSize();
    Texture2D* texture = tilesetTexture(tileset, layerInfo->getName());
    const int capacity = static_cast<int>(layerSize.width * layerSize.height);
    if (!(texture ? SpriteBatchNode::initWithTexture(texture, capacity) : Node::init())) return false;

    _layerName = layerInfo->getName();
    _layerSize = layerSize;
    _mapTileSize = mapInfo->getTileSize();
    _layerOrientation = mapInfo->getOrientation();
    _layerOpacity = layerInfo->getOpacity();
    _tileSet = tileset;
    _properties = layerInfo->getProperties();
    setName(_layerName);
    setVisible(layerInfo->isVisible());
    setContentSize(Size(layerSize.width * _mapTileSize.width, layerSize.height * _mapTileSize.height) /
                   contentScaleFactor());
    return true;
}

// --- build steps ---------------------------------------------------------------------------------

void TMXLayer::setupTiles() {
    Texture2D* texture = getTexture();
    if (!_tileSet || !texture) return;
    _tileSet->setImageSize(texture->getContentSizeInPixels());
    texture->setAliasTexParameters();
    applyLayerProperties();

    const int columns = static_cast<int>(_layerSize.width);
    const int rows = static_cast<int>(_layerSize.height);
    if (_tiles.size() < static_cast<std::size_t>(columns) * rows) {
        log("TMXLayer \"%s\": %zu GIDs for %d cells; the missing cells stay empty", _layerName.c_str(),
            _tiles.size(), columns * rows);
    }
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const std::size_t index = static_cast<std::size_t>(column) + static_cast<std::size_t>(row) * columns;
            if (index >= _tiles.size()) return;
            if (_tiles[index] != 0) appendTileForGID(_tiles[index], Vec2(column, row));
        }
    }
}

Sprite* TMXLayer::appendTileForGID(uint32_t gid, const Vec2& cell) {
    if (!_tileSet || gid == 0 || (gid & TMX_TILE_GID_MASK) < _tileSet->getFirstGid()) return nullptr;
    const float scale = contentScaleFactor();
    const Rect pixels = _tileSet->getRectForGID(gid);
    Sprite* tile = tileSpriteWithRect(Rect(pixels.origin / scale, pixels.size / scale));
    if (!tile) return nullptr;
    setupTileSprite(tile, cell, gid);
    appendQuad(tile, cell, gid);
    _atlasIndexArray.push_back(static_cast<int>(cell.x + cell.y * _layerSize.width));
    const std::size_t count = _atlasIndexArray.size();
    ENGINE_ASSERT(count < 2 || _atlasIndexArray[count - 1] > _atlasIndexArray[count - 2],
                  "TMXLayer: tiles must be appended in growing atlas order");
    return tile;
}

// A diagonal flag turns the tile about its centre: the flags then combine into a quarter turn with an
// optional mirror instead of two mirrors.
void TMXLayer::setupTileSprite(Sprite* sprite, const Vec2& cell, uint32_t gid) {
    const Vec2 position = getPositionAt(cell);
    sprite->setPosition(position);
    sprite->setAnchorPoint(Vec2::ZERO);
    sprite->setOpacity(_layerOpacity);
    sprite->setFlippedX(false);
    sprite->setFlippedY(false);
    sprite->setRotation(0.f);
    if (!(gid & TMX_TILE_DIAGONAL_FLAG)) {
        sprite->setFlippedX((gid & TMX_TILE_HORIZONTAL_FLAG) != 0);
        sprite->setFlippedY((gid & TMX_TILE_VERTICAL_FLAG) != 0);
        return;
    }
    const Size& size = sprite->getContentSize();
    sprite->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    sprite->setPosition(position + Vec2(size.height / 2.f, size.width / 2.f));
    const uint32_t mirrors = gid & (TMX_TILE_HORIZONTAL_FLAG | TMX_TILE_VERTICAL_FLAG);
    const bool both = mirrors == (TMX_TILE_HORIZONTAL_FLAG | TMX_TILE_VERTICAL_FLAG);
    sprite->setRotation(both || mirrors == TMX_TILE_HORIZONTAL_FLAG ? 90.f : 270.f);
    sprite->setFlippedX(both || mirrors == 0);
}

Vec2 TMXLayer::getPositionAt(const Vec2& cell) const {
    Vec2 pixels;
    switch (_layerOrientation) {
        case TMX_ORIENTATION_ORTHOGONAL: pixels = orthogonalPositionAt(cell); break;
        case TMX_ORIENTATION_HEXAGONAL: pixels = hexagonalPositionAt(cell); break;
        case TMX_ORIENTATION_ISOMETRIC: pixels = isometricPositionAt(cell); break;
        case TMX_ORIENTATION_STAGGERED: pixels = getPositionForStaggeredAt(cell); break;
        default: return Vec2::ZERO;
    }
    return pixels / contentScaleFactor();
}

// Staggered placement (the engine's own; a subclass may stand its rows elsewhere).
// Rows alternate: odd rows (1, 3, ...) are shifted right by half a tile, and each row stands half a tile
// height above the next, so that two rows make one tile height. With the map's tile width W and height H
// (file pixels) and the layer's R rows, the image box of cell (c, r) has its lower-left corner at
//     x = c * W + (W / 2 when r is odd),    y = (R - r - 1) * H / 2.
// The bottom row (R - 1) stands at y = 0 and the top row at (R - 1) * H / 2. A negative row is never
// shifted (its remainder is not 1).
Vec2 TMXLayer::getPositionForStaggeredAt(const Vec2& cell) const {
    const float shift = isOdd(cell.y) ? _mapTileSize.width / 2.f : 0.f;
    return Vec2(cell.x * _mapTileSize.width + shift, (_layerSize.height - cell.y - 1.f) * _mapTileSize.height / 2.f);
}

// Row 0 at the top.
Vec2 TMXLayer::orthogonalPositionAt(const Vec2& cell) const {
    return Vec2(cell.x * _mapTileSize.width, (_layerSize.height - cell.y - 1.f) * _mapTileSize.height);
}

// Columns of hexagons three quarters of a tile apart; odd columns stand half a tile lower.
Vec2 TMXLayer::hexagonalPositionAt(const Vec2& cell) const {
    const float drop = isOdd(cell.x) ? _mapTileSize.height / 2.f : 0.f;
    return Vec2(cell.x * _mapTileSize.width * 0.75f, (_layerSize.height - cell.y - 1.f) * _mapTileSize.height - drop);
}

// A diamond with cell (0, 0) at the top corner, columns running down to the right and rows down to the
// left; the leftmost cell (0, R - 1) stands at x = 0 and the lowest (C - 1, R - 1) at y = 0.
Vec2 TMXLayer::isometricPositionAt(const Vec2& cell) const {
    const float columns = _layerSize.width;
    const float rows = _layerSize.height;
    return Vec2(_mapTileSize.width / 2.f * (rows - 1.f + cell.x - cell.y),
                _mapTileSize.height / 2.f * (columns + rows - 2.f - cell.x - cell.y));
}

float TMXLayer::vertexZForCell(const Vec2&) const { return 0.f; }

Sprite* TMXLayer::tileSpriteWithRect(const Rect& rect) {
    if (_reusedTile) {
        _reusedTile->setTextureRect(rect);
    } else {
        _reusedTile = Sprite::createWithTexture(getTexture(), rect);
    }
    return _reusedTile.get();
}

void TMXLayer::appendQuad(const Sprite* tile, const Vec2& cell, uint32_t gid) {
    TileQuad quad;
    quad.rect = tile->getTextureRect();
    quad.position = tile->getPosition();
    quad.anchorPoint = tile->getAnchorPoint();
    quad.flags = gid & TMX_TILE_FLAGS_MASK;
    quad.rotation = tile->getRotation();
    quad.flippedX = tile->isFlippedX();
    quad.flippedY = tile->isFlippedY();
    quad.opacity = tile->getOpacity();
    quad.vertexZ = vertexZForCell(cell);
    _quads.push_back(quad);
}

// --- tiles ---------------------------------------------------------------------------------------

uint32_t TMXLayer::getTileGIDAt(const Vec2& cell, uint32_t* flags) const {
    if (flags) *flags = 0;
    const float column = std::floor(cell.x);
    const float row = std::floor(cell.y);
    const bool inside = column >= 0 && row >= 0 && column < _layerSize.width && row < _layerSize.height;
    const std::size_t index = inside ? static_cast<std::size_t>(column + row * _layerSize.width) : 0;
    if (!inside || index >= _tiles.size()) {
        log("TMXLayer \"%s\": no cell (%g, %g)", _layerName.c_str(), cell.x, cell.y);
        return 0;
    }
    const uint32_t gid = _tiles[index];
    if (flags) *flags = gid & TMX_TILE_FLAGS_MASK;
    return gid & TMX_TILE_GID_MASK;
}

Value TMXLayer::getProperty(const std::string& name) const {
    const auto found = _properties.find(name);
    return found == _properties.end() ? Value::Null : found->second;
}

void TMXLayer::draw(Renderer* renderer, const Mat4& transform, uint32_t) {
    if (!renderer || _quads.empty()) return;
    renderer->addCommand(this, transform, drawnGlobalZOrder());
}

}  // namespace engine
