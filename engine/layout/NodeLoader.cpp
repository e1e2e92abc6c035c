/*
 * Supplies what a loader inherits unless it overrides it: a plain node, whatever the parent or
 * reader, and handlers that drop the property and log nothing.
 */
#include "engine/layout/NodeLoader.h"

#include "engine/core/Node.h"

namespace engine {

Node* NodeLoader::createNode(Node* /*parent*/, LayoutReader* /*reader*/) { return Node::create(); }

void NodeLoader::onHandlePropTypeString(Node*, Node*, const char*, const char*, LayoutReader*) {}

void NodeLoader::onHandlePropTypeInteger(Node*, Node*, const char*, int, LayoutReader*) {}

void NodeLoader::onHandlePropTypeFloat(Node*, Node*, const char*, float, LayoutReader*) {}

void NodeLoader::onHandlePropTypeCheck(Node*, Node*, const char*, bool, LayoutReader*) {}

}  // namespace engine
