/*
 * Turns one JSON entry of the notice table into a plain record and answers when that record may be
 * shown. The reading goes in a fixed order: the contents kind first, since it decides where the
 * popup picture's name comes from, then the picture names, then their download addresses, which
 * are built from those names and the CDN address. The time questions compare the stored moments
 * with EnvMgr's current time and cut them at midnights of the device's local calendar. The static
 * name checks stand between outside strings and every address built here.
 */
#include "Notice/NoticeInfo.h"

#include <ctime>

#include "Data/InventoryMgr.h"
#include "Frame/EnvMgr.h"
#include "Frame/GameLog.h"
#include "Frame/SafeJson.h"
#include "engine/platform/FileUtils.h"

namespace {

constexpr int64_t kDaySeconds = 86400;
// Shared by text ids and picture names: 128 characters still pass, 129 do not.
constexpr std::size_t kMaxNameLength = 128;

// Plain ASCII ranges keep the answer independent of the C locale; the bytes of a multi-byte UTF-8
// letter fall outside them and are refused.
bool isIdCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

// localtime_r fills the caller's own buffer, so needToShow can hold two converted days side by
// side. False means the moment has no calendar form.
bool toLocal(int64_t seconds, std::tm& parts) {
    const std::time_t time = static_cast<std::time_t>(seconds);
    return localtime_r(&time, &parts) != nullptr;
}

// The local midnight that starts the day of `seconds`; the moment itself when it does not convert.
int64_t startOfLocalDay(int64_t seconds) {
    std::tm parts{};
    if (!toLocal(seconds, parts)) return seconds;
    parts.tm_hour = 0;
    parts.tm_min = 0;
    parts.tm_sec = 0;
    // Lets mktime work out daylight saving for midnight itself, which can differ from the hour
    // given on a day when the clocks change.
    parts.tm_isdst = -1;
    return static_cast<int64_t>(std::mktime(&parts));
}

// The CDN's picture folder; the login may give the CDN address with a final "/".
std::string pictureFolderOf(std::string cdn) {
    while (!cdn.empty() && cdn.back() == '/') cdn.pop_back();
    return cdn + "/images/";
}

// The server's answer names the picture; it becomes an address only as a bare file name in the CDN's
// picture folder.
std::string pictureAddress(const std::string& folder, const std::string& picture) {
    // An empty result means "no download source" to the store, which then leaves the record's
    // picture name untouched.
    return NoticeInfo::isBarePictureName(picture) ? folder + picture : std::string();
}

// A whole address is taken only when it lies in that folder.
std::string popupAddress(const std::string& folder, const std::string& picture) {
    if (picture.compare(0, 4, "http") != 0) return pictureAddress(folder, picture);
    // The folder ends in "/", so a longer folder name with the same beginning does not match. What
    // follows is checked once more as a bare name, so "a/b.png" below the folder yields an empty
    // address too.
    if (picture.compare(0, folder.size(), folder) != 0) return std::string();
    return pictureAddress(folder, picture.substr(folder.size()));
}

// The comparison is exact and case-sensitive: "SALE" sits at index 2 and gives 3, while "sale", an
// unknown tag or an empty one gives 0.
int32_t tagTypeOf(const std::string& tag) {
    const char* const kTags[] = {"NEW", "HOT", "SALE", "LIMITED"};
    for (int index = 0; index < 4; ++index) {
        if (tag == kTags[index]) return index + 1;
    }
    return 0;
}

// Keeps the low eight bits instead of clamping: 300 becomes 44 and -1 becomes 255. Going through
// uint32_t gives negative numbers a defined result.
uint8_t lowByte(const Json::Value& color, const char* key) {
    return static_cast<uint8_t>(static_cast<uint32_t>(SafeJson::getInt(color, key)) & 0xffu);
}

// The screens look a picture up by its name: one that is no bare file name is dropped.
std::string pictureNameOf(const Json::Value& record, const char* key) {
    std::string name = SafeJson::getString(record, key);
    // An empty name simply means no picture, so it passes without the error line.
    if (name.empty() || NoticeInfo::isBarePictureName(name)) return name;
    GameLog::error("notice picture name %s dropped: no bare file name", name.c_str());
    return std::string();
}

}  // namespace

// Expects a fresh record: idStr is not touched, and the addresses, language ids and font settings
// are written only for the "JSON" kind, so a reused record would keep its old ones.
void NoticeInfo::init(const Json::Value& record) {
    GameLog::info("notice info = %s", record.toStyledString().c_str());
    const Json::Value& contents = SafeJson::member(record, "contents");
    title = SafeJson::getString(contents, "type");
    eventId = 0;
    text = SafeJson::getString(contents, "contents");
    // IMAGE and HTML match as prefixes, so "IMAGE_2" counts as an image; "URL" and "JSON" must
    // match whole.
    const bool isImage = title.compare(0, 5, "IMAGE") == 0;
    const bool shownAsItIs = isImage || title.compare(0, 4, "HTML") == 0 || title == "URL";
    std::string popupPicture;
    if (title == "JSON") popupPicture = readJsonContents();
    else if (isImage) popupPicture = text;
    else if (!shownAsItIs) GameLog::info("Notice Type NONE!");
    bigImage = pictureNameOf(record, "big_image_name");
    smallImage = pictureNameOf(record, "small_image_name");
    detailImage = pictureNameOf(record, "detail_image_name");
    setPictureSources(popupPicture);
    noticeId = SafeJson::getInt(record, "notice_id");
    noticeType = SafeJson::getString(record, "notice_type");
    countryCode = SafeJson::getString(record, "country_code");
    orderSeq = SafeJson::getInt(record, "order_seq");
    forAndroid = false;
    forIphone = false;
    const Json::Value& devices = SafeJson::member(record, "device_type");
    if (devices.isArray()) {
        for (const Json::Value& device : devices) {
            const std::string name = SafeJson::toString(device);
            if (name == "ANDROID") forAndroid = true;
            else if (name == "IPHONE") forIphone = true;
        }
    }
    // Zero means no bound, so needToShow's level checks let a server record through at any level.
    minLevel = 0;
    maxLevel = 0;
    tagType = tagTypeOf(SafeJson::getString(record, "notice_tag_type"));
    linkUrl = SafeJson::getString(record, "link_url");
    startTime = SafeJson::getInt64(record, "start_time");
    endTime = SafeJson::getInt64(record, "end_time");
    eventStartTime = SafeJson::getInt64(record, "event_start_time");
    eventEndTime = SafeJson::getInt64(record, "event_end_time");
    isActive = SafeJson::getBool(record, "is_active");
    // Starting state of an unseen record; the store's load() lays the saved hidden day and read
    // mark over it afterwards.
    hiddenDayTime = 0;
    isNew = true;
}

std::string NoticeInfo::readJsonContents() {
    Json::Value settings;
    SafeJson::parse(text, settings);
    eventId = SafeJson::getInt(settings, "event_id");
    homeUrl = SafeJson::getString(settings, "HOME_URL");
    noticeUrl = SafeJson::getString(settings, "NOTICE_URL");
    smallImageNameLangId = SafeJson::getString(settings, "small_image_name_lang_id");
    smallImageTextLangId = SafeJson::getString(settings, "small_image_text_lang_id");
    detailImageNameLangId = SafeJson::getString(settings, "detail_image_name_lang_id");
    detailImageTextLangId = SafeJson::getString(settings, "detail_image_text_lang_id");
    const Json::Value& font = SafeJson::member(settings, "detail_image_font");
    detailFontName = SafeJson::getString(font, "name");
    detailFontSize = SafeJson::getInt(font, "size");
    const Json::Value& color = SafeJson::member(font, "color");
    detailFontColor = engine::Color4B(lowByte(color, "r"), lowByte(color, "g"), lowByte(color, "b"), 255);
    return SafeJson::getString(settings, "image");
}

// Needs bigImage, smallImage and detailImage already read, because the addresses are made from
// them.
void NoticeInfo::setPictureSources(const std::string& popupPicture) {
    const std::string cdn = EnvMgr::instance()->getCdnServerAddress();
    // Without a CDN (before login) the names stay as they are, to be looked up among the resources.
    if (cdn.empty()) {
        bigImageUrl.clear();
        smallImageUrl.clear();
        popupImageUrl.clear();
        return;
    }
    const std::string folder = pictureFolderOf(cdn);
    bigImageUrl = pictureAddress(folder, bigImage);
    smallImageUrl = pictureAddress(folder, smallImage);
    popupImageUrl = popupPicture.empty() ? std::string() : popupAddress(folder, popupPicture);
    // Covers both a missing popup picture and one whose name or address was refused above.
    if (popupImageUrl.empty()) popupImageUrl = pictureAddress(folder, detailImage);
}

// Both ends of the display window belong to it. A current time that cannot be converted to a local
// day hides the record.
bool NoticeInfo::needToShow() const {
    const int64_t now = EnvMgr::instance()->getCurrentTime();
    if (!isActive || !forAndroid || now < startTime || now > endTime) return false;
    std::tm today{};
    if (!toLocal(now, today)) return false;
    const int level = InventoryMgr::instance()->getLevel();
    if (minLevel != 0 && level < minLevel) return false;
    if (maxLevel != 0 && level > maxLevel) return false;
    if (hiddenDayTime == 0) return true;
    std::tm hidden{};
    if (!toLocal(hiddenDayTime, hidden)) return false;
    // Compares calendar days, not 24 hours: hidden at 23:50, the record is back at 00:00. The year
    // is needed because tm_yday repeats every year.
    return hidden.tm_year != today.tm_year || hidden.tm_yday != today.tm_yday;
}

// At 20:00 with an end two days off, now plus a day is tomorrow 20:00, whose midnight is 14400
// seconds away; with an end at 22:00 today that midnight comes later, so the answer is 7200.
int64_t NoticeInfo::getTimeToDisable() const {
    const int64_t now = EnvMgr::instance()->getCurrentTime();
    const int64_t left = endTime - now;
    if (left <= 0) return 0;
    const int64_t midnight = startOfLocalDay(now + kDaySeconds);
    return midnight < endTime ? midnight - now : left;
}

// At 20:00 with a start tomorrow at 10:00, the start plus a day falls on the day after, whose
// midnight is 28 hours away: 100800 seconds.
int64_t NoticeInfo::getTimeToEnable() const {
    const int64_t now = EnvMgr::instance()->getCurrentTime();
    if (startTime - now <= 0) return 0;
    // Until the midnight that ends the start's day, not until the start itself.
    return startOfLocalDay(startTime + kDaySeconds) - now;
}

// An empty id passes because the loop has nothing to refuse; server records have none and are told
// apart by their number.
bool NoticeInfo::isSafeId(const std::string& id) {
    if (id.size() > kMaxNameLength) return false;
    for (char c : id) {
        if (!isIdCharacter(c)) return false;
    }
    return true;
}

// The leading-dot rule keeps out "." and "..", and no slash is allowed, so an accepted name cannot
// lead to another folder.
bool NoticeInfo::isBarePictureName(const std::string& name) {
    if (name.empty() || name.size() > kMaxNameLength || name[0] == '.') return false;
    for (char c : name) {
        if (!isIdCharacter(c) && c != '.') return false;
    }
    return true;
}

bool NoticeInfo::isPictureThere(const std::string& path) {
    return !path.empty() && engine::FileUtils::getInstance()->isFileExist(path);
}
