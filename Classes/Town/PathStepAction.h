#pragma once
// One queued step of a walking figure run as a single action: its wait, then its turn, its move and its
// named action together, then the queue's next step. A town of walking toys starts a step for each of
// them every few frames, so the step keeps its parts in this one object instead of a tree of composite
// actions and call-functions. It keeps their timing: the wait ends in the frame that reaches it, the move
// starts there from where the figure then stands and lands exactly on its target, the turn and the named
// action come first in that frame, and the next step starts in the frame the move ends.
#include "engine/actions/ActionInterval.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"

class ActionInPath;
class ActionLayer;

class PathStepAction : public engine::ActionInterval {
public:
    // Which way the figure turns as the move starts.
    enum class Turn { kNone, kLeft, kRight };

    // The step as `layer` plays it, on `layer`; `thenNext` starts the queue's next step at the end (not for
    // a no-wait step, whose next one starts at once). Autoreleased.
    static PathStepAction* create(ActionLayer* layer, ActionInPath* step, Turn turn, bool thenNext);

    void startWithTarget(engine::Node* target) override;
    void advanceTo(double time) override;
    bool isDone() const override { return m_phase == Phase::kDone; }

protected:
    PathStepAction(ActionLayer* layer, ActionInPath* step, Turn turn, bool thenNext);
    // Nothing happens until the wait is over.
    double quietUntil() const override { return m_phase == Phase::kWaiting ? m_wait : 0.0; }

private:
    enum class Phase { kWaiting, kMoving, kDone };

    void startMove();
    void turn();

    ActionLayer* m_layer;
    engine::RefPtr<ActionInPath> m_step;  // outlives its place in the queue until this step is over
    Turn m_turn;
    bool m_thenNext;
    bool m_repeat;                // as the step was when it started
    double m_wait = 0.0;          // seconds before the move starts; 0 for a step without a delay
    bool m_moves = false;         // false when the figure already stands on the target
    double m_moveDuration = 0.0;  // unbounded at speed 0: such a move never advances
    engine::Vec2 m_from;
    engine::Vec2 m_to;
    Phase m_phase = Phase::kWaiting;
    bool m_started = false;  // the turn and the named action have run
};
