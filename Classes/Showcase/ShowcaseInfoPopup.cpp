/*
 * Reads the popup from its layout once and hands the same object back until releaseCache drops it.
 * Opening starts the timeline before the modal open, and the bound labels are only stored.
 */
#include "Showcase/ShowcaseInfoPopup.h"

#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"

// The vector retains its element, which keeps the popup alive between openings. It holds one at
// most, since createByCCB adds only when it is empty.
engine::Vector<ShowcaseInfoPopup*> ShowcaseInfoPopup::g_showCaseSalePopup;

ShowcaseInfoPopup* ShowcaseInfoPopup::createByCCB() {
    // A reused popup still carries the record of its last setObject, so callers set theirs before
    // each opening.
    if (!g_showCaseSalePopup.empty()) return g_showCaseSalePopup.at(0);
    // The layout is the shop popup's: its root class is read as this one too.
    auto* popup = LayoutFile::read<ShowcaseInfoPopup>(kLayoutFile, {{"ShowcaseInfoPopup", ShowcaseInfoPopupLoader::loader()},
                                                                    {"ShopShowcaseInfoPopup", ShowcaseInfoPopupLoader::loader()}});
    // A failed read is not stored, so the next call tries the layout again.
    if (popup) g_showCaseSalePopup.pushBack(popup);
    return popup;
}

// The next createByCCB after this reads the layout anew.
void ShowcaseInfoPopup::releaseCache() { g_showCaseSalePopup.clear(); }

bool ShowcaseInfoPopup::open() {
    runTimeline("open");
    return UILayerModal::open();
}

void ShowcaseInfoPopup::onClose(engine::Ref*) { close(); }

bool ShowcaseInfoPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_name", m_name)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_item", m_item)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_coinStorage", m_coinStorage)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_coinStorage_count", m_coinStorageCount)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_toyCapacity", m_toyCapacity)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_toyCapacity_count", m_toyCapacityCount)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_explain", m_explain)) return true;
    return UILayerModal::onAssignCCBMemberVariable(target, memberName, node);
}

engine::SEL_MenuHandler ShowcaseInfoPopup::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onClose", menu_selector(ShowcaseInfoPopup::onClose)}});
}
