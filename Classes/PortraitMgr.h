#pragma once
// Turns a player's portrait reference into a picture a sprite can show: a portrait number names one of the
// numbered icons of the content; a web address names a picture of the player's login account, downloaded
// once by the portrait worker into the writable folder's "portrait/" and shown from there. Also the
// selectable portraits, the player's current one and the one marked in the open chooser, and the saving of
// the choice. Main thread, except the worker, which touches only the request queue and the cache folder.
#include <atomic>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include <json/value.h>

#include "Util/LazySingleton.h"
#include "Util/WorkerThread.h"

struct PortraitItem {
    int id = 0;
    std::string imageName;
};

class PortraitMgr : public LazySingleton<PortraitMgr> {
    friend class LazySingleton<PortraitMgr>;

public:
    static constexpr const char* kDefaultPortrait = "profile_0001_icon.png";
    static constexpr const char* kCacheFolder = "portrait/";
    static constexpr const char* kBigSuffix = "_b";
    static constexpr const char* kPartSuffix = ".tmp";
    // Cache files older than this go at cleanUp; one exactly this old stays.
    static constexpr long kMaxCacheAgeSeconds = 14L * 24 * 60 * 60;

    // What one download may take: one stalled or endless transfer must not hold the single worker.
    struct DownloadLimits {
        long connectMs = 10000;
        long totalMs = 30000;
        long lowSpeedBytesPerSecond = 256;
        long lowSpeedSeconds = 10;
        std::size_t maxBytes = 2 * 1024 * 1024;
    };

    // --- references -------------------------------------------------------------------------------------------
    // Only a reference that begins with "http://" or "https://" is downloaded; anything else is a number.
    static bool isPictureAddress(const std::string& reference);
    // "profile_%04d_icon.png" of the number.
    static std::string iconName(int number);
    // The icon of a number (digits after optional blanks and sign; 0 without any), the default icon for an
    // empty reference, or for an address the cache file once downloaded (big form with "_b"), else the
    // default icon while its download is queued.
    std::string getPortrait(const std::string& reference, bool big);
    // A development server's picture of that id ("<base>/images/<id>.png"); the default icon unless the
    // server's host is one of the configured development hosts.
    std::string getPortrait(long id);
    // The cache file of an address: the writable folder's "portrait/", its SHA-1 in upper-case hex.
    static std::string cachePath(const std::string& address, bool big);
    static std::string cacheFolder();

    // --- the selectable portraits -----------------------------------------------------------------------------
    // An empty or non-list value keeps the earlier list; entries keep the server's order and duplicates.
    void setProfileImageList(const Json::Value& list);
    const std::vector<PortraitItem>& getPortraitList() const { return _imageList; }
    // Null for an index outside the list.
    PortraitItem* getPortraitItem(int index);
    // The image name of the entry of the current number; the default icon when none.
    std::string getSelectImg() const;

    void setCurrentID(int id) { _currentId = id; }
    int getCurrentID() const { return _currentId; }
    // The number marked in the open chooser; -1 while none is open.
    void setSelectID(int id) { _selectId = id; }
    int getSelectID() const { return _selectId; }

    // true: the login account's picture becomes the portrait ("use_3rdParty_profile_image"); false: the
    // selected number does, when it differs from the current one ("choice_my_profile_image"). Applied at
    // once; a refusal restarts the game.
    void selectImageSave(bool useLoginPicture);

    // --- the cache ----------------------------------------------------------------------------------------
    // Deletes cache files (and leftovers) last modified more than kMaxCacheAgeSeconds ago.
    void cleanUp();
    void setDownloadLimits(const DownloadLimits& limits);
    DownloadLimits getDownloadLimits() const;

protected:
    ~PortraitMgr();  // stops the worker's transfer and joins it

private:
    struct Request {
        std::string address;
        std::string path;
    };

    PortraitMgr() = default;

    // Under _requestLock: true when the address is already queued (in either form).
    bool isQueuedLocked(const std::string& address) const;
    void queueDownload(const std::string& address, const std::string& path);
    // The worker's loop: the front request, downloaded, then taken off; ends when the queue is empty.
    void drainQueue();
    // Writes the picture to "<path>.tmp" and renames it to path when it decodes; leaves nothing otherwise.
    bool download(const Request& request, const DownloadLimits& limits);

    mutable std::mutex _requestLock;
    std::deque<Request> _requests;    // guarded by _requestLock; the front one is being downloaded
    bool _workerActive = false;       // guarded by _requestLock: a worker will take the front request
    DownloadLimits _limits;           // guarded by _requestLock
    WorkerThread _worker;

    std::vector<PortraitItem> _imageList;
    int _currentId = 0;
    int _selectId = 0;
};
