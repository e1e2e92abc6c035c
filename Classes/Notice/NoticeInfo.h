#pragma once
// One banner or notice: a record of the server's notice table or a help-desk story. A plain value
// copied into the notice store's lists. Main thread.
#include <cstdint>
#include <string>

#include <json/value.h>

#include "engine/base/Color.h"

class NoticeInfo {
public:
    // Fills the record from one entry of the server's notice table.
    void init(const Json::Value& record);

    // Active, for this platform, within its display window and not hidden for today (server time, local days).
    bool needToShow() const;
    // Seconds until it hides: to the next local midnight when that comes first; 0 once ended.
    int64_t getTimeToDisable() const;
    // Seconds until the local midnight that ends its start's day; 0 once started.
    int64_t getTimeToEnable() const;

    // Outside names become file names only in these forms: an id of [A-Za-z0-9_-] (empty allowed), and a
    // bare picture name of those and dots, not starting with one.
    static bool isSafeId(const std::string& id);
    static bool isBarePictureName(const std::string& name);
    // Whether a picture a record names is on the device: the store's workers put a file under its final name
    // only once it is whole, so the screens waiting for one look for it once a frame.
    static bool isPictureThere(const std::string& path);

    std::string title;  // a server record's contents kind: "IMAGE", "HTML", "JSON" or "URL"
    std::string text;   // a server record's contents body
    // Download sources of the three pictures (empty: none); the images become their local files.
    std::string bigImageUrl;
    std::string smallImageUrl;
    std::string popupImageUrl;
    std::string bigImage;
    std::string smallImage;
    std::string detailImage;  // the popup picture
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
    int32_t extraHeight = 0;  // an open notice row's height beyond its closed one

private:
    // The settings of a "JSON" contents body; a body that does not parse reads as empty. Returns its "image".
    std::string readJsonContents();
    // The pictures' sources under the CDN address; a picture name that is no bare file name is dropped.
    void setPictureSources(const std::string& popupPicture);
};
