#pragma once
// What a node read from a layout file looked like when it was read, kept so that the node can be shown
// again as new: for the root and every node below it, its visibility, place, scale, rotation, colour and
// opacity, a sprite's picture, and which children it had. Timelines and the game change exactly these.
// It holds a reference on each of those nodes. Main thread only.
#include <cstdint>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Node.h"
#include "engine/render/SpriteFrame.h"

class LayoutNodeState {
public:
    // The state of root and all below it, as they are now.
    explicit LayoutNodeState(engine::Node* root);

    // Stops what still runs on the nodes (actions, schedules, a timeline and its completion call), drops
    // every child added since, and puts the recorded state back.
    void restore() const;

private:
    struct Saved {
        engine::RefPtr<engine::Node> node;
        bool visible = true;
        engine::Vec2 position;
        float scaleX = 1.f;
        float scaleY = 1.f;
        float rotation = 0.f;
        engine::Color3B color;
        std::uint8_t opacity = 255;
        // Sprites only.
        engine::RefPtr<engine::SpriteFrame> picture;
        std::vector<engine::Node*> children;
    };

    void record(engine::Node* node);
    static void dropAddedChildren(const Saved& saved);

    std::vector<Saved> _nodes;
};
