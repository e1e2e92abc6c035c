#pragma once
// A piece of road: a linking decoration whose resource code holds "_road_". It links itself with the
// roads of its code anchored on its four edge-sharing tiles whenever it gets a map, changes its tile or
// leaves, and shows the one of its ten pictures that matches its links.
#include <utility>

#include "TownObject/LinkedPieces.h"

namespace engine {
class Sprite;
}

class Road : public LinkedPiece<Road> {
public:
    MAP_OBJECT_CREATE_FUNC(Road)

    // --- map object ----------------------------------------------------------------------------------------
    // The tile under the point (less half a tile) is one the road covers; no pixel test.
    bool isSelected(const engine::Vec2& touch) override;
    // The building's members, then the ten pictures.
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    // Row x 2 + column % 2, far below the other objects; 10,000,000 while it stands where it may not.
    int calcZOrder() override;

    // --- links ---------------------------------------------------------------------------------------------
    // Drops the four links, redrawing each former neighbour.
    void resetRoad();
    // Shows the picture of the present links.
    void refreshRoad();
    void resetRoadImage();
    // `other` with its direction (0 up-left, 1 up-right, 2 down-left, 3 down-right) when it is linked
    // here; otherwise the last link present (down-right before down-left, and so on); (none, -1) without.
    std::pair<Road*, int> getLinkedRoad(Road* other);

    // --- pictures: each shows or hides one sprite; a mirror sets its horizontal scale to -1.6, else 1.6 --------
    void normal(bool visible);
    void cross(bool visible, bool mirrored);
    void horizontal(bool visible, bool mirrored);
    void vertical_down(bool visible);
    void vertical_up(bool visible);
    void horizontal_down(bool visible, bool mirrored);
    void horizontal_up(bool visible, bool mirrored);
    void normal_all(bool visible);
    void wall_down(bool visible, bool mirrored);
    void wall_up(bool visible, bool mirrored);

protected:
    Road() = default;

private:
    friend class LinkedPiece<Road>;
    static constexpr int kPictures = 10;
    void unlinkAll() { resetRoad(); }
    // A new neighbour redraws at once, the road itself once all are linked.
    void linked(Road* neighbour, int) { neighbour->refreshRoad(); }
    void relinked() { refreshRoad(); }
    static void showMirrored(engine::Sprite* sprite, bool visible, bool mirrored);

    // "normal", "cross", "horizontal", "vertical_down", "vertical_up", "horizontal_down", "horizontal_up",
    // "normal_all", "wall_down", "wall_up".
    engine::Sprite* m_pictures[kPictures] = {};
};
