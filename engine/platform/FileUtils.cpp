/*
 * Turns file names into full paths and serves existence checks, sizes, reads, listings and writes
 * on them. A read passes through locate, which builds one candidate per search root, tries the
 * in-memory overlay first and the disk second, and remembers the answer for relative names.
 * Writes, renames and removals take their path as given, without the search roots, and then purge
 * the remembered answers if the path touches a searched folder. One mutex guards the roots, the
 * overlay and the remembered answers, and it is let go while locate asks the disk. A process-wide
 * generation counter moves at each purge, so that answers and outside caches made before it can be
 * told apart.
 */
#include "engine/platform/FileUtils.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/base/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Read without the lock on the fast path of getInstance; s_instanceMutex only orders creation and
// destruction.
std::atomic<FileUtils*> s_instance{nullptr};
std::mutex s_instanceMutex;
// Kept outside the class instance so that the count goes on when an instance is destroyed and a
// new one starts.
std::atomic<unsigned long long> s_cachedEntriesGeneration{0};

// Only a leading "/" counts as absolute; anything else is joined to the search roots.
bool isAbsolute(const std::string& path) { return !path.empty() && path.front() == '/'; }

// An empty path stays empty, because it stands for the working folder; adding "/" would turn it
// into the root of the file system.
std::string withTrailingSlash(const std::string& path) {
    return path.empty() || path.back() == '/' ? path : path + "/";
}

// True for folders as well as files, which isDirectoryExist and listFiles need from locate. With
// the error_code form a failed query reads as absent instead of throwing.
bool entryExists(const std::string& path) {
    std::error_code error;
    return fs::exists(path, error);
}

bool regularFileExists(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool directoryExists(const std::string& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

// A text shorter than the head compares unequal, so no length check is needed first.
bool startsWith(const std::string& text, const std::string& head) { return text.compare(0, head.size(), head) == 0; }

// Absolute, without "." or ".." steps, ending with "/": paths compare as folders.
std::string normalFolder(const std::string& path) {
    // The path need not exist, and links are not followed. With the working folder "/w", "x/../y"
    // becomes "/w/y/".
    std::error_code error;
    const fs::path absolute = fs::absolute(path, error);
    return withTrailingSlash((error ? fs::path(path) : absolute).lexically_normal().string());
}

// Stands in while no writable path is set, with "/tmp" as the fallback when the system names no
// temporary folder.
std::string defaultWritablePath() {
    std::error_code error;
    const fs::path temp = fs::temp_directory_path(error);
    return withTrailingSlash((error ? fs::path("/tmp") : temp).string()) + "pellmoor-writable/";
}

Data readDiskFile(const std::string& fullPath) {
    Data data;
    std::error_code error;
    // Checked before reading because a folder can open as a stream on some systems without holding
    // bytes to read.
    const bool regular = fs::is_regular_file(fullPath, error);
    const auto size = regular ? fs::file_size(fullPath, error) : 0;
    std::ifstream in(fullPath, std::ios::binary);
    if (!regular || error || !in) {
        log("FileUtils: cannot read file '%s'", fullPath.c_str());
        return data;
    }
    std::vector<unsigned char> bytes(size);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
    // A file that shrank after its size was taken gives null data rather than a partly filled
    // buffer.
    if (in.gcount() != static_cast<std::streamsize>(size)) {
        log("FileUtils: cannot read file '%s'", fullPath.c_str());
        return data;
    }
    data.copy(bytes.data(), bytes.size());
    return data;
}

// The old content is gone as soon as the file opens, so a failed write can leave it cut short. The
// parent folder must exist, since a stream does not create it.
bool writeBytes(const char* bytes, std::size_t size, const std::string& fullPath) {
    std::ofstream out(fullPath, std::ios::binary | std::ios::trunc);
    // A failed open leaves the stream in a failed state, so the one check after close covers
    // opening, writing and flushing.
    if (out) out.write(bytes, static_cast<std::streamsize>(size));
    out.close();  // a full disk shows only when the buffer goes out
    if (!out) {
        log("FileUtils: cannot write file '%s'", fullPath.c_str());
        return false;
    }
    return true;
}

}  // namespace

FileUtils* FileUtils::getInstance() {
    // The acquire pairs with the release below: a thread that sees the pointer also sees the
    // finished object.
    FileUtils* instance = s_instance.load(std::memory_order_acquire);
    if (instance) return instance;
    std::lock_guard<std::mutex> lock(s_instanceMutex);
    // Looked at again under the lock, since another thread may have created the instance while
    // this one waited.
    instance = s_instance.load(std::memory_order_relaxed);
    if (!instance) {
        instance = new FileUtils();
        s_instance.store(instance, std::memory_order_release);
    }
    return instance;
}

// Pointers handed out earlier dangle after this, so no thread may still be using the instance. Its
// paths, overlay and remembered answers go with it.
void FileUtils::destroyInstance() {
    std::lock_guard<std::mutex> lock(s_instanceMutex);
    delete s_instance.exchange(nullptr);
    ++s_cachedEntriesGeneration;  // the next instance remembers nothing
}

// With no search path and an empty content root this leaves one empty root, the working folder. No
// lock is needed, as the object is not yet published.
FileUtils::FileUtils() { searchRootsChanged(); }

// --- Folders and search paths ---

std::string FileUtils::getWritablePath() const {
    std::string path;
    {
        // Only the choice of path is made under the lock; the folder is created after it, so slow
        // disk work does not hold up other threads.
        std::lock_guard<std::mutex> lock(_mutex);
        path = _writablePath.empty() ? defaultWritablePath() : _writablePath;
    }
    std::error_code error;
    fs::create_directories(path, error);
    if (error) log("FileUtils: cannot create writable folder '%s': %s", path.c_str(), error.message().c_str());
    return path;
}

// An empty path brings back the default folder. Nothing is purged, because the writable folder is
// not a search root by itself.
void FileUtils::setWritablePath(const std::string& path) {
    std::lock_guard<std::mutex> lock(_mutex);
    _writablePath = withTrailingSlash(path);
}

std::string FileUtils::getContentRoot() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _contentRoot;
}

void FileUtils::setContentRoot(const std::string& path) {
    std::lock_guard<std::mutex> lock(_mutex);
    _contentRoot = withTrailingSlash(path);
    // Relative search paths hang off the content root, so the roots are built anew.
    searchRootsChanged();
}

std::vector<std::string> FileUtils::getSearchPaths() const {
    std::lock_guard<std::mutex> lock(_mutex);
    std::vector<std::string> paths;
    // Unlike searchRoots, this does not append the content root when it is not listed.
    for (const std::string& entry : _searchPaths) paths.push_back(isAbsolute(entry) ? entry : _contentRoot + entry);
    return paths;
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    std::vector<std::string> entries;
    // The slash goes on before the comparison below, so "res" and "res/" count as the same entry.
    for (const std::string& path : paths) entries.push_back(withTrailingSlash(path));
    std::lock_guard<std::mutex> lock(_mutex);
    // The game sets its whole list again at every home: the same list resolves every name the same way.
    if (entries == _searchPaths) return;
    _searchPaths = std::move(entries);
    searchRootsChanged();
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    std::lock_guard<std::mutex> lock(_mutex);
    const std::string entry = withTrailingSlash(path);
    // An entry already listed keeps its place, even when the call asks for the front.
    if (std::find(_searchPaths.begin(), _searchPaths.end(), entry) != _searchPaths.end()) return;
    _searchPaths.insert(front ? _searchPaths.begin() : _searchPaths.end(), entry);
    searchRootsChanged();
}

// Order is priority. With the content root "/g/", the entries "a/" and "/b/" give "/g/a/", "/b/",
// "/g/". An empty entry becomes "/g/" itself, and then the content root is not added again.
std::vector<std::string> FileUtils::searchRoots() const {
    std::vector<std::string> roots;
    for (const std::string& entry : _searchPaths) roots.push_back(isAbsolute(entry) ? entry : _contentRoot + entry);
    if (std::find(roots.begin(), roots.end(), _contentRoot) == roots.end()) roots.push_back(_contentRoot);
    return roots;
}

// Filled on first use after a purge and kept in root order. The reference is good only while the
// caller holds _mutex.
const std::vector<std::string>& FileUtils::rootsOnDisk() const {
    if (!_rootsOnDiskKnown) {
        _rootsOnDisk.clear();
        // An empty root is the working folder.
        std::copy_if(_roots.begin(), _roots.end(), std::back_inserter(_rootsOnDisk),
                     [](const std::string& root) { return root.empty() || directoryExists(root); });
        _rootsOnDiskKnown = true;
    }
    return _rootsOnDisk;
}

// --- Resolution and reads ---

const std::string* FileUtils::overlayAt(const std::string& fullPath) const {
    // Tries the path as given, then without the content root: with the root "/g/", "/g/a.txt" also
    // finds a file added as "a.txt". The pointer leads into _overlay, so it must be used before
    // the lock is released.
    auto found = _overlay.find(fullPath);
    const bool underContentRoot =
        !_contentRoot.empty() && fullPath.compare(0, _contentRoot.size(), _contentRoot) == 0;
    if (found == _overlay.end() && underContentRoot) {
        found = _overlay.find(fullPath.substr(_contentRoot.size()));
    }
    return found == _overlay.end() ? nullptr : &found->second;
}

// Answers from memory if it can, else from the overlay, else from the disk with the lock released.
// The path found may be a folder, so callers that need a file check that themselves.
bool FileUtils::locate(const std::string& name, std::string& fullPath) const {
    if (name.empty()) return false;
    // Absolute paths are asked of the disk each time: the game writes its own files there directly.
    const bool remembered = !isAbsolute(name);
    std::vector<std::string> candidates;
    unsigned long long generation = 0;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        if (remembered) {
            const auto known = _resolved.find(name);
            if (known != _resolved.end()) {
                fullPath = known->second;
                // An empty remembered path records a miss, which spares the disk a second search
                // for the same missing name.
                return !fullPath.empty();
            }
            // Most of the game's roots are folders of archives not installed: only in-memory files live there.
            for (const std::string& root : _overlay.empty() ? rootsOnDisk() : _roots) candidates.push_back(root + name);
        } else {
            candidates.push_back(name);
        }
        // In-memory files win over disk files wherever they sit in the search order.
        const auto inOverlay = [this](const std::string& candidate) { return overlayAt(candidate) != nullptr; };
        // If "/a/x" is on disk and "/b/x" is in memory, "/b/x" wins even when "/a/" comes first.
        const auto overlaid = _overlay.empty() ? candidates.end()
                                               : std::find_if(candidates.begin(), candidates.end(), inOverlay);
        if (overlaid != candidates.end()) {
            fullPath = *overlaid;
            if (remembered) _resolved.emplace(name, fullPath);
            return true;
        }
        // Read under the same lock as the roots. forgetResolutions moves it under that lock too,
        // so an unchanged value later means that the candidates still hold.
        generation = s_cachedEntriesGeneration.load();
    }
    const bool found = findOnDisk(candidates, fullPath);
    if (remembered) {
        // Two threads may resolve the same name at once; emplace then keeps the answer that was
        // stored first.
        std::lock_guard<std::mutex> lock(_mutex);
        // A purge while the disk was asked may have made the answer stale.
        if (generation == s_cachedEntriesGeneration.load()) _resolved.emplace(name, found ? fullPath : std::string());
    }
    return found;
}

bool FileUtils::findOnDisk(const std::vector<std::string>& candidates, std::string& fullPath) {
    const auto onDisk = std::find_if(candidates.begin(), candidates.end(), entryExists);
    if (onDisk == candidates.end()) return false;
    fullPath = *onDisk;
    return true;
}

// An absolute name comes back unchecked and an unknown one unchanged, so the result does not tell
// whether the file exists.
std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (isAbsolute(name)) return name;
    std::string fullPath;
    return locate(name, fullPath) ? fullPath : name;
}

// --- Remembered resolutions ---

void FileUtils::purgeCachedEntries() {
    std::lock_guard<std::mutex> lock(_mutex);
    forgetResolutions();
}

unsigned long long FileUtils::cachedEntriesGeneration() { return s_cachedEntriesGeneration.load(); }

// Does not lock, as _mutex is not recursive and the callers already hold it. The list of roots
// stays; only which of them exist is asked again.
void FileUtils::forgetResolutions() {
    _resolved.clear();
    _rootsOnDiskKnown = false;
    ++s_cachedEntriesGeneration;
}

// The roots come first, since the normal forms are derived from them; the purge then drops answers
// made with the old list.
void FileUtils::searchRootsChanged() {
    _roots = searchRoots();
    _normalRoots.clear();
    for (const std::string& root : _roots) _normalRoots.push_back(normalFolder(root));
    forgetResolutions();
}

void FileUtils::purgeIfSearched(const std::string& path) {
    const std::string changed = normalFolder(path);
    std::lock_guard<std::mutex> lock(_mutex);
    for (const std::string& folder : _normalRoots) {
        // Both directions matter. For the root "/g/a/", writing "/g/a/b.txt" changes what is
        // inside it and removing "/g" takes the root away. "/g/ab" matches neither way, thanks to
        // the trailing slashes.
        if (startsWith(changed, folder) || startsWith(folder, changed)) {
            forgetResolutions();
            return;
        }
    }
}

bool FileUtils::isFileExist(const std::string& name) const {
    std::string fullPath;
    if (!locate(name, fullPath)) return false;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        if (overlayAt(fullPath)) return true;
    }
    // locate accepts folders and may answer from memory, so the disk has the last word on whether
    // a regular file is there now.
    return regularFileExists(fullPath);
}

long FileUtils::getFileSize(const std::string& name) const {
    std::string fullPath;
    if (!locate(name, fullPath)) return -1;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        if (const std::string* bytes = overlayAt(fullPath)) return static_cast<long>(bytes->size());
    }
    std::error_code error;
    // Only the path is remembered; the size is asked of the disk on each call.
    const auto size = fs::file_size(fullPath, error);
    return error ? -1 : static_cast<long>(size);
}

Data FileUtils::getDataFromFile(const std::string& name) const {
    Data data;
    std::string fullPath;
    if (!locate(name, fullPath)) {
        log("FileUtils: file not found '%s'", name.c_str());
        return data;
    }
    {
        std::lock_guard<std::mutex> lock(_mutex);
        // The bytes are taken while the lock is held, since another thread could remove the
        // overlay entry. The disk read below needs no lock.
        if (const std::string* bytes = overlayAt(fullPath)) {
            data.copy(reinterpret_cast<const unsigned char*>(bytes->data()), bytes->size());
            return data;
        }
    }
    return readDiskFile(fullPath);
}

std::string FileUtils::getStringFromFile(const std::string& name) const { return getDataFromFile(name).toString(); }

// --- Folders ---

bool FileUtils::isDirectoryExist(const std::string& path) const {
    std::string fullPath;
    // The first entry of that name decides: a plain file in an earlier root hides a folder in a
    // later one.
    return locate(path, fullPath) && directoryExists(fullPath);
}

// Lists the first matching folder on disk only. Folders of the same name under other roots are not
// merged in, and overlay files do not appear.
std::vector<std::string> FileUtils::listFiles(const std::string& directory) const {
    std::vector<std::string> entries;
    std::string fullPath;
    if (!locate(directory, fullPath) || !directoryExists(fullPath)) {
        log("FileUtils: no folder '%s' to list", directory.c_str());
        return entries;
    }
    const std::string prefix = withTrailingSlash(fullPath);
    std::error_code error;
    // An error while stepping ends the loop without throwing, and the entries gathered so far are
    // returned.
    for (fs::directory_iterator it(prefix, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        entries.push_back(prefix + name + (directoryExists(prefix + name) ? "/" : ""));
    }
    std::sort(entries.begin(), entries.end());
    return entries;
}

bool FileUtils::createDirectory(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    // Purged even on failure, because some of the parent folders may have been created.
    purgeIfSearched(path);
    // The folder is looked for directly, since create_directories also returns false when it was
    // there already.
    if (error || !directoryExists(path)) {
        log("FileUtils: cannot create folder '%s'", path.c_str());
        return false;
    }
    return true;
}

bool FileUtils::removeDirectory(const std::string& path) {
    std::error_code error;
    // A path that does not exist is no error here, so removing it reports success.
    fs::remove_all(path, error);
    purgeIfSearched(path);
    if (error) {
        log("FileUtils: cannot remove folder '%s': %s", path.c_str(), error.message().c_str());
        return false;
    }
    return true;
}

// --- Writes ---

bool FileUtils::removeFile(const std::string& path) {
    std::error_code error;
    // Unlike removeDirectory, a missing path gives false here and counts as a failure.
    const bool removed = fs::remove(path, error);
    purgeIfSearched(path);
    if (!removed) {
        log("FileUtils: cannot remove file '%s'", path.c_str());
        return false;
    }
    return true;
}

bool FileUtils::renameFile(const std::string& directory, const std::string& oldName, const std::string& newName) {
    const std::string folder = withTrailingSlash(directory);
    return renameFile(folder + oldName, folder + newName);
}

bool FileUtils::renameFile(const std::string& oldFullPath, const std::string& newFullPath) {
    std::error_code error;
    fs::rename(oldFullPath, newFullPath, error);
    // Both ends are purged: a remembered name may point at the old path, and one remembered as
    // missing may now be found at the new.
    purgeIfSearched(oldFullPath);
    purgeIfSearched(newFullPath);
    if (error) {
        log("FileUtils: cannot rename '%s' to '%s': %s", oldFullPath.c_str(), newFullPath.c_str(),
            error.message().c_str());
        return false;
    }
    return true;
}

bool FileUtils::writeStringToFile(const std::string& text, const std::string& fullPath) {
    const bool written = writeBytes(text.data(), text.size(), fullPath);
    // Runs after a failed write too, as the file may have been created or emptied by then.
    purgeIfSearched(fullPath);
    return written;
}

bool FileUtils::writeDataToFile(const Data& data, const std::string& fullPath) {
    const bool written = writeBytes(reinterpret_cast<const char*>(data.getBytes()), data.getSize(), fullPath);
    purgeIfSearched(fullPath);
    return written;
}

// --- Overlay ---

void FileUtils::addOverlayFile(const std::string& name, const std::string& bytes) {
    std::lock_guard<std::mutex> lock(_mutex);
    _overlay[name] = bytes;
    // Names remembered as missing, or as found on disk, may now belong to the new in-memory file.
    forgetResolutions();
}

void FileUtils::addOverlayFile(const std::string& name, const std::vector<unsigned char>& bytes) {
    // Takes no lock itself, because the overload it calls does and the mutex cannot be locked
    // twice.
    addOverlayFile(name, std::string(bytes.begin(), bytes.end()));
}

void FileUtils::removeOverlayFile(const std::string& name) {
    std::lock_guard<std::mutex> lock(_mutex);
    // The name must be spelled as it was added; the content root is not stripped here.
    _overlay.erase(name);
    forgetResolutions();
}

void FileUtils::clearOverlay() {
    std::lock_guard<std::mutex> lock(_mutex);
    _overlay.clear();
    forgetResolutions();
}

}  // namespace engine
