/*
 * Plays a figure's named actions and works through its queue of path steps. Named actions live in
 * a map and one name is remembered as current, so that starting another can stop it. A step is run
 * as a PathStepAction, and the queue moves on through startNextStep, which drops the head or sends
 * it to the back before calling startPath again.
 */
#include "Town/ActionLayer.h"

#include "Frame/GameLog.h"
#include "Town/ActionInPath.h"
#include "Town/PathStepAction.h"

using namespace engine;

bool ActionLayer::initWithTopNode(Node* /*node*/) { return true; }

void ActionLayer::insertAction(const std::string& name, ActionInterval* action) {
    if (!action) return;
    m_actions.emplace(name, action);
}

void ActionLayer::doAction(const std::string& name) {
    const auto found = m_actions.find(name);
    if (found == m_actions.end()) {
        GameLog::error("ActionLayer::doAction: no action named \"%s\"", name.c_str());
        return;
    }
    // The lookup comes first, so an unknown name leaves the current action playing. The stop must
    // precede the run, as the same action object may be the one still running.
    stopCurAction();
    runAction(found->second.get());
    m_curActionName = name;
}

void ActionLayer::stopCurAction() {
    const auto found = m_actions.find(m_curActionName);
    if (found != m_actions.end()) stopAction(found->second.get());
}

void ActionLayer::removeAllActions() { m_actions.clear(); }

void ActionLayer::insertPath(ActionInPath* step) {
    if (!step) return;
    // Such a step would start the queue again from within itself, without end.
    if (step->m_noWait && step->m_repeat) {
        GameLog::error("ActionLayer::insertPath: a no-wait step cannot repeat; \"%s\" not queued",
                       step->m_actionName.c_str());
        return;
    }
    // Written as a negated comparison so that a NaN delay is reported as well as zero or a
    // negative one.
    if (step->m_repeat && !(step->m_delay > 0.f)) GAME_FAILED_CHECK("repeat delay cannot be 0.");
    step->setActionLayer(this);
    m_paths.pushBack(step);
}

void ActionLayer::startPath() {
    if (m_paths.empty()) return;
    ActionInPath* step = m_paths.front();
    const PathStepAction::Turn turn = m_autoFlip && m_topNode ? calcReverse(*step) : PathStepAction::Turn::kNone;
    // A waiting step stays at the head while it runs, so calling startPath again meanwhile would
    // start it twice. A no-wait step leaves at once: with A no-wait and B waiting, one call starts
    // both.
    if (!step->m_noWait) {
        runAction(PathStepAction::create(this, step, turn, true));
        return;
    }
    const bool repeat = step->m_repeat;
    runAction(PathStepAction::create(this, step, turn, false));
    startNextStep(repeat);
}

void ActionLayer::startNextStep(bool repeat) {
    if (repeat) removeAndStartPathWithRepeat();
    else removeAndStartPath();
}

void ActionLayer::removeAndStartPath() {
    if (!m_paths.empty()) m_paths.erase(0);
    startPath();
}

void ActionLayer::removeAndStartPathWithRepeat() {
    if (!m_paths.empty()) {
        // The local reference keeps the step alive between erase and pushBack. A, B, C becomes B,
        // C, A; a lone step simply plays again.
        RefPtr<ActionInPath> first = m_paths.front();
        m_paths.erase(0);
        m_paths.pushBack(first.get());
    }
    startPath();
}

void ActionLayer::removeAllPath() {
    stopAllActions();
    m_paths.clear();
}

PathStepAction::Turn ActionLayer::calcReverse(const ActionInPath& step) const {
    // Walking from x 300 to 100 at scale 1 turns left; an equal x or a scale of 0 turns nothing.
    // The caller has checked the top node.
    const float x = getPositionX();
    const float scale = m_topNode->getScaleX();
    if (x > step.m_position.x && scale > 0.f) return PathStepAction::Turn::kLeft;
    if (x < step.m_position.x && scale < 0.f) return PathStepAction::Turn::kRight;
    return PathStepAction::Turn::kNone;
}

void ActionLayer::reverseScaleToLeft() {
    // Only the sign changes, 0.8 to -0.8, and a figure already facing left stays as it is.
    if (m_topNode && m_topNode->getScaleX() > 0.f) m_topNode->setScaleX(-m_topNode->getScaleX());
}

void ActionLayer::reverseScaleToRight() {
    if (m_topNode && m_topNode->getScaleX() < 0.f) m_topNode->setScaleX(-m_topNode->getScaleX());
}
