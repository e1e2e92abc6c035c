#pragma once
// Effects kept in layout files of their own.
#include <string>

namespace engine {
class Node;
}

class EffectFileChange {
public:
    // The autoreleased root of the layout file, added nowhere and bound to no owner; null after a
    // failed check when the file cannot be read.
    static engine::Node* setEffectChild(const std::string& layoutFileName);
};
