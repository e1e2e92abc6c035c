/*
 * Writes the assertions for the member-binding template and compares names for selector look-ups.
 * Both reports return nothing, so the template decides how binding goes on.
 */
#include "engine/layout/MemberBinding.h"

#include <string>

#include "engine/base/Log.h"

namespace engine {

namespace layout {

void reportWrongMemberClass(const char* memberName) {
    const std::string message = std::string("layout member '") + memberName + "' is not of the member's class";
    ENGINE_ASSERT(false, message.c_str());
}

void reportMemberBoundTwice(const char* memberName) {
    const std::string message =
        std::string("layout member '") + memberName + "' bound twice; the earlier node is let go";
    ENGINE_ASSERT(false, message.c_str());
}

}  // namespace layout

// A null selector name gives false before strcmp could read it; expectedName must not be null.
bool layoutSelectorMatches(Ref* target, Ref* owner, const char* selectorName, const char* expectedName) {
    return target == owner && selectorName && std::strcmp(selectorName, expectedName) == 0;
}

}  // namespace engine
