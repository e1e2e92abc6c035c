/*
 * Draws one banner of the event list. The table sets the banner and calls refresh, which picks one
 * of three title layouts, the picture, the tag and the new mark. If the picture is named but not
 * there yet, the row checks for it on each update and redraws itself once it has come. A click
 * hands the banner to the stage.
 */
#include "Notice/NoticeEventTableItem.h"

#include "Frame/STR.h"
#include "Notice/NoticeInfo.h"
#include "Town/StageTown.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "Util/CommonUtil.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"

namespace {

// The tag icons of tags 1 to 4: new, hot, sale, limited.
const char* tagIcon(int tagType) {
    switch (tagType) {
        case 1: return "event_popup_list_item_icon_new.png";
        case 2: return "event_popup_list_item_icon_hot.png";
        case 3: return "event_popup_list_item_icon_sale.png";
        case 4: return "event_popup_list_item_icon_limited.png";
        // Any other tag, 0 included, has no icon, and showTag then hides the flag.
        default: return nullptr;
    }
}

}  // namespace

NoticeEventTableItem::~NoticeEventTableItem() { unscheduleUpdate(); }

NoticeEventTableItem* NoticeEventTableItem::createByCCB() {
    NoticeEventTableItem* row =
        LayoutFile::read<NoticeEventTableItem>(kLayoutFile, {{kClassName, NoticeEventTableItemLoader::loader()}});
    // Kept on the row so that showOpenAni can run its timeline.
    if (row) row->setAnimationManager(LayoutFile::animationManagerOf(row));
    return row;
}

void NoticeEventTableItem::refresh() {
    // A spacer row has no banner, so there is nothing to draw.
    if (!_info) return;
    const bool hasDescription = !_info->smallImageTextLangId.empty();
    const bool hasImage = NoticeInfo::isPictureThere(_info->smallImage);
    showTitle(hasDescription, hasImage);
    // Hidden while the picture is missing, so a recycled row does not go on showing the previous
    // banner's picture.
    CommonUtil::setVisible(image, hasImage);
    if (hasImage) CommonUtil::showPicture(image, _info->smallImage);
    showTag(_info->tagType);
    CommonUtil::setVisible(mark, _info->isNew);
    // The picture may still be on its way from the notice store's worker.
    if (!_info->smallImage.empty() && !hasImage) scheduleUpdate();
}

// Exactly one title form is visible. With a description it is the detail node, picture or not;
// without one it is lbl_title_img beside a picture, or lbl_title_only when there is none.
void NoticeEventTableItem::showTitle(bool hasDescription, bool hasImage) {
    CommonUtil::setVisible(node_title_detail, hasDescription);
    CommonUtil::setVisible(lbl_title_img, !hasDescription && hasImage);
    CommonUtil::setVisible(lbl_title_only, !hasDescription && !hasImage);
    const std::string title = STR::getPopupText(_info->smallImageNameLangId);
    if (hasDescription) {
        CommonUtil::setString(lbl_title, title);
        CommonUtil::setString(lbl_desc, STR::getPopupText(_info->smallImageTextLangId));
    } else {
        // Uses the same choice as the visibility above, so the text lands in the label that shows.
        CommonUtil::setString(hasImage ? lbl_title_img : lbl_title_only, title);
    }
}

void NoticeEventTableItem::showTag(int tagType) {
    const char* icon = tagIcon(tagType);
    CommonUtil::setVisible(img_flag, icon != nullptr);
    if (icon) CommonUtil::setTexture(img_flag, icon);
}

void NoticeEventTableItem::setSelected(bool selected) {
    CommonUtil::setVisible(img_on, selected);
    CommonUtil::setVisible(img_on_line, selected);
}

void NoticeEventTableItem::showOpenAni() { runTimeline("banner_open"); }

void NoticeEventTableItem::onClick(engine::Ref*) {
    if (StageTown* stage = StageTown::instance()) stage->setNoticeUISelectItem(_info);
}

void NoticeEventTableItem::update(float) {
    // Reads the current banner each time, so a row recycled while waiting waits for its new
    // banner's picture. With no banner it does nothing.
    if (!_info || !NoticeInfo::isPictureThere(_info->smallImage)) return;
    // Stopped before the redraw; refresh would start the waiting again if the picture were still
    // missing.
    unscheduleUpdate();
    refresh();
}

bool NoticeEventTableItem::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "node_title_detail", node_title_detail)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_title", lbl_title)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_desc", lbl_desc)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_title_img", lbl_title_img)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_title_only", lbl_title_only)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "image", image)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "img_flag", img_flag)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "mark", mark)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "img_on", img_on)) return true;
    // The last name's result is returned as it is, so an unknown name gives false.
    return UI_BIND_MEMBER(target, memberName, node, "img_on_line", img_on_line);
}

engine::SEL_MenuHandler NoticeEventTableItem::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                             const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onClick", menu_selector(NoticeEventTableItem::onClick)}});
}
