#pragma once
// The notice store: the banners and the notices of the server's notice table, each list by order_seq,
// with the read state of every record from the local file "notice_option". Records handed out point into
// the lists and stay valid until the next initInfo. Main thread.
#include <cstdint>
#include <vector>

#include <json/value.h>

#include "Notice/NoticeInfo.h"
#include "Util/LazySingleton.h"

class NoticeMgr : public LazySingleton<NoticeMgr> {
    friend class LazySingleton<NoticeMgr>;

public:
    virtual ~NoticeMgr() = default;

    // Rebuilds both lists from the notice table and applies the read state; true.
    bool initInfo(const Json::Value& table);
    // The read state of "notice_option"; a file of another table version also empties the folder "notice".
    void load();

    int getNoticeCount() const { return static_cast<int>(_notices.size()); }
    int getBannerCount() const { return static_cast<int>(_banners.size()); }
    // Null outside 0 .. count - 1.
    NoticeInfo* getNotice(int index);
    NoticeInfo* getBanner(int index);
    // The number of unread notices.
    int isExistNewNotice() const;
    bool isExistNewBanner() const;

private:
    NoticeMgr() = default;
    // The record an entry of "notice_option" names, or null.
    NoticeInfo* recordOf(const Json::Value& entry);

    int32_t _version = 0;  // of the table last handed over
    std::vector<NoticeInfo> _notices;
    std::vector<NoticeInfo> _banners;
};
