/*
 * Keeps scripts in two maps, one keyed by exact action name and one by path pattern, and copies
 * the chosen reply out under the lock. Setting a script again for the same key replaces the
 * earlier one.
 */
#include "devserver/ScriptBook.h"

#include "devserver/PathPattern.h"

namespace devserver {

void ScriptBook::setForAction(const std::string& actionName, const ScriptedReply& reply) {
    std::lock_guard<std::mutex> lock(_mutex);
    _byAction[actionName] = reply;
}

void ScriptBook::setForPath(const std::string& pathPattern, const ScriptedReply& reply) {
    std::lock_guard<std::mutex> lock(_mutex);
    _byPath[pathPattern] = reply;
}

void ScriptBook::clear() {
    std::lock_guard<std::mutex> lock(_mutex);
    _byAction.clear();
    _byPath.clear();
}

bool ScriptBook::find(const std::string& actionName, const std::string& path, ScriptedReply& out) const {
    std::lock_guard<std::mutex> lock(_mutex);
    auto byName = _byAction.find(actionName);
    if (!actionName.empty() && byName != _byAction.end()) {
        out = byName->second;
        return true;
    }
    // With scripts for "/api/" and "/api/login", a request to "/api/login" gets the second, as the
    // longer pattern. `out` is untouched when nothing matches.
    auto match = mostSpecificMatch(_byPath, path, [](const ScriptedReply&) { return true; });
    if (match == _byPath.end()) return false;
    out = match->second;
    return true;
}

}  // namespace devserver
