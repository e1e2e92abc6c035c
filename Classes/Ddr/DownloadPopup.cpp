/*
 * Fills the download prompt from its layout and turns a tap on OK into the start of the download.
 * The labels and the tap handler are bound by name, and onNodeLoaded then writes the texts, so it
 * counts on the labels being bound by that time. Each text is skipped when the layout supplied no
 * label for it. The size is worked out once, at loading, and does not follow later changes.
 */
#include "Ddr/DownloadPopup.h"

#include <limits>

#include "Adjust/TDManager.h"
#include "Ddr/DdrMgr.h"
#include "Ddr/size_to_str.h"
#include "Frame/STR.h"
#include "Town/StageInterface.h"
#include "UI/IconLabel.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/LayoutScreen.h"
#include "Util/CommonUtil.h"
#include "engine/label/Label.h"

DownloadPopup* DownloadPopup::createByCCB() {
    return LayoutScreen::read<DownloadPopup, DownloadPopupLoader>();
}

DownloadPopup::~DownloadPopup() = default;

bool DownloadPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    // The first match ends the search; false reports a name that none of the four labels takes.
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_description", _description)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_size", _size)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_tip", _tip)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_ok", _ok)) return true;
    return false;
}

engine::SEL_MenuHandler DownloadPopup::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onOk", menu_selector(DownloadPopup::onOk)}});
}

void DownloadPopup::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    fillOkText();
    if (_description) _description->setString(STR::getUIText("DOWNLOAD_POPUP_MSG"));
    fillTipText();
    fillSizeText();
}

void DownloadPopup::fillOkText() {
    if (!_ok) return;
    const std::string text = STR::get("OK");
    // The button keeps a caption even without the language tables: no text, or the look-up's own fall-back.
    const bool missing = text.empty() || text == STR::get(static_cast<const char*>(nullptr));
    _ok->setString(missing ? "OK" : text);
}

void DownloadPopup::fillTipText() {
    if (!_tip) return;
    // Taken before setDimensions below sets the width to 0, since the text still has to be set
    // with the width from the layout.
    const float width = _tip->getWidth();
    CommonUtil::setString(_tip, STR::getUIText("DOWNLOAD_POPUP_TIP"), true, width, std::numeric_limits<int>::max());
    _tip->setDimensions(0.f, _tip->getHeight());
    _tip->forceContentDirty();
}

void DownloadPopup::fillSizeText() {
    if (!_size) return;
    std::string number;
    std::string unit;
    // The total is signed and must not be negative here: the cast would turn -1 into
    // 18446744073709551615.
    size_to_str::convert(static_cast<uint64_t>(DdrMgr::instance()->getTotalDownloadSize()), number, unit);
    _size->setString(number + " " + unit);
}

void DownloadPopup::onOk(engine::Ref*) {
    // Without a current stage the tap is still recorded and the popup still closes.
    if (StageInterface* stage = StageInterface::instance()) stage->onDdrInitialized();
    TDManager::instance()->trackDdrDownloadStart();
    // Kept last, because leaving the parent can release the last reference to this popup; no
    // member may be used after it.
    removeFromParent();
}
