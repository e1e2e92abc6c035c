/*
 * Runs the mailbox popup on top of MailMgr, which owns the mails; the rows look theirs up by index
 * whenever the table asks for a cell. Loading the layout measures a row and builds the table, open
 * requests the mail and starts the countdown, and refresh shows the list once it is filled.
 * takeAll ends in refreshExisting, which tries to keep the scroll position. m_view stays null when
 * the layout has no table layer, so the methods that use it test it first.
 */
#include "Mail/MailUI.h"

#include <vector>

#include "Comm/Comm.h"
#include "Frame/STR.h"
#include "Hud/StageTownHud.h"
#include "Mail/MailCell.h"
#include "Mail/MailMgr.h"
#include "Mail/MailTableView.h"
#include "Town/StageTown.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/LayoutScreen.h"
#include "UI/MsgBox.h"
#include "UI/TableCells.h"
#include "UI/TableRowReveal.h"
#include "Util/CommonUtil.h"
#include "Util/NodeUtil.h"
#include "engine/actions/ActionInstant.h"
#include "engine/extensions/TableViewCell.h"
#include "engine/label/Label.h"
#include "engine/menu/MenuItemImage.h"

namespace {

MailCell* rowOf(engine::TableViewCell* cell) {
    // Null for a null cell, for a cell without a child of that tag and for a child of another
    // class, so callers need a single test.
    return cell ? dynamic_cast<MailCell*>(cell->getChildByTag(MailUI::kRowTag)) : nullptr;
}

}  // namespace

MailUI* MailUI::createByCCB() {
    return LayoutScreen::read<MailUI, MailUILoader>();
}

// --- open, close and refresh ------------------------------------------------------------------------------------

bool MailUI::open() {
    // When the base class refuses to open, no request is sent and no countdown starts.
    if (!UILayerModal::open()) return false;
    Comm::instance()->mailGet();
    if (StageTown* stage = StageTown::instance()) stage->showPacketLoading(false, true);
    m_opened = true;
    // Hidden until refresh shows it again, so the list from before is not on view during the
    // request.
    if (m_tableLayer) m_tableLayer->setVisible(false);
    schedule(schedule_selector(MailUI::updateCellReaminTime), 1.0f);
    return true;
}

bool MailUI::close() {
    if (!isOpen()) return false;
    unschedule(schedule_selector(MailUI::updateCellReaminTime));
    // The taken mails leave the list here and not at the take, so their rows stay in place while
    // the popup is open.
    MailMgr::instance()->removeTakenMails();
    return UILayerModal::close();
}

void MailUI::refresh() {
    if (!m_view) return;
    if (m_tableLayer) m_tableLayer->setVisible(true);
    enableTakeAll();
    if (m_noMail) {
        const bool empty = MailMgr::instance()->getMailCount() == 0;
        // Before open has run, an empty list only means that nothing was asked for yet, so the
        // note stays hidden.
        m_noMail->setVisible(empty && m_opened);
    }
    const float x = m_view->getContentOffset().x;
    m_view->reloadData();
    // Only x is carried over the reload. The minimum offset depends on the new content height and
    // is therefore read after reloadData; its y shows the first row at the top.
    m_view->setContentOffset(engine::Vec2(x, m_view->minContainerOffset().y), false);
    TableRowReveal::run<MailCell>(m_view, kRowTag, kRevealStep);
}

void MailUI::refreshExisting() {
    if (!m_view) return;
    const engine::Vec2 offset = m_view->getContentOffset();
    const float bottom = m_view->minContainerOffset().y;
    m_view->reloadData();
    const float newBottom = m_view->minContainerOffset().y;
    // The old offset is restored only if the minimum came out the same, as with an unchanged
    // number of rows. Otherwise the list goes to its new minimum, because the old offset belonged
    // to another content height.
    m_view->setContentOffset(newBottom == bottom ? offset : m_view->minContainerOffset(), false);
    enableTakeAll();
}

void MailUI::updateCellReaminTime(float) {
    if (!m_view) return;
    // An expiry reloads the list at once: the other rows of this pass were redrawn with it.
    for (engine::TableViewCell* cell : m_view->getUsedCell()) {
        MailCell* row = rowOf(cell);
        // The order of the tests matters: the time is refreshed only for a row that exists and has
        // a mail.
        if (row && row->getMail() && row->refreshRemainTime()) return;
    }
}

void MailUI::enableTakeAll() {
    if (m_takeAllBtn) m_takeAllBtn->setEnabled(MailMgr::instance()->canTakeAttachAll());
}

void MailUI::showMessageBox(const char* key) {
    MsgBox* box = MsgBox::createWithFormat(STR::getUIText(key), MsgBox::TYPE_OK);
    if (!box) return;
    addChild(box);
    box->open();
}

// --- handlers ------------------------------------------------------------------------------------------------

void MailUI::onClose(engine::Ref*) { close(); }

void MailUI::onTakeAll(engine::Ref*) {
    MsgBox* box = MsgBox::createWithFormat(STR::getUIText("MAIL_TAKE_ALL_CONFIRM"), MsgBox::TYPE_OK_CANCEL);
    if (!box) return;
    // The box is this popup's child: it cannot outlive it.
    box->setSelector(engine::CallFunc::create([this] { takeAll(); }), nullptr);
    addChild(box);
    box->open();
}

void MailUI::takeAll() {
    MailMgr* mails = MailMgr::instance();
    // Time may have passed while the confirmation was up. takeAttachAll does not look at expiry,
    // so expired mails have to go before it runs or they would be credited.
    mails->removeExpiredMail();
    StageTown* stage = StageTown::instance();
    if (mails->getMailCount() == 0) {
        if (stage) stage->showMessage(STR::getUIText("MAIL_TAKE_EXPIRE"), 0, "", 0);
        // The removal above may have emptied the list, so the rows are rebuilt before leaving.
        refreshExisting();
        return;
    }
    const int taken = mails->takeAttachAll();
    refreshExisting();
    if (stage) stage->refreshHUD(true);
    // Nothing taken (locked currencies, tickets): no word of a completed take.
    if (taken > 0) showMessageBox("MAIL_TAKE_ALL_COMPLETE");
    if (stage && stage->getHud()) stage->getHud()->showMailNewMark(true);
    // refreshExisting has already set the button by canTakeAttachAll, which still counts a mail
    // with a locked currency. This switches it off regardless, until the next refresh decides
    // anew.
    if (m_takeAllBtn) m_takeAllBtn->setEnabled(false);
}

// --- the list ----------------------------------------------------------------------------------------------------

engine::Size MailUI::cellSizeForTable(engine::TableView*) { return m_rowRect.size; }

// All rows share the one measured size, so the index is not needed.
engine::Size MailUI::tableCellSizeForIndex(engine::TableView* table, ssize_t) { return cellSizeForTable(table); }

ssize_t MailUI::numberOfCellsInTableView(engine::TableView*) { return MailMgr::instance()->getMailCount(); }

engine::TableViewCell* MailUI::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    MailCell* row = nullptr;
    engine::TableViewCell* cell = cellWithItem(table, kRowTag, [] { return MailCell::createByCCB(); }, row);
    // Cells are reused, so the row is filled again on each call. The index is the position in
    // MailMgr's list; after a change there the table must be reloaded for the rows to match.
    if (row) row->setInfo(MailMgr::instance()->getMailInfoByIndex(idx));
    return cell;
}

// --- layout ----------------------------------------------------------------------------------------------------

bool MailUI::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "table_layer", m_tableLayer)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "information", m_information)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "take_all_str", m_takeAllStr)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "node_no_mail", m_noMail)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_no_message", m_noMessage)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_take_all", m_takeAllBtn)) return true;
    return UILayerModal::onAssignCCBMemberVariable(target, memberName, node);
}

engine::SEL_MenuHandler MailUI::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onClose", menu_selector(MailUI::onClose)},
                                                         {"onTakeAll", menu_selector(MailUI::onTakeAll)}});
}

void MailUI::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // The probe only measures a row; it is not kept.
    if (MailCell* probe = MailCell::createByCCB()) {
        // The padding is added only to a successful measurement: a content height of 100 gives
        // cells of 104.
        if (NodeUtil::getNodeContentsRect(probe, m_rowRect, false, -1)) m_rowRect.size.height += kRowPad;
    }
    if (m_tableLayer) {
        // Built after the probe, because the view asks this object for its cell size and that
        // comes from m_rowRect.
        m_view = MailTableView::create(this, m_tableLayer->getContentSize());
        if (m_view) {
            m_view->setPosition(engine::Vec2::ZERO);
            m_view->showAsTopDownList(m_tableLayer, this);
        }
    }
    CommonUtil::setString(m_information, STR::getUIText("MAIL_TIP"));
    CommonUtil::setString(m_takeAllStr, STR::getUIText("MAIL_TAKE_ALL"));
    CommonUtil::setString(m_noMessage, STR::getUIText("MAIL_EMTPY"));
    if (m_noMail) m_noMail->setVisible(false);
}
