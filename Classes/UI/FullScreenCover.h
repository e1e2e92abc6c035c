#pragma once
// Full-screen backdrops of popups and curtains: stretched so that they cover the design resolution.
namespace engine {
class Node;
}

class FullScreenCover {
public:
    // Scales the node so that its content size covers the design resolution exactly; a node without a
    // content size, or no GL view, is left as it is.
    static void stretchToDesign(engine::Node* node);
};
