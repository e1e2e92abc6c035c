#include "Ddr/DdrMgr.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <limits>

#include <sys/stat.h>

#include "AppDelegate.h"
#include "Ddr/DdrTransfer.h"
#include "Ddr/ZipEntryPath.h"
#include "Ddr/ZipExtract.h"
#include "Frame/FileMgr.h"
#include "Frame/GameLog.h"
#include "Frame/STR.h"
#include "UI/LayersAndTags.h"
#include "UI/MsgBox.h"
#include "engine/actions/ActionInstant.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/platform/FileUtils.h"
#include "platform/jni/JniHelper.h"

std::mutex DdrMgr::g_ddrMutex;
std::atomic<int32_t> DdrMgr::g_writtenSum{0};

namespace {

// Plain system calls: the threads use them too.
bool fileExists(const std::string& path) {
    struct stat status;
    return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

// Readable by all, writable by the game only.
bool makeFolder(const std::string& path) { return mkdir(path.c_str(), 0755) == 0 || errno == EEXIST; }

bool isFront(const std::list<DdrInfo>& list, const DdrInfo& info) {
    return !list.empty() && list.front().key == info.key;
}

int clampToInt(int64_t value) { return static_cast<int>(std::min<int64_t>(std::max<int64_t>(value, 0), INT_MAX)); }

}  // namespace

// --- instance --------------------------------------------------------------------------------------------

DdrMgr* DdrMgr::createInstance() {
    ZipExtract::instance();
    return new DdrMgr();
}

void DdrMgr::deleteInstance(DdrMgr* ending) {
    delete ending;  // joins its threads before the state they use
    g_writtenSum.store(0);
}

DdrMgr::~DdrMgr() {
    stopThread(_listThread);
    stopThread(_downloadThread);
    stopThread(_extractThread);
    waitForThreads();
}

// --- the start-up road's polls ---------------------------------------------------------------------------

bool DdrMgr::initialize() {
    if (!deleteDdrInfo()) return false;
    if (_listThreadRunning.load()) return false;
    if (initDdrInfoFromDB()) {
        _attemptCount = 0;
        return true;
    }
    ++_attemptCount;
    if (_attemptCount <= kMaxAttempts) {
        startThread(_listThread, "downloadDdrInfo", _listThreadRunning, &DdrMgr::downloadDdrInfo);
        return false;
    }
    GameLog::error("ddrinfo fault. try count = %d", _attemptCount);
    showUnavailableOnce();
    return false;
}

bool DdrMgr::canRetry() const { return _attemptCount <= kMaxAttempts; }

bool DdrMgr::downloadDdrs() {
    if (_downloadThreadRunning.load()) return false;
    _state = STATE_DOWNLOADING;
    DdrInfo first;
    {
        std::lock_guard<std::mutex> hold(g_ddrMutex);
        if (_pendingDownloads.empty()) return true;
        first = _pendingDownloads.front();
    }
    if (!mayAttempt(first, _lastDownloaded, "ddr download error.")) return false;
    GameLog::info("downloadDdr thread creating...");
    startThread(_downloadThread, "downloadDdr", _downloadThreadRunning, &DdrMgr::downloadDdr);
    return false;
}

bool DdrMgr::extractDdrs() {
    if (_extractThreadRunning.load()) return false;
    // A failed extraction sent its archive back for a fresh copy: fetch it before extracting again.
    if (hasPendingDownloads()) {
        downloadDdrs();
        return false;
    }
    _state = STATE_EXTRACTING;
    DdrInfo first;
    {
        std::lock_guard<std::mutex> hold(g_ddrMutex);
        if (_pendingExtractions.empty()) return true;
        first = _pendingExtractions.front();
    }
    if (!mayAttempt(first, _lastExtracted, "ddr extract error.")) {
        // Not to be extracted now: the archive goes, as a refused one does.
        const std::string archive = archivePath(ddrFolder(), first.cdnUrl);
        if (!archive.empty()) std::remove(archive.c_str());
        return false;
    }
    GameLog::info("extractDdr thread creating...");
    startThread(_extractThread, "extractDdr", _extractThreadRunning, &DdrMgr::extractDdr);
    return false;
}

bool DdrMgr::takeArtChanged() { return _artChanged.exchange(false); }

// A running thread keeps its flag until it has ended, so that no two of a kind work at once; told to
// stop, it ends within the next poll or two and is waited for when the next one of its kind starts.
void DdrMgr::resetFlag() {
    stopThread(_listThread);
    stopThread(_downloadThread);
    stopThread(_extractThread);
    _listDeleted = false;
    _attemptCount = 0;
    _artChanged.store(true);
}

// The cached list goes once per manager life, so the list is always fetched afresh at start-up.
bool DdrMgr::deleteDdrInfo() {
    if (_listDeleted) return true;
    _listDeleted = true;
    const std::string path = FileMgr::writablePath() + listFileName(STR::g_locale);
    for (;;) {
        ++_attemptCount;
        if (_attemptCount > kMaxAttempts) {
            showUnavailableOnce();
            return false;
        }
        std::remove(path.c_str());
        if (!fileExists(path)) {
            _attemptCount = 0;
            return true;
        }
    }
}

bool DdrMgr::initDdrInfoFromDB() {
    _state = STATE_IDLE;
    _archiveCount = 0;
    std::lock_guard<std::mutex> hold(g_ddrMutex);
    _pendingDownloads.clear();
    _pendingExtractions.clear();
    if (!STR::isKnownLocale(STR::g_locale)) {
        GameLog::error("unknown locale '%s'.", STR::g_locale.c_str());
        return false;
    }
    if (!ddrListParse(STR::g_locale, _pendingDownloads)) return false;
    _pendingDownloads.sort([](const DdrInfo& a, const DdrInfo& b) { return a.key < b.key; });
    const std::string folder = ddrFolder();
    while (!_pendingDownloads.empty() && fileExists(markerPath(folder, _pendingDownloads.front().key))) {
        _pendingDownloads.pop_front();
    }
    _archiveCount = static_cast<int64_t>(_pendingDownloads.size());
    return true;
}

bool DdrMgr::mayAttempt(const DdrInfo& first, DdrInfo& lastStarted, const char* errorText) {
    if (first.key == lastStarted.key) {
        ++_attemptCount;
        if (_attemptCount > kMaxAttempts) {
            GameLog::error("%s", errorText);
            showUnavailableOnce();
            return false;
        }
    }
    std::lock_guard<std::mutex> hold(g_ddrMutex);
    lastStarted = first;
    return true;
}

bool DdrMgr::hasPendingDownloads() {
    std::lock_guard<std::mutex> hold(g_ddrMutex);
    return !_pendingDownloads.empty();
}

// Only as the attempts run out: polls after that must not pile boxes up.
void DdrMgr::showUnavailableOnce() {
    if (_attemptCount == kMaxAttempts + 1) showUnavailable();
}

// OK logs in again; the box sits over everything on the running scene.
void DdrMgr::showUnavailable() {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (!running) {
        GameLog::error("no running scene for the unavailability message.");
        return;
    }
    MsgBox* box = MsgBox::createWithFormat(STR::get("CDN_UNAVAILABLE"), MsgBox::TYPE_OK, "", "", "");
    if (!box) return;
    box->setSelector(engine::CallFunc::create([] {
                         if (AppDelegate* app = AppDelegate::instance()) app->relogin();
                     }),
                     nullptr);
    running->addChild(box, ZLayer::kTop);
    box->open();
}

// --- progress --------------------------------------------------------------------------------------------

int64_t DdrMgr::getTotalDownloadSize() {
    std::lock_guard<std::mutex> hold(g_ddrMutex);
    int64_t total = 0;
    for (const DdrInfo& info : _pendingDownloads) total += info.fileSize;
    return total;
}

int DdrMgr::archivePosition(std::size_t pending, int archiveCount) const {
    return std::min(clampToInt(_archiveCount - static_cast<int64_t>(pending) + 1), archiveCount);
}

void DdrMgr::getUpdateStatus(STATE& state, int& current, int& total, int& currentArchive, int& archiveCount) {
    state = _state;
    archiveCount = clampToInt(_archiveCount);
    if (_state == STATE_DOWNLOADING) {
        std::lock_guard<std::mutex> hold(g_ddrMutex);
        // With nothing left to download the last archive is complete: a full bar, never a division by 0.
        current = _pendingDownloads.empty() ? 100 : g_writtenSum.load();
        total = _pendingDownloads.empty() ? 100 : clampToInt(_pendingDownloads.front().fileSize);
        currentArchive = archivePosition(_pendingDownloads.size(), archiveCount);
        GameLog::info("DOWNLOAD CUR:%d, TOT:%d, CUR_DDR:%d, TOT_DDR:%d", current, total, currentArchive, archiveCount);
        return;
    }
    if (_state == STATE_EXTRACTING) {
        ZipExtract::EXTRACT_RESULT result;
        ZipExtract::instance()->getStatus(result, current, total);
        std::lock_guard<std::mutex> hold(g_ddrMutex);
        currentArchive = archivePosition(_pendingExtractions.size(), archiveCount);
        GameLog::info("EXTRACT CUR:%d, TOT:%d, CUR_DDR:%d, TOT_DDR:%d", current, total, currentArchive, archiveCount);
        return;
    }
    current = 100;
    total = 100;
    currentArchive = 1;
    archiveCount = 1;
}

// --- installed files -------------------------------------------------------------------------------------

void DdrMgr::deleteDdrFile(const char* relativePath) {
    if (!relativePath || !FileMgr::isSafeRelativePath(relativePath)) {
        GameLog::error("ddr file refused: %s", relativePath ? relativePath : "(null)");
        return;
    }
    const std::string path = ddrFolder() + relativePath;
    std::remove(path.c_str());
    engine::FileUtils::getInstance()->purgeCachedEntries();
    GameLog::info("%s deleted from ddr.", path.c_str());
}

void DdrMgr::deleteDdrSprite(const char* name, bool withPlist) {
    if (!name) return;
    for (const char* folder : {"resources-iphone/", "resources-iphonehd/"}) {
        deleteDdrFile((std::string(folder) + name + ".png").c_str());
        if (withPlist) deleteDdrFile((std::string(folder) + name + ".plist").c_str());
    }
}

std::string DdrMgr::ddrFolder() { return ddrFolder(FileMgr::writablePath()); }

std::string DdrMgr::ddrFolder(const std::string& writablePath) { return writablePath + "ddr/"; }

std::string DdrMgr::markerPath(const std::string& ddrFolder, const std::string& key) { return ddrFolder + key; }

std::string DdrMgr::archivePath(const std::string& ddrFolder, const std::string& cdnUrl) {
    const std::size_t slash = cdnUrl.rfind('/');
    const std::string fileName = slash == std::string::npos ? "" : cdnUrl.substr(slash + 1);
    if (!ZipEntryPath::isPlainFileName(fileName)) return "";
    return ddrFolder + fileName;
}

std::string DdrMgr::listFileName(const std::string& language) { return "ddr_info_from_db_" + language + ".json"; }

DdrTransfer::Limits DdrMgr::archiveLimits(const Settings& settings, int64_t listedSize) {
    DdrTransfer::Limits limits;
    limits.connectMs = settings.archiveConnectMs;
    limits.lowSpeedBytesPerSecond = settings.archiveLowSpeedBytesPerSecond;
    limits.lowSpeedSeconds = settings.archiveLowSpeedSeconds;
    const double sizeMs = settings.archiveMinBytesPerSecond > 0 && listedSize > 0
                              ? static_cast<double>(listedSize) * 1000.0 / settings.archiveMinBytesPerSecond
                              : 0.0;
    // A listed size of gigabytes still gives a bound, not a wrapped one.
    limits.totalMs = static_cast<long>(std::min(static_cast<double>(settings.archiveBaseMs) + sizeMs,
                                                static_cast<double>(std::numeric_limits<long>::max())));
    return limits;
}

// --- test kit --------------------------------------------------------------------------------------------

void DdrMgr::setSettings(const Settings& settings) {
    std::lock_guard<std::mutex> hold(_settingsLock);
    _settings = settings;
}

DdrMgr::Settings DdrMgr::getSettings() {
    std::lock_guard<std::mutex> hold(_settingsLock);
    return _settings;
}

void DdrMgr::waitForThreads() {
    _listThread.join();
    _downloadThread.join();
    _extractThread.join();
}

// --- threads ---------------------------------------------------------------------------------------------

// The worker's previous thread has cleared its flag: its work is done, only its pause is cut short.
void DdrMgr::startThread(WorkerThread& worker, const char* name, std::atomic<bool>& running, ThreadBody body) {
    stopThread(worker);
    worker.join();
    const ThreadJob job{this, worker.stopFlag(), getSettings(), FileMgr::writablePath(), STR::g_locale};
    running.store(true);
    // A refused start is logged by the worker; the poll tries again.
    if (!worker.start(name, [body, job] { body(job); })) running.store(false);
}

// Under the pause's lock, so that a thread about to pause cannot miss it.
void DdrMgr::stopThread(WorkerThread& worker) {
    std::lock_guard<std::mutex> hold(_pauseLock);
    worker.requestStop();
    _pauseCut.wake();
}

void DdrMgr::endThread(const ThreadJob& job, std::atomic<bool>& running) {
    running.store(false);
    if (JavaVM* vm = engine::JniHelper::getJavaVM()) vm->DetachCurrentThread();
    std::unique_lock<std::mutex> hold(job.mgr->_pauseLock);
    // The work is done and handed over: the pause is no work under way.
    job.mgr->_pauseCut.sleepFor(hold, std::chrono::milliseconds(job.settings.threadEndPauseMs),
                                [&job] { return job.stop->load(); });
}

void DdrMgr::downloadDdrInfo(const ThreadJob& job) {
    downloadingDdrInfo(job.language, job.settings, job.writablePath, job.stop);
    endThread(job, job.mgr->_listThreadRunning);
}

void DdrMgr::downloadDdr(const ThreadJob& job) {
    DdrMgr* mgr = job.mgr;
    DdrInfo info;
    {
        std::lock_guard<std::mutex> hold(g_ddrMutex);
        if (!mgr->_pendingDownloads.empty()) info = mgr->_pendingDownloads.front();
    }
    g_writtenSum.store(0);
    GameLog::info("ddr cdn url : %s", info.cdnUrl.c_str());
    const std::string folder = ddrFolder(job.writablePath);
    const std::string archive = archivePath(folder, info.cdnUrl);
    if (archive.empty()) {
        GameLog::error("ddr archive name refused: '%s'", info.cdnUrl.c_str());
    } else if (makeFolder(folder)) {
        if (DdrTransfer::downloadToFile(info.cdnUrl, archive, archiveLimits(job.settings, info.fileSize),
                                        g_writtenSum, info.fileSize, job.stop)) {
            std::lock_guard<std::mutex> hold(g_ddrMutex);
            // The list may have been read again meanwhile: only the entry this thread fetched moves on.
            if (isFront(mgr->_pendingDownloads, info)) {
                mgr->_pendingExtractions.push_back(info);
                mgr->_pendingDownloads.pop_front();
            }
        }
    }
    endThread(job, mgr->_downloadThreadRunning);
}

void DdrMgr::extractDdr(const ThreadJob& job) {
    DdrMgr* mgr = job.mgr;
    DdrInfo info;
    {
        std::lock_guard<std::mutex> hold(g_ddrMutex);
        if (!mgr->_pendingExtractions.empty()) info = mgr->_pendingExtractions.front();
    }
    const std::string folder = ddrFolder(job.writablePath);
    const std::string marker = markerPath(folder, info.key);
    const std::string archive = archivePath(folder, info.cdnUrl);
    ZipExtract::EXTRACT_RESULT result = ZipExtract::RESULT_FAILED;
    // Made with the manager on the main thread; a thread never makes it.
    ZipExtract* extraction = ZipExtract::existingInstance();
    if (!archive.empty()) {
        if (extraction) result = extraction->doExtract(archive.c_str(), marker, job.settings.extraction, job.stop);
        std::remove(archive.c_str());
    }
    const bool installed = result == ZipExtract::RESULT_DONE && fileExists(marker);
    {
        std::lock_guard<std::mutex> hold(g_ddrMutex);
        if (isFront(mgr->_pendingExtractions, info)) {
            // The archive is gone either way; a failed one goes back to be fetched again.
            if (!installed) mgr->_pendingDownloads.push_front(info);
            if (installed) mgr->_artChanged.store(true);
            mgr->_pendingExtractions.pop_front();
        }
    }
    endThread(job, mgr->_extractThreadRunning);
}
