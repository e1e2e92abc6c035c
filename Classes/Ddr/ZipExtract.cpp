#include "Ddr/ZipExtract.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Ddr/ZipArchiveMapping.h"
#include "Ddr/ZipEntryPath.h"
#include "Frame/GameLog.h"
#include "Util/WorkerThread.h"
#include "engine/platform/FileUtils.h"
#include "platform/jni/JniHelper.h"

std::mutex ZipExtract::g_extractLock;

namespace {

const mode_t kFolderMode = 0755;
const mode_t kFileMode = 0644;

bool readEntryInfo(unzFile archive, unz_file_info64& info, std::string& name) {
    std::vector<char> buffer(ZipExtract::kMaxEntryNameBytes + 1, '\0');
    const int code = unzGetCurrentFileInfo64(archive, &info, buffer.data(), ZipExtract::kMaxEntryNameBytes,
                                             nullptr, 0, nullptr, 0);
    if (code != UNZ_OK) {
        GameLog::info("error %d with zipfile in unzGetCurrentFileInfo\n", code);
        return false;
    }
    // A longer name would be cut and could then name another file.
    if (info.size_filename > ZipExtract::kMaxEntryNameBytes) {
        GameLog::info("entry name too long\n");
        return false;
    }
    name.assign(buffer.data(), info.size_filename);
    return true;
}

// The folder exists as a folder of its own, not as a link to somewhere else.
bool isRealFolder(const std::string& path) {
    struct stat status;
    return lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

void setModificationTime(int file, const tm_unz& date) {
    std::tm local{};
    local.tm_sec = static_cast<int>(date.tm_sec);
    local.tm_min = static_cast<int>(date.tm_min);
    local.tm_hour = static_cast<int>(date.tm_hour);
    local.tm_mday = static_cast<int>(date.tm_mday);
    local.tm_mon = static_cast<int>(date.tm_mon);
    local.tm_year = static_cast<int>(date.tm_year > 1900 ? date.tm_year - 1900 : date.tm_year);
    local.tm_isdst = -1;
    const std::time_t seconds = std::mktime(&local);
    if (seconds == static_cast<std::time_t>(-1)) return;
    const struct timespec times[2] = {{seconds, 0}, {seconds, 0}};
    futimens(file, times);
}

// The end record alone, no entry and no central directory: what an archiver writes for nothing.
bool isEmptyArchive(const std::string& path) {
    constexpr std::size_t kEndRecordBytes = 22;
    constexpr std::size_t kMaxCommentBytes = 0xffff;
    std::FILE* file = std::fopen(path.c_str(), "rbe");
    if (!file) return false;
    std::vector<unsigned char> bytes(kEndRecordBytes + kMaxCommentBytes + 1);
    const std::size_t size = std::fread(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
    if (size < kEndRecordBytes || size > kEndRecordBytes + kMaxCommentBytes) return false;
    static const unsigned char kEmpty[20] = {'P', 'K', 5, 6};  // then disks, counts, size and offset all 0
    const std::size_t commentBytes = bytes[20] | (static_cast<std::size_t>(bytes[21]) << 8);
    return std::equal(kEmpty, kEmpty + 20, bytes.begin()) && commentBytes == size - kEndRecordBytes;
}

// Writes the whole buffer, however the system splits it.
bool writeAll(int file, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = write(file, data, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// Beyond the free size, more than the ratio times what is stored (nothing stored included).
bool inflatesTooFar(uint64_t inflated, uint64_t stored, const ZipExtract::Limits& limits) {
    if (inflated <= limits.ratioFreeBytes) return false;
    return static_cast<double>(inflated) > static_cast<double>(stored) * static_cast<double>(limits.maxInflateRatio);
}

void detachFromJavaVm() {
    if (JavaVM* vm = engine::JniHelper::getJavaVM()) vm->DetachCurrentThread();
}

}  // namespace

ZipExtract::EXTRACT_RESULT ZipExtract::doExtract(const char* archivePath, const std::string& markerPath,
                                                 const Limits& limits, const std::atomic<bool>* stop) {
    if (!archivePath) {
        GameLog::info("zip_file_path is null.");
        return RESULT_FAILED;
    }
    const std::string path = archivePath;
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        GameLog::info("zip_file_path error.");
        return RESULT_FAILED;
    }
    _archivePath = path;
    _targetFolder = path.substr(0, slash);
    _markerPath = markerPath;
    _limits = limits;
    _stop = stop;
    {
        std::lock_guard<std::mutex> hold(g_extractLock);
        _result = RESULT_RUNNING;
    }
    // Started and joined here, on the caller's thread (the manager's extraction thread).
    WorkerThread thread;
    if (!thread.start("ZipExtract", [this] { worker(); })) {
        GameLog::info("ZipExtract::worker not started.");
        fail();
        return RESULT_FAILED;
    }
    thread.join();
    std::lock_guard<std::mutex> hold(g_extractLock);
    return _result;
}

void ZipExtract::getStatus(EXTRACT_RESULT& result, int& extracted, int& entryCount) {
    std::lock_guard<std::mutex> hold(g_extractLock);
    result = _result;
    extracted = _extracted;
    entryCount = _entryCount;
}

void ZipExtract::worker() {
    GameLog::info("ZipExtract::worker started.");
    extractArchive();
    detachFromJavaVm();
    GameLog::info("ZipExtract::worker ended.");
}

void ZipExtract::extractArchive() {
    zlib_filefunc64_def files = ZipArchiveMapping::fileFunctions();
    unzFile archive = unzOpen2_64(_archivePath.c_str(), &files);
    if (!archive && isEmptyArchive(_archivePath)) {
        installEmptyArchive();
        return;
    }
    if (!archive) {
        GameLog::info("Cannot open %s\n", _archivePath.c_str());
        fail();
        return;
    }
    unz_global_info64 global;
    const int code = unzGetGlobalInfo64(archive, &global);
    if (code != UNZ_OK) {
        GameLog::info("error %d with zipfile in unzGetGlobalInfo \n", code);
        unzClose(archive);
        fail();
        return;
    }
    setEntryCount(static_cast<int>(global.number_entry));
    setExtracted(0);
    const bool extracted = checkEntries(archive) && extractEntries(archive, global.number_entry);
    unzClose(archive);
    const bool installed = extracted && moveFilesIntoPlace() && createMarker();
    if (!installed) removeWhatWasWritten();
    // The files came into a searched folder, or went again: names resolved meanwhile are stale.
    engine::FileUtils::getInstance()->purgeCachedEntries();
    _writtenFiles.clear();
    _madeFolders.clear();
    _readyFolders.clear();
    _buffer = std::vector<char>();
    if (!installed) {
        fail();
        return;
    }
    std::lock_guard<std::mutex> hold(g_extractLock);
    _result = RESULT_DONE;
}

// minizip does not open it, and there is nothing to write: only the marker.
void ZipExtract::installEmptyArchive() {
    GameLog::info("%s holds no entries\n", _archivePath.c_str());
    setEntryCount(0);
    setExtracted(0);
    if (!createMarker()) {
        fail();
        return;
    }
    std::lock_guard<std::mutex> hold(g_extractLock);
    _result = RESULT_DONE;
}

bool ZipExtract::extractEntries(unzFile archive, uint64_t entryCount) {
    for (uint64_t done = 0; done < entryCount; ++done) {
        if (extractCurrentZipEntry(archive) != UNZ_OK) {
            GameLog::info("error in do_extract_currentfile\n");
            return false;
        }
        setExtracted(static_cast<int>(done + 1));
        if (done + 1 == entryCount) break;
        const int next = unzGoToNextFile(archive);
        if (next != UNZ_OK) {
            GameLog::info("error %d with zipfile in unzGoToNextFile\n", next);
            return false;
        }
    }
    return true;
}

// Every entry is looked at before the first is written, so a refused archive leaves nothing behind. The
// stated sizes bind: minizip never inflates an entry past its stated size (the checksum then fails).
bool ZipExtract::checkEntries(unzFile archive) {
    uint64_t inflated = 0;
    uint64_t stored = 0;
    int code = unzGoToFirstFile(archive);
    for (; code == UNZ_OK; code = unzGoToNextFile(archive)) {
        unz_file_info64 info;
        std::string name;
        if (!readEntryInfo(archive, info, name)) return false;
        if (!ZipEntryPath::isSafeName(name)) {
            GameLog::error("archive refused: entry %s leaves its folder\n", name.c_str());
            return false;
        }
        if (ZipEntryPath::isSymbolicLink(info.version, info.external_fa)) {
            GameLog::error("archive refused: entry %s is a symbolic link\n", name.c_str());
            return false;
        }
        if (!isWithinLimits(name, info.uncompressed_size, info.compressed_size)) return false;
        // Both limits are far below the range: the sum cannot wrap before it passes the total limit.
        inflated += info.uncompressed_size;
        stored = stored + info.compressed_size < stored ? UINT64_MAX : stored + info.compressed_size;
        if (inflated > _limits.maxTotalBytes) {
            GameLog::error("archive refused: its entries inflate to more than %llu bytes\n",
                           static_cast<unsigned long long>(_limits.maxTotalBytes));
            return false;
        }
    }
    if (code != UNZ_END_OF_LIST_OF_FILE) {
        GameLog::info("error %d with zipfile in unzGoToNextFile\n", code);
        return false;
    }
    if (inflatesTooFar(inflated, stored, _limits)) {
        GameLog::error("archive refused: it inflates to %llu bytes from %llu stored\n",
                       static_cast<unsigned long long>(inflated), static_cast<unsigned long long>(stored));
        return false;
    }
    // An archive without entries has no first one to go back to.
    code = unzGoToFirstFile(archive);
    return code == UNZ_OK || code == UNZ_END_OF_LIST_OF_FILE;
}

bool ZipExtract::isWithinLimits(const std::string& name, uint64_t inflated, uint64_t stored) const {
    if (inflated > _limits.maxEntryBytes) {
        GameLog::error("archive refused: entry %s inflates to %llu bytes, more than %llu\n", name.c_str(),
                       static_cast<unsigned long long>(inflated),
                       static_cast<unsigned long long>(_limits.maxEntryBytes));
        return false;
    }
    if (inflatesTooFar(inflated, stored, _limits)) {
        GameLog::error("archive refused: entry %s inflates to %llu bytes from %llu stored\n", name.c_str(),
                       static_cast<unsigned long long>(inflated), static_cast<unsigned long long>(stored));
        return false;
    }
    return true;
}

int ZipExtract::extractCurrentZipEntry(unzFile archive) {
    unz_file_info64 info;
    std::string name;
    if (!readEntryInfo(archive, info, name)) return UNZ_BADZIPFILE;
    if (name.back() == '/') {
        GameLog::info("creating directory: %s\n", name.c_str());
        return makeZipEntryDirs(name) ? UNZ_OK : UNZ_ERRNO;
    }
    const int code = unzOpenCurrentFile(archive);
    if (code != UNZ_OK) {
        GameLog::info("error %d with zipfile in unzOpenCurrentFilePassword\n", code);
        return code;
    }
    const std::size_t slash = name.rfind('/');
    const bool foldersReady = slash == std::string::npos || makeZipEntryDirs(name.substr(0, slash));
    const int written = foldersReady ? writeCurrentEntry(archive, _targetFolder + "/" + name, info) : UNZ_ERRNO;
    const int closed = unzCloseCurrentFile(archive);
    if (written == UNZ_OK && closed != UNZ_OK) {
        GameLog::info("error %d with zipfile in unzCloseCurrentFile\n", closed);
        return closed;
    }
    return written;
}

// Under a temporary name beside the file's own, which it takes once the whole archive is in. minizip checks
// the checksum only of an entry read to its stated size, so an entry that ends short of it fails here.
int ZipExtract::writeCurrentEntry(unzFile archive, const std::string& path, const unz_file_info64& info) {
    std::string temporaryPath = path + ".XXXXXX";
    const int file = mkostemp(&temporaryPath[0], O_CLOEXEC);
    if (file < 0) {
        GameLog::info("error opening %s\n", path.c_str());
        return UNZ_ERRNO;
    }
    _writtenFiles.push_back({temporaryPath, path});
    GameLog::info(" extracting: %s\n", path.c_str());
    int code = fchmod(file, kFileMode) == 0 ? UNZ_OK : UNZ_ERRNO;
    // One buffer for the whole entry where it fits: few reads, few writes.
    const uint64_t bufferSize = std::min<uint64_t>(std::max<uint64_t>(info.uncompressed_size, 1), kMaxBufferSize);
    _buffer.resize(static_cast<std::size_t>(bufferSize));
    uint64_t copied = 0;
    if (code == UNZ_OK) code = copyCurrentEntry(archive, file, copied);
    if (code == UNZ_OK && copied != info.uncompressed_size) {
        GameLog::error("entry %s holds %llu of its %llu bytes\n", path.c_str(), static_cast<unsigned long long>(copied),
                       static_cast<unsigned long long>(info.uncompressed_size));
        code = UNZ_BADZIPFILE;
    }
    if (code == UNZ_OK) setModificationTime(file, info.tmu_date);
    if (close(file) != 0 && code == UNZ_OK) code = UNZ_ERRNO;
    return code;
}

// Fills the buffer before each write; the stop flag is looked at before each read.
int ZipExtract::copyCurrentEntry(unzFile archive, int file, uint64_t& copied) {
    for (bool ended = false; !ended;) {
        std::size_t filled = 0;
        while (filled < _buffer.size()) {
            if (isStopped()) {
                GameLog::info("extraction stopped\n");
                return UNZ_ERRNO;
            }
            const unsigned room = static_cast<unsigned>(_buffer.size() - filled);
            const int read = unzReadCurrentFile(archive, _buffer.data() + filled, room);
            if (read < 0) {
                GameLog::info("error %d with zipfile in unzReadCurrentFile\n", read);
                return read;
            }
            if (read == 0) {
                ended = true;
                break;
            }
            filled += static_cast<std::size_t>(read);
        }
        if (!writeAll(file, _buffer.data(), filled)) {
            GameLog::info("error in writing extracted file\n");
            return UNZ_ERRNO;
        }
        copied += filled;
    }
    return UNZ_OK;
}

// Each level of the entry's folder in turn, below the target folder.
bool ZipExtract::makeZipEntryDirs(const std::string& relativeFolder) {
    std::string folder = relativeFolder;
    while (!folder.empty() && folder.back() == '/') folder.pop_back();
    if (folder.empty()) return true;
    std::size_t end = 0;
    while (end != std::string::npos) {
        end = folder.find('/', end + 1);
        const std::string level = _targetFolder + "/" + folder.substr(0, end);
        if (!makeZipEntryDir(level)) {
            GameLog::info("couldn't create directory %s\n", level.c_str());
            return false;
        }
    }
    return true;
}

bool ZipExtract::makeZipEntryDir(const std::string& path) {
    if (_readyFolders.count(path) != 0) return true;
    if (mkdir(path.c_str(), kFolderMode) == 0) {
        _madeFolders.push_back(path);
    } else if (errno != EEXIST || !isRealFolder(path)) {
        return false;
    }
    _readyFolders.insert(path);
    return true;
}

// A name that is a link now is replaced, not followed. The old file goes first: a rename over a file makes
// ext4 write the new one out at once (its guard for files replaced without a sync), several times the cost
// of the rename. Nothing is moved before every entry is in, and the marker still comes last.
bool ZipExtract::moveFilesIntoPlace() {
    for (WrittenFile& file : _writtenFiles) {
        unlink(file.path.c_str());
        if (std::rename(file.temporaryPath.c_str(), file.path.c_str()) != 0) {
            GameLog::info("error moving %s into place\n", file.path.c_str());
            return false;
        }
        file.temporaryPath.clear();
    }
    return true;
}

// Folders that held something before this archive are not empty and stay.
void ZipExtract::removeWhatWasWritten() {
    for (const WrittenFile& file : _writtenFiles) {
        unlink(file.temporaryPath.empty() ? file.path.c_str() : file.temporaryPath.c_str());
    }
    for (auto folder = _madeFolders.rbegin(); folder != _madeFolders.rend(); ++folder) rmdir(folder->c_str());
}

bool ZipExtract::createMarker() {
    const int file = open(_markerPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, kFileMode);
    if (file < 0) {
        GameLog::error("cannot create the marker %s", _markerPath.c_str());
        return false;
    }
    close(file);
    return true;
}

void ZipExtract::fail() {
    std::lock_guard<std::mutex> hold(g_extractLock);
    _result = RESULT_FAILED;
}

void ZipExtract::setEntryCount(int count) {
    std::lock_guard<std::mutex> hold(g_extractLock);
    _entryCount = count;
}

void ZipExtract::setExtracted(int count) {
    std::lock_guard<std::mutex> hold(g_extractLock);
    _extracted = count;
}
