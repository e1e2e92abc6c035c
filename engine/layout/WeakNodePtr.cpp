/*
 * Lets a node's destruction clear the weak pointers to it. The first pointer to a node hangs a
 * watch on it as a held member, and later ones find that watch by its name and join its list. When
 * the node lets go of the watch, the watch's destructor clears every pointer still listed.
 */
#include "engine/layout/WeakNodePtr.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Node.h"

namespace engine {

// Held by the watched node, so it goes when the node goes and tells the weak pointers.
class WeakNodeWatch : public Node {
public:
    static WeakNodeWatch* of(Node* node) {
        if (auto* watch = dynamic_cast<WeakNodeWatch*>(node->getHeldMember(kMemberName))) return watch;
        auto* watch = new WeakNodeWatch();
        node->holdMember(kMemberName, watch);
        // Drops the reference from new, leaving the node's hold as the one that keeps the watch
        // alive.
        watch->release();
        return watch;
    }

    ~WeakNodeWatch() override {
        // forgetDestroyedNode() only clears the pointer's fields; calling remove() from it would
        // change the list during this loop.
        for (WeakNodePtr* pointer : _pointers) pointer->forgetDestroyedNode();
    }

    void add(WeakNodePtr* pointer) { _pointers.push_back(pointer); }
    void remove(WeakNodePtr* pointer) {
        _pointers.erase(std::remove(_pointers.begin(), _pointers.end(), pointer), _pointers.end());
    }

private:
    // No layout member can have this name.
    static constexpr const char* kMemberName = "<weak node watch>";

    WeakNodeWatch() = default;

    std::vector<WeakNodePtr*> _pointers;
};

WeakNodePtr& WeakNodePtr::operator=(const WeakNodePtr& other) {
    if (this != &other) reset(other._node);
    return *this;
}

void WeakNodePtr::reset(Node* node) {
    if (node == _node) return;
    // The pointer leaves the old watch's list first, or that watch would later clear it while it
    // points to another node.
    if (_watch) _watch->remove(this);
    _node = node;
    _watch = node ? WeakNodeWatch::of(node) : nullptr;
    if (_watch) _watch->add(this);
}

void WeakNodePtr::forgetDestroyedNode() {
    _node = nullptr;
    _watch = nullptr;
}

}  // namespace engine
