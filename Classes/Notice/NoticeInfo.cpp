#include "Notice/NoticeInfo.h"

#include "Frame/GameLog.h"
#include "Frame/SafeJson.h"

namespace {

int32_t tagTypeOf(const std::string& tag) {
    const char* const kTags[] = {"NEW", "HOT", "SALE", "LIMITED"};
    for (int index = 0; index < 4; ++index) {
        if (tag == kTags[index]) return index + 1;
    }
    return 0;
}

uint8_t lowByte(const Json::Value& color, const char* key) {
    return static_cast<uint8_t>(static_cast<uint32_t>(SafeJson::getInt(color, key)) & 0xffu);
}

}  // namespace

void NoticeInfo::init(const Json::Value& record) {
    GameLog::info("notice info = %s", record.toStyledString().c_str());
    const Json::Value& contents = SafeJson::member(record, "contents");
    title = SafeJson::getString(contents, "type");
    eventId = 0;
    text = SafeJson::getString(contents, "contents");
    const bool shownAsItIs = title.compare(0, 5, "IMAGE") == 0 || title.compare(0, 4, "HTML") == 0 || title == "URL";
    if (title == "JSON") readJsonContents();
    else if (!shownAsItIs) GameLog::info("Notice Type NONE!");
    bigImageUrl.clear();
    smallImageUrl.clear();
    popupImageUrl.clear();
    bigImage = SafeJson::getString(record, "big_image_name");
    smallImage = SafeJson::getString(record, "small_image_name");
    detailImage = SafeJson::getString(record, "detail_image_name");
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
    minLevel = 0;
    maxLevel = 0;
    tagType = tagTypeOf(SafeJson::getString(record, "notice_tag_type"));
    linkUrl = SafeJson::getString(record, "link_url");
    startTime = SafeJson::getInt64(record, "start_time");
    endTime = SafeJson::getInt64(record, "end_time");
    eventStartTime = SafeJson::getInt64(record, "event_start_time");
    eventEndTime = SafeJson::getInt64(record, "event_end_time");
    isActive = SafeJson::getBool(record, "is_active");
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
