/*
 * Runs a tap as a chain across the menu's calls: selected() squashes the button, plays the sound
 * and starts any repeat; unselected() ends the squash and the repeat and starts the bounce;
 * activate() sets a mark; an action queued beside the bounce reads the mark and calls the
 * callback. The mark and the base scale are the state these steps share. The loader below sets the
 * feel while the layout is read, and onNodeLoaded() then takes the base scale and settles the
 * sound.
 */
#include "UI/JellButton.h"

#include <cstring>

#include "Frame/FileMgr.h"
#include "Frame/GameLog.h"
#include "Frame/SoundMgr.h"
#include "Util/NodeUtil.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionTween.h"
#include "engine/base/RefPtr.h"
#include "engine/platform/FileUtils.h"

// Does not run onNodeLoaded(), so a button made here keeps base scale 1 and has no press sound
// until setSoundName() gives it one.
JellButton* JellButton::create(const std::string& imageFile, engine::Ref* target, engine::SEL_MenuHandler handler) {
    auto* button = new (std::nothrow) JellButton();
    if (button && button->initWithNormalImage(imageFile, imageFile, imageFile, callbackFor(target, handler))) {
        button->autorelease();
        return button;
    }
    delete button;
    return nullptr;
}

// --- menu protocol ---------------------------------------------------------------------------------------------

void JellButton::selected() {
    MenuItemImage::selected();
    // Ends a bounce still running, and with it a queued runActivate(), so that no older scale
    // action works against the squash.
    stopAllActions();
    // With base scale 2, minimum 0.9 and speed 1.5 the button shrinks to 1.8 in 0.099 s; a larger
    // speed value means a slower press.
    runAction(engine::ScaleTo::create(kPressDuration * _speed, _baseScale * _minScale));
    if (!_soundName.empty()) SoundMgr::instance()->playEff(_soundName.c_str(), false);
    if (_autoButton) schedule(schedule_selector(JellButton::update), kRepeatInterval);
    // A new press cancels an activation not yet run.
    _activationPending = false;
}

void JellButton::unselected() {
    stopAllActions();
    // Stands before the enabled check, so a button disabled while held stops repeating too.
    unschedule(schedule_selector(JellButton::update));
    if (!isEnabled()) return;
    MenuItemImage::unselected();
    highlight();
}

void JellButton::activate() {
    // May arrive after unselected() has started the bounce: the mark is read when the queued
    // action runs, not when it is queued.
    if (isEnabled()) _activationPending = true;
}

void JellButton::update(float) {
    const engine::RefPtr<JellButton> keepAlive(this);  // the action may close the screen that holds the button
    // The qualified call reaches the callback at once; a plain activate() would land in the
    // override above and only set the mark.
    MenuItemImage::activate();
}

// --- layout ----------------------------------------------------------------------------------------------------

void JellButton::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // The x scale stands for both axes, because the press gives x and y the same value.
    _baseScale = getScaleX();
    if (getNormalImage()) {
        centreImage(getNormalImage());
    } else {
        GAME_FAILED_CHECK("JellButton's normal image should exist.");
    }
    if (getDisabledImage()) centreImage(getDisabledImage());
    chooseSound();
}

// Needs the layout's "sound" to be set already, hence the call from onNodeLoaded(). A name given
// later through setSoundName() is not checked here.
void JellButton::chooseSound() {
    // A sound shipped with the content is found through the search paths, a downloaded one in the
    // writable folder; anything else would play nothing.
    const bool found = !_soundName.empty() && (FileMgr::isExist("", _soundName, false) ||
                                               engine::FileUtils::getInstance()->isFileExist(_soundName));
    if (!found) _soundName = kDefaultSound;
}

// Moving the anchor alone would shift the image by half its size, so the position makes up for it:
// a 120 x 40 image goes to (60, 20) and still covers (0, 0) to (120, 40).
void JellButton::centreImage(engine::Node* image) {
    const engine::Size size = image->getContentSize();
    image->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    image->setPosition(engine::Vec2(size.width / 2.f, size.height / 2.f));
}

// --- scale -----------------------------------------------------------------------------------------------------

void JellButton::highlight() {
    NodeUtil::highlight(this, _baseScale, _minScale, _maxScale, _elasticCount, _speed);
    // Runs beside the bounce rather than in sequence with it, so the callback does not wait for
    // the swings to end. An override of highlight() has to call this one, or taps stay marked and
    // never reach the callback.
    runAction(engine::CallFunc::create([this] { runActivate(); }));
}

void JellButton::revertScale() { setScale(_baseScale); }

void JellButton::runActivate() {
    if (!_activationPending) return;
    // Cleared before the callback, so one tap cannot be run twice if the callback leads back here.
    _activationPending = false;
    const engine::RefPtr<JellButton> keepAlive(this);  // the callback may close the screen that holds the button
    MenuItemImage::activate();
}

// --- loader ----------------------------------------------------------------------------------------------------

namespace {

// A property without a name is reported and dropped; the handlers return before strcmp() could
// read the null, and the base loader does not see it either.
bool hasName(const char* propertyName) {
    if (propertyName) return true;
    GAME_FAILED_CHECK("pPropertyName is NULL.");
    return false;
}

bool is(const char* propertyName, const char* name) { return std::strcmp(propertyName, name) == 0; }

}  // namespace

// A name matched here stops here; a different name, or a node that is not a JellButton, goes on to
// the base loader. Values are stored as given, without a range check.
void JellButtonLoader::onHandlePropTypeFloat(engine::Node* node, engine::Node* parent, const char* propertyName,
                                             float value, engine::LayoutReader* reader) {
    if (!hasName(propertyName)) return;
    auto* button = dynamic_cast<JellButton*>(node);
    if (button && is(propertyName, "min_scale")) {
        button->setMinScale(value);
    } else if (button && is(propertyName, "max_scale")) {
        button->setMaxScale(value);
    } else if (button && is(propertyName, "speed")) {
        button->setSpeed(value);
    } else {
        MenuItemImageLoader::onHandlePropTypeFloat(node, parent, propertyName, value, reader);
    }
}

void JellButtonLoader::onHandlePropTypeInteger(engine::Node* node, engine::Node* parent, const char* propertyName,
                                               int value, engine::LayoutReader* reader) {
    if (!hasName(propertyName)) return;
    auto* button = dynamic_cast<JellButton*>(node);
    if (button && is(propertyName, "elastic_cnt")) {
        button->setElasticCnt(value);
    } else if (button && is(propertyName, "auto_btn")) {
        // Any non-zero value switches the repeat on: 1 and -1 do, 0 does not.
        button->setAutoBtn(value != 0);
    } else {
        MenuItemImageLoader::onHandlePropTypeInteger(node, parent, propertyName, value, reader);
    }
}

// Layouts also give "auto_btn" as a check.
void JellButtonLoader::onHandlePropTypeCheck(engine::Node* node, engine::Node* parent, const char* propertyName,
                                             bool value, engine::LayoutReader* reader) {
    if (!hasName(propertyName)) return;
    auto* button = dynamic_cast<JellButton*>(node);
    if (button && is(propertyName, "auto_btn")) {
        button->setAutoBtn(value);
    } else {
        MenuItemImageLoader::onHandlePropTypeCheck(node, parent, propertyName, value, reader);
    }
}

void JellButtonLoader::onHandlePropTypeString(engine::Node* node, engine::Node* parent, const char* propertyName,
                                              const char* value, engine::LayoutReader* reader) {
    if (!hasName(propertyName)) return;
    auto* button = dynamic_cast<JellButton*>(node);
    // A null value is stored as an empty name, which chooseSound() later replaces with the default
    // sound.
    if (button && is(propertyName, "sound")) button->setSoundName(value);
    MenuItemImageLoader::onHandlePropTypeString(node, parent, propertyName, value, reader);
}
