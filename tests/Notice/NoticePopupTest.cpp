/*
 * Exercises the notice detail popup on a live scene: its labels, the two-cell list holding a
 * picture above a text, the wait for a picture file that turns up late, closing, and the scroll
 * bar. The fixture fills one banner record and the language table it points into; a test may then
 * set the picture path, and openPopup() builds, attaches, fills and opens the popup in that order.
 * After that the tests advance frames with step() and read nodes back through the list's table
 * view.
 */
#include "Notice/NoticePopup.h"

#include <gtest/gtest.h>

#include <vector>

#include "Frame/FileMgr.h"
#include "Frame/STR.h"
#include "Notice/NoticeInfo.h"
#include "UI/ScrollBar.h"
#include "Util/CommonUtil.h"
#include "engine/image/Image.h"
#include "engine/platform/FileUtils.h"
#include "engine/label/Label.h"
#include "engine/menu/MenuItem.h"
#include "engine/sprites/Sprite.h"
#include "tests/Notice/KoreanTimeZone.h"
#include "tests/support/GameTest.h"
#include "tests/support/NodeReads.h"
#include "tests/support/TouchInjector.h"

namespace {

using notice_test::kMayFirstKst;

// A picture of the given size in points (the test view's content scale is 2), in the writable folder.
std::string writePicture(const std::string& name, int width, int height) {
    // Tests give sizes in points, so 380 x 300 becomes 760 x 600 pixels and a buffer of 1,824,000
    // bytes at four bytes a pixel.
    const int pixelsWide = width * 2;
    const int pixelsHigh = height * 2;
    std::vector<unsigned char> rgba(static_cast<std::size_t>(pixelsWide) * pixelsHigh * 4, 200);
    // Created with new, so this function owns one reference and must release it itself.
    auto* image = new engine::Image();
    const std::string path = FileMgr::writablePath() + name;
    const bool saved = image->initWithRawData(rgba.data(), pixelsWide, pixelsHigh) && image->saveToFile(path);
    image->release();
    // EXPECT rather than ASSERT, because a fatal assertion can't be used in a function that
    // returns a value. A failed write is reported and the path still comes back.
    EXPECT_TRUE(saved) << path;
    return path;
}

class NoticePopupTest : public testkit::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::FileUtils::getInstance()->addSearchPath("ccbi");
        Json::Value table;
        for (const auto& [key, text] : {std::pair<const char*, const char*>{"DETAIL_TITLE", "Toy settlement week"},
                                        {"DETAIL_TEXT", "Gather toys all over your town during the event."}}) {
            Json::Value entry;
            entry["id"] = key;
            entry["name"] = text;
            entry["type"] = "POPUP";
            table["langinfo"].append(entry);
        }
        // The banner stores language ids, not text, so the table has to be in place before a popup
        // resolves DETAIL_TITLE and DETAIL_TEXT.
        STR::setLangInfo(table);
        banner.noticeType = "BANNER";
        banner.noticeId = 101;
        banner.detailImageNameLangId = "DETAIL_TITLE";
        banner.detailImageTextLangId = "DETAIL_TEXT";
        banner.detailFontName = "Helvetica";
        banner.detailFontSize = 12;
        banner.detailFontColor = engine::Color4B(74, 52, 33, 255);
        // 09:30:59 on the first of May. The 59 seconds show that the label cuts to the minute:
        // rounding would give 09:31. The event period starts a day later, so a label reading the
        // wrong field would show another date.
        banner.startTime = kMayFirstKst + 9 * 3600 + 30 * 60 + 59;
        banner.eventStartTime = kMayFirstKst + 86400;
        banner.eventEndTime = kMayFirstKst + 7 * 86400;
    }

    // Built, on the scene and open, as the notice screen does it.
    NoticePopup* openPopup() {
        // The popup receives the address of the fixture's own banner, so a test sets detailImage
        // before calling this. A null return means the popup couldn't be built; callers assert on
        // it before going on.
        NoticePopup* popup = NoticePopup::createByCCB();
        if (!popup) return nullptr;
        scene()->addChild(popup);
        popup->setInfo(&banner);
        EXPECT_TRUE(popup->open());
        step();
        return popup;
    }

    static NoticePopupTableLayer* listOf(NoticePopup* popup) {
        return CommonUtil::getChildByName<NoticePopupTableLayer>(popup, "table_layer");
    }
    // Null covers two cases: the table has no cell at that index right now, or the cell is there
    // but holds no child.
    static engine::Node* contentOf(NoticePopupTableLayer* list, ssize_t index) {
        engine::TableViewCell* cell = list->getTableView()->cellAtIndex(index);
        return cell && !cell->getChildren().empty() ? cell->getChildren().at(0) : nullptr;
    }
    // The content's top edge, measured down from its cell's top.
    static float topSpace(NoticePopupTableLayer* list, ssize_t index, engine::Node* content) {
        // Node y grows upward and the position is taken as the node's centre. For a 300 point
        // picture centred at y 150 in a 315 point cell, the top edge is at 300, which leaves 15.
        const float cellHeight = list->tableCellSizeForIndex(list->getTableView(), index).height;
        return cellHeight - (content->getPositionY() + content->getContentSize().height / 2);
    }

    notice_test::KoreanTimeZone zone;
    NoticeInfo banner;
};

TEST_F(NoticePopupTest, ShowsTheBannersPictureAboveItsTextAndItsStart) {
    banner.detailImage = writePicture("detail.png", 380, 300);
    NoticePopup* popup = openPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(engineLogContains("NoticePopup onEnter"));
    EXPECT_EQ(testkit::labelText(popup, "lbl_title"), "Toy settlement week");
    // The record's start, to the minute, not its event period.
    EXPECT_EQ(testkit::labelText(popup, "lbl_date"), "2024/5/1 09:30");

    NoticePopupTableLayer* list = listOf(popup);
    ASSERT_NE(list, nullptr);
    engine::TableView* view = list->getTableView();
    const float width = list->getContentSize().width;
    EXPECT_EQ(list->numberOfCellsInTableView(view), 2);
    // The picture's 300 points plus 15 of space above it; nothing is added below.
    EXPECT_EQ(list->tableCellSizeForIndex(view, 0), engine::Size(width, 315.f));
    auto* picture = dynamic_cast<engine::Sprite*>(contentOf(list, 0));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getContentSize().height, 300.f);
    EXPECT_FLOAT_EQ(topSpace(list, 0, picture), 15.f);
    // Centre minus half the width is the left edge, so the picture starts flush with the cell's
    // left side.
    EXPECT_FLOAT_EQ(picture->getPositionX() - picture->getContentSize().width / 2, 0.f);

    view->setContentOffset(view->maxContainerOffset());  // the text below the picture
    auto* text = dynamic_cast<engine::Label*>(contentOf(list, 1));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), "Gather toys all over your town during the event.");
    EXPECT_EQ(text->getTextColor(), banner.detailFontColor);
    // Unlike the picture's cell, the text's has 15 points both above and below, hence 30.
    EXPECT_EQ(list->tableCellSizeForIndex(view, 1), engine::Size(width, text->getContentSize().height + 30.f));
    EXPECT_FLOAT_EQ(topSpace(list, 1, text), 15.f);
    // Valid indices are 0 and 1; one step past either end must give an empty size.
    for (ssize_t outside : {2, -1}) EXPECT_EQ(list->tableCellSizeForIndex(view, outside), engine::Size::ZERO);

    // Open already: nothing changes; a refresh reuses the two made.
    EXPECT_FALSE(popup->open());
    popup->refresh();
    // Comparing node pointers, not contents, is what shows that refresh() kept the nodes instead
    // of building equal ones. Cell 1 again needs the scroll first.
    EXPECT_EQ(contentOf(list, 0), picture);
    view->setContentOffset(view->maxContainerOffset());
    EXPECT_EQ(contentOf(list, 1), text);
}

TEST_F(NoticePopupTest, APictureThatArrivesLaterReplacesThePlaceholder) {
    banner.detailImage = FileMgr::writablePath() + "later.png";
    NoticePopup* popup = openPopup();
    ASSERT_NE(popup, nullptr);
    NoticePopupTableLayer* list = listOf(popup);
    auto* picture = dynamic_cast<engine::Sprite*>(contentOf(list, 0));
    ASSERT_NE(picture, nullptr);
    const float placeholderHeight = picture->getContentSize().height;
    // Several frames without the file must leave the placeholder's size alone.
    step(3);
    EXPECT_EQ(picture->getContentSize().height, placeholderHeight);

    writePicture("later.png", 200, 120);
    step();
    // Read through the sprite pointer taken before the file existed, so the popup has to change
    // that sprite in place. The cell follows: 120 + 15 = 135.
    EXPECT_EQ(picture->getContentSize().height, 120.f);
    EXPECT_EQ(list->tableCellSizeForIndex(list->getTableView(), 0).height, 135.f);
    EXPECT_FALSE(list->isScheduled("update")) << "the check stops once the picture is there";
}

TEST_F(NoticePopupTest, WithoutAPictureTheTextStartsAtTheTop) {
    NoticePopup* popup = openPopup();
    ASSERT_NE(popup, nullptr);
    NoticePopupTableLayer* list = listOf(popup);
    // The missing picture doesn't shift the indices: cell 0 stays but collapses to no size, and
    // the text is still cell 1. With nothing above it, the text can be read here without
    // scrolling.
    EXPECT_EQ(list->tableCellSizeForIndex(list->getTableView(), 0), engine::Size::ZERO);
    EXPECT_EQ(contentOf(list, 0), nullptr);
    ASSERT_NE(contentOf(list, 1), nullptr);
}

TEST_F(NoticePopupTest, TheCloseButtonEndsItAndScrollingMovesTheBar) {
    // At 400 points the picture's cell alone takes 415, which gives the list something to scroll.
    banner.detailImage = writePicture("tall.png", 380, 400);
    NoticePopup* popup = openPopup();
    ASSERT_NE(popup, nullptr);
    auto* bar = CommonUtil::getChildByName<ScrollBar>(popup, "scrollThumb");
    ASSERT_NE(bar, nullptr);
    NoticePopupTableLayer* list = listOf(popup);
    // The drag is given in world coordinates, so the list's centre is converted from its local
    // space first.
    const engine::Vec2 middle = list->convertToWorldSpace(
        engine::Vec2(list->getContentSize().width / 2, list->getContentSize().height / 2));
    const float resting = bar->getPositionY();
    testkit::drag(middle, middle + engine::Vec2(0.f, 120.f), 6);
    step();
    EXPECT_NE(bar->getPositionY(), resting);

    // Closing takes the popup off its parent, which may drop the last reference. The extra one
    // keeps the object alive for the checks below and is given back at the end.
    popup->retain();
    testkit::tap(CommonUtil::getChildByName<engine::MenuItem>(popup, "btn_close"));
    step();
    EXPECT_FALSE(popup->isOpen());
    EXPECT_EQ(popup->getParent(), nullptr);
    popup->onClose(nullptr);  // not open: nothing
    popup->release();
}

}  // namespace
