// The download prompt: its size text, its texts from the language tables and its OK.
#include <gtest/gtest.h>

#include <json/json.h>

#include "Ddr/DdrMgr.h"
#include "Ddr/DownloadPopup.h"
#include "Ddr/size_to_str.h"
#include "Frame/STR.h"
#include "Town/StageTown.h"
#include "UI/IconLabel.h"
#include "UI/LayersAndTags.h"
#include "engine/label/Label.h"
#include "engine/platform/FileUtils.h"
#include "platform/PlatformReset.h"
#include "platform/sdk/analytics/AnalyticsRecorder.h"
#include "tests/support/CaseName.h"
#include "tests/support/GameTest.h"
#include "tests/support/LayoutFiles.h"

namespace {

// One row of the size table: the byte count goes in, and the number and the unit are expected back
// as two separate strings.
struct SizeCase {
    const char* name;
    uint64_t bytes;
    const char* number;
    const char* unit;
};

class SizeToStrTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(SizeToStrTest, WritesTheNumberAndTheUnit) {
    std::string number;
    std::string unit;
    size_to_str::convert(GetParam().bytes, number, unit);
    EXPECT_EQ(number, GetParam().number);
    EXPECT_EQ(unit, GetParam().unit);
}

// The unit follows from the byte count before rounding: 1048575 is one byte short of a megabyte,
// so it stays in KB although 1048575 / 1024 = 1023.999 rounds to 1024. 123456789 / 1048576 =
// 117.7376 gives 117.74, and trailing zeros are dropped, as in 1.5 and 2. GB is the largest unit
// expected, so five times 1024 GB is written as 5120 GB.
INSTANTIATE_TEST_SUITE_P(Table, SizeToStrTest,
                         ::testing::Values(SizeCase{"zero", 0, "0", "B"}, SizeCase{"bytes", 1023, "1023", "B"},
                                           SizeCase{"one_kb", 1024, "1", "KB"},
                                           SizeCase{"half_kb", 1536, "1.5", "KB"},
                                           SizeCase{"just_below_mb", 1048575, "1024", "KB"},
                                           SizeCase{"half_mb", 1572864, "1.5", "MB"},
                                           SizeCase{"rounded_mb", 123456789, "117.74", "MB"},
                                           SizeCase{"int_max", 2147483647, "2", "GB"},
                                           SizeCase{"past_gb", 5ULL * 1024 * 1024 * 1024 * 1024, "5120", "GB"}),
                         testkit::CaseName());

TEST(SizeToStrRoundOff, HalvesGoUpToTwoDecimals) {
    // The expected value here is 1.00 and not 1.01, because the double nearest to 1.005 lies
    // slightly below it. The next line expects 2.35 for 2.345. 100 and 235 are exact as floats, so
    // the casts lose nothing.
    EXPECT_DOUBLE_EQ(size_to_str::roundOff(1.005), static_cast<double>(100.f) / 100.0);
    EXPECT_DOUBLE_EQ(size_to_str::roundOff(2.345), static_cast<double>(235.f) / 100.0);
    EXPECT_DOUBLE_EQ(size_to_str::roundOff(7.0), 7.0);
}

// The town stage with a counter of the download start.
class DownloadStage : public StageTown {
public:
    ENGINE_CREATE_FUNC(DownloadStage)
    bool onDdrInitialized() override {
        // The override replaces the town's own reaction, so pressing OK only raises this counter.
        // The OK test reads it to tell one start from none or two.
        ++started;
        return true;
    }
    int started = 0;
};

class DownloadPopupTest : public testkit::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        platform::resetPlatform();
        // The layouts are looked up where the game keeps them.
        engine::FileUtils::getInstance()->addSearchPath("ccbi/");
    }
    void TearDown() override {
        GameTest::TearDown();
        platform::resetPlatform();
    }

    // Installs a language table of the form {"langinfo": [{id, name, type}, ...]}, where name
    // holds the text to show. A null okText leaves the OK entry out altogether, which is how the
    // missing text case is made. Call it before openPopup, since the tests read the labels
    // straight after creation.
    static void setTexts(const char* okText) {
        Json::Value table;
        auto add = [&table](const char* id, const char* text, const char* type) {
            Json::Value entry;
            entry["id"] = id;
            entry["name"] = text;
            entry["type"] = type;
            table["langinfo"].append(entry);
        };
        add("DOWNLOAD_POPUP_MSG", "Extra resources are needed.", "UI");
        add("DOWNLOAD_POPUP_TIP", "Use Wi-Fi to save mobile data while the download runs, and keep the game open until the town appears.", "UI");
        if (okText) add("OK", okText, "COMMON");
        STR::setLangInfo(table);
    }

    // Gives null when the layout cannot be loaded, so callers assert on the result before using
    // it. The popup is put into the scene so that it has a parent, and the OK tests can then see
    // it leave by a null parent.
    DownloadPopup* openPopup() {
        DownloadPopup* popup = DownloadPopup::createByCCB();
        if (popup) scene()->addChild(popup, ZLayer::kTop);
        return popup;
    }
};

TEST_F(DownloadPopupTest, ShowsTheMessageTheWrappedTipTheSizeAndOk) {
    setTexts("Okay");
    DownloadPopup* popup = openPopup();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->getDescriptionLabel(), nullptr);
    ASSERT_NE(popup->getTipLabel(), nullptr);
    EXPECT_EQ(popup->getDescriptionLabel()->getString(), "Extra resources are needed.");
    EXPECT_EQ(popup->getOkLabel()->getString(), "Okay");
    // Nothing pending before the list is read.
    EXPECT_EQ(popup->getSizeLabel()->getString(), "0 B");
    // The tip is long enough to need more than one row. The breaks are expected as newline
    // characters in the string itself, while the label's own width is expected to be 0.
    const std::string& tip = popup->getTipLabel()->getString();
    EXPECT_NE(tip.find('\n'), std::string::npos) << "the tip is wrapped to the label's width: " << tip;
    EXPECT_EQ(tip.find("…"), std::string::npos) << "no row limit cuts the tip";
    EXPECT_EQ(popup->getTipLabel()->getWidth(), 0.f);
    EXPECT_NE(popup->getAnimationManager(), nullptr);
}

// The table has no OK entry here, so the label has to fall back on the plain word and not stay
// empty.
TEST_F(DownloadPopupTest, AMissingOkTextStillShowsOk) {
    setTexts(nullptr);
    DownloadPopup* popup = openPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getOkLabel()->getString(), "OK");
}

TEST_F(DownloadPopupTest, OkStartsTheDownloadOnTheStageRecordsItAndGoesAway) {
    DownloadStage* stage = DownloadStage::create();
    scene()->addChild(stage);
    // The popup is not a child of the stage: onOk reaches the stage through this registration, so
    // it has to be set before the press.
    StageInterface::setInterface(stage);
    DownloadPopup* popup = openPopup();
    ASSERT_NE(popup, nullptr);
    popup->onOk(nullptr);
    EXPECT_EQ(stage->started, 1);
    EXPECT_EQ(popup->getParent(), nullptr);
    // The count is compared with exactly one, so an event recorded twice fails as well as a
    // missing one.
    EXPECT_EQ(platform::analyticsRecorder().eventsNamed("te_cdn_download_start").size(), 1u);
    stage->removeFromParent();
}

TEST_F(DownloadPopupTest, OkWithoutAStageOnlyRecordsAndGoesAway) {
    // Clears the registered stage explicitly, so the result does not depend on what was registered
    // before. The press must then cope with having nobody to tell, and still record the event and
    // close.
    StageInterface::setInterface(nullptr);
    DownloadPopup* popup = openPopup();
    ASSERT_NE(popup, nullptr);
    popup->onOk(nullptr);
    EXPECT_EQ(popup->getParent(), nullptr);
    EXPECT_EQ(platform::analyticsRecorder().eventsNamed("te_cdn_download_start").size(), 1u);
}

TEST_F(DownloadPopupTest, ALayoutWithoutThePopupGivesNull) {
    // Puts a layout under the popup's own file name that is well formed but has only a bare layer
    // as its root. Loading therefore gets past the file and ends at the missing popup, which is
    // reported by a null result and a logged assert that does not end the process.
    testkit::addLayoutFile(DownloadPopup::kLayoutFile, R"({"layout": 1, "root": {"kind": "Layer"}})");
    EXPECT_EQ(DownloadPopup::createByCCB(), nullptr);
    EXPECT_TRUE(engineLogContains("Assert failed: DownloadPopup loading failed."));
}

}  // namespace
