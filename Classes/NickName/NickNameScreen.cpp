/*
 * Carries the steps both nickname screens share: takeName checks the field, openConfirmation asks
 * the player, and after a save takeFieldAsNames stores the name. The field pointer comes from the
 * layout binding.
 */
#include "NickName/NickNameScreen.h"

#include "Frame/EnvMgr.h"
#include "Frame/STR.h"
#include "Town/StageTown.h"
#include "UI/LayersAndTags.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/MsgBox.h"
#include "engine/actions/ActionInstant.h"
#include "Util/make_string.h"

bool NickNameScreen::bindNickNameEdit(engine::Ref* target, const char* memberName, engine::Node* node) {
    return UI_BIND_MEMBER(target, memberName, node, "nick_name_edit", _nickNameEdit);
}

bool NickNameScreen::takeName(std::string& name) {
    if (!_nickNameEdit) return false;
    _nickNameEdit->closeKeyboard();
    // Set before the checks, so the caller's string holds the field's text even when the result is
    // false.
    name = _nickNameEdit->getNickName();
    // Counted in code points, not bytes: one multi-byte character counts 1 and is refused, two
    // count 2 and pass.
    if (make_string::lengthInCodePoints(name) < kMinLength) {
        if (StageTown* stage = StageTown::instance()) stage->showMessage(STR::getUIText("SEARCH_2_CHARACTER_NEEDED"), 0, "", 0);
        return false;
    }
    if (make_string::containsWhitespace(name)) {
        showUnavailable();
        return false;
    }
    return true;
}

void NickNameScreen::openConfirmation(CURRENCY_TYPE currency, int price, engine::CallFunc* onOk) {
    StageTown* stage = StageTown::instance();
    if (!stage) return;
    // Price 0 gives the plain box, price 1 already the one with a currency.
    const bool priced = price >= 1;
    MsgBox* box = MsgBox::createWithFormat(STR::getUIText("TOWN_NAME_POPUP_TITLE_2"),
                                           priced ? MsgBox::TYPE_OK_CANCEL_CURRENCY : MsgBox::TYPE_OK_CANCEL);
    if (!box) return;
    box->setSelector(onOk, nullptr);
    if (priced) box->setCurrency(currency, price, false);
    stage->addScreen(box, ZLayer::kMessage);
    box->open();
}

void NickNameScreen::takeFieldAsNames() {
    if (!_nickNameEdit) return;
    const std::string name = _nickNameEdit->getNickName();
    EnvMgr::instance()->setTownName(name);
    EnvMgr::instance()->setLoginName(name);
}
