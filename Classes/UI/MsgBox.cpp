/*
 * Builds the popup from one of two layouts, fills it and answers its buttons. createWithFormat
 * reads the layout, which binds named nodes to members, then writes the texts and plays the
 * timeline chosen by type. A member stays null when the layout has no such node, so the code here
 * tests members before using them. The tap handlers share one pattern: hold a reference to the
 * box, run the callback, then close.
 */
#include "UI/MsgBox.h"

#include <utility>

#include "Frame/GameLog.h"
#include "Frame/STR.h"
#include "UI/FullScreenCover.h"
#include "UI/IconLabel.h"
#include "UI/IconUtil.h"
#include "UI/IndicatorNode.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/NodeSortInfo.h"
#include "UI/NodeSortUtil.h"
#include "UI/UITextLabel.h"
#include "Util/CommonUtil.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/menu/MenuItemImage.h"
#include "engine/sprites/LayerColor.h"
#include "engine/sprites/Scale9Sprite.h"
#include "engine/sprites/Sprite.h"

namespace {

// The names must match timelines in the layout files. A value outside the enum ends in null, which
// runTypeTimeline reports.
const char* timelineOf(MsgBox::TYPE type) {
    switch (type) {
        case MsgBox::TYPE_OK: return "ok";
        case MsgBox::TYPE_OK_CANCEL: return "ok_cancel";
        case MsgBox::TYPE_OK_CANCEL_CAUTION: return "ok_cancel+caution";
        case MsgBox::TYPE_OK_CANCEL_CURRENCY: return "ok_cancel_currency";
    }
    return nullptr;
}

// Taking the base Label type lets one helper serve both the UITextLabel buttons and the IconLabel
// caution.
void setTextUnlessEmpty(engine::Label* label, const std::string& text) {
    if (label && !text.empty()) label->setString(text);
}

}  // namespace

// The box opens more often than any screen and brings almost no art of its own; a purge at its open
// would give back nothing of its own, only art a town still loading under it is about to use again.
MsgBox::MsgBox() { setKeepTextures(true); }

MsgBox* MsgBox::createWithFormat(std::string message, TYPE type, std::string title, std::string yesText,
                                 std::string noText, bool dark, std::string cautionText) {
    // The title settles the layout once, at creation: "" reads kLayoutFile, "Sale" reads
    // kTitledLayoutFile. The test has to come before setUp, which moves the string away.
    auto* box = LayoutFile::read<MsgBox>(title.empty() ? kLayoutFile : kTitledLayoutFile,
                                         {{"msg_box", MsgBoxLoader::loader()},
                                          {"IndicatorNode", IndicatorNodeLoader::loader()}});
    if (!box) {
        engine::log("MsgBox: layout is missing or not a message box");
        return nullptr;
    }
    // Goes first because it stores the type that runTypeTimeline reads.
    box->setUp(std::move(message), type, std::move(title), dark);
    box->fillTexts(yesText, noText, cautionText);
    box->runTypeTimeline();
    return box;
}

// Looks for a scene before building anything, so no box is made that has nowhere to go.
MsgBox* MsgBox::createLimitPopup() {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (!running) {
        GameLog::error("RunningScene is nullptr in MsgBox::createLimitPopup.");
        return nullptr;
    }
    MsgBox* box = createWithFormat(STR::getUIText("PREPARATION_POPUP_TEXT"), TYPE_OK);
    if (!box) return nullptr;
    running->addChild(box);
    box->open();
    return box;
}

// Title and message are written even when empty, unlike the button texts, so placeholder words in
// the layout do not survive. Storing the strings as well lets getTitle and getMessage answer when
// the layout lacks those labels.
void MsgBox::setUp(std::string message, TYPE type, std::string title, bool dark) {
    _messageString = std::move(message);
    _titleString = std::move(title);
    _type = type;
    if (_bg) FullScreenCover::stretchToDesign(_bg);
    // With `dark` false the dark cover keeps whatever visibility the layout gave it.
    if (dark && _bgDark) {
        FullScreenCover::stretchToDesign(_bgDark);
        _bgDark->setVisible(true);
    }
    if (_title) _title->setString(_titleString);
    if (_text) _text->setString(_messageString);
}

void MsgBox::fillTexts(const std::string& yesText, const std::string& noText, const std::string& cautionText) {
    setTextUnlessEmpty(_strYes, yesText);
    setTextUnlessEmpty(_strNo, noText);
    setTextUnlessEmpty(_strCaution, cautionText);
}

void MsgBox::runTypeTimeline() {
    const char* timeline = timelineOf(_type);
    if (!timeline) {
        GAME_FAILED_CHECK("Invalid MsgBox type");
        return;
    }
    runTimeline(timeline);
}

// Both callbacks are overwritten on every call, so changing just one means passing the other
// again; null clears it.
void MsgBox::setSelector(engine::CallFunc* okCallback, engine::CallFunc* cancelCallback) {
    _okCallback = okCallback;
    _cancelCallback = cancelCallback;
}

void MsgBox::setFontSize(float size) {
    if (_text) _text->setSystemFontSize(size);
    if (_title) _title->setSystemFontSize(size + 1.f);
}

// Updates the stored string and the label together, since getMessage reads the former. setCurrency
// places the price row by the label's height, so call it once message and font size are final.
void MsgBox::setMessage(const std::string& text) {
    _messageString = text;
    if (_text) _text->setString(text);
}

void MsgBox::setCurrency(CURRENCY_TYPE currencyType, int64_t amount, bool small) {
    // the small and the normal icon differ in size: each drawn whole
    if (_currencyIcon) CommonUtil::showPicture(_currencyIcon, IconUtil::getTypeForCurreny(currencyType, small, false));
    if (_currencyValue) _currencyValue->setString(std::to_string(amount));
    // The sort below reads content sizes, and the row node takes its size from its background, so
    // this must come first.
    if (_nodeCurrency && _currencyBg) _nodeCurrency->setContentSize(_currencyBg->getContentSize());
    // Centres message and price row as one block on y = 0. With unscaled heights 60 and 40 and
    // middle anchors, the block is 60 + 14 + 40 = 114 high: the message goes to 27 and the row to
    // -37.
    NodeSortInfo column(NodeSortDir::Down);
    column.addNodeWithGap(_text, kFrameMessageGap);
    column.addNodeWithGap(_nodeCurrency, 0.f);
    NodeSortUtil::nodeSortToCenterWithGap(0.f, column);
}

void MsgBox::onOk(engine::Ref*) {
    const engine::RefPtr<MsgBox> keepAlive(this);  // a callback may close or detach the box
    // The callback runs before close(), so it can still read the box's state.
    runCallback(_okCallback);
    close();
}

void MsgBox::onCancel(engine::Ref*) {
    const engine::RefPtr<MsgBox> keepAlive(this);
    runCallback(_cancelCallback);
    close();
}

// A locked background swallows the tap: neither the cancel callback nor the base class's handling
// runs.
void MsgBox::onBg() {
    if (_lockBackground) return;
    const engine::RefPtr<MsgBox> keepAlive(this);
    runCallback(_cancelCallback);
    UILayerModal::onBg();
}

// The first matching name ends the search. Names not listed go on to UILayerModal, so its own
// nodes still get bound; a new layout node needs both a member and a line here.
bool MsgBox::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "title", _title)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "text", _text)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "bg", _bg)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "bg_dark", _bgDark)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "root", _root)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "str_yes", _strYes)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "str_no", _strNo)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "str_caution", _strCaution)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "node_currency", _nodeCurrency)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "currency_bg", _currencyBg)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "currency_icon", _currencyIcon)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "currency_value", _currencyValue)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "currency_have", _currencyHave)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "cut_scene_msg", _cutSceneMsg)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "ok_indicator", _okIndicator)) return true;
    return UILayerModal::onAssignCCBMemberVariable(target, memberName, node);
}

// The keys are selector names written in the layout, so a handler renamed in C++ must keep its
// key.
engine::SEL_MenuHandler MsgBox::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onOk", menu_selector(MsgBox::onOk)},
                                                         {"onCancel", menu_selector(MsgBox::onCancel)}});
}
