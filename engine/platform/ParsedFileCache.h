#pragma once
// What the engine made of files (a layout's node tree, a skeleton's data), kept by the full path a
// relative name resolves to, so that a file is read and parsed once. Empties itself whenever FileUtils
// forgets its resolutions (search paths, overlay, purge), so a changed or installed file is read again;
// the engine reset empties it too. Absolute names are read every time, as FileUtils resolves them every
// time. Engine thread only.
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/platform/FileUtils.h"

namespace engine {

template <class Parsed>
class ParsedFileCache {
public:
    // What the file the name resolves to holds: kept from an earlier read, else made now by
    // `parse(fullPath, parsed)`, which returns false for a file that cannot be read or parsed (nothing is
    // kept then, and null is returned).
    template <class Parse>
    std::shared_ptr<const Parsed> read(const std::string& name, Parse parse) {
        const unsigned long long generation = FileUtils::cachedEntriesGeneration();
        if (generation != _generation) {
            _entries.clear();
            _generation = generation;
        }
        const std::string fullPath = FileUtils::getInstance()->fullPathForFilename(name);
        const bool keepable = !name.empty() && name.front() != '/';
        if (keepable) {
            const auto kept = _entries.find(fullPath);
            if (kept != _entries.end()) return kept->second;
        }
        auto parsed = std::make_shared<Parsed>();
        if (!parse(fullPath, *parsed)) return nullptr;
        // A purge while the file was read (a worker installing files) may have made it stale.
        if (keepable && generation == FileUtils::cachedEntriesGeneration()) _entries[fullPath] = parsed;
        return parsed;
    }

    void clear() { _entries.clear(); }

private:
    std::unordered_map<std::string, std::shared_ptr<const Parsed>> _entries;
    unsigned long long _generation = 0;
};

}  // namespace engine
