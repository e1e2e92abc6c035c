#pragma once
// One banner or notice: a record of the server's notice table (or, later, a help-desk story). A plain
// value copied into the notice store's lists. Main thread.
#include <cstdint>
#include <string>

#include <json/value.h>

#include "engine/base/Color.h"

class NoticeInfo {
public:
    // Fills the record from one entry of the server's notice table.
    void init(const Json::Value& record);

    std::string title;  // a server record's contents kind: "IMAGE", "HTML", "JSON" or "URL"
    std::string text;   // a server record's contents body
    std::string bigImageUrl;
    std::string smallImageUrl;
    std::string popupImageUrl;
    std::string bigImage;
    std::string smallImage;
    std::string detailImage;
    int32_t noticeId = 0;
    std::string idStr;
    std::string noticeType;  // "BANNER" puts the record in the banner list
    std::string countryCode;
    int32_t orderSeq = 0;
    bool forAndroid = false;
    bool forIphone = false;
    int32_t minLevel = 0;  // 0: no bound
    int32_t maxLevel = 0;
    int32_t tagType = 0;  // 1 NEW, 2 HOT, 3 SALE, 4 LIMITED, 0 none
    std::string linkUrl;
    int64_t startTime = 0;
    int64_t endTime = 0;
    int64_t eventStartTime = 0;
    int64_t eventEndTime = 0;
    bool isActive = false;
    int64_t hiddenDayTime = 0;  // a moment whose local day hides the record; 0 none
    int32_t eventId = 0;
    std::string homeUrl;
    std::string noticeUrl;
    std::string smallImageNameLangId;
    std::string smallImageTextLangId;
    std::string detailImageNameLangId;
    std::string detailImageTextLangId;
    std::string detailFontName;
    int32_t detailFontSize = 0;
    engine::Color4B detailFontColor{0, 0, 0, 0};
    bool isNew = true;  // unread
    bool expanded = false;
    int32_t extraHeight = 0;

private:
    // The settings of a "JSON" contents body; a body that does not parse reads as empty.
    void readJsonContents();
};
