#pragma once
// Files, search paths and the writable folder. A relative name is resolved through the search paths once
// and remembered, found or not, until the search paths (set to another list), the content root or the
// overlay change, a write through this class lands in a searched folder, or purgeCachedEntries is called:
// whatever puts files into a searched folder by other means calls it. Which searched folders exist is
// remembered the same way. Tests may overlay in-memory files, which win over disk files
// of the same path. Read-only operations and the purge are safe from worker threads.
#include <map>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Data.h"

namespace engine {

class FileUtils {
public:
    static FileUtils* getInstance();
    static void destroyInstance();

    // The writable folder: ends with "/" and is created when missing.
    std::string getWritablePath() const;
    void setWritablePath(const std::string& path);

    // Relative search paths and relative overlay names are relative to the content root.
    std::string getContentRoot() const;
    void setContentRoot(const std::string& path);

    // Entries get a trailing "/"; the content root is searched last when not listed.
    std::vector<std::string> getSearchPaths() const;
    void setSearchPaths(const std::vector<std::string>& paths);
    void addSearchPath(const std::string& path, bool front = false);

    // An absolute path is itself; else the first search path holding the file; else the name unchanged.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& name) const;
    // Size in bytes, or -1 when there is no such file.
    long getFileSize(const std::string& name) const;
    // Null when the file cannot be read; an empty file gives an empty, non-null buffer.
    Data getDataFromFile(const std::string& name) const;
    std::string getStringFromFile(const std::string& name) const;

    bool isDirectoryExist(const std::string& path) const;
    // Full paths of the entries, sorted by name; folders end with "/".
    std::vector<std::string> listFiles(const std::string& directory) const;

    bool createDirectory(const std::string& path);
    bool removeDirectory(const std::string& path);
    bool removeFile(const std::string& path);
    bool renameFile(const std::string& directory, const std::string& oldName, const std::string& newName);
    bool renameFile(const std::string& oldFullPath, const std::string& newFullPath);
    bool writeStringToFile(const std::string& text, const std::string& fullPath);
    bool writeDataToFile(const Data& data, const std::string& fullPath);

    // Forgets every remembered resolution, and so every file content cached by full path.
    void purgeCachedEntries();
    // Changes at every purge, anywhere in the process and across instances, never back to an earlier
    // value: caches of what files hold, by full path, compare it to know when to empty.
    static unsigned long long cachedEntriesGeneration();

    // In-memory files for tests; a relative name lives under the content root.
    void addOverlayFile(const std::string& name, const std::string& bytes);
    void addOverlayFile(const std::string& name, const std::vector<unsigned char>& bytes);
    void removeOverlayFile(const std::string& name);
    void clearOverlay();

private:
    FileUtils();

    // Finds the full path of a name; false (and no path) when nothing holds it.
    bool locate(const std::string& name, std::string& fullPath) const;
    // The first candidate on disk; false when none is there.
    static bool findOnDisk(const std::vector<std::string>& candidates, std::string& fullPath);
    // Purges when a change at the path could alter a resolution: the path lies in a searched folder or
    // holds one.
    void purgeIfSearched(const std::string& path);
    // The caller holds _mutex for these.
    std::vector<std::string> searchRoots() const;
    // A write lands in a searched folder far more rarely than it is made (every saved setting): the
    // roots are made absolute and normal once, when they change.
    void searchRootsChanged();
    // The search roots that are folders on disk, looked for again after every purge.
    const std::vector<std::string>& rootsOnDisk() const;
    const std::string* overlayAt(const std::string& fullPath) const;
    void forgetResolutions();

    mutable std::mutex _mutex;  // guards everything below: workers resolve and read files
    std::string _writablePath;
    std::string _contentRoot;
    std::vector<std::string> _searchPaths;        // as set, each with a trailing "/" (or empty)
    std::vector<std::string> _roots;              // searchRoots(), kept while they hold
    std::vector<std::string> _normalRoots;        // the same, absolute and normal, as normalFolder makes them
    mutable std::vector<std::string> _rootsOnDisk;
    mutable bool _rootsOnDiskKnown = false;
    std::map<std::string, std::string> _overlay;  // name as added -> bytes
    // Relative name -> full path, or empty when nothing held it.
    mutable std::unordered_map<std::string, std::string> _resolved;
};

}  // namespace engine
