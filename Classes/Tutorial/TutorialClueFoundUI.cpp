/*
 * Shows a found clue and passes the player's tap on to the tutorial sequence. The calls must come
 * in order: createByCCB loads the layout and binds its nodes, setEventData stores the name and
 * picture, and show puts them on the screen. show also starts the pause after which _touchEnabled
 * lets onBg react, and onBg then tells TutorialMgr to go on.
 */
#include "Tutorial/TutorialClueFoundUI.h"

#include "Frame/GameLog.h"
#include "Frame/SoundMgr.h"
#include "Tutorial/TutorialMgr.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "Util/CommonUtil.h"
#include "engine/actions/ActionComposite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/core/Director.h"
#include "engine/label/Label.h"
#include "engine/menu/MenuItemImage.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/Sprite.h"

TutorialClueFoundUI* TutorialClueFoundUI::createByCCB() {
    auto* popup =
        LayoutFile::read<TutorialClueFoundUI>(kLayoutFile, {{kClassName, TutorialClueFoundUILoader::loader()}});
    if (!popup) GAME_FAILED_CHECK("Failed to load TutorialClueFoundUI ui.");
    return popup;
}

// Only stores the values; nothing on the screen changes until show is called.
void TutorialClueFoundUI::setEventData(const sStoryEventProgress* step) {
    if (!step) return;
    _clueName = step->name;
    _itemImage = step->display_icon;
}

void TutorialClueFoundUI::show() {
    setClueName(_clueName);
    setItemImage(_itemImage);
    runTimeline(kOpenTimeline);
    // The delay runs as an action of this popup, so it ends with the popup and the captured
    // pointer is not used after it.
    runAction(engine::Sequence::create(engine::DelayTime::create(kTouchDelay),
                                       engine::CallFunc::create([this] { _touchEnabled = true; }), nullptr));
    SoundMgr::instance()->playEff(kSound, false);
}

void TutorialClueFoundUI::setClueName(const std::string& text) { CommonUtil::setString(_clueNameLabel, text); }

void TutorialClueFoundUI::setItemImage(const std::string& file) { setPicture(_itemPicture, file); }

void TutorialClueFoundUI::setCharImage(const std::string& file) { setPicture(_characterPicture, file); }

// An empty file name is skipped before the texture cache is asked, so a step without a picture
// keeps the one from the layout.
void TutorialClueFoundUI::setPicture(engine::Sprite* sprite, const std::string& file) {
    if (!sprite || file.empty()) return;
    if (engine::Texture2D* texture = engine::Director::getInstance()->getTextureCache()->addImage(file))
        sprite->setTexture(texture);
}

void TutorialClueFoundUI::onBg(engine::Ref*) {
    if (!_touchEnabled) return;
    // Cleared before the action is queued, so a quick second tap cannot advance the sequence
    // twice.
    _touchEnabled = false;
    // the click closes this popup, which must not happen inside its own tap
    runAction(engine::CallFunc::create([] { TutorialMgr::instance()->actionEventClick(); }));
}

bool TutorialClueFoundUI::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "bg", _background)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_bg", _buttonBackground)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "char_node", _characterNode)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "char_img", _characterPicture)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "object_node", _objectNode)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "item_img", _itemPicture)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "clue_name", _clueNameLabel)) return true;
    return false;
}

engine::SEL_MenuHandler TutorialClueFoundUI::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onBg", menu_selector(TutorialClueFoundUI::onBg)}});
}

void TutorialClueFoundUI::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    TutorialMgr::setBackgroundScale(_buttonBackground);
    TutorialMgr::setBackgroundScale(_background);
}
