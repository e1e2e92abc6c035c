#pragma once
// Implemented by objects told when a node of a layout file has its properties and children.
namespace engine {

class Node;
class NodeLoader;

class NodeLoaderListener {
public:
    virtual void onNodeLoaded(Node* node, NodeLoader* loader) = 0;

protected:
    ~NodeLoaderListener() = default;
};

}  // namespace engine
