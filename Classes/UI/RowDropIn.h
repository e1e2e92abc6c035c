#pragma once
// The lists' drop-in after a redraw: each cell in view starts `height` above its place and falls into it,
// one after the other, eased in; the list says what a landing does to its touches. Main thread.
#include <functional>

namespace engine {
class Node;
}

struct RowDropIn {
    float height;    // where a cell starts above its place
    float step;      // seconds between one cell's start and the next's
    float duration;  // seconds of one fall
    float easeRate;

    // Stops the cell's actions, puts it at (x, height) and drops it to (x, 0) after order × step seconds;
    // `landed` runs once it is there (the list is held until then).
    void start(engine::Node* cell, float x, int order, std::function<void()> landed) const;
    // Cascading opacity on the node and everything under it, so that a fading cell fades whole.
    static void enableCascadeOpacity(engine::Node* node);
};
