#pragma once
// What roads and fences share: their four link directions, the edge-sharing tiles of the staggered grid
// they look at, the piece of their own kind anchored on a tile, which link answers the stage's run
// placement, and relinking at every change of map, tile or presence.
#include <array>
#include <utility>
#include <vector>

#include "Data/TbObject.h"
#include "Town/IsometricMapUtil.h"
#include "Town/TownMapLayer.h"
#include "TownObject/Decoration.h"
#include "engine/base/Geometry.h"

namespace linked_pieces {

// Indices of a piece's links, as the stage's run placement counts them.
enum Direction { NONE = -1, UP_LEFT = 0, UP_RIGHT = 1, DOWN_LEFT = 2, DOWN_RIGHT = 3 };
constexpr int kDirections = 4;

// The link on the other piece that points back: up-left pairs with down-right, up-right with down-left.
inline int opposite(int direction) { return 3 - direction; }

struct Side {
    int direction;
    engine::Vec2 tile;
};

// The four neighbours of the tile in the order they are linked: up-left, down-left, up-right, down-right.
inline std::array<Side, kDirections> sidesOf(const engine::Vec2& tile) {
    const engine::Vec2 anchor(static_cast<float>(static_cast<int>(tile.x)), static_cast<float>(static_cast<int>(tile.y)));
    const auto next = [&anchor](IsometricMapUtil::DIRECTION direction) {
        return IsometricMapUtil::getNextTilePos(anchor, direction);
    };
    return {{{UP_LEFT, next(IsometricMapUtil::UP_LEFT)},
             {DOWN_LEFT, next(IsometricMapUtil::DOWN_LEFT)},
             {UP_RIGHT, next(IsometricMapUtil::UP_RIGHT)},
             {DOWN_RIGHT, next(IsometricMapUtil::DOWN_RIGHT)}}};
}

// The pieces of that kind and resource code anchored exactly on each side's tile, found in one walk of
// the map; null where the first object anchored there is anything else.
template <class Piece>
std::array<Piece*, kDirections> piecesAt(const TownMapLayer* map, const std::array<Side, kDirections>& sides,
                                          const TbObject* record) {
    std::array<Piece*, kDirections> pieces{};
    if (!map || !record) return pieces;
    std::vector<engine::Vec2> tiles;
    for (const Side& side : sides) tiles.push_back(side.tile);
    const std::vector<MapObject*> standing = map->getMapObjectsOn(tiles);
    for (int i = 0; i < kDirections; ++i) {
        auto* piece = dynamic_cast<Piece*>(standing[i]);
        if (!piece || !piece->getTbObject()) continue;
        if (piece->getTbObject()->getResourceCode() == record->getResourceCode()) pieces[i] = piece;
    }
    return pieces;
}

// `other` with its direction when it is one of the links; otherwise the last link present (down-right
// before down-left, and so on); (none, NONE) without links.
template <class Piece>
std::pair<Piece*, int> linkedOf(Piece* const (&links)[kDirections], Piece* other) {
    std::pair<Piece*, int> last(nullptr, NONE);
    for (int direction = UP_LEFT; direction <= DOWN_RIGHT; ++direction) {
        Piece* link = links[direction];
        if (!link) continue;
        if (link == other) return {other, direction};
        last = {link, direction};
    }
    return last;
}

}  // namespace linked_pieces

// A one-tile decoration that links with its own kind on its four edge-sharing tiles; `Piece` is the kind.
template <class Piece>
class LinkedPiece : public Decoration {
public:
    void setMapLayer(TownMapLayer* mapLayer) override {
        MapObject::setMapLayer(mapLayer);
        refreshConnection();
    }
    void setTilePos(int column, int row) override {
        MapObject::setTilePos(column, row);
        refreshConnection();
    }
    // Only its pictures mirror.
    bool isFlippable() override { return false; }
    // Unlinks (its neighbours draw as if it were gone), then leaves the map.
    void removeFromMap() override {
        m_invalidPos = true;
        refreshConnection();
        MapObject::removeFromMap();
    }
    // Drops every link and, unless it stands where it may not, links anew with the neighbours of its code;
    // no map or record, nothing. The kind draws what each change shows: `unlinkAll()` drops the links,
    // `linked(neighbour, direction)` follows each new one, `relinked()` the whole.
    void refreshConnection() {
        if (!getMapLayer() || !m_tbObject) return;
        Piece* self = static_cast<Piece*>(this);
        self->unlinkAll();
        if (m_invalidPos) return;
        const std::array<linked_pieces::Side, linked_pieces::kDirections> sides = linked_pieces::sidesOf(m_tilePos);
        const std::array<Piece*, linked_pieces::kDirections> neighbours = linked_pieces::piecesAt<Piece>(getMapLayer(), sides, m_tbObject);
        for (int i = 0; i < linked_pieces::kDirections; ++i) {
            const linked_pieces::Side& side = sides[i];
            Piece* neighbour = neighbours[i];
            if (!neighbour) continue;
            m_links[side.direction] = neighbour;
            neighbour->m_links[linked_pieces::opposite(side.direction)] = self;
            self->linked(neighbour, side.direction);
        }
        self->relinked();
    }

protected:
    LinkedPiece() = default;
    // A piece that goes without leaving the map (the whole map emptied) must not stay linked.
    ~LinkedPiece() override {
        for (int direction = linked_pieces::UP_LEFT; direction <= linked_pieces::DOWN_RIGHT; ++direction) unlink(direction);
    }

    // Drops the link in that direction on both ends; the former neighbour, or null.
    Piece* unlink(int direction) {
        Piece* neighbour = m_links[direction];
        if (neighbour) neighbour->m_links[linked_pieces::opposite(direction)] = nullptr;
        m_links[direction] = nullptr;
        return neighbour;
    }

    // By direction (linked_pieces::Direction).
    Piece* m_links[linked_pieces::kDirections] = {};
};
