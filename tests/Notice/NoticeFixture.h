#pragma once
// A town stage with the notice store filled from a small server table, and the
// notice screen opened the stage's way: the notice tests' common ground.
#include <string>

#include <json/value.h>

#include "Notice/NoticeMgr.h"
#include "Notice/NoticeUI.h"
#include "Town/StageTown.h"
#include "UI/LayersAndTags.h"
#include "tests/Notice/KoreanTimeZone.h"
#include "tests/Town/StageFixture.h"

namespace notice_test {

class NoticeFixture : public town_test::StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        stage = townStage(true);
    }

    // `banners` banners with order_seq counting down (so the store reverses them)
    // and ids 100, 101, …, then `notices` server notices with ids 500, 501, …
    static void loadNotices(int banners, int notices) {
        Json::Value table;
        table["noticeinfo_version"] = 1;
        Json::Value& list = table["noticeinfo"];
        for (int i = 0; i < banners; ++i) list.append(record(100 + i, "BANNER", banners - i));
        for (int i = 0; i < notices; ++i) list.append(record(500 + i, "NOTICE", i));
        NoticeMgr::instance()->initInfo(table);
    }
    static NoticeInfo* banner(int index) { return NoticeMgr::instance()->getBanner(index); }

    NoticeUI* openScreen(bool noticeTab = false) {
        stage->openNoticeUI(noticeTab);
        step();
        return screen();
    }
    NoticeUI* screen() const { return dynamic_cast<NoticeUI*>(stage->getChildByTag(StageTag::kNotice)); }

    StageTown* stage = nullptr;
    KoreanTimeZone zone;

private:
    static Json::Value record(int id, const char* type, int order) {
        Json::Value entry;
        entry["notice_id"] = id;
        entry["notice_type"] = type;
        entry["order_seq"] = order;
        entry["contents"]["type"] = "HTML";
        entry["contents"]["contents"] = "notice " + std::to_string(id);
        return entry;
    }
};

}  // namespace notice_test
