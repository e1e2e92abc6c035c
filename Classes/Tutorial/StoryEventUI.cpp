/*
 * Shows one story step at a time on the dialogue layout and turns touches into progress. A step is
 * set with setEventData, then shown by show for the first or setDialog for a later one. showStep
 * spreads it over the clue, name plate, figure slot and text box, after which touches stay locked
 * until the scheduled enableTouch. onBg first completes text that is still typing, and otherwise
 * passes the touch to TutorialMgr.
 */
#include "Tutorial/StoryEventUI.h"

#include "Exchanger/OrderCharacterUI.h"
#include "Frame/EnvMgr.h"
#include "Frame/GameLog.h"
#include "Frame/STR.h"
#include "Tutorial/StoryEventClueItem.h"
#include "Tutorial/TutorialMgr.h"
#include "UI/LabelTalk.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "Util/CommonUtil.h"
#include "Util/SequenceUtil.h"
#include "engine/actions/ActionTween.h"
#include "engine/base/Log.h"
#include "engine/label/Label.h"
#include "engine/layout/AnimationManager.h"
#include "engine/layout/LayerLoader.h"
#include "engine/menu/MenuItemImage.h"

namespace {

constexpr const char* kOpenTimeline = "open_right";
constexpr const char* kClueOpenTimeline = "clue_find_open";
constexpr const char* kClueCloseTimeline = "clue_find_out";
constexpr const char* kNarrationBox = "EXPLANATION";
constexpr const char* kTownNameTag = "@TOWN_NAME@";
constexpr float kFadeSeconds = 1.f;

// "CLUE_IN" gives "IN"; a text without an underscore comes back whole, so a bare "OUT" also works
// as a command.
std::string afterLastUnderscore(const std::string& text) {
    const std::size_t underscore = text.rfind('_');
    return underscore == std::string::npos ? text : text.substr(underscore + 1);
}

}  // namespace

StoryEventUI* StoryEventUI::createByCCB() {
    auto* screen = LayoutFile::read<StoryEventUI>(kLayoutFile, {kClassName, StoryEventUILoader::loader()},
                                                  {{"OrderCharacterUI", OrderCharacterUILoader::loader()},
                                                   {"StoryEventClueItem", StoryEventClueItemLoader::loader()},
                                                   {"LabelTalk", LabelTalkLoader::loader()}});
    if (!screen) {
        GAME_FAILED_CHECK("Failed to load StoryEventUI ui.");
        return nullptr;
    }
    // The clue item needs its animation manager before setClueDisplay can play the opening and
    // closing timelines on it.
    if (screen->_clueItem) screen->_clueItem->setAnimationManager(LayoutFile::animationManagerOf(screen->_clueItem));
    return screen;
}

// --- steps -------------------------------------------------------------------------------------------------

void StoryEventUI::show() {
    // Without a step only the timeline runs: setDialog is skipped, so no touch release is
    // scheduled either.
    if (_step) setDialog();
    runTimeline(kOpenTimeline);
}

void StoryEventUI::setDialog() {
    if (_step) showStep(*_step);
    _touchable = false;
    // A pending release is replaced, so each step stands its full time.
    unschedule(schedule_selector(StoryEventUI::enableTouch));
    // If a new step arrives 0.3 s after the last one, touches open 0.5 s after the new step, at
    // 0.8 s, not at 0.5 s.
    scheduleOnce(schedule_selector(StoryEventUI::enableTouch), kTouchLockSeconds);
}

void StoryEventUI::showStep(const sStoryEventProgress& step) {
    std::string text;
    if (!step.talk_text.empty()) {
        text = STR::getTutorialText(step.talk_text);
        // A key without a text is shown as the key itself. The name below has no such fallback: an
        // empty result leaves the plates unchanged.
        if (text.empty()) text = step.talk_text;
    }
    const std::string name = step.name.empty() ? std::string() : STR::getTutorialCharName(step.name);
    setClueDisplay(step.display_icon, step.display);
    setTextCharName(step.name_pos, name);
    setCharacter(step);
    // Must come before setTextDialog, which hands the label its final text.
    replaceStrSignText(text);
    setTextDialog(step.talk_dialog, text);
    // Which sentence stands on the screen, so a played story can be followed from the log.
    if (!text.empty()) GameLog::info("StoryEventUI says %s", step.talk_text.c_str());
}

// --- the parts of a step -----------------------------------------------------------------------------------

void StoryEventUI::setClueDisplay(const std::string& pictureFile, const std::string& display) {
    if (display.empty() || display == "NONE" || !_clueItem) return;
    _clueItem->setVisible(true);
    const std::string command = afterLastUnderscore(display);
    if (command == "IN") {
        // The picture is set before the timeline starts, so the clue opens with the new one.
        // Closing ignores pictureFile and keeps the picture already shown.
        _clueItem->setTexture(pictureFile);
        _clueItem->play(kClueOpenTimeline);
    } else if (command == "OUT") {
        _clueItem->play(kClueCloseTimeline);
    }
}

void StoryEventUI::setTextCharName(const std::string& namePosition, const std::string& name) {
    if (name.empty()) return;
    // Both plates are emptied first; otherwise a speaker on the right would leave the previous
    // name standing on the left.
    clearName();
    engine::Label* plate = getLabelCharName(namePosition);
    CommonUtil::setString(plate, name);
    CommonUtil::setVisible(plate, true);
}

void StoryEventUI::setCharacter(const sStoryEventProgress& step) {
    // A step without a position finds no slot and returns here, so the figures of earlier steps
    // stay.
    engine::Node* slot = getCharNode(step.char_pos);
    if (!slot) return;
    // Emptying first keeps a slot to one figure at most. It also makes "CHANGE" need no case of
    // its own: the old figure goes and the new one is added. "OUT", or a step without an image,
    // stops after the emptying.
    slot->removeAllChildren();
    if (step.char_pos.find("OUT") != std::string::npos || step.char_img.empty()) return;
    engine::Layer* figure = readCharacter(step.char_img);
    if (!figure) return;
    engine::AnimationManager* manager = LayoutFile::animationManagerOf(figure);
    if (manager && !step.char_ani.empty()) {
        manager->runAnimationsForSequenceNamed(
            step.is_flip ? SequenceUtil::getReverseSequence(manager, step.char_ani) : step.char_ani);
    }
    // The mirroring is applied to the figure's first child, not to the figure. Negating the scale
    // keeps its size: 0.8 becomes -0.8.
    if (step.is_flip && figure->getChildrenCount() > 0) {
        engine::Node* body = figure->getChildren().front();
        body->setScaleX(-body->getScaleX());
    }
    slot->addChild(figure);
}

engine::Layer* StoryEventUI::readCharacter(const std::string& file) {
    // A figure plays only its own timelines: its class is read as a plain layer.
    auto* figure = LayoutFile::read<engine::Layer>(file.c_str(), {{"OrderCharacterUI", engine::LayerLoader::create()}});
    if (!figure) GameLog::error("Failed to load tutorial cutscene's child ccb '%s'.", file.c_str());
    return figure;
}

void StoryEventUI::replaceStrSignText(std::string& text) {
    const std::size_t first = text.find('@');
    const std::size_t last = text.rfind('@');
    // No '@', or a single one, where first equals last, leaves the text untouched.
    if (first == std::string::npos || first == last) return;
    // The span includes both signs: in "Hi @TOWN_NAME@!" first is 3 and last 13, so 11 characters
    // are cut out and compared with the tag.
    const std::size_t length = last - first + 1;
    const std::string substitute = get_sub_sign_text(text.substr(first, length));
    if (!substitute.empty()) text.replace(first, length, substitute);
}

std::string StoryEventUI::get_sub_sign_text(const std::string& tag) {
    // An empty result means no substitution, and replaceStrSignText then keeps the tag in the
    // text.
    return tag == kTownNameTag ? EnvMgr::instance()->getTownName() : std::string();
}

void StoryEventUI::setTextDialog(const std::string& box, const std::string& text) {
    // One box is shown and the other hidden even when the text is empty; onBg relies on this
    // visibility to know which text is typing.
    const bool narration = box == kNarrationBox;
    CommonUtil::setVisible(_speechBox, !narration);
    CommonUtil::setVisible(_narrationBox, narration);
    LabelTalk* label = narration ? _narration : _speech;
    if (label && !text.empty()) label->setString(text);
}

void StoryEventUI::clearName() {
    for (engine::Label* plate : {_leftName, _rightName}) {
        CommonUtil::setString(plate, "");
        CommonUtil::setVisible(plate, false);
    }
}

void StoryEventUI::fadeAction(eFadeType type, engine::Node* node) {
    if (!node) return;
    if (type == FADE_IN) node->runAction(engine::FadeIn::create(kFadeSeconds));
    if (type == FADE_OUT) node->runAction(engine::FadeOut::create(kFadeSeconds));
}

// --- positions ---------------------------------------------------------------------------------------------

engine::Node* StoryEventUI::getCharNode(const std::string& position) const {
    // The last part is cut off as the action: "LEFT_1_IN" becomes "LEFT_1" and finds its slot,
    // while a bare "LEFT_1" becomes "LEFT" and finds none.
    const std::string slot = getStrCharPos(position);
    if (slot == "LEFT_1") return _left1;
    if (slot == "LEFT_2") return _left2;
    if (slot == "RIGHT_1") return _right1;
    if (slot == "RIGHT_2") return _right2;
    return nullptr;
}

engine::Label* StoryEventUI::getLabelCharName(const std::string& namePosition) const {
    // Compared whole, unlike a character position: a name position carries no action suffix.
    if (namePosition == "LEFT_1" || namePosition == "LEFT_2") return _leftName;
    if (namePosition == "RIGHT_1" || namePosition == "RIGHT_2") return _rightName;
    return nullptr;
}

std::string StoryEventUI::getStrCharPos(const std::string& position) {
    const std::size_t underscore = position.rfind('_');
    return underscore == std::string::npos ? position : position.substr(0, underscore);
}

std::string StoryEventUI::getStrCharAction(const std::string& position) { return afterLastUnderscore(position); }

std::string StoryEventUI::getStrCharAnim(const std::string& position) {
    const std::size_t underscore = position.find('_');
    // For "LEFT_1_IN" the first underscore is at 4, so the result is the "1" at 5. A text ending
    // in that underscore gives an empty string.
    return underscore == std::string::npos ? std::string() : position.substr(underscore + 1, 1);
}

// --- touches -----------------------------------------------------------------------------------------------

bool StoryEventUI::completeTyping(LabelTalk* text) {
    // False tells onBg that the touch is still unused and may move the story on.
    if (!text || text->isShowingAll()) return false;
    text->showAll();
    return true;
}

void StoryEventUI::onBg(engine::Ref*) {
    if (_speechBox && _speechBox->isVisible()) {
        // Completing the text uses up the touch, and works even while touches are locked.
        if (completeTyping(_speech)) return;
    } else if (_narrationBox && _narrationBox->isVisible()) {
        if (completeTyping(_narration)) return;
    }
    if (!_touchable) return;
    // Locked before the call, so a second touch can't skip a step; only the timer started by
    // setDialog unlocks it again. During a fade, which sets no dialogue, the lock therefore holds.
    _touchable = false;
    // Kept last: the sequence may end the story in this call and close this screen, so no member
    // is used afterwards.
    TutorialMgr::instance()->actionEventClick();
}

void StoryEventUI::enableTouch(float) {
    engine::log("====== m_touchable : true =========");
    _touchable = true;
}

// --- layout ------------------------------------------------------------------------------------------------

bool StoryEventUI::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    // The quoted names must match those in the layout; a name that differs leaves its pointer
    // null.
    if (UI_BIND_MEMBER(target, memberName, node, "bg", _bg)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "left_1_node", _left1)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "left_2_node", _left2)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "right_1_node", _right1)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "right_2_node", _right2)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "left_char_name", _leftName)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "right_char_name", _rightName)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "comment_node", _speechBox)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "comment", _speech)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "explain_node", _narrationBox)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "explain", _narration)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "clue_item", _clueItem)) return true;
    return false;
}

engine::SEL_MenuHandler StoryEventUI::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName,
                                  {{"onBg", menu_selector(StoryEventUI::onBg)},
                                   {"onOk", menu_selector(StoryEventUI::onIgnoredButton)},
                                   {"on_auto_btn", menu_selector(StoryEventUI::onIgnoredButton)}});
}

void StoryEventUI::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    TutorialMgr::setBackgroundScale(_bg);
    // Hidden until a step's display command makes setClueDisplay show it.
    CommonUtil::setVisible(_clueItem, false);
    // Clears whatever text the layout carries, so that it doesn't appear before the first
    // sentence.
    if (_speech) _speech->setString("");
    clearName();
}
