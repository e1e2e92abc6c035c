/*
 * Staggers toasts over one shared delay: delayOpen adds a toast's share, and close or the
 * destructor takes it back, at most once. A generation number ties each share to the delay it was
 * added to, so shares from before a reset count for nothing.
 */
#include "Mission/MissionToast.h"

#include "engine/actions/ActionComposite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/layout/AnimationManager.h"

float MissionToast::ms_delay = 0.f;
int MissionToast::ms_delayGeneration = 0;

void MissionToast::resetDelay() {
    ms_delay = 0.f;
    ++ms_delayGeneration;
}

MissionToast::~MissionToast() { giveBackDelay(); }

void MissionToast::delayOpen() {
    setVisible(false);
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(ms_delay), engine::CallFunc::create(this, callfunc_selector(MissionToast::run))}));
    if (!m_holdsDelay) {
        // Three toasts raised together from a delay of 0 wait 0, 1.5 and 3 seconds and leave it at
        // 4.5.
        ms_delay += DELAY;
        m_holdsDelay = true;
        m_delayGeneration = ms_delayGeneration;
    }
}

void MissionToast::close() {
    // Keeps a repeated call from queuing a second removal.
    if (m_closing) return;
    m_closing = true;
    giveBackDelay();
    if (engine::AnimationManager* manager = getAnimationManager()) manager->clearAnimationCompletedCallback();
    // Called from the timeline's completion, whose manager the toast holds: it goes in the next frame.
    runAction(engine::RemoveSelf::create());
}

bool MissionToast::playThenClose(const std::string& timeline) {
    engine::AnimationManager* manager = getAnimationManager();
    if (!manager) {
        close();
        return false;
    }
    setVisible(true);
    manager->setAnimationCompletedCallback(this, callfunc_selector(MissionToast::close));
    runTimeline(timeline);
    return true;
}

void MissionToast::giveBackDelay() {
    if (!m_holdsDelay) return;
    m_holdsDelay = false;
    // After a reset the delay no longer contains this share; subtracting it from 0 would give
    // -1.5.
    if (m_delayGeneration == ms_delayGeneration) ms_delay -= DELAY;
}
