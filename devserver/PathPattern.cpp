/*
 * Compares a prefix, then checks that it ends on a segment boundary.
 */
#include "devserver/PathPattern.h"

namespace devserver {

bool pathMatches(const std::string& pattern, const std::string& path) {
    if (pattern.empty() || path.compare(0, pattern.size(), pattern) != 0) return false;
    if (path.size() == pattern.size()) return true;
    // The path is longer than the pattern here, so the index is valid.
    return pattern.back() == '/' || path[pattern.size()] == '/';
}

}  // namespace devserver
