#include "Notice/NoticeMgr.h"

#include <algorithm>
#include <string>

#include "Frame/FileMgr.h"
#include "Frame/GameLog.h"
#include "Frame/SafeJson.h"

namespace {

void sortByOrder(std::vector<NoticeInfo>& list) {
    std::stable_sort(list.begin(), list.end(),
                     [](const NoticeInfo& a, const NoticeInfo& b) { return a.orderSeq < b.orderSeq; });
}

template <class List>
NoticeInfo* at(List& list, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size() ? &list[index] : nullptr;
}

}  // namespace

bool NoticeMgr::initInfo(const Json::Value& table) {
    GameLog::info("NOTICE_INFO : %s", table.toStyledString().c_str());
    _version = SafeJson::getInt(table, "noticeinfo_version");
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
    load();
    return true;
}

void NoticeMgr::load() {
    std::string text;
    if (!FileMgr::loadFile("notice_option", text)) return;
    Json::Value state;
    SafeJson::parse(text, state);
    if (SafeJson::getInt(state, "version") != _version) FileMgr::removeAllFilesInFolder("notice");
    const Json::Value& entries = SafeJson::member(state, "list");
    if (!entries.isArray()) return;
    for (const Json::Value& entry : entries) {
        NoticeInfo* record = recordOf(entry);
        if (!record) continue;
        record->hiddenDayTime = SafeJson::getInt64(entry, "time");
        record->isNew = SafeJson::getBool(entry, "new");
    }
}

// Only stories carry a text id: an entry without one (a banner's, or a server notice's) never takes the
// state of the first server notice, whose text id is empty too.
NoticeInfo* NoticeMgr::recordOf(const Json::Value& entry) {
    const std::string idStr = SafeJson::getString(entry, "id_str");
    if (!idStr.empty()) {
        for (NoticeInfo& notice : _notices) {
            if (notice.idStr == idStr) return &notice;
        }
    }
    const int id = SafeJson::getInt(entry, "id");
    for (NoticeInfo& banner : _banners) {
        if (banner.noticeId == id) return &banner;
    }
    return nullptr;
}

NoticeInfo* NoticeMgr::getNotice(int index) { return at(_notices, index); }

NoticeInfo* NoticeMgr::getBanner(int index) { return at(_banners, index); }

int NoticeMgr::isExistNewNotice() const {
    return static_cast<int>(
        std::count_if(_notices.begin(), _notices.end(), [](const NoticeInfo& notice) { return notice.isNew; }));
}

bool NoticeMgr::isExistNewBanner() const {
    return std::any_of(_banners.begin(), _banners.end(), [](const NoticeInfo& banner) { return banner.isNew; });
}

NoticeMgr::~NoticeMgr() = default;
