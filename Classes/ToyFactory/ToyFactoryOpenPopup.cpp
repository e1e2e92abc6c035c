// The opening scene of a toy ball, shown by the toy factory before the toy popup.
#include "ToyFactory/ToyFactoryOpenPopup.h"

#include <string>

#include "Data/DataMgr.h"
#include "Data/TbToy.h"
#include "Frame/SoundMgr.h"
#include "Toy/Toy.h"
#include "Toy/ToyFigure.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/LayoutScreen.h"
#include "Util/CommonUtil.h"
#include "engine/core/Director.h"
#include "engine/layout/AnimationManager.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/Sprite.h"

namespace {

// The grade's sequences: the layout keeps the special open sequence's name with its trailing blank.
constexpr const char* kOpenNormal = "open_normal";
constexpr const char* kOpenSpecial = "open_special ";
constexpr const char* kWaitNormal = "tap_ing_normal";
constexpr const char* kWaitSpecial = "tap_ing_special";
constexpr const char* kRevealNormal = "ing_normal";
constexpr const char* kRevealSpecial = "ing_special";
constexpr int kShownToyLevel = 1;

// Depends on the order of the grade enum: grade B itself plays the normal sequences, and values
// above it play the special ones.
bool isSpecialGrade(TbToy::TbToyGradeType grade) { return grade > TbToy::GRADE_B; }

}  // namespace

ToyFactoryOpenPopup* ToyFactoryOpenPopup::createByCCB() { return LayoutScreen::read<ToyFactoryOpenPopup, ToyFactoryOpenPopupLoader>(); }

// This popup's own two nodes are tried first; a name that matches neither goes on to the base
// class.
bool ToyFactoryOpenPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "spr_toyball", m_sprToyball)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "node_toy", m_nodeToy)) return true;
    return UILayerModal::onAssignCCBMemberVariable(target, memberName, node);
}

engine::SEL_MenuHandler ToyFactoryOpenPopup::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onNormal", menu_selector(ToyFactoryOpenPopup::onNormal)},
                                                         {"onSpecial", menu_selector(ToyFactoryOpenPopup::onSpecial)}});
}

void ToyFactoryOpenPopup::setSelector(engine::CallFunc* callback) {
    if (callback) m_callback = callback;
}

// Looks the toy up again by id and uses that record's grade; without a record the held toy's grade
// counts, and without a toy GRADE_NONE.
bool ToyFactoryOpenPopup::isSpecial() const {
    const TbToy* record = m_toy ? DataMgr::instance()->getTbToy(m_toy->getId()) : nullptr;
    return isSpecialGrade(record ? record->getGrade() : m_toy ? m_toy->getGrade() : TbToy::GRADE_NONE);
}

// --- open and close ------------------------------------------------------------------------------------------

bool ToyFactoryOpenPopup::open() {
    // The toy is tested before the base opens, so a popup without one never opens, and the steps
    // below may use m_toy unchecked.
    if (!m_toy || !UILayerModal::open()) return false;
    if (Toy* figure = ToyFigure::create(*m_toy, kShownToyLevel, ToyFigure::Pose::ClickToIdle)) {
        if (m_nodeToy) m_nodeToy->addChild(figure);
    }
    showToyBall();
    // From here on the name of the running sequence is the scene's state: onBg() reads it to
    // decide what a tap does.
    runTimeline(isSpecialGrade(m_toy->getGrade()) ? kOpenSpecial : kOpenNormal);
    return true;
}

// Needs m_toy set, which open() has checked. When the sprite, the cache, a plain name or the
// texture is missing, the ball keeps the picture it had.
void ToyFactoryOpenPopup::showToyBall() {
    // The resource code is table data: only a plain name becomes part of a file name.
    engine::TextureCache* cache = engine::Director::getInstance()->getTextureCache();
    if (!m_sprToyball || !cache || !CommonUtil::isPlainName(m_toy->getResourceCode())) return;
    engine::Texture2D* texture = cache->addImage(m_toy->getResourceCode() + "_toyball_icon.png");
    if (!texture) return;
    m_sprToyball->setTexture(texture);
    // Shows the whole new texture whatever the size of the picture before it: one of 120 by 90
    // gives the rect (0, 0, 120, 90).
    m_sprToyball->setTextureRect(engine::Rect(engine::Vec2::ZERO, texture->getContentSize()));
}

bool ToyFactoryOpenPopup::close() {
    // The music resumes only after the base has really closed; a refused close leaves it as it
    // was. This is the counterpart of the pause in showDetail().
    if (!UILayerModal::close()) return false;
    SoundMgr::instance()->resumeBgm();
    return true;
}

// --- the player's taps ---------------------------------------------------------------------------------------

void ToyFactoryOpenPopup::onBg() {
    // A first tap, during the open or wait sequence, starts the reveal; a second, during the
    // reveal, ends the scene. While no listed sequence runs, a tap does nothing.
    if (isTimelineRunning(kOpenNormal) || isTimelineRunning(kOpenSpecial) || isTimelineRunning(kWaitNormal) ||
        isTimelineRunning(kWaitSpecial)) {
        // Effects stop before showDetail() starts the opening sound; in the other order that sound
        // would be stopped too.
        SoundMgr::instance()->stopAllEff();
        showDetail();
    } else if (isTimelineRunning(kRevealNormal) || isTimelineRunning(kRevealSpecial)) {
        // The player skips the rest of the reveal.
        SoundMgr::instance()->stopAllEff();
        onClose();
    }
}

// Both buttons act like a tap on the background: the grade chooses the reveal, not the button
// pressed.
void ToyFactoryOpenPopup::onNormal(engine::Ref*) { onBg(); }

void ToyFactoryOpenPopup::onSpecial(engine::Ref*) { onBg(); }

void ToyFactoryOpenPopup::showDetail() {
    if (!m_toy) return;
    runTimeline(isSpecial() ? kRevealSpecial : kRevealNormal);
    SoundMgr* sound = SoundMgr::instance();
    sound->pauseBgm();
    sound->playEff(kOpenSound, false);
    // Set only now, with the reveal, so that the end of the open or wait sequence doesn't close
    // the scene.
    if (engine::AnimationManager* manager = getAnimationManager())
        manager->setAnimationCompletedCallback(this, callfunc_selector(ToyFactoryOpenPopup::onClose));
}

void ToyFactoryOpenPopup::onClose() {
    // Taken first: the callback runs once, however the scene ends.
    const engine::RefPtr<engine::CallFunc> callback = std::move(m_callback);
    // Cleared before anything else runs, so a reveal that finishes later can't call onClose()
    // again.
    if (engine::AnimationManager* manager = getAnimationManager()) manager->clearAnimationCompletedCallback();
    // The popup stays alive through its own close.
    const engine::RefPtr<ToyFactoryOpenPopup> self(this);
    // Runs while the popup is still open; the background music comes back only afterwards, in
    // close().
    runCallback(callback);
    close();
}
