/*
 * Plays one step of a path as a timed action: an optional wait, then a turn, the step's own action
 * and a straight move, and at the end, if asked, the layer's next step. The constructor fixes the
 * target and both durations, and advanceTo drives the phases from the elapsed time. Calls out to
 * the layer or step may end this run.
 */
#include "Town/PathStepAction.h"

#include <new>

#include "Town/ActionInPath.h"
#include "Town/ActionLayer.h"
#include "engine/actions/ActionTween.h"

PathStepAction* PathStepAction::create(ActionLayer* layer, ActionInPath* step, Turn turn, bool thenNext) {
    if (!layer || !step) return nullptr;
    auto* action = new (std::nothrow) PathStepAction(layer, step, turn, thenNext);
    if (action) action->autorelease();
    return action;
}

PathStepAction::PathStepAction(ActionLayer* layer, ActionInPath* step, Turn turn, bool thenNext)
    : engine::ActionInterval(0.0),
      m_layer(layer),
      m_step(step),
      m_turn(turn),
      m_thenNext(thenNext),
      m_repeat(step->m_repeat),
      m_to(step->m_position) {
    if (step->m_delay > 0.f) m_wait = normalisedDuration(step->m_delay);
    m_moves = !(layer->getPosition() == m_to);
    // A distance of 200 at speed 100 is 2 before normalising. It is measured from the layer's
    // position at creation, whereas m_from is read when the move starts.
    if (m_moves) m_moveDuration = normalisedDuration(layer->getPosition().distance(m_to) / step->m_speed);
    setDuration(m_wait + m_moveDuration);
}

void PathStepAction::startWithTarget(engine::Node* target) {
    engine::ActionInterval::startWithTarget(target);
    m_phase = Phase::kWaiting;
    m_started = false;
    if (!(m_wait > 0.0)) startMove();
}

void PathStepAction::startMove() {
    m_phase = Phase::kMoving;
    if (_target) m_from = _target->getPosition();
}

void PathStepAction::advanceTo(double time) {
    // Compared again after the turn and the step's action; a changed serial means this run is over
    // and must not go on.
    const unsigned long long run = getRunSerial();
    if (m_phase == Phase::kWaiting) {
        if (!reachesEnd(time, m_wait)) return;
        startMove();
    }
    if (m_phase != Phase::kMoving) return;
    // Time beyond the wait counts towards the move: with a wait of 1, time 1.25 is already 0.25
    // into it.
    const double moved = time - m_wait;
    const bool starting = !m_started;
    m_started = true;
    if (starting && m_turn != Turn::kNone) {
        turn();
        if (getRunSerial() != run) return;
    }
    if (m_moves && _target) _target->setPosition(engine::pointOfMove(m_from, m_to, static_cast<float>(progressAt(moved, m_moveDuration))));
    if (starting) {
        m_step->doAction();
        // The named action may have stopped this run (the figure's actions all stopped).
        if (getRunSerial() != run) return;
    }
    if (!reachesEnd(moved, m_moveDuration)) return;
    // Set before the call, so this step is already finished when the layer starts another.
    m_phase = Phase::kDone;
    if (m_thenNext) m_layer->startNextStep(m_repeat);
}

void PathStepAction::turn() {
    if (m_turn == Turn::kLeft) m_layer->reverseScaleToLeft();
    else m_layer->reverseScaleToRight();
}
