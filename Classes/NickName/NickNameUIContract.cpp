/*
 * Asks for the town name and holds the player there until a name is saved. The opening timeline
 * leads to onKeyboard, OK leads through takeName and the confirmation to the server, and save
 * plays the closing timeline that leads to callbackClose. Both timelines go through playThen, and
 * each step it starts first clears the animation manager's completion callback.
 */
#include "NickName/NickNameUIContract.h"

#include "Comm/Comm.h"
#include "Frame/EnvMgr.h"
#include "Frame/GameLog.h"
#include "Frame/STR.h"
#include "Town/StageTown.h"
#include "Tutorial/TutorialMgr.h"
#include "UI/JellButton.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/LayoutScreen.h"
#include "Util/CommonUtil.h"
#include "engine/actions/ActionInstant.h"
#include "engine/label/Label.h"
#include "engine/layout/AnimationManager.h"
#include "engine/layout/Timeline.h"

NickNameUIContract* NickNameUIContract::createByCCB() {
    return LayoutScreen::read<NickNameUIContract, NickNameUIContractLoader>(
        {{NickNameEdit::kClassName, NickNameEditLoader::loader()}});
}

// --- open and close ----------------------------------------------------------------------------------------

bool NickNameUIContract::open() {
    playThen(kOpenTimeline, &NickNameUIContract::onKeyboard);
    return NickNameScreen::open();
}

bool NickNameUIContract::close() { return NickNameScreen::close(); }

void NickNameUIContract::playThen(const char* timeline, void (NickNameUIContract::*step)()) {
    engine::AnimationManager* manager = getAnimationManager();
    // A missing manager and a missing timeline are treated alike, because neither would ever
    // report completion. Without this branch a layout lacking "after_write" would never reach
    // callbackClose, and the tutorial would stay at this prompt.
    if (!manager || manager->getSequenceId(timeline) == engine::Timeline::NO_TIMELINE) {
        GameLog::error("NickNameUIContract: no timeline \"%s\"; its step runs at once.", timeline);
        runAction(engine::CallFunc::create([this, step] { (this->*step)(); }));
        return;
    }
    manager->runAnimationsForSequenceNamed(timeline);
    // The step is a method of this class narrowed to the engine's general callback type, so the
    // target passed with it has to be this object.
    manager->setAnimationCompletedCallback(this, static_cast<engine::SEL_CallFunc>(step));
}

// --- handlers ----------------------------------------------------------------------------------------------

bool NickNameUIContract::quonTouchBegan(engine::Touch*) { return true; }

bool NickNameUIContract::quonTouchEnded(engine::Touch*) { return false; }

bool NickNameUIContract::quonTouchCancelled(engine::Touch*) { return false; }

// Deliberately empty: a tap on the background must not close the prompt.
void NickNameUIContract::onBg() {}

void NickNameUIContract::onOk(engine::Ref*) {
    if (!takeName(_name)) return;
    // The lambda owns a copy of the name, so it needs neither this prompt nor _name when the box's
    // OK comes, and it sends exactly the text that was checked.
    const std::string name = _name;
    // Always free, whatever a later rename in the profile costs.
    openConfirmation(CURRENCY_NONE, 0,
                     engine::CallFunc::create([name] { Comm::instance()->userNicknameSave(name.c_str(), 0); }));
}

void NickNameUIContract::onKeyboard() {
    // Cleared first, so that this step is not still registered when a later timeline ends.
    if (engine::AnimationManager* manager = getAnimationManager()) manager->clearAnimationCompletedCallback();
    if (NickNameEdit* field = getNickNameEdit()) field->openKeyboard();
}

void NickNameUIContract::onEditBegin() { CommonUtil::setVisible(_info, false); }

// --- the answer --------------------------------------------------------------------------------------------

void NickNameUIContract::save() {
    // The names are taken from the field before the closing timeline starts, while the prompt is
    // still whole.
    takeFieldAsNames();
    playThen(kAfterWriteTimeline, &NickNameUIContract::callbackClose);
}

void NickNameUIContract::showUnavailable() {
    // The prompt stays open with its text, so the player can change the name and press OK again.
    if (StageTown* stage = StageTown::instance()) stage->showMessage(STR::getUIText("PROFLIE_NAME_PROHIBIT"), 0, "", 0);
}

void NickNameUIContract::callbackClose() {
    if (engine::AnimationManager* manager = getAnimationManager()) manager->clearAnimationCompletedCallback();
    TutorialMgr* tutorial = TutorialMgr::instance();
    // The tutorial is moved on only while its opening part is unfinished; otherwise the prompt
    // just closes. The step comes before close, so the tutorial advances while the prompt is still
    // open.
    if (!tutorial->isOpeningCompleted()) tutorial->actionNextEvent(0);
    close();
}

// --- layout ------------------------------------------------------------------------------------------------

bool NickNameUIContract::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (bindNickNameEdit(target, memberName, node)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "ok_btn", _okBtn)) return true;
    // Only the field, the button and the hint are bound here; other names go to the base class.
    if (UI_BIND_MEMBER(target, memberName, node, "info", _info)) return true;
    return UILayerModal::onAssignCCBMemberVariable(target, memberName, node);
}

engine::SEL_MenuHandler NickNameUIContract::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                          const char* selectorName) {
    // OK arrives as a menu selector here, not through the touch handlers as in the profile editor.
    // No close selector is bound.
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onOk", menu_selector(NickNameUIContract::onOk)}});
}

void NickNameUIContract::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    NickNameEdit* field = getNickNameEdit();
    if (!field) return;
    // Starts from the town name, where the profile editor starts from the login name.
    field->setNickName(EnvMgr::instance()->getTownName());
    field->setDelegate(this);
}
