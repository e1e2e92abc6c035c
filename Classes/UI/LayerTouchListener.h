#pragma once
// A layer's own one-by-one touch listener at a fixed priority (not bound to the node's place in the
// scene), calling the layer's four handlers and swallowing per the layer's setting. It is kept in the
// layer's touch-listener handle, so turning touches off or destroying the layer removes it.
namespace engine {
class Layer;
}

class LayerTouchListener {
public:
    // False (nothing registered) without an event dispatcher.
    static bool listenWithFixedPriority(engine::Layer* layer, int priority);
};
