/*
 * Switches a factory's completion icon by the change of its produce state. setIconState compares
 * the new state with the stored one: DONE plays "open", DONE to IDLE plays "close" and leaves the
 * hiding to onCloseEnded, and any other change hides the icon at once. A tap goes on to the
 * owner's receiveCandy, so setParentPopup has to come before taps can have an effect.
 */
#include "CandyFactory/CandyFactoryIcon.h"

#include "CandyFactory/CandyFactory.h"
#include "Frame/GameLog.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "engine/sprites/Sprite.h"

CandyFactoryIcon* CandyFactoryIcon::createByCCB() {
    auto* icon = LayoutFile::read<CandyFactoryIcon>(
        kLayoutFile, {{"CandyFactoryIcon", CandyFactoryIconLoader::loader()}});
    if (!icon) GAME_FAILED_CHECK("Failed to load candy_factory_reward.");
    return icon;
}

bool CandyFactoryIcon::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (UI_BIND_MEMBER(target, name, node, "icon", m_icon)) return true;
    return false;
}

engine::SEL_MenuHandler CandyFactoryIcon::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name) {
    return UI_BIND_MENU_SELECTORS(target, name, {{"onTouch", menu_selector(CandyFactoryIcon::onTouch)}});
}

void CandyFactoryIcon::setIconState(int state) {
    const bool collected = m_state == CandyFactoryDataManager::DONE && state == CandyFactoryDataManager::IDLE;
    engine::AnimationManager* animations = getAnimationManager();
    // A callback left from a "close" still playing would hide the icon again after it has just
    // been reopened.
    if (animations) animations->clearAnimationCompletedCallback();
    if (state == CandyFactoryDataManager::DONE) {
        setVisible(true);
        runTimeline("open");
    } else if (collected && animations) {
        // Stays visible while "close" plays; onCloseEnded hides it afterwards. Without an
        // animation manager nothing would report that end, so that case hides at once below.
        setVisible(true);
        animations->setAnimationCompletedCallback(this, callfunc_selector(CandyFactoryIcon::onCloseEnded));
        runTimeline("close");
    } else {
        setVisible(false);
    }
    m_state = state;
}

void CandyFactoryIcon::onCloseEnded() {
    if (getAnimationManager()) getAnimationManager()->clearAnimationCompletedCallback();
    setVisible(false);
}

void CandyFactoryIcon::onTouch(engine::Ref*) {
    // The owner is held as a plain node, so the cast gives null both without an owner and for one
    // that is no candy factory.
    auto* factory = dynamic_cast<CandyFactory*>(m_owner);
    if (!isVisible() || !factory) return;
    // Candy already received under this action id is not collected a second time by another tap.
    if (CandyFactoryDataManager::checkInstance() &&
        CandyFactoryDataManager::instance()->hasReceivedClientActionID(factory->getClientActionId())) {
        return;
    }
    factory->receiveCandy();
}

engine::Vec2 CandyFactoryIcon::getIconPos() const {
    if (!m_icon || !m_icon->getParent()) return engine::Vec2::ZERO;
    const engine::Vec2 centre = m_icon->getParent()->convertToWorldSpace(m_icon->getPosition());
    const engine::Size& size = m_icon->getContentSize();
    return engine::Vec2(centre.x + size.width / 2.f, centre.y + size.height / 2.f);
}
