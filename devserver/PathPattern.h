#pragma once
// How a path given by a test (for a script or a fault) selects request paths.
#include <string>

namespace devserver {

// Equal paths match; so does a pattern that ends in "/" or is followed by "/" in the path:
// "/api/globalmessage" matches "/api/globalmessage/KR/7", "/api/getLangInfo/" matches
// "/api/getLangInfo/ko", but "/api/login" does not match "/api/login_gamepot".
bool pathMatches(const std::string& pattern, const std::string& path);

// The entry of a map keyed by pattern whose key matches `path` most specifically (the longest),
// among those `usable` accepts; `map.end()` when none.
template <class Map, class Usable>
auto mostSpecificMatch(Map& map, const std::string& path, Usable usable) -> decltype(map.begin()) {
    auto best = map.end();
    for (auto it = map.begin(); it != map.end(); ++it) {
        if (!pathMatches(it->first, path) || !usable(it->second)) continue;
        if (best == map.end() || it->first.size() > best->first.size()) best = it;
    }
    return best;
}

}  // namespace devserver
