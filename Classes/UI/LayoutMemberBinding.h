#pragma once
// Binding of a layout file's named nodes to a class's members, the same way everywhere:
//
//     bool ShopUI::onAssignCCBMemberVariable(Ref* target, const char* name, Node* node) {
//         if (UI_BIND_MEMBER(target, name, node, "btn_close", _btnClose)) return true;
//         return UILayerModal::onAssignCCBMemberVariable(target, name, node);
//     }
//
// One line a member, in layout order; a class whose base binds nothing ends with `return false;`.
//
// When the reader asks `owner` itself for `expectedName`, the owner holds the node (one reference, in its
// held-member list, released with the owner) and the node takes the member's name. A name bound again
// replaces and releases the earlier node; a node of the wrong class (or none) is not bound and the member
// becomes null (a node bound earlier stays held until the owner goes). Both write "<source> function:onAssignCCBMemberVariable line:<line>" to the Android error log,
// and reading goes on.
#include <cstring>

#include "engine/core/Node.h"

namespace layout_binding {

// The Android error-log line of a faulty binding; `sourceFile` is the caller's __FILE__.
void reportFault(const char* sourceFile, int line);

template <class T>
bool bindMember(engine::Ref* target, engine::Node* owner, const char* memberName, engine::Node* node,
                const char* expectedName, T*& member, const char* sourceFile, int line) {
    if (!owner || target != owner || !memberName || std::strcmp(memberName, expectedName) != 0) return false;
    T* typed = dynamic_cast<T*>(node);
    if (!typed || member || owner->getHeldMember(expectedName)) reportFault(sourceFile, line);
    if (typed) owner->holdMember(expectedName, typed);
    member = typed;
    return true;
}

}  // namespace layout_binding

#define UI_BIND_MEMBER(target, memberName, node, expectedName, member) \
    layout_binding::bindMember((target), this, (memberName), (node), (expectedName), (member), __FILE__, __LINE__)
