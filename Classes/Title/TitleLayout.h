#pragma once
// Reads one of the title's layout files with the loaders its classes are registered under and gives its
// root as the expected class: null, with a log, when the file is missing or its root is another class.
#include <initializer_list>
#include <utility>

#include "engine/base/Log.h"
#include "engine/core/Node.h"

namespace engine {
class NodeLoader;
}

namespace title_layout {

using NamedLoader = std::pair<const char*, engine::NodeLoader*>;

// The file's autoreleased root, or null.
engine::Node* readRoot(const char* fileName, std::initializer_list<NamedLoader> loaders);

template <class Root>
Root* read(const char* fileName, std::initializer_list<NamedLoader> loaders) {
    engine::Node* root = readRoot(fileName, loaders);
    auto* typed = dynamic_cast<Root*>(root);
    if (root && !typed) engine::log("Title: the root of layout '%s' is of another class", fileName);
    return typed;
}

}  // namespace title_layout
