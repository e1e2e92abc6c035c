#pragma once
// The resource archives of the device's language: the list from the game server, the archives still
// missing, their downloads into the writable "ddr/" folder and their extraction there. Every operation
// is called on the main thread, which polls; the list, each download and each extraction run on a
// thread of their own, at most one of each at a time. A thread told to stop (a new login, the manager's
// end) gives up its work as failed and ends at once.
#include <atomic>
#include <cstdint>
#include <list>
#include <mutex>
#include <string>

#include "Ddr/DdrInfo.h"
#include "Ddr/DdrTransfer.h"
#include "Ddr/ZipExtract.h"
#include "Util/LazySingleton.h"
#include "Util/WorkerSignal.h"
#include "Util/WorkerThread.h"

class DdrMgr : public LazySingleton<DdrMgr> {
    friend class LazySingleton<DdrMgr>;

public:
    enum STATE : int32_t { STATE_IDLE = 0, STATE_DOWNLOADING = 1, STATE_EXTRACTING = 2 };

    // Transfer and extraction limits; tests lower them.
    struct Settings {
        long listConnectMs = 10000;
        long listTotalMs = 20000;
        long archiveConnectMs = 10000;
        // A stalled archive transfer ends once it moves slower than this for that long: with the three
        // repeats a server that stalls gets its message in about a minute.
        long archiveLowSpeedBytesPerSecond = 1;
        long archiveLowSpeedSeconds = 15;
        // A whole archive transfer may take the base time plus its listed size at the lowest rate, so a
        // server that trickles ends too.
        long archiveBaseMs = 15000;
        long archiveMinBytesPerSecond = 16 * 1024;
        // How long a thread lingers after its work; a thread told to stop skips it.
        int threadEndPauseMs = 1000;
        ZipExtract::Limits extraction;
    };

    static constexpr int kMaxAttempts = 3;

    // Tells the running threads to stop and joins them.
    ~DdrMgr();

    // --- the start-up road's polls ----------------------------------------------------------------------
    // True once the list is read and the pending lists are ready.
    bool initialize();
    bool canRetry() const;
    // True when every archive is downloaded (extracted); false while one runs or the attempts are spent.
    bool downloadDdrs();
    bool extractDdrs();
    // A new login: tells the running threads to stop, clears the list-deleted flag and the attempt
    // counter and marks the art changed, so that the next initialize starts over (once the stopped threads have cleared their flags).
    void resetFlag();
    // Nothing to tidy: installed archives stay as they are.
    void brushDdrs() {}
    // True on the first ask after a new login (a language change is one) and whenever an archive has been
    // installed since the last ask: only then can a cached picture or the parsed town map differ from its
    // file. A visit's road asks again and finds it false.
    bool takeArtChanged();

    // --- what the loading screen shows ------------------------------------------------------------------
    int64_t getTotalDownloadSize();
    STATE getState() const { return _state; }
    int64_t getArchiveCount() const { return _archiveCount; }
    int getAttemptCount() const { return _attemptCount; }
    void getUpdateStatus(STATE& state, int& current, int& total, int& currentArchive, int& archiveCount);

    // --- installed files -------------------------------------------------------------------------------
    // Removes "ddr/" + relativePath under the writable folder.
    static void deleteDdrFile(const char* relativePath);
    // The sprite's png (and plist) of both graphics folders.
    static void deleteDdrSprite(const char* name, bool withPlist);
    // "ddr/" under the writable folder (or the given one), with its final "/".
    static std::string ddrFolder();
    static std::string ddrFolder(const std::string& writablePath);
    // The one name of an archive's installed marker, used by the manager and the extraction alike.
    static std::string markerPath(const std::string& ddrFolder, const std::string& key);
    // The archive's place in the resource folder, under the last path segment of its address; empty when
    // that is no plain file name (the address comes from the server).
    static std::string archivePath(const std::string& ddrFolder, const std::string& cdnUrl);
    // The cached list of the language.
    static std::string listFileName(const std::string& language);
    // The transfer limits of an archive of the listed size.
    static DdrTransfer::Limits archiveLimits(const Settings& settings, int64_t listedSize);

    // --- test kit --------------------------------------------------------------------------------------
    void setSettings(const Settings& settings);
    Settings getSettings();
    // Until the running threads have ended, pauses included.
    void waitForThreads();

    static std::mutex g_ddrMutex;             // guards both pending lists
    static std::atomic<int32_t> g_writtenSum;  // bytes of the running transfer

private:
    // What a thread needs, fixed on the main thread when it starts.
    struct ThreadJob {
        DdrMgr* mgr;
        const std::atomic<bool>* stop;
        Settings settings;
        std::string writablePath;
        std::string language;
    };
    using ThreadBody = void (*)(const ThreadJob&);

    DdrMgr() = default;
    // The extraction is made first, so that it goes after the manager.
    static DdrMgr* createInstance();
    // Ends the running threads and forgets everything, as a new process would start.
    static void deleteInstance(DdrMgr* ending);

    bool deleteDdrInfo();
    bool initDdrInfoFromDB();
    // A repeated attempt on the same archive counts; false once they are spent (logged, message shown).
    bool mayAttempt(const DdrInfo& first, DdrInfo& lastStarted, const char* errorText);
    void showUnavailableOnce();
    // Which of the archives the one at work is, while `pending` of its kind (itself among them) remain.
    int archivePosition(std::size_t pending, int archiveCount) const;
    void showUnavailable();
    void startThread(WorkerThread& worker, const char* name, std::atomic<bool>& running, ThreadBody body);
    // Raises the worker's stop under _pauseLock and cuts its pause.
    void stopThread(WorkerThread& worker);
    static void endThread(const ThreadJob& job, std::atomic<bool>& running);
    bool hasPendingDownloads();

    static void downloadDdrInfo(const ThreadJob& job);
    static void downloadDdr(const ThreadJob& job);
    static void extractDdr(const ThreadJob& job);

    STATE _state = STATE_IDLE;
    int64_t _archiveCount = 0;
    bool _listDeleted = false;
    int _attemptCount = 0;
    std::atomic<bool> _listThreadRunning{false};
    std::atomic<bool> _downloadThreadRunning{false};
    std::atomic<bool> _extractThreadRunning{false};
    std::atomic<bool> _artChanged{true};
    WorkerThread _listThread;
    WorkerThread _downloadThread;
    WorkerThread _extractThread;
    std::list<DdrInfo> _pendingDownloads;    // guarded by g_ddrMutex
    std::list<DdrInfo> _pendingExtractions;  // guarded by g_ddrMutex
    // The archive the previous thread of each kind was started for, to tell a repeated attempt.
    DdrInfo _lastDownloaded;
    DdrInfo _lastExtracted;
    std::mutex _settingsLock;
    Settings _settings;  // guarded by _settingsLock
    // Cuts the pause of a thread whose stop is raised.
    std::mutex _pauseLock;
    WorkerSignal _pauseCut;
};

// Reads the cached list of the language into the list; false (logged) when it is missing or refused.
bool ddrListParse(const std::string& language, std::list<DdrInfo>& list);
// Fetches the list of the language into its cached file under the writable folder; false when the
// transfer failed or was stopped (no file then).
bool downloadingDdrInfo(const std::string& language, const DdrMgr::Settings& settings, const std::string& writablePath,
                        const std::atomic<bool>* stop);
