#pragma once
// A pointer to a node that turns null when the node is destroyed, without keeping the node alive. The
// node carries a small watcher among its held members, shared by every weak pointer to it.
namespace engine {

class Node;
class WeakNodeWatch;

class WeakNodePtr {
public:
    WeakNodePtr() = default;
    explicit WeakNodePtr(Node* node) { reset(node); }
    WeakNodePtr(const WeakNodePtr& other) { reset(other._node); }
    WeakNodePtr& operator=(const WeakNodePtr& other);
    ~WeakNodePtr() { reset(); }

    void reset(Node* node = nullptr);
    Node* get() const { return _node; }

private:
    friend class WeakNodeWatch;
    void forgetDestroyedNode();

    Node* _node = nullptr;
    WeakNodeWatch* _watch = nullptr;
};

}  // namespace engine
