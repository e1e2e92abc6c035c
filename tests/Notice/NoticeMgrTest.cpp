#include "Notice/NoticeMgr.h"

#include <gtest/gtest.h>

#include "Frame/FileMgr.h"
#include "Frame/SafeJson.h"
#include "tests/support/GameTest.h"
#include "tests/support/JsonText.h"

namespace {

class NoticeMgrTest : public testkit::GameTest {
protected:
    static NoticeMgr* notices() { return NoticeMgr::instance(); }
    static constexpr auto json = &testkit::json;
    static void saveReadState(const char* text) {
        ASSERT_TRUE(FileMgr::saveFile("notice_option", text, std::char_traits<char>::length(text)));
    }
};

const char* const kTable = R"({"noticeinfo_version": 2, "noticeinfo": [
    {"notice_id": 7, "notice_type": "BANNER", "order_seq": 3, "contents": {"type": "IMAGE", "contents": "a.png"}},
    {"notice_id": 8, "notice_type": "NOTICE", "order_seq": 5, "contents": {"type": "HTML", "contents": "<b>x</b>"}},
    {"notice_id": 9, "notice_type": "BANNER", "order_seq": 1, "device_type": ["IPHONE", "ANDROID"],
     "notice_tag_type": "SALE", "link_url": "ui_gem_store", "start_time": 100, "end_time": 200, "is_active": true,
     "small_image_name": "s.png", "contents": {"type": "JSON", "contents":
        "{\"event_id\": 44, \"HOME_URL\": \"h\", \"small_image_name_lang_id\": \"T1\",\"detail_image_font\": {\"name\": \"f\", \"size\": 12, \"color\": {\"r\": 300, \"g\": 1, \"b\": -1}}}"}},
    {"notice_id": 10, "notice_type": "banner", "order_seq": 5, "contents": {"type": "VIDEO"}},
    {"notice_id": 11, "notice_type": "NOTICE", "order_seq": 5}]})";

TEST_F(NoticeMgrTest, BannersSplitOffAndEachListIsInOrder) {
    EXPECT_TRUE(notices()->initInfo(json(kTable)));
    EXPECT_TRUE(engineLogContains("NOTICE_INFO : "));
    ASSERT_EQ(notices()->getBannerCount(), 2);
    EXPECT_EQ(notices()->getBanner(0)->noticeId, 9);
    EXPECT_EQ(notices()->getBanner(1)->noticeId, 7);
    // Equal keys keep the table's order; a type is matched exactly.
    ASSERT_EQ(notices()->getNoticeCount(), 3);
    EXPECT_EQ(notices()->getNotice(0)->noticeId, 8);
    EXPECT_EQ(notices()->getNotice(1)->noticeId, 10);
    EXPECT_EQ(notices()->getNotice(2)->noticeId, 11);
    for (int index : {-1, 3}) EXPECT_EQ(notices()->getNotice(index), nullptr) << index;
    EXPECT_EQ(notices()->getBanner(2), nullptr);
    EXPECT_TRUE(engineLogContains("Notice Type NONE!"));  // kept all the same

    const NoticeInfo& gem = *notices()->getBanner(0);
    EXPECT_EQ(gem.title, "JSON");
    EXPECT_TRUE(gem.forAndroid);
    EXPECT_TRUE(gem.forIphone);
    EXPECT_EQ(gem.tagType, 3);
    EXPECT_EQ(gem.linkUrl, "ui_gem_store");
    EXPECT_EQ(gem.startTime, 100);
    EXPECT_TRUE(gem.isActive);
    EXPECT_EQ(gem.smallImage, "s.png");
    EXPECT_EQ(gem.eventId, 44);
    EXPECT_EQ(gem.homeUrl, "h");
    EXPECT_EQ(gem.smallImageNameLangId, "T1");
    EXPECT_EQ(gem.detailFontName, "f");
    EXPECT_EQ(gem.detailFontSize, 12);
    EXPECT_EQ(gem.detailFontColor, engine::Color4B(44, 1, 255, 255));
    EXPECT_TRUE(gem.isNew);
    const NoticeInfo& image = *notices()->getBanner(1);
    EXPECT_EQ(image.text, "a.png");
    EXPECT_FALSE(image.forAndroid);
    EXPECT_EQ(image.eventId, 0);
    EXPECT_EQ(image.detailFontColor, engine::Color4B(0, 0, 0, 0));

    // The next table replaces both lists.
    notices()->initInfo(json(R"({"noticeinfo_version": 3, "noticeinfo": "none"})"));
    EXPECT_EQ(notices()->getBannerCount(), 0);
    EXPECT_EQ(notices()->getNoticeCount(), 0);
}

TEST_F(NoticeMgrTest, ReadStateAppliesToTheRecordsItNames) {
    ASSERT_TRUE(FileMgr::saveFile("notice", "old_big.png", "x", 1));
    saveReadState(R"({"version": 2, "list": [{"id_str": "", "time": 0, "new": false},
        {"id": 7, "time": 1234, "new": false}, {"id": 99, "new": false}]})");
    notices()->initInfo(json(kTable));
    EXPECT_FALSE(notices()->getBanner(1)->isNew);
    EXPECT_EQ(notices()->getBanner(1)->hiddenDayTime, 1234);
    EXPECT_TRUE(notices()->getBanner(0)->isNew);
    // Server notices have no text id: no entry of the file is theirs.
    for (int index = 0; index < notices()->getNoticeCount(); ++index) EXPECT_TRUE(notices()->getNotice(index)->isNew);
    EXPECT_EQ(notices()->isExistNewNotice(), notices()->getNoticeCount());
    EXPECT_TRUE(notices()->isExistNewBanner());
    EXPECT_TRUE(FileMgr::isExist("notice", "old_big.png", false));  // same table version

    // A file of another version still applies its flags, and the downloaded pictures go.
    saveReadState(R"({"version": 1, "list": [{"id": 9, "new": false}]})");
    notices()->initInfo(json(kTable));
    EXPECT_FALSE(notices()->getBanner(0)->isNew);
    EXPECT_TRUE(notices()->getBanner(1)->isNew);
    EXPECT_FALSE(FileMgr::isExist("notice", "old_big.png", false));
    EXPECT_TRUE(FileMgr::isExist("notice"));

    saveReadState(R"({"version": 2, "list": [{"id": 7, "new": false}, {"id": 9, "new": false}]})");
    notices()->initInfo(json(kTable));
    EXPECT_FALSE(notices()->isExistNewBanner());

    saveReadState("not json");
    notices()->initInfo(json(kTable));
    EXPECT_TRUE(notices()->getBanner(0)->isNew);
}

}  // namespace
