/*
 * Turns a portrait reference into an image name or path that can be shown at once, falling back to
 * the default portrait while a picture is fetched. Picture addresses map to cache files named by
 * their SHA-1; a missing one goes into a queue that a single worker thread drains, and each stored
 * picture raises StageTown's refresh flag so that portraits can be asked for again. The queue,
 * _workerActive and the limits are shared with the worker and guarded by _requestLock. The
 * selectable portraits and the cache clean-up take no part in that queue.
 */
#include "PortraitMgr.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "Comm/Comm.h"
#include "Comm/zeloDefaults.h"
#include "Frame/EnvMgr.h"
#include "Frame/GameLog.h"
#include "Frame/SafeJson.h"
#include "Town/StageTown.h"
#include "Util/HttpGet.h"
#include "Util/Sha1.h"
#include "Util/TimeUtil.h"
#include "engine/image/Image.h"
#include "engine/platform/FileUtils.h"

namespace {

// rfind from position 0 can only match at the start, so the rest of the text is not searched.
bool startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

bool fileExists(const std::string& path) {
    struct stat status;
    return ::stat(path.c_str(), &status) == 0;
}

// The file name alone: the logs show which picture, never whose address.
std::string shownName(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

// The body goes to the part file until it passes the cap, which ends the transfer as failed.
struct CappedFile {
    std::FILE* file;
    std::size_t written;
    std::size_t maxBytes;
};

std::size_t writeCapped(char* data, std::size_t size, std::size_t count, void* target) {
    auto* body = static_cast<CappedFile*>(target);
    const std::size_t bytes = size * count;
    // With a cap of 100 and 90 bytes written, a block of 20 is refused whole, while one of 10
    // still fits. Returning fewer bytes than were offered is what fails the transfer, so a short
    // fwrite does so too.
    if (body->written + bytes > body->maxBytes) return 0;
    body->written += bytes;
    return std::fwrite(data, 1, bytes, body->file);
}

// An answer that arrived complete may still be no picture, such as an error page; it is refused
// here before it can enter the cache.
bool decodesAsImage(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    engine::Image image;
    return !bytes.empty() &&
           image.initWithImageData(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

}  // namespace

PortraitMgr::~PortraitMgr() {
    {
        std::lock_guard<std::mutex> lock(_requestLock);
        // The one being downloaded stays for the worker to take off.
        if (!_requests.empty()) _requests.erase(_requests.begin() + 1, _requests.end());
    }
    // HttpGet is given the same stop flag, so a running transfer can end early. The join has to
    // finish before the members go, as the worker uses the queue and its lock up to its end.
    _worker.requestStop();
    _worker.join();
}

// --- references ----------------------------------------------------------------------------------------------

bool PortraitMgr::isPictureAddress(const std::string& reference) {
    return startsWith(reference, "http://") || startsWith(reference, "https://");
}

// Pads to four digits: 7 gives "profile_0007_icon.png".
std::string PortraitMgr::iconName(int number) {
    char name[40];
    std::snprintf(name, sizeof name, "profile_%04d_icon.png", number);
    return name;
}

PortraitMgr::PortraitMgr() : _cacheFolder(engine::FileUtils::getInstance()->getWritablePath() + kCacheFolder) {}

std::string PortraitMgr::cacheFolder() { return instance()->_cacheFolder; }

// getPortrait builds the same path by itself; the two have to stay alike, or stored pictures are
// not found under this one.
std::string PortraitMgr::cachePath(const std::string& address, bool big) {
    return cacheFolder() + Sha1::hexUpper(address) + (big ? kBigSuffix : "");
}

std::string PortraitMgr::getPortrait(const std::string& reference, bool big) {
    if (reference.empty()) return kDefaultPortrait;
    // A reference that is no address is read as an icon number; text without leading digits gives
    // 0.
    if (!isPictureAddress(reference)) return iconName(static_cast<int>(std::strtol(reference.c_str(), nullptr, 10)));
    std::string path = _cacheFolder + Sha1::hexUpper(reference) + (big ? kBigSuffix : "");
    if (fileExists(path)) return path;
    // Only a download needs the folder: a stored picture's look-up stays one file test.
    ::mkdir(_cacheFolder.c_str(), 0777);
    queueDownload(reference, path);
    return kDefaultPortrait;
}

std::string PortraitMgr::getPortrait(long id) {
    const std::string base = zeloDefaults::DEV_PICTURE_BASE_URL();
    if (base.empty()) return kDefaultPortrait;
    // Id 42 asks for base + "/images/42.png", which then goes through the same look-up as other
    // references.
    return getPortrait(base + "/images/" + std::to_string(id) + ".png", false);
}

// --- the download queue --------------------------------------------------------------------------------------

bool PortraitMgr::isQueuedLocked(const std::string& address) const {
    for (const Request& request : _requests) {
        if (request.address == address) return true;
    }
    return false;
}

void PortraitMgr::queueDownload(const std::string& address, const std::string& path) {
    bool startWorker = false;
    {
        std::lock_guard<std::mutex> lock(_requestLock);
        if (isQueuedLocked(address)) return;
        _requests.push_back({address, path});
        startWorker = !_workerActive;
        // Request and flag change under one lock. The worker decides to end under the same lock,
        // so it either sees this request and goes on, or has already cleared the flag and a new
        // worker is started below.
        _workerActive = true;
    }
    if (!startWorker) return;
    // The worker before has taken its last request off and is only ending.
    _worker.join();
    if (_worker.start("portrait", [this] { drainQueue(); })) return;
    // Nothing would ever take it: the next ask queues it again.
    std::lock_guard<std::mutex> lock(_requestLock);
    _requests.clear();
    _workerActive = false;
}

void PortraitMgr::drainQueue() {
    GameLog::info("PortraitMgr::worker started.");
    for (;;) {
        Request request;
        DownloadLimits limits;
        {
            std::lock_guard<std::mutex> lock(_requestLock);
            // The queue is not empty here: a worker starts after a push and loops only while
            // requests remain. Request and limits are copied so that the download runs without the
            // lock, and new limits apply from the next request on.
            request = _requests.front();
            limits = _limits;
        }
        download(request, limits);
        std::lock_guard<std::mutex> lock(_requestLock);
        // Taken off only after the download, so that the same address is not queued again
        // meanwhile.
        _requests.pop_front();
        if (_requests.empty() || _worker.stopFlag()->load()) {
            _requests.clear();
            _workerActive = false;
            break;
        }
    }
    GameLog::info("PortraitMgr::worker ended.");
}

bool PortraitMgr::download(const Request& request, const DownloadLimits& limits) {
    // The picture is written under another name and renamed when complete, because getPortrait
    // takes any file at the final path as finished.
    const std::string part = request.path + kPartSuffix;
    const std::string shown = shownName(request.path);
    std::FILE* file = std::fopen(part.c_str(), "wb");
    bool stored = false;
    if (file) {
        GameLog::info("PortraitMgr url : %s", shown.c_str());
        CappedFile body{file, 0, limits.maxBytes};
        HttpGet::Limits transfer;
        transfer.connectMs = limits.connectMs;
        transfer.totalMs = limits.totalMs;
        transfer.lowSpeedBytesPerSecond = limits.lowSpeedBytesPerSecond;
        transfer.lowSpeedSeconds = limits.lowSpeedSeconds;
        const bool received = HttpGet::perform(request.address, transfer, HttpGet::Redirects::HTTPS_ONLY,
                                               &writeCapped, &body, _worker.stopFlag(), shown.c_str());
        // Closed before the decoding test, which reads the file back and needs the buffered bytes
        // on disk. A failed close can mean that the last of them were not written.
        const bool closed = std::fclose(file) == 0;
        stored = received && closed && decodesAsImage(part) && std::rename(part.c_str(), request.path.c_str()) == 0;
    }
    if (!stored) {
        GameLog::info("Portrait download failed. delete %s", shown.c_str());
        // With the part file gone and nothing at the final path, the next getPortrait queues the
        // address again.
        std::remove(part.c_str());
        return false;
    }
    StageTown::g_refreshPortraitFlag.store(true);
    return true;
}

void PortraitMgr::setDownloadLimits(const DownloadLimits& limits) {
    std::lock_guard<std::mutex> lock(_requestLock);
    _limits = limits;
}

PortraitMgr::DownloadLimits PortraitMgr::getDownloadLimits() const {
    std::lock_guard<std::mutex> lock(_requestLock);
    return _limits;
}

// --- the selectable portraits --------------------------------------------------------------------------------

void PortraitMgr::setProfileImageList(const Json::Value& list) {
    // An empty or malformed list leaves the former one in place.
    if (!list.isArray() || list.empty()) return;
    _imageList.clear();
    for (const Json::Value& entry : list) {
        PortraitItem item;
        item.id = SafeJson::toInt(entry);
        _imageList.push_back(item);
    }
}

// The pointer leads into _imageList and holds only until the next setProfileImageList; an index
// out of range gives null.
PortraitItem* PortraitMgr::getPortraitItem(int index) {
    if (index < 0 || index >= static_cast<int>(_imageList.size())) return nullptr;
    return &_imageList[static_cast<std::size_t>(index)];
}

std::string PortraitMgr::getSelectImg() const {
    for (const PortraitItem& item : _imageList) {
        if (item.id == _currentId) return item.imageName;
    }
    return kDefaultPortrait;
}

void PortraitMgr::selectImageSave(bool useLoginPicture) {
    EnvMgr* env = EnvMgr::instance();
    if (useLoginPicture) {
        // With both ids at -1, a portrait picked later differs from _currentId and is saved.
        _currentId = -1;
        _selectId = -1;
        env->setUserPictureUrl(env->getLoginSNSPictureUrl());
        env->setLoginPictureUrl(env->getLoginSNSPictureUrl());
        Comm::instance()->useProfileURL();
        return;
    }
    if (_selectId == _currentId) return;
    _currentId = _selectId;
    // Stored as a plain number, which getPortrait reads back as an icon: "12" becomes
    // "profile_0012_icon.png".
    env->setUserPictureUrl(std::to_string(_currentId));
    env->setLoginPictureUrl(std::to_string(_currentId));
    Comm::instance()->profileImgChoice(_currentId);
}

// --- the cache -----------------------------------------------------------------------------------------------

void PortraitMgr::cleanUp() {
    const std::string folder = cacheFolder();
    GameLog::info("Checking portrait files in %s", folder.c_str());
    DIR* dir = ::opendir(folder.c_str());
    // The folder is made by the first download, so it may not be there yet.
    if (!dir) {
        GameLog::info("Portrait directory open failed.");
        return;
    }
    const int64_t now = TimeUtil::nowInMillisecond();
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        const std::string path = folder + name;
        struct stat status;
        // lstat looks at a link itself, not at the file it leads to.
        if (::lstat(path.c_str(), &status) != 0) continue;
        if (now - status.st_mtime <= kMaxCacheAgeSeconds) continue;
        GameLog::info("Deleting portrait file... %s", path.c_str());
        std::remove(path.c_str());
    }
    ::closedir(dir);
}
