#include "Ddr/ZipExtract.h"

#include <cerrno>
#include <ctime>
#include <vector>

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include "Ddr/ZipEntryPath.h"
#include "Frame/GameLog.h"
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

void setModificationTime(const std::string& path, const tm_unz& date) {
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
    const struct timeval times[2] = {{seconds, 0}, {seconds, 0}};
    utimes(path.c_str(), times);
}

void detachFromJavaVm() {
    if (JavaVM* vm = engine::JniHelper::getJavaVM()) vm->DetachCurrentThread();
}

}  // namespace

ZipExtract* ZipExtract::getInstance() {
    static ZipExtract instance;
    return &instance;
}

ZipExtract::EXTRACT_RESULT ZipExtract::doExtract(const char* archivePath, const std::string& markerPath) {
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
    {
        std::lock_guard<std::mutex> hold(g_extractLock);
        _result = RESULT_RUNNING;
    }
    pthread_t thread;
    if (pthread_create(&thread, nullptr, &ZipExtract::worker, this) != 0) {
        GameLog::info("ZipExtract::worker not started.");
        fail();
        return RESULT_FAILED;
    }
    pthread_join(thread, nullptr);
    std::lock_guard<std::mutex> hold(g_extractLock);
    return _result;
}

void ZipExtract::getStatus(EXTRACT_RESULT& result, int& extracted, int& entryCount) {
    std::lock_guard<std::mutex> hold(g_extractLock);
    result = _result;
    extracted = _extracted;
    entryCount = _entryCount;
}

void* ZipExtract::worker(void* self) {
    GameLog::info("ZipExtract::worker started.");
    static_cast<ZipExtract*>(self)->extractArchive();
    detachFromJavaVm();
    GameLog::info("ZipExtract::worker ended.");
    return nullptr;
}

void ZipExtract::extractArchive() {
    unzFile archive = unzOpen64(_archivePath.c_str());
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
    if (!checkEntries(archive)) {
        unzClose(archive);
        fail();
        return;
    }
    for (int done = 0; done < static_cast<int>(global.number_entry); ++done) {
        if (extractCurrentZipEntry(archive) != UNZ_OK) {
            GameLog::info("error in do_extract_currentfile\n");
            unzClose(archive);
            fail();
            return;
        }
        setExtracted(done + 1);
        if (done + 1 == static_cast<int>(global.number_entry)) break;
        const int next = unzGoToNextFile(archive);
        if (next != UNZ_OK) {
            GameLog::info("error %d with zipfile in unzGoToNextFile\n", next);
            unzClose(archive);
            fail();
            return;
        }
    }
    unzClose(archive);
    if (!createMarker()) {
        fail();
        return;
    }
    std::lock_guard<std::mutex> hold(g_extractLock);
    _result = RESULT_DONE;
}

// Every entry is looked at before the first is written, so a refused archive leaves nothing behind.
bool ZipExtract::checkEntries(unzFile archive) {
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
    }
    if (code != UNZ_END_OF_LIST_OF_FILE) {
        GameLog::info("error %d with zipfile in unzGoToNextFile\n", code);
        return false;
    }
    // An archive without entries has no first one to go back to.
    code = unzGoToFirstFile(archive);
    return code == UNZ_OK || code == UNZ_END_OF_LIST_OF_FILE;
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

// Replaces an existing file; a link in its place is not followed.
int ZipExtract::writeCurrentEntry(unzFile archive, const std::string& path, const unz_file_info64& info) {
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, kFileMode);
    if (file < 0) {
        GameLog::info("error opening %s\n", path.c_str());
        return UNZ_ERRNO;
    }
    GameLog::info(" extracting: %s\n", path.c_str());
    std::vector<char> buffer(kBufferSize);
    int code = UNZ_OK;
    for (;;) {
        const int read = unzReadCurrentFile(archive, buffer.data(), static_cast<unsigned>(buffer.size()));
        if (read < 0) {
            GameLog::info("error %d with zipfile in unzReadCurrentFile\n", read);
            code = read;
            break;
        }
        if (read == 0) break;
        if (write(file, buffer.data(), static_cast<std::size_t>(read)) != read) {
            GameLog::info("error in writing extracted file\n");
            code = UNZ_ERRNO;
            break;
        }
    }
    if (close(file) != 0 && code == UNZ_OK) code = UNZ_ERRNO;
    if (code == UNZ_OK) setModificationTime(path, info.tmu_date);
    return code;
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
    if (mkdir(path.c_str(), kFolderMode) != 0 && errno != EEXIST) return false;
    return isRealFolder(path);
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
