/*
 * Fills one row of the notice list from the notice its index stands for and handles the tap that
 * opens or closes it. The expanded flag lives in the notice, so the row keeps no copy and picks
 * position, text and timeline by reading it there. The index has to be set before a fill, and a
 * tap ends in the expand callback, which leaves the sizing to the list.
 */
#include "Notice/NoticeTableItem.h"

#include "Frame/SoundMgr.h"
#include "Notice/NoticeInfo.h"
#include "Notice/NoticeMgr.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "Util/CommonUtil.h"
#include "Util/TimeUtil.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"

NoticeTableItem* NoticeTableItem::createByCCB() {
    NoticeTableItem* row =
        LayoutFile::read<NoticeTableItem>(kLayoutFile, {{kClassName, NoticeTableItemLoader::loader()}});
    if (row) row->setAnimationManager(LayoutFile::animationManagerOf(row));
    return row;
}

NoticeInfo* NoticeTableItem::notice() const { return NoticeMgr::instance()->getNotice(_index); }

// An open notice with extraHeight 120 puts the row at y 120, a closed one at y 0. Position,
// visibility and timeline are set for both states, so a row filled again keeps nothing of its
// former one.
void NoticeTableItem::refresh() {
    const NoticeInfo* info = notice();
    if (!info) return;
    // An open row stands on its text, which fills the space left below it in the
    // cell.
    setPositionY(info->expanded ? static_cast<float>(info->extraHeight) : 0.f);
    CommonUtil::setString(lbl_title, info->title);
    CommonUtil::setVisible(lbl_desc, info->expanded);
    CommonUtil::setString(lbl_desc, info->text);
    CommonUtil::setString(lbl_date, TimeUtil::toTimeString(info->startTime, true));
    CommonUtil::setVisible(icon_new, info->isNew);
    runTimeline(info->expanded ? "list_detail" : "list");
}

void NoticeTableItem::showOpenAni() {
    if (const NoticeInfo* info = notice()) runTimeline(info->expanded ? "list_detail_open" : "list_open");
}

void NoticeTableItem::onClick(engine::Ref*) {
    NoticeInfo* info = notice();
    if (!info) return;
    SoundMgr::instance()->playEff("ui_button.mp3", false);
    NoticeMgr::instance()->setRead(info);
    // Flipped before the callback, since the list sizes its rows again from there and has to find
    // the new state.
    info->expanded = !info->expanded;
    // The callback may make the list drop this row; the extra reference keeps the row and its
    // _onExpand until the call has returned.
    engine::RefPtr<NoticeTableItem> alive(this);
    if (_onExpand) _onExpand->execute();
}

bool NoticeTableItem::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_title", lbl_title)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_date", lbl_date)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_desc", lbl_desc)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "img_title", img_title)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "node_title", node_title)) return true;
    return UI_BIND_MEMBER(target, memberName, node, "icon_new", icon_new);
}

engine::SEL_MenuHandler NoticeTableItem::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onClick", menu_selector(NoticeTableItem::onClick)}});
}

void NoticeTableItem::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    if (lbl_desc) lbl_desc->setDimensions(kTextWidth, 0.f);
}
