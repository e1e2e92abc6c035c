/*
 * Loads the dialogue from its layout, fills it from one tutorial step and passes the player's taps
 * on to TutorialMgr. setEventData() has to come before show(), which sets the text, the
 * background, the opening timeline and the character in turn from the stored step. Taps on the
 * background and on the clue button meet in queueClick(), both gated by _clickable; a GUIDE step
 * with a least display time keeps that flag down until a background tap comes late enough.
 */
#include "Tutorial/TutorialEventUI.h"

#include "Exchanger/OrderCharacterUI.h"
#include "Frame/GameLog.h"
#include "Frame/STR.h"
#include "Tutorial/TutorialMgr.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "Util/CommonUtil.h"
#include "Util/NodeUtil.h"
#include "Util/SequenceUtil.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/core/TimeSource.h"
#include "engine/label/Label.h"
#include "engine/layout/LayerLoader.h"
#include "engine/menu/MenuItemImage.h"
#include "engine/sprites/LayerColor.h"

namespace {

int64_t nowMicros() { return engine::TimeSource::getInstance()->getWallMicros(); }

}  // namespace

TutorialEventUI* TutorialEventUI::createByCCB() {
    auto* screen = LayoutFile::read<TutorialEventUI>(kLayoutFile, {kClassName, TutorialEventUILoader::loader()},
                                                     {{"OrderCharacterUI", OrderCharacterUILoader::loader()}});
    if (!screen) GAME_FAILED_CHECK("Failed to load TutorialEventUI ui.");
    return screen;
}

// Only the pointer is kept, and taps read the step again after show(), so the record has to
// outlive the dialogue.
void TutorialEventUI::setEventData(eTutorialEventType type, const sTutorialEventProgress* step) {
    _eventType = type;
    _step = step;
}

void TutorialEventUI::show() {
    if (!_step) return;
    // A new dialogue starts clickable; only this case locks it and records the start. A start left
    // at kNotShown makes onBg() skip the time check.
    if (_eventType == TUTORIAL_EVENT_GUIDE && _step->custom_valf > 0.f) {
        _shownAtMicros = nowMicros();
        _clickable = false;
    }
    setText(STR::getTutorialText(_step->comment));
    showBackground();
    runTimeline(kOpenTimeline);
    placeCharacter();
}

void TutorialEventUI::showBackground() {
    // An ARROW step hides both backgrounds and wins over bottom_highlight, which swaps only
    // _background for the highlight.
    if (_eventType == TUTORIAL_EVENT_ARROW) {
        CommonUtil::setVisible(_background, false);
        CommonUtil::setVisible(_buttonBackground, false);
    } else if (_step->bottom_highlight) {
        CommonUtil::setVisible(_background, false);
        CommonUtil::setVisible(_bottomHighlight, true);
    }
}

void TutorialEventUI::placeCharacter() {
    if (!_characterHolder) return;
    // The casts drop fractions. With offsets 10 and 0 the point is (210, 95); on a 710 x 400
    // design size mode 1 adds half the extra room, 71 and 40, which gives (281, 135).
    const int x = static_cast<int>(_step->pos_x + kCharacterBaseX);
    const int y = static_cast<int>(_step->pos_y + kCharacterBaseY);
    const engine::Vec2 position = TutorialMgr::getResolutionPos(x, y, 1);
    setCharPos(position.x, position.y);
    setCharacter(_step->ccb_name.empty() ? kDefaultCharacter : _step->ccb_name,
                 _step->animation_name.empty() ? kDefaultCharacterTimeline : _step->animation_name);
}

void TutorialEventUI::setText(const std::string& text) { CommonUtil::setString(_comment, text); }

void TutorialEventUI::setCharPos(float x, float y) {
    if (_characterHolder) _characterHolder->setPosition(engine::Vec2(x, y));
}

void TutorialEventUI::setCharacter(const std::string& file, const std::string& timeline) {
    if (!_characterHolder || !_step || file.empty()) return;
    engine::Rect reference;
    NodeUtil::getNodeContentsRect(_characterPlaceholder, reference, false, -1);
    _characterHolder->removeAllChildren();
    // The class name is mapped to a plain layer loader here, unlike in createByCCB(): the
    // character is used only as an engine::Layer.
    auto* character =
        LayoutFile::read<engine::Layer>(file.c_str(), {{"OrderCharacterUI", engine::LayerLoader::create()}});
    // The holder has been emptied by now, so after a failed load it shows no character, and the
    // name label keeps its earlier text.
    if (!character) {
        GameLog::error("Failed to load TutorialEventUI character ccb '%s'.", file.c_str());
        return;
    }
    engine::AnimationManager* manager = LayoutFile::animationManagerOf(character);
    if (manager && !timeline.empty()) {
        manager->runAnimationsForSequenceNamed(_step->is_flip ? SequenceUtil::getReverseSequence(manager, timeline)
                                                              : timeline);
    }
    NodeUtil::getNodeContentsRect(character, _characterBox, false, -1);
    // Strictly taller: with a placeholder of 120, a character of 150 raises the text and one of
    // 120 does not.
    if (_characterBox.size.height > reference.size.height) setTextNodePos();
    if (_step->is_flip && !character->getChildren().empty()) {
        engine::Node* body = character->getChildren().front();
        // Negating the scale mirrors the body and keeps its size: 0.8 becomes -0.8.
        body->setScaleX(-body->getScaleX());
    }
    CommonUtil::setString(_nameLabel, STR::getTutorialCharName(_step->target_type));
    _characterHolder->addChild(character);
}

void TutorialEventUI::setTextNodePos() {
    // A character box without a size leaves the text in place. Otherwise the raise counts from the
    // present position: y 100 becomes 140.
    if (!_textBox || _characterBox.size.width <= 0.f || _characterBox.size.height == 0.f) return;
    _textBox->setPositionY(_textBox->getPositionY() + kTextRaise);
}

void TutorialEventUI::onBg(engine::Ref*) {
    engine::log("TutorialEventUI onBg enter");
    if (_step && _eventType == TUTORIAL_EVENT_GUIDE && _shownAtMicros != kNotShown) {
        if (!leastTimeHasPassed()) return;
        _clickable = true;
    }
    // An ARROW step ignores background taps even while clickable; the clue button has no such
    // test.
    if (_clickable && _eventType != TUTORIAL_EVENT_ARROW) queueClick();
}

// Needs a step and a recorded start; onBg() checks both, as subtracting kNotShown, the least
// int64_t, would overflow. With custom_valf at 1.5 the limit is 1500 ms: 1,499,999 microseconds
// divide down to 1499 and are refused, 1,500,000 pass.
bool TutorialEventUI::leastTimeHasPassed() const {
    const int64_t elapsedMillis = (nowMicros() - _shownAtMicros) / 1000;
    return static_cast<double>(elapsedMillis) >= static_cast<double>(_step->custom_valf) * 1000.0;
}

void TutorialEventUI::onClueButton(engine::Ref*) {
    if (_clickable) queueClick();
}

void TutorialEventUI::queueClick() {
    if (_clickQueued) return;
    _clickQueued = true;
    // Taps made before the action runs return early above, so three quick taps give one click. The
    // lambda holds a bare this, so the action must not outlive the dialogue; TutorialLayer removes
    // it with cleanup, which stops its actions.
    runAction(engine::CallFunc::create([this] {
        _clickQueued = false;
        // may remove this dialogue: nothing of it is touched after
        TutorialMgr::instance()->actionEventClick();
    }));
}

bool TutorialEventUI::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    // Each name has to match the one given in the layout file, or its pointer stays null.
    if (UI_BIND_MEMBER(target, memberName, node, "bg", _background)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "bottom_highlight", _bottomHighlight)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "button_bg", _buttonBackground)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "order_character", _characterPlaceholder)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "char_node", _characterHolder)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "text_box", _textBox)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "left_char_name", _nameLabel)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "comment", _comment)) return true;
    return false;
}

engine::SEL_MenuHandler TutorialEventUI::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName,
                                  {{"onBg", menu_selector(TutorialEventUI::onBg)},
                                   {"onClueButton", menu_selector(TutorialEventUI::onClueButton)}});
}

void TutorialEventUI::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // Works on the pointers bound above; setBackgroundScale() skips a null one. The highlight
    // stays hidden unless showBackground() picks it.
    TutorialMgr::setBackgroundScale(_background);
    TutorialMgr::setBackgroundScale(_buttonBackground);
    CommonUtil::setVisible(_bottomHighlight, false);
}
