#pragma once
// A piece of fence: a linking decoration whose resource code holds "_fence_". A post with two segments,
// "left" and "right", each shown exactly while a fence of its code is linked on that lower side; it links
// whenever it gets a map, changes its tile or leaves.
#include <utility>

#include "TownObject/LinkedPieces.h"

namespace engine {
class Sprite;
}

class Fence : public LinkedPiece<Fence> {
public:
    MAP_OBJECT_CREATE_FUNC(Fence)

    // --- map object ----------------------------------------------------------------------------------------
    // The building's members, then "left" and "right".
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    // The decoration's depth, 1 more while the left segment shows; 10,000,000 where it may not stand.
    int calcZOrder() override;
    bool isLink() override { return true; }

    // --- links ---------------------------------------------------------------------------------------------
    void leftOn(bool visible);
    void rightOn(bool visible);
    // `other` with its direction (0 up-left, 1 up-right, 2 down-left, 3 down-right) when it is linked
    // here; otherwise the last link present; (none, -1) without.
    std::pair<Fence*, int> getLinkedFence(Fence* other);

protected:
    Fence() = default;

private:
    friend class LinkedPiece<Fence>;
    // Hides its segments and those its upper neighbours drew towards it.
    void unlinkAll();
    // The segment runs from the upper of the two posts to the lower.
    void linked(Fence* neighbour, int direction);
    void relinked() {}

    engine::Sprite* m_left = nullptr;
    engine::Sprite* m_right = nullptr;
};
