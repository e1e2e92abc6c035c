#pragma once
// The nodes of one layout file that a screen shows again and again (the crane game's blocks, explosions,
// capsules and boxes), kept for reuse: reading the file builds every node, timeline and picture anew, too
// much for a frame of play. A kept node is free once nothing but the pool holds it (it has left the tree
// and no list or pending step keeps it); taken again, it is as its file left it (LayoutNodeState), and the
// caller sets it up as after a read. The pictures of kept nodes stay loaded while the pool lives.
// Main thread only.
//
//     LayoutNodePool<BGBlock> _blockPool{&BGBlock::readLayout};
//     BGBlock* block = _blockPool.take();  // then set up as a new one
#include <cstddef>
#include <vector>

#include "UI/LayoutNodeState.h"

template <class T>
class LayoutNodePool {
public:
    // Reads the layout file; null when it gives none.
    using Read = T* (*)();

    explicit LayoutNodePool(Read read) : _read(read) {}

    // A free node as read, else a newly read one that is kept from now on; null when the file gives none.
    // Autoreleased as a new node is: it is taken until the frame ends even if the caller does not keep it.
    T* take() {
        for (const Kept& kept : _kept) {
            if (!isFree(kept.node)) continue;
            kept.state.restore();
            kept.node->retain();
            kept.node->autorelease();
            return kept.node;
        }
        T* node = _read();
        if (node) _kept.push_back({node, LayoutNodeState(node)});
        return node;
    }

    // Reads nodes until count are kept, so that as many can be shown later without a read.
    void fill(std::size_t count) {
        while (_kept.size() < count) {
            T* node = _read();
            if (!node) return;
            _kept.push_back({node, LayoutNodeState(node)});
        }
    }

    std::size_t size() const { return _kept.size(); }

private:
    struct Kept {
        T* node;
        // holds the node
        LayoutNodeState state;
    };

    static bool isFree(const T* node) { return node->getReferenceCount() == 1 && !node->getParent(); }

    Read _read;
    std::vector<Kept> _kept;
};
