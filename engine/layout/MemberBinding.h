#pragma once
// Helpers for the classes that implement the layout reader's member assigner and selector resolver.
//
//     bool Popup::onAssignCCBMemberVariable(Ref* target, const char* name, Node* node) {
//         if (bindLayoutMember(target, this, name, node, "board", _board)) return true;
//         ...
//     SEL_MenuHandler Popup::onResolveCCBCCMenuItemSelector(Ref* target, const char* name) {
//         if (layoutSelectorMatches(target, this, name, "onOk")) return menu_selector(Popup::onOk);
#include <cstring>

#include "engine/core/Node.h"

namespace engine {

namespace layout {
void reportWrongMemberClass(const char* memberName);
void reportMemberBoundTwice(const char* memberName);
}  // namespace layout

// Binds `node` as `member` when the reader asks `owner` itself for the member `expectedName`; true when it
// did ask for that member. The owner holds the node in its held-member list (released with the owner, or
// when the name is bound again) and the node takes the member's name. A node of another class is not
// bound and the member keeps its value; binding a member again replaces the earlier node. Both write the
// engine assertion, and reading goes on.
template <class T>
bool bindLayoutMember(Ref* target, Node* owner, const char* memberName, Node* node, const char* expectedName,
                      T*& member) {
    if (target != owner || !memberName || std::strcmp(memberName, expectedName) != 0) return false;
    T* typed = dynamic_cast<T*>(node);
    if (!typed) {
        layout::reportWrongMemberClass(memberName);
        return true;
    }
    if (member) layout::reportMemberBoundTwice(memberName);
    owner->holdMember(memberName, typed);
    member = typed;
    return true;
}

// True when the reader asks `owner` itself for the handler `expectedName`.
bool layoutSelectorMatches(Ref* target, Ref* owner, const char* selectorName, const char* expectedName);

}  // namespace engine
