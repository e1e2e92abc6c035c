#pragma once
// A text label that rolls a number up to a target in steps, one step at most per drawn frame, and slows
// down at the end of the roll. The number is shown with thousands separators; numbers are 64-bit, as the
// block game's scores are.
#include <cstdint>

#include "UI/LayoutLoader.h"
#include "UI/UITextLabel.h"
#include "engine/layout/LabelTTFLoader.h"

class CountActionLabel : public UITextLabel {
public:
    static constexpr int64_t kDefaultStepMs = 10;
    static constexpr int64_t kSlowStepMs = 15;
    static constexpr int64_t kSlowdownMs = 5;

    ENGINE_CREATE_FUNC(CountActionLabel)

    // Rolls from the lower of `from` and the shown number up to `to`, a step every `stepMs` milliseconds
    // (10 when not positive); nothing when from is not below to.
    void setActionInfo(int64_t from, int64_t to, long stepMs);
    // Shows the value at once and ends a roll.
    void setActionInfoNotRolling(int64_t value);

    int64_t getCurrentValue() const { return _current; }
    int64_t getTargetValue() const { return _target; }
    int64_t getStep() const { return _step; }
    int64_t getStepInterval() const { return _stepIntervalMs; }

    // Advances a running roll by at most one step, then draws.
    void visit(engine::Renderer* renderer, const engine::Mat4& parentTransform, uint32_t parentFlags) override;

protected:
    CountActionLabel() = default;

private:
    void advanceRoll();
    // From 99 % of the target on, the interval grows by 5 ms a step until it passes 15 ms.
    void slowDownNear(int64_t reached);
    void showValue(int64_t value);
    // 10^(digits of the distance - 2), at least 1: at most about a hundred steps per roll.
    static int64_t stepFor(int64_t distance);

    int64_t _current = 0;
    int64_t _target = 0;
    int64_t _step = 0;
    int64_t _lastStepMillis = 0;
    int64_t _stepIntervalMs = 0;
};

// Makes the layout class "CountActionLabel".
using CountActionLabelLoader = LayoutLoader<CountActionLabel, engine::LabelTTFLoader>;
