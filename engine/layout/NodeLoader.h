#pragma once
// Makes the nodes of one class of a layout file and takes the class's custom properties. The base
// makes a plain Node; each built-in kind has its own loader, and the game derives its classes' loaders.
#include "engine/base/Ref.h"

namespace engine {

class LayoutReader;
class Node;

class NodeLoader : public Ref {
public:
    ENGINE_CREATE_FUNC(NodeLoader)
    virtual bool init() { return true; }

    // An autoreleased node for the layout, or null when none can be made.
    virtual Node* createNode(Node* parent, LayoutReader* reader);

    // Custom properties, called in the file's order. The base handlers ignore every name.
    virtual void onHandlePropTypeString(Node* node, Node* parent, const char* propertyName, const char* value,
                                        LayoutReader* reader);
    virtual void onHandlePropTypeInteger(Node* node, Node* parent, const char* propertyName, int value,
                                         LayoutReader* reader);
    virtual void onHandlePropTypeFloat(Node* node, Node* parent, const char* propertyName, float value,
                                       LayoutReader* reader);
    virtual void onHandlePropTypeCheck(Node* node, Node* parent, const char* propertyName, bool value,
                                       LayoutReader* reader);

protected:
    NodeLoader() = default;
};

}  // namespace engine
