#pragma once
// The loader of a built-in kind: makes an empty node of the kind's class through its create().
#include "engine/layout/NodeLoader.h"

namespace engine {

template <class NodeClass>
class KindLoader : public NodeLoader {
public:
    Node* createNode(Node* /*parent*/, LayoutReader* /*reader*/) override { return NodeClass::create(); }

protected:
    KindLoader() = default;
};

}  // namespace engine
