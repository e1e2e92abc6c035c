#pragma once
// Actions made of other actions: in series (Sequence, Repeat), in parallel (Spawn), and without end
// (RepeatForever). Parts share their container's clock: a part ending mid-frame hands the rest of the
// frame to the next, so several instant parts can run in one frame, in order.
#include <cstddef>
#include <initializer_list>
#include <vector>

#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"

namespace engine {

class ActionComposite : public ActionInterval {
public:
    // Progress t maps to t x duration on the parts' clock.
    void update(float t) override;

protected:
    // Retains the parts; null ones are skipped with an assertion.
    explicit ActionComposite(const std::vector<FiniteTimeAction*>& parts);
    static std::vector<FiniteTimeAction*> partsUpToFirstNull(std::initializer_list<FiniteTimeAction*> parts);

    std::vector<RefPtr<FiniteTimeAction>> _parts;
};

// Runs parts one after the other; a subclass says which part comes at each place.
class ActionSeries : public ActionComposite {
public:
    void startWithTarget(Node* target) override;
    void advanceTo(double time) override;
    void stop() override;

protected:
    using ActionComposite::ActionComposite;
    virtual std::size_t partCount() const = 0;
    virtual FiniteTimeAction* partAt(std::size_t index) const = 0;

private:
    std::size_t _current = 0;
    double _currentStart = 0.0;
};

class Sequence : public ActionSeries {
public:
    // The parts up to the first null: Sequence::create(a, b, nullptr).
    template <class... Rest>
    static Sequence* create(FiniteTimeAction* first, Rest... rest) {
        return create(partsUpToFirstNull({first, rest...}));
    }
    static Sequence* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);
    // Null parts are skipped with an assertion; no parts at all gives a sequence that ends at once.
    static Sequence* create(const std::vector<FiniteTimeAction*>& parts);

protected:
    explicit Sequence(const std::vector<FiniteTimeAction*>& parts);
    std::size_t partCount() const override { return _parts.size(); }
    FiniteTimeAction* partAt(std::size_t index) const override { return _parts[index].get(); }
};

// Runs the part `times` times in a row.
class Repeat : public ActionSeries {
public:
    // Null for a null action.
    static Repeat* create(FiniteTimeAction* action, unsigned int times);

protected:
    Repeat(FiniteTimeAction* action, unsigned int times);
    std::size_t partCount() const override { return _times; }
    FiniteTimeAction* partAt(std::size_t /*index*/) const override { return _parts.front().get(); }

private:
    unsigned int _times;
};

// Starts all parts together; lasts as long as the longest.
class Spawn : public ActionComposite {
public:
    template <class... Rest>
    static Spawn* create(FiniteTimeAction* first, Rest... rest) {
        return create(partsUpToFirstNull({first, rest...}));
    }
    static Spawn* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);
    static Spawn* create(const std::vector<FiniteTimeAction*>& parts);

    void startWithTarget(Node* target) override;
    void advanceTo(double time) override;
    void stop() override;

protected:
    explicit Spawn(const std::vector<FiniteTimeAction*>& parts);

private:
    std::vector<bool> _finished;
};

// Restarts its part every time it ends and is never done; a part of zero length runs once a frame.
class RepeatForever : public Action {
public:
    // Null for a null action.
    static RepeatForever* create(FiniteTimeAction* action);

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void stop() override;
    bool isDone() const override { return false; }
    FiniteTimeAction* getInnerAction() const { return _inner.get(); }

protected:
    explicit RepeatForever(FiniteTimeAction* action) : _inner(action) {}

private:
    RefPtr<FiniteTimeAction> _inner;
    // Time into the current round of the part.
    double _elapsed = 0.0;
};

}  // namespace engine
