#pragma once
// Implemented by objects that take the named nodes of a layout file as their members.
namespace engine {

class Node;
class Ref;

class MemberVariableAssigner {
public:
    // True when the target took the node under that member name.
    virtual bool onAssignCCBMemberVariable(Ref* target, const char* memberName, Node* node) = 0;

protected:
    ~MemberVariableAssigner() = default;
};

}  // namespace engine
