#pragma once
// The notice store: the banners and the notices of the server's notice table, each list by order_seq,
// with the read state of every record from the local file "notice_option" and the pictures fetched from
// the CDN. Once the help-desk stories have been downloaded (a worker, polled every 0.33 s from the running
// scene) they take the server notices' place. Records handed out point into the lists and stay valid until
// a list is rebuilt (initInfo both, applied stories the notices). Main thread, except the worker bodies at
// the end.
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include <json/value.h>

#include "Notice/NoticeInfo.h"
#include "Util/LazySingleton.h"
#include "Util/WorkerSignal.h"
#include "Util/WorkerThread.h"

class NoticeMgr : public LazySingleton<NoticeMgr> {
    friend class LazySingleton<NoticeMgr>;

public:
    // The image kinds, as the queues and the local file suffixes number them.
    enum IMAGE_TYPE : int { IMAGE_BIG = 0, IMAGE_SMALL = 1, IMAGE_POPUP = 2, IMAGE_TYPE_COUNT = 3 };

    // Transfer limits and the retry schedule; tests lower them.
    struct Settings {
        long connectMs = 10000;
        long totalMs = 60000;
        std::size_t maxStoriesBytes = 1024 * 1024;
        std::size_t maxImageBytes = 2 * 1024 * 1024;
        // Without a stories file the download starts again after these, doubling in between.
        float firstRetrySeconds = 1.0f;
        float lastRetrySeconds = 60.0f;
        // How long a worker lingers after its work; a worker told to stop skips it.
        int threadEndPauseMs = 1000;
    };

    static constexpr const char* kReadStateFile = "notice_option";
    static constexpr const char* kStoriesFile = "notice_from_gamepot.json";
    static constexpr const char* kImageFolder = "notice";
    static constexpr float kPollSeconds = 0.33f;

    // Tells the workers to stop and joins them.
    virtual ~NoticeMgr();

    // --- the server table and the read state -----------------------------------------------------------
    // Rebuilds both lists from the notice table, applies the read state and starts the pictures' and the
    // stories' downloads; true.
    bool initInfo(const Json::Value& table);
    // The read state of "notice_option", then the HUD's mark; a file of another table version also
    // empties the folder "notice", once for each table handed over.
    void load();
    // Writes the read state of every record to "notice_option"; until the stories of this table are in,
    // the file's entries of stories stay in it.
    void save();
    // Marks the record read, saves, refreshes the marks and reports the reading; nothing for null or read.
    void setRead(NoticeInfo* record);
    // Closes every notice row (banners untouched).
    void resetExpandAll();

    // --- lookups (null when out of range or not found) ------------------------------------------------
    int getNoticeCount() const { return static_cast<int>(_notices.size()); }
    int getBannerCount() const { return static_cast<int>(_banners.size()); }
    NoticeInfo* getNotice(int index);
    NoticeInfo* getBanner(int index);
    NoticeInfo* getNoticeById(const std::string& id);
    NoticeInfo* getBannerById(int id);
    // The first banner leading to `link`.
    NoticeInfo* getBanner(const char* link);
    // The number of unread notices.
    int isExistNewNotice() const;
    bool isExistNewBanner() const;

    // --- the gem-store banner ("ui_gem_store") ---------------------------------------------------------
    bool enabledGemBanner();
    // Seconds until it shows (toEnable) or hides; 0 without one.
    int64_t getGemBannerTime(bool toEnable);

    // --- the help-desk stories -------------------------------------------------------------------------
    // One download at a time: while one runs this starts none. Arms the poll.
    void startDownloadGamePot();
    // The poll step: false while the download runs (polled again) or when no stories file is there (the
    // download starts again, later each time); true once the stories are applied.
    bool initGamePot();

    // --- the pictures ----------------------------------------------------------------------------------
    // Points each record with a download source at its local file and queues the missing ones, but for one
    // a worker is fetching now. Also when the notice screen opens, so a picture whose download failed comes.
    void startDownloadImage();
    // One worker per kind with a queue; a kind whose worker still runs takes the new entries from its queue.
    void doDownloadImage();

    // --- test kit --------------------------------------------------------------------------------------
    void setSettings(const Settings& settings);
    Settings getSettings();
    // Joins the workers (their transfers and pauses run out).
    void waitForThreads();

private:
    // What a stories worker needs, copied on the main thread.
    struct StoriesJob {
        NoticeMgr* mgr;
        std::atomic<bool>* flag;  // _storiesReady
        const std::atomic<bool>* stop;
        Settings settings;
        std::string url;
        std::string projectId;
        std::string apiKey;
        std::string locale;
        std::string target;  // the stories file's full path
    };
    // One picture to fetch: copies, so that the records may change while it runs.
    struct ImageDownload {
        std::string url;
        std::string path;
    };
    struct ImageJob {
        NoticeMgr* mgr;
        const int* kind;  // into ms_noticeImageType
        const std::atomic<bool>* stop;
        Settings settings;
    };

    NoticeMgr() = default;
    // The record an entry of "notice_option" names, by its kind, or null.
    NoticeInfo* recordOf(const Json::Value& entry);
    void refreshHudMark();
    // The story entries of the file as it stands, appended to the list.
    void keepStoryEntries(Json::Value& list);
    // A poll step (or a retry) after `seconds` on the running scene; one chain of each at a time.
    void schedulePoll();
    void scheduleRetry();
    // The stories of the help-desk answer, in its order; false when the text is no such answer.
    bool readStories(const std::string& text, std::vector<NoticeInfo>& stories) const;
    void stopWorker(WorkerThread& worker);

    static void downloadGamePot(const StoriesJob& job);
    static void downloadImage(const ImageJob& job);
    static void endThread(NoticeMgr* mgr, const Settings& settings, const std::atomic<bool>* stop);

    int32_t _version = 0;  // of the table last handed over
    // Raised by the stories worker when its transfer has ended, whatever the outcome; lowered at each start.
    std::atomic<bool> _storiesReady{false};
    std::vector<NoticeInfo> _notices;
    std::vector<NoticeInfo> _banners;
    bool _storiesApplied = false;  // the notice list holds this table's stories
    bool _imageFolderChecked = false;  // "notice" was checked against this table's version
    float _retrySeconds = 0.0f;  // the next retry's delay; 0 before the first

    std::mutex _settingsLock;
    Settings _settings;  // guarded by _settingsLock
    // Raised from the start of a stories transfer until its result is in place (the worker's pause after).
    std::atomic<bool> _storiesRunning{false};
    WorkerThread _storiesThread;
    std::array<WorkerThread, IMAGE_TYPE_COUNT> _imageThreads;
    // Cuts the workers' end pause when they are told to stop.
    std::mutex _pauseLock;
    WorkerSignal _pauseCut;

    // One queue per image kind, each guarded by its lock; the workers take entries from the back.
    static std::array<std::vector<ImageDownload>, IMAGE_TYPE_COUNT> ms_download_image_list;
    static std::array<std::mutex, IMAGE_TYPE_COUNT> ms_download_image_lock;
    // A kind's worker is at its queue; guarded by the kind's lock.
    static std::array<bool, IMAGE_TYPE_COUNT> ms_imageThreadRunning;
    // The local path a kind's worker is fetching, empty between two; guarded by the kind's lock.
    static std::array<std::string, IMAGE_TYPE_COUNT> ms_download_image_current;
    // The kind numbers 0, 1, 2, one handed to each image worker.
    static const int ms_noticeImageType[IMAGE_TYPE_COUNT];
};
