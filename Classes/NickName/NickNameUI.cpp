/*
 * Takes a rename from the opened editor to the server's answer. OK passes through takeName and the
 * same-name check to a confirmation box, and only that box's OK reaches doChange, which sends the
 * name or offers the missing currency. The answer arrives as save or showUnavailable; the latter
 * leaves the editor open for another try. Currency and price must be set before open, which
 * chooses the button by them.
 */
#include "NickName/NickNameUI.h"

#include <algorithm>

#include "Adjust/TDManager.h"
#include "Comm/Comm.h"
#include "Data/InventoryMgr.h"
#include "Frame/EnvMgr.h"
#include "Profile/ProfilePopup.h"
#include "Town/StageTown.h"
#include "UI/IconUtil.h"
#include "UI/JellButton.h"
#include "UI/LayersAndTags.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/LayoutScreen.h"
#include "Util/CommonUtil.h"
#include "Util/make_string.h"
#include "engine/actions/ActionInstant.h"
#include "engine/events/Touch.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"

namespace {

ProfilePopup* openProfileCard() {
    StageTown* stage = StageTown::instance();
    // A missing stage, a missing child and a child of another type all give null.
    return stage ? dynamic_cast<ProfilePopup*>(stage->getChildByTag(StageTag::kProfile)) : nullptr;
}

// Found again when the confirmation's OK comes: the editor may have gone in between.
NickNameUI* openEditor() {
    StageTown* stage = StageTown::instance();
    auto* editor = stage ? dynamic_cast<NickNameUI*>(stage->getChildByTag(StageTag::kNickName)) : nullptr;
    // An editor that is still on the stage but no longer open counts as gone, so a late OK sends
    // nothing.
    return editor && editor->isOpen() ? editor : nullptr;
}

}  // namespace

NickNameUI* NickNameUI::createByCCB() {
    // The field's loader is registered under its class name so that the layout's "NicknameEdit"
    // node becomes a NickNameEdit.
    return LayoutScreen::read<NickNameUI, NickNameUILoader>({{NickNameEdit::kClassName, NickNameEditLoader::loader()}});
}

// --- open and close ----------------------------------------------------------------------------------------

bool NickNameUI::open() {
    const bool opened = NickNameScreen::open();
    if (NickNameEdit* field = getNickNameEdit()) field->openKeyboard();
    // Price 0 shows only _btnFree; price 500 shows only _btnPaid, and then the icon and the
    // formatted number are filled in.
    const bool free = _price < 1;
    CommonUtil::setVisible(_btnFree, free);
    CommonUtil::setVisible(_btnPaid, !free);
    if (!free) {
        CommonUtil::setTexture(_lblPriceIcon, IconUtil::getTypeForCurreny(_currency, false, false));
        CommonUtil::setString(_lblPrice, make_string::formatNumber(_price));
    }
    return opened;
}

bool NickNameUI::close() {
    // When the base class does not close, the profile card is left as it is; it gets its touches
    // back only with a real close.
    if (!NickNameScreen::close()) return false;
    if (ProfilePopup* card = openProfileCard()) card->setTouchEnable(true);
    return true;
}

// --- handlers ----------------------------------------------------------------------------------------------

bool NickNameUI::quonTouchBegan(engine::Touch* touch) {
    if (!_okBtn || !touch) return false;
    // In the button's own space its area starts at 0,0, so the test holds wherever the button
    // sits. With a button of 100 by 40, a touch at local (50, 20) is OK and one at (120, 20) is
    // not; both are claimed.
    const engine::Vec2 local = _okBtn->convertToNodeSpace(touch->getLocation());
    const engine::Size size = _okBtn->getContentSize();
    if (engine::Rect(0.f, 0.f, size.width, size.height).containsPoint(local)) onOk();
    return true;
}

bool NickNameUI::quonTouchEnded(engine::Touch*) { return false; }

bool NickNameUI::quonTouchCancelled(engine::Touch*) { return false; }

void NickNameUI::onOk() {
    std::string name;
    // takeName has already told the player why a short or spaced name was refused.
    if (!takeName(name)) return;
    // The own name, not the shown town's: the card may be opened while visiting.
    if (name == EnvMgr::instance()->getLoginName()) {
        showUnavailable();
        return;
    }
    openConfirmation(_currency, _price, engine::CallFunc::create([] {
                         if (NickNameUI* editor = openEditor()) editor->doChange();
                     }));
}

void NickNameUI::onClose(engine::Ref*) { close(); }

void NickNameUI::doChange() {
    // A price below 1 is a free rename, whatever the currency.
    const int price = std::max(_price, 0);
    // With a price of 300 and 120 held the shortfall is 180; with 300 or more held it is 0 or
    // negative and the name is sent. A free rename does not ask the inventory at all.
    const int shortfall = price < 1 ? 0 : price - InventoryMgr::instance()->getCurrency(_currency);
    if (shortfall < 1) {
        NickNameEdit* field = getNickNameEdit();
        // The temporary string behind c_str lives until the call returns. The editor stays open
        // meanwhile, since save still needs its field.
        Comm::instance()->userNicknameSave(field ? field->getNickName().c_str() : "", price);
        return;
    }
    // Only the missing amount is passed on, not the whole price. Nothing has been sent on this
    // path.
    if (StageTown* stage = StageTown::instance()) stage->openBuyCurrencyUI(_currency, shortfall);
    close();
}

// Undoes the label swap of showUnavailable as soon as the player edits again.
void NickNameUI::onEditBegin() {
    CommonUtil::setVisible(_lblInfo2, false);
    CommonUtil::setVisible(_lblInfo, true);
}

// --- the answer --------------------------------------------------------------------------------------------

void NickNameUI::save() {
    TDManager::instance()->trackChangeNickname();
    // A free rename takes nothing and costs nothing.
    if (_price >= 1) {
        InventoryMgr* inventory = InventoryMgr::instance();
        // Charged before the tracking call, so that the balance read for it is the one after the
        // charge.
        inventory->addCurrency(_currency, -_price, 0);
        TDManager::instance()->trackResourceChange(
            TDManager::RESOURCE_COST, TDManager::REASON_NICKNAME_CHANGE,
            {{CommonUtil::replaceCurrencyType2Str(_currency), _price, inventory->getCurrency(_currency)}});
    }
    StageTown* stage = StageTown::instance();
    if (stage) stage->refreshHUD(false);
    // The names are stored before the cards are refreshed and before close, as they are read from
    // this editor's field.
    takeFieldAsNames();
    if (stage) {
        // Goes by type, not by tag, so every profile card directly on the stage is refreshed.
        for (engine::Node* child : stage->getChildren()) {
            if (auto* card = dynamic_cast<ProfilePopup*>(child)) card->refreshNickName();
        }
    }
    close();
}

void NickNameUI::showUnavailable() {
    CommonUtil::setVisible(_lblInfo2, true);
    CommonUtil::setVisible(_lblInfo, false);
}

// --- layout ------------------------------------------------------------------------------------------------

bool NickNameUI::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (bindNickNameEdit(target, memberName, node)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "ok_btn", _okBtn)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_info", _lblInfo)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_info2", _lblInfo2)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_free", _btnFree)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_paid", _btnPaid)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_price", _lblPrice)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_price_icon", _lblPriceIcon)) return true;
    return UILayerModal::onAssignCCBMemberVariable(target, memberName, node);
}

engine::SEL_MenuHandler NickNameUI::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    // The background and the close button share one handler. OK has no selector here;
    // quonTouchBegan finds it by position.
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onBg", menu_selector(NickNameUI::onClose)},
                                                         {"onClose", menu_selector(NickNameUI::onClose)}});
}

void NickNameUI::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    NickNameEdit* field = getNickNameEdit();
    if (!field) return;
    // The field starts with the present login name, so an unchanged OK ends at the same-name check
    // in onOk.
    field->setNickName(EnvMgr::instance()->getLoginName());
    field->setDelegate(this);
}
