/*
 * Keeps the notices and the banners as two sorted lists, remembers which were read, and fetches
 * help-desk stories and pictures on worker threads. A new server table refills both lists, lays
 * the saved read state over them and starts the downloads. The stories worker only writes a file
 * and raises a flag; a delayed action on the running scene polls that flag, and its callback
 * replaces the notices with the stories. Picture workers take copied entries from one queue per
 * picture kind and never touch the lists. Lookups return pointers into the lists, which go stale
 * once a list is refilled or replaced.
 */
#include "Notice/NoticeMgr.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>

#include <json/writer.h>

#include "Adjust/HelpDeskSettings.h"
#include "Adjust/TDManager.h"
#include "Data/StaticDataTransfer.h"
#include "Frame/FileMgr.h"
#include "Frame/GameLog.h"
#include "Frame/STR.h"
#include "Frame/SafeJson.h"
#include "Hud/StageTownHud.h"
#include "Town/StageTown.h"
#include "Util/make_string.h"
#include "engine/actions/ActionComposite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/label/Label.h"
#include "platform/jni/JniHelper.h"

// One slot per picture kind. The queue, the running flag and the current path of a kind are read
// and written only under the lock with the same index.
std::array<std::vector<NoticeMgr::ImageDownload>, NoticeMgr::IMAGE_TYPE_COUNT> NoticeMgr::ms_download_image_list;
std::array<std::mutex, NoticeMgr::IMAGE_TYPE_COUNT> NoticeMgr::ms_download_image_lock;
std::array<bool, NoticeMgr::IMAGE_TYPE_COUNT> NoticeMgr::ms_imageThreadRunning{};
// The file a kind's worker is fetching right now, empty between pictures; startDownloadImage uses
// it to avoid queueing that file again.
std::array<std::string, NoticeMgr::IMAGE_TYPE_COUNT> NoticeMgr::ms_download_image_current{};
// Static, so that the pointer an ImageJob holds to its kind stays valid after doDownloadImage has
// returned.
const int NoticeMgr::ms_noticeImageType[NoticeMgr::IMAGE_TYPE_COUNT] = {IMAGE_BIG, IMAGE_SMALL, IMAGE_POPUP};

namespace {

constexpr const char* kStoriesPath =
    "/v2/stories/cs_notice?filter=%7B%7D&sort=%7B%22createdAt%22%3A%22-1%22%7D&option=%7B%22offset%22%3A0%7D";
// Indexed by kind, in the same order as the sources and images arrays in startDownloadImage.
constexpr const char* kImageSuffixes[NoticeMgr::IMAGE_TYPE_COUNT] = {"_big.png", "_small.png", "_popup.png"};
// The running scene's actions of the store, so that a new chain replaces the one before.
constexpr int kPollActionTag = 0x4e4f5431;
// Apart from the poll's tag, so that replacing a poll leaves a waiting retry alone and the other
// way round.
constexpr int kRetryActionTag = 0x4e4f5432;
// How a story's text is laid out in an open notice row.
constexpr const char* kStoryFont = "Helvetica";
constexpr float kStoryFontSize = 11.f;
constexpr float kStoryTextWidth = 355.f;
constexpr int kStoryTextMargin = 20;

// Null outside the list. The pointer leads into the vector's own storage, so it must not be kept
// across a refill.
template <class List>
NoticeInfo* at(List& list, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size() ? &list[index] : nullptr;
}

// With duplicates the first in list order wins; null when nothing matches.
template <class List, class Matches>
NoticeInfo* firstOf(List& list, Matches matches) {
    auto found = std::find_if(list.begin(), list.end(), matches);
    return found == list.end() ? nullptr : &*found;
}

// Stable, so records with equal numbers keep the order they arrived in. Stories never set
// orderSeq, so they all compare equal and stay in the order of the answer.
void sortByOrder(std::vector<NoticeInfo>& list) {
    std::stable_sort(list.begin(), list.end(),
                     [](const NoticeInfo& a, const NoticeInfo& b) { return a.orderSeq < b.orderSeq; });
}

void makeImageFolder() {
    if (!FileMgr::isExist(NoticeMgr::kImageFolder)) FileMgr::makeDir(NoticeMgr::kImageFolder);
}

// Each read-state entry names its kind: a story's text id, a banner's or a server notice's number.
constexpr const char* kKindBanner = "banner";
constexpr const char* kKindStory = "story";
constexpr const char* kKindNotice = "notice";

// Files written before the kinds were kept: an entry with a text id is a story's, one with a number only
// a banner's; the empty text id of a server notice names nothing.
std::string kindOf(const Json::Value& entry) {
    const std::string kind = SafeJson::getString(entry, "kind");
    if (!kind.empty()) return kind;
    if (!SafeJson::getString(entry, "id_str").empty()) return kKindStory;
    // isMember may only be asked of an object or null, hence the isObject test before it.
    if (entry.isObject() && !entry.isMember("id_str") && entry.isMember("id")) return kKindBanner;
    return std::string();
}

// The kind is written every time, so kindOf has to guess only for older entries. A banner is
// identified by its number, a story by its text id; a server notice gets its number beside the
// empty text id.
Json::Value stateEntry(const NoticeInfo& record, const std::string& kind) {
    Json::Value entry;
    entry["kind"] = kind;
    if (kind == kKindBanner) {
        entry["id"] = record.noticeId;
    } else {
        entry["id_str"] = record.idStr;
        if (kind == kKindNotice) entry["id"] = record.noticeId;
    }
    entry["time"] = static_cast<Json::Int64>(record.hiddenDayTime);
    entry["new"] = record.isNew;
    return entry;
}

// "%Y-%m-%dT%H:%M:%S" as a local time; anything after the seconds is ignored.
bool readStoryTime(const std::string& text, int64_t& seconds) {
    std::tm parts{};
    if (!strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &parts)) return false;
    // Leaves daylight saving to mktime, since the text says nothing about it.
    parts.tm_isdst = -1;
    const std::time_t local = std::mktime(&parts);
    // mktime reports failure as -1, so the one real moment with that value, a second before the
    // epoch, is refused as well.
    if (local == static_cast<std::time_t>(-1)) return false;
    seconds = static_cast<int64_t>(local);
    return true;
}

// The value of the first entry in the locale; the help desk writes Traditional Chinese as "zh-Hant".
std::string localised(const Json::Value& values, const std::string& locale) {
    if (!values.isArray()) return std::string();
    for (const Json::Value& value : values) {
        std::string lang = SafeJson::getString(value, "lang");
        // Mapped before the comparison, which is exact: the locale has to read "zh-tw" in lower
        // case to find this entry.
        if (lang == "zh-Hant") lang = "zh-tw";
        if (lang == locale) return SafeJson::getString(value, "value");
    }
    return std::string();
}

// The label is created only to be measured and is never added to a scene. Without one the row
// still gets its margin.
int32_t measuredExtraHeight(const std::string& text) {
    engine::Label* label =
        engine::Label::createWithSystemFont(text, kStoryFont, kStoryFontSize, engine::Size(kStoryTextWidth, 0.f));
    if (!label) return kStoryTextMargin;
    // The fraction is cut off: a text 43.5 high plus 20 gives 63.
    return static_cast<int32_t>(label->getContentSize().height + kStoryTextMargin);
}

// What the stories file must be to replace the list: a JSON object holding an array "stories".
bool parseStoriesAnswer(const std::string& text, Json::Value& answer) {
    // An empty "stories" array passes, so a help desk without stories leaves the notice list empty
    // rather than unchanged.
    return SafeJson::parse(text, answer) && answer.isObject() && SafeJson::member(answer, "stories").isArray();
}

// False only when the file does not open; an empty file gives an empty text and leaves the verdict
// to the parser.
bool readWholeFile(const std::string& path, std::string& text) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    std::ostringstream content;
    content << file.rdbuf();
    text = content.str();
    return true;
}

StaticDataTransfer::TimeOuts timeOutsOf(const NoticeMgr::Settings& settings) {
    StaticDataTransfer::TimeOuts timeOuts;
    timeOuts.connectMs = settings.connectMs;
    timeOuts.totalMs = settings.totalMs;
    return timeOuts;
}

// Into path + ".tmp" (the transfer's own partial file below it), then, once whole and accepted, to path.
bool downloadAndRename(const std::string& url, const std::string& path, const NoticeMgr::Settings& settings,
                       const StaticDataTransfer::FileRequest& request, const std::atomic<bool>* stop,
                       bool (*accepted)(const std::string& tmpPath)) {
    const std::string tmpPath = path + ".tmp";
    bool done = StaticDataTransfer::downloadToFile(url, tmpPath, timeOutsOf(settings), request, stop);
    if (done && accepted) done = accepted(tmpPath);
    // The temporary file lies in the same folder, so the rename swaps it in as one step: whoever
    // looks for the final path finds the old file or the whole new one, never a part.
    if (done) done = std::rename(tmpPath.c_str(), path.c_str()) == 0;
    // Any failure, including a refused content or a failed rename, clears the temporary file and
    // leaves an earlier file at the path untouched.
    if (!done) std::remove(tmpPath.c_str());
    return done;
}

bool isStoriesAnswer(const std::string& tmpPath) {
    std::string text;
    Json::Value answer;
    // Checked on the worker before the rename, so a bad answer never replaces the last good
    // stories file.
    if (readWholeFile(tmpPath, text) && parseStoriesAnswer(text, answer)) return true;
    GameLog::error("the help-desk answer is no story list: the stories before stay");
    return false;
}

}  // namespace

// All workers are asked to stop before the first join, so they wind down side by side instead of
// one after another. The joins must come before the members go, because a worker uses this
// object's flags and pause lock up to its end. The queues and flags are static and outlive the
// object, so they are reset for the next one.
NoticeMgr::~NoticeMgr() {
    stopWorker(_storiesThread);
    for (WorkerThread& worker : _imageThreads) stopWorker(worker);
    _storiesThread.join();
    for (WorkerThread& worker : _imageThreads) worker.join();
    for (int kind = 0; kind < IMAGE_TYPE_COUNT; ++kind) {
        std::lock_guard<std::mutex> hold(ms_download_image_lock[kind]);
        ms_download_image_list[kind].clear();
        ms_imageThreadRunning[kind] = false;
        ms_download_image_current[kind].clear();
    }
}

// --- the server table and the read state -----------------------------------------------------------------

bool NoticeMgr::initInfo(const Json::Value& table) {
    GameLog::info("NOTICE_INFO : %s", table.toStyledString().c_str());
    // Set ahead of load(), which compares it with the version in the read-state file to decide
    // whether the stored pictures are out of date.
    _version = SafeJson::getInt(table, "noticeinfo_version");
    _imageFolderChecked = false;
    _storiesApplied = false;
    _notices.clear();
    _banners.clear();
    const Json::Value& records = SafeJson::member(table, "noticeinfo");
    if (records.isArray()) {
        for (const Json::Value& record : records) {
            NoticeInfo notice;
            notice.init(record);
            (notice.noticeType == "BANNER" ? _banners : _notices).push_back(notice);
        }
    }
    sortByOrder(_notices);
    sortByOrder(_banners);
    // Has to follow the filling of both lists, whose records it updates, and precede the picture
    // download, since it may empty the picture folder.
    load();
    // The banners' pictures come from the CDN, whatever the help desk does.
    startDownloadImage();
    startDownloadGamePot();
    return true;
}

// Runs once after the server table and again after the stories, because the second run meets
// records the first could not find. Without a read-state file the records stay new and the folder
// is left as it is.
void NoticeMgr::load() {
    std::string text;
    if (FileMgr::loadFile(kReadStateFile, text)) {
        Json::Value state;
        SafeJson::parse(text, state);
        // Once per table: the pictures fetched for it since must stay.
        if (!_imageFolderChecked && SafeJson::getInt(state, "version") != _version) {
            FileMgr::removeAllFilesInFolder(kImageFolder);
        }
        const Json::Value& entries = SafeJson::member(state, "list");
        if (entries.isArray()) {
            for (const Json::Value& entry : entries) {
                NoticeInfo* record = recordOf(entry);
                if (!record) continue;
                // Entries are applied in file order, so for two entries naming the same record the
                // later one counts.
                record->hiddenDayTime = SafeJson::getInt64(entry, "time");
                record->isNew = SafeJson::getBool(entry, "new");
            }
        }
    }
    _imageFolderChecked = true;
    refreshHudMark();
}

// A story's entry that finds no story, or a server notice's that finds no notice, names nothing: it never
// takes the state of a banner that happens to carry its number.
NoticeInfo* NoticeMgr::recordOf(const Json::Value& entry) {
    const std::string kind = kindOf(entry);
    if (kind == kKindStory) {
        const std::string idStr = SafeJson::getString(entry, "id_str");
        // Before the stories are in, the notices are server records without text ids, so a story's
        // entry finds none and is passed over.
        return firstOf(_notices, [&idStr](const NoticeInfo& notice) { return notice.idStr == idStr; });
    }
    const int id = SafeJson::getInt(entry, "id");
    if (kind == kKindBanner) {
        return firstOf(_banners, [id](const NoticeInfo& banner) { return banner.noticeId == id; });
    }
    if (kind == kKindNotice) {
        // The empty text id is part of the match: stories share this list and all carry the number
        // 0.
        return firstOf(_notices,
                       [id](const NoticeInfo& notice) { return notice.idStr.empty() && notice.noticeId == id; });
    }
    return nullptr;
}

// Rewrites the whole file from the two lists, so the state of a record that is in neither is
// dropped, except for the story entries kept below.
void NoticeMgr::save() {
    Json::Value state;
    state["version"] = _version;
    Json::Value& list = state["list"];
    // Makes the list an array even when nothing is appended; otherwise it would be written as
    // null.
    list = Json::Value(Json::arrayValue);
    for (const NoticeInfo& notice : _notices) list.append(stateEntry(notice, notice.idStr.empty() ? kKindNotice : kKindStory));
    // Until this run's stories are in, what was read of them stays as the file has it.
    if (!_storiesApplied) keepStoryEntries(list);
    for (const NoticeInfo& banner : _banners) list.append(stateEntry(banner, kKindBanner));
    const std::string text = state.toStyledString();
    FileMgr::saveFile(kReadStateFile, text.data(), text.size());
}

// Reads the old file, so it has to run before save() overwrites it. A missing or unreadable file
// adds nothing.
void NoticeMgr::keepStoryEntries(Json::Value& list) {
    std::string text;
    Json::Value state;
    if (!FileMgr::loadFile(kReadStateFile, text) || !SafeJson::parse(text, state)) return;
    const Json::Value& entries = SafeJson::member(state, "list");
    if (!entries.isArray()) return;
    for (const Json::Value& entry : entries) {
        // Copied unchanged: an older entry without a kind stays without one and is worked out
        // again at the next load.
        if (kindOf(entry) == kKindStory) list.append(entry);
    }
}

// A record already read returns at once, so a repeated call neither writes the file nor reports
// the reading again. The flag is lowered first because the saved file, the town screen and the HUD
// mark all depend on it.
void NoticeMgr::setRead(NoticeInfo* record) {
    if (!record || !record->isNew) return;
    record->isNew = false;
    save();
    if (StageTown* stage = StageTown::instance()) stage->refreshNoticeUI(true);
    refreshHudMark();
    // A story has no notice type, so it is reported in the second branch with its text id, like
    // the server's notices.
    if (record->noticeType == "BANNER") {
        TDManager::instance()->trackNoticeRead(std::to_string(record->noticeId), record->startTime, "EVENT",
                                               record->smallImageNameLangId, record->smallImageTextLangId);
    } else {
        TDManager::instance()->trackNoticeRead(record->idStr, record->startTime, "GAMEPOD", record->title,
                                               record->text);
    }
}

// Outside the town there is no HUD and nothing happens; the mark shows when either list holds an
// unread record.
void NoticeMgr::refreshHudMark() {
    StageTown* stage = StageTown::instance();
    StageTownHud* hud = stage ? stage->getHud() : nullptr;
    if (hud) hud->setVisibleNoticeNew(isExistNewBanner() || isExistNewNotice() > 0);
}

void NoticeMgr::resetExpandAll() {
    for (NoticeInfo& notice : _notices) notice.expanded = false;
}

// --- lookups -------------------------------------------------------------------------------------------------

NoticeInfo* NoticeMgr::getNotice(int index) { return at(_notices, index); }

NoticeInfo* NoticeMgr::getBanner(int index) { return at(_banners, index); }

NoticeInfo* NoticeMgr::getNoticeById(const std::string& id) {
    return firstOf(_notices, [&id](const NoticeInfo& notice) { return notice.idStr == id; });
}

NoticeInfo* NoticeMgr::getBannerById(int id) {
    return firstOf(_banners, [id](const NoticeInfo& banner) { return banner.noticeId == id; });
}

NoticeInfo* NoticeMgr::getBanner(const char* link) {
    // Comparing a std::string with a null pointer is undefined, so null is answered before the
    // search.
    if (!link) return nullptr;
    return firstOf(_banners, [link](const NoticeInfo& banner) { return banner.linkUrl == link; });
}

// Returns how many notices are unread, not a yes or no; refreshHudMark compares it with 0.
int NoticeMgr::isExistNewNotice() const {
    return static_cast<int>(
        std::count_if(_notices.begin(), _notices.end(), [](const NoticeInfo& notice) { return notice.isNew; }));
}

bool NoticeMgr::isExistNewBanner() const {
    return std::any_of(_banners.begin(), _banners.end(), [](const NoticeInfo& banner) { return banner.isNew; });
}

bool NoticeMgr::enabledGemBanner() {
    const NoticeInfo* gem = getBanner("ui_gem_store");
    return gem && gem->needToShow();
}

// Returns 0 both when there is no such banner and when the moment asked for has passed, so a
// caller cannot tell the two apart from the number.
int64_t NoticeMgr::getGemBannerTime(bool toEnable) {
    const NoticeInfo* gem = getBanner("ui_gem_store");
    if (!gem) return 0;
    return toEnable ? gem->getTimeToEnable() : gem->getTimeToDisable();
}

// --- the help-desk stories -------------------------------------------------------------------------------

void NoticeMgr::startDownloadGamePot() {
    const std::string baseUrl = helpDeskBaseUrl();
    if (baseUrl.empty()) {
        GameLog::info("no help-desk address: the notices stay the server's");
        return;
    }
    // One download at a time. The worker lowers this flag before its closing pause, so a new run
    // need not wait for that pause.
    if (_storiesRunning.load()) {
        GameLog::info("the stories download runs already");
        return;
    }
    makeImageFolder();
    // Lowered before the poll is scheduled; otherwise the poll would take the previous run's flag
    // for this one and read the stories file too early.
    _storiesReady.store(false);
    // This start stands in for a waiting retry, which would otherwise fire later and download
    // again.
    if (engine::Scene* running = engine::Director::getInstance()->getRunningScene()) {
        running->stopAllActionsByTag(kRetryActionTag);
    }
    schedulePoll();
    // The previous worker's transfer has ended: only its pause is cut short.
    stopWorker(_storiesThread);
    _storiesThread.join();
    // Everything the worker needs is copied here, on the calling thread, so the worker never reads
    // the locale, the help-desk settings or the lists.
    const StoriesJob job{this, &_storiesReady, _storiesThread.stopFlag(), getSettings(), baseUrl + kStoriesPath,
                         helpDeskProjectId(), helpDeskApiKey(), STR::g_locale, FileMgr::writablePath() + kStoriesFile};
    // Raised before the start: a quick worker could lower it first, and raising it afterwards
    // would block every later download.
    _storiesRunning.store(true);
    GameLog::info("downloadGamePotNotice thread creating...");
    // A refused start is logged by the worker; the flag then stays lowered and the poll goes on.
    if (!_storiesThread.start("notice stories", [job] { downloadGamePot(job); })) _storiesRunning.store(false);
}

// Called by the poll. While the worker is busy it schedules the next look; with the worker done
// but no file it schedules a new download; with a file it replaces the notices. Only the last case
// returns true.
bool NoticeMgr::initGamePot() {
    // The acquire pairs with the worker's release, so the finished file is visible once the flag
    // is. The flag also rises after a failed download, in which case a file from an earlier run is
    // used.
    if (!_storiesReady.load(std::memory_order_acquire)) {
        schedulePoll();
        return false;
    }
    std::string text;
    if (!FileMgr::loadFile(kStoriesFile, text)) {
        scheduleRetry();
        return false;
    }
    // A file was found, so the next series of retries starts again from the first delay.
    _retrySeconds = 0.f;
    // Read into a list of its own, so that an unusable file leaves the current notices alone.
    std::vector<NoticeInfo> stories;
    if (!readStories(text, stories)) {
        GameLog::error("%s is no story list: the notices stay as they are", kStoriesFile);
        return false;
    }
    // Every pointer handed out from the old list is invalid from here on; the server's notices are
    // gone until the next initInfo.
    _notices = std::move(stories);
    _storiesApplied = true;
    sortByOrder(_notices);
    // The new records start as unread, so the saved state is laid over them. The picture folder
    // was checked for this table already and is not emptied again.
    load();
    GameLog::info("help-desk stories applied: %d", getNoticeCount());
    return true;
}

// Only an unusable answer fails as a whole; a single story that is deleted, has status 0, has no
// text in the locale or has unreadable times is skipped.
bool NoticeMgr::readStories(const std::string& text, std::vector<NoticeInfo>& stories) const {
    Json::Value answer;
    if (!parseStoriesAnswer(text, answer)) return false;
    for (const Json::Value& story : SafeJson::member(answer, "stories")) {
        if (SafeJson::getInt(story, "status") == 0 || SafeJson::getBool(story, "deleted")) continue;
        NoticeInfo record;
        record.title = localised(SafeJson::member(story, "title"), STR::g_locale);
        record.text = localised(SafeJson::member(story, "text"), STR::g_locale);
        if (record.title.empty() && record.text.empty()) continue;
        record.text = make_string::removeHtmlTags(record.text, true);
        // Measured after the tags are removed, since they would count as text and make the row too
        // high.
        record.extraHeight = measuredExtraHeight(record.text);
        record.idStr = SafeJson::getString(story, "_id");
        // For a story these are the times of creation and last change, not a display window, and
        // isActive stays false, so needToShow is no test for stories.
        if (!readStoryTime(SafeJson::getString(story, "createdAt"), record.startTime) ||
            !readStoryTime(SafeJson::getString(story, "updatedAt"), record.endTime)) {
            continue;
        }
        stories.push_back(record);
    }
    return true;
}

// A single delayed call, not a repeating one: initGamePot schedules the next while the flag is
// down. Without a running scene nothing is scheduled.
void NoticeMgr::schedulePoll() {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (!running) return;
    running->stopAllActionsByTag(kPollActionTag);
    engine::Action* poll = engine::Sequence::create(engine::DelayTime::create(kPollSeconds), engine::CallFunc::create([] {
        // The callback holds no pointer to the store but asks for the existing one, as the store
        // may be gone when the delay ends.
        if (NoticeMgr* notices = NoticeMgr::existingInstance()) notices->initGamePot();
    }));
    poll->setTag(kPollActionTag);
    running->runAction(poll);
}

// Without any stories file the download starts again, waiting twice as long each time up to the last delay.
void NoticeMgr::scheduleRetry() {
    const Settings settings = getSettings();
    // With a first delay of 5 and a last of 30, for example, the waits are 5, 10, 20, 30 and then
    // 30 again.
    _retrySeconds = _retrySeconds <= 0.f ? settings.firstRetrySeconds
                                         : std::min(_retrySeconds * 2.f, settings.lastRetrySeconds);
    GameLog::info("no help-desk stories yet: the download starts again in %.0f s", _retrySeconds);
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (!running) return;
    running->stopAllActionsByTag(kRetryActionTag);
    engine::Action* retry = engine::Sequence::create(engine::DelayTime::create(_retrySeconds), engine::CallFunc::create([] {
        if (NoticeMgr* notices = NoticeMgr::existingInstance()) notices->startDownloadGamePot();
    }));
    retry->setTag(kRetryActionTag);
    running->runAction(retry);
}

// Runs on the stories worker and reaches the store only through its atomic flags and the closing
// pause.
void NoticeMgr::downloadGamePot(const StoriesJob& job) {
    StaticDataTransfer::FileRequest request;
    request.headers = {"x-project-id: " + job.projectId, "x-api-key: " + job.apiKey, "accept: application/json",
                       "accept-language: " + job.locale};
    request.maxBytes = job.settings.maxStoriesBytes;
    if (!downloadAndRename(job.url, job.target, job.settings, request, job.stop, &isStoriesAnswer)) {
        GameLog::error("the help-desk stories were not received");
    }
    // Raised on failure too, or the poll would wait forever. It must come before _storiesRunning
    // is lowered: in the other order a new run could clear the flag and this worker raise it
    // again, making the new poll read too early.
    job.flag->store(true, std::memory_order_release);
    job.mgr->_storiesRunning.store(false);
    endThread(job.mgr, job.settings, job.stop);
}

// --- the pictures ----------------------------------------------------------------------------------------

void NoticeMgr::startDownloadImage() {
    // The records get their local paths at once, before any file exists; the screens look for the
    // file themselves. Only files not yet on the device are queued.
    if (_notices.empty() && _banners.empty()) return;
    makeImageFolder();
    std::array<std::vector<ImageDownload>, IMAGE_TYPE_COUNT> queues;
    const std::string folder = FileMgr::writablePath() + kImageFolder + "/";
    for (std::vector<NoticeInfo>* list : {&_notices, &_banners}) {
        for (NoticeInfo& record : *list) {
            // The help desk's ids come from outside: only a plain id names a file.
            if (!NoticeInfo::isSafeId(record.idStr)) continue;
            // A server record has an empty text id, so banner 42 gets "42_small.png" for its small
            // picture.
            const std::string stem = folder + record.idStr + std::to_string(record.noticeId);
            const std::string* sources[IMAGE_TYPE_COUNT] = {&record.bigImageUrl, &record.smallImageUrl,
                                                            &record.popupImageUrl};
            std::string* images[IMAGE_TYPE_COUNT] = {&record.bigImage, &record.smallImage, &record.detailImage};
            for (int kind = 0; kind < IMAGE_TYPE_COUNT; ++kind) {
                // Without a source the name stays what it was, a resource name or empty.
                if (sources[kind]->empty()) continue;
                *images[kind] = stem + kImageSuffixes[kind];
                if (!FileMgr::isExist("", *images[kind], true)) queues[kind].push_back({*sources[kind], *images[kind]});
            }
        }
    }
    for (int kind = 0; kind < IMAGE_TYPE_COUNT; ++kind) {
        std::lock_guard<std::mutex> hold(ms_download_image_lock[kind]);
        // Fetched a second time it would be written twice at once.
        const std::string& fetching = ms_download_image_current[kind];
        std::vector<ImageDownload>& queue = queues[kind];
        // While nothing is being fetched the path is empty and matches no entry.
        const auto inFlight = [&fetching](const ImageDownload& entry) { return entry.path == fetching; };
        queue.erase(std::remove_if(queue.begin(), queue.end(), inFlight), queue.end());
        // Replaces the old queue instead of adding to it, so entries a former table left waiting
        // are dropped.
        ms_download_image_list[kind] = std::move(queue);
    }
    doDownloadImage();
}

void NoticeMgr::doDownloadImage() {
    for (int kind = 0; kind < IMAGE_TYPE_COUNT; ++kind) {
        {
            std::lock_guard<std::mutex> hold(ms_download_image_lock[kind]);
            // A running worker of the kind takes the new entries before it ends.
            if (ms_download_image_list[kind].empty() || ms_imageThreadRunning[kind]) continue;
            // Raised under the lock that tested it, so a kind never gets a second worker.
            ms_imageThreadRunning[kind] = true;
        }
        WorkerThread& worker = _imageThreads[kind];
        // A worker whose flag is down has at most its closing pause left; cutting that short keeps
        // the join brief.
        stopWorker(worker);
        worker.join();
        const ImageJob job{this, &ms_noticeImageType[kind], worker.stopFlag(), getSettings()};
        GameLog::info("downloadBig image thread creating...");
        if (!worker.start("notice pictures", [job] { downloadImage(job); })) {
            // After a refused start the entries stay queued, and with the flag lowered the next
            // call can try again.
            std::lock_guard<std::mutex> hold(ms_download_image_lock[kind]);
            ms_imageThreadRunning[kind] = false;
        }
    }
}

// Takes one entry at a time and tests the stop flag between pictures; the transfer gets the same
// flag, so a stop need not wait for the whole queue.
void NoticeMgr::downloadImage(const ImageJob& job) {
    const int kind = *job.kind;
    StaticDataTransfer::FileRequest request;
    request.maxBytes = job.settings.maxImageBytes;
    while (!job.stop->load()) {
        ImageDownload next;
        {
            std::lock_guard<std::mutex> hold(ms_download_image_lock[kind]);
            if (ms_download_image_list[kind].empty()) break;
            // Taken from the back, so the entry queued last is fetched first.
            next = ms_download_image_list[kind].back();
            ms_download_image_list[kind].pop_back();
            // Set under the same lock as the removal, so startDownloadImage finds the file either
            // in the queue or here.
            ms_download_image_current[kind] = next.path;
        }
        if (!downloadAndRename(next.url, next.path, job.settings, request, job.stop, nullptr)) {
            // A failed picture is not queued again here; it gets another chance when
            // startDownloadImage next finds its file missing.
            GameLog::error("notice picture %s not received", next.url.c_str());
        }
        std::lock_guard<std::mutex> hold(ms_download_image_lock[kind]);
        ms_download_image_current[kind].clear();
    }
    {
        std::lock_guard<std::mutex> hold(ms_download_image_lock[kind]);
        ms_imageThreadRunning[kind] = false;
    }
    endThread(job.mgr, job.settings, job.stop);
}

// --- workers ---------------------------------------------------------------------------------------------

// Under the pause's lock, so that a worker about to pause cannot miss it.
void NoticeMgr::stopWorker(WorkerThread& worker) {
    std::lock_guard<std::mutex> hold(_pauseLock);
    worker.requestStop();
    _pauseCut.wake();
}

// The last step of both workers. The store must still exist during the pause, which the joins in
// its destructor ensure.
void NoticeMgr::endThread(NoticeMgr* mgr, const Settings& settings, const std::atomic<bool>* stop) {
    // Android requires a native thread attached to the Java VM to detach before it exits.
    if (JavaVM* vm = engine::JniHelper::getJavaVM()) vm->DetachCurrentThread();
    std::unique_lock<std::mutex> hold(mgr->_pauseLock);
    // The work is done and handed over: the pause is no work under way.
    mgr->_pauseCut.sleepFor(hold, std::chrono::milliseconds(settings.threadEndPauseMs),
                            [stop] { return stop->load(); });
}

// --- test kit --------------------------------------------------------------------------------------------

void NoticeMgr::setSettings(const Settings& settings) {
    // Each job copies the settings when it starts, so a change reaches the next download and not
    // one under way.
    std::lock_guard<std::mutex> hold(_settingsLock);
    _settings = settings;
}

NoticeMgr::Settings NoticeMgr::getSettings() {
    std::lock_guard<std::mutex> hold(_settingsLock);
    return _settings;
}

// Joins without asking for a stop, unlike the destructor, so it waits through the remaining
// downloads and the closing pauses.
void NoticeMgr::waitForThreads() {
    _storiesThread.join();
    for (WorkerThread& worker : _imageThreads) worker.join();
}
