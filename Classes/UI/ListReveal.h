#pragma once
// The toy lists' reveal after a reload: the cards of the rows in view appear one after another, and the
// list takes no touch until the last card of the row that carries the end has appeared (a short row too):
// the row above the last row in view, or, for a list without an empty last row, the last row. A reload
// that cuts a reveal short cannot end the next one. Main thread.
#include <functional>
#include <vector>

#include "engine/actions/ActionComposite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"

class CommonToySelectTableView;

namespace engine {
class Node;
}

class ListReveal {
public:
    // --- one row: card j appears (firstStep + j) × step seconds after the start -------------------------
    // Of the first `count` cards, the last visible one; -1 when none shows.
    template <class Card>
    static int lastVisibleCard(Card* const* cards, int count);
    // Seconds from the start to the row's last visible card; negative when no card shows.
    template <class Card>
    static double revealEnd(Card* const* cards, int count, int firstStep, double step);
    // Hides the visible cards and shows them in turn, each with its runOpenAnimation(); `onFirst` runs
    // with card 0 and `completion` after the last visible card (either may be null).
    template <class Card>
    static void revealCards(Card* const* cards, int count, int firstStep, double step, engine::FiniteTimeAction* onFirst,
                            engine::FiniteTimeAction* completion);

    // --- the list ---------------------------------------------------------------------------------------
    // Which row in view carries the end: the one above the last (lists that end with an empty row), or the last.
    enum class EndCarrier { RowAboveLast, LastRow };
    using RowEnd = std::function<double(engine::Node* row, int runningIndex)>;
    using RowStart = std::function<void(engine::Node* row, int runningIndex, bool carriesEnd)>;
    // A new reveal: `start` for each row in use (the child under `rowTag` of each cell in use, in order);
    // the `carrier` row carries the end. `unlock` at once when that row shows no card (`endOf` negative) or
    // there is no such row in use. Nothing without a view.
    void run(CommonToySelectTableView* view, int rowTag, const RowEnd& endOf, const RowStart& start,
             const std::function<void()>& unlock, EndCarrier carrier = EndCarrier::RowAboveLast);
    // A row's start locks the view; false (nothing locked) without the row or the view.
    static bool lock(CommonToySelectTableView* view, engine::Node* row);
    // The carrier's end of the reveal under way: `unlock`, unless another reveal has begun since. Empty
    // for a row that does not carry the end.
    std::function<void()> endCall(bool carriesEnd, const std::function<void()>& unlock) const;
    // The row that carries the end of the reveal under way; -1 when none does.
    int carrier() const { return m_carrier; }

private:
    int m_revealId = 0;
    int m_carrier = -1;
};

template <class Card>
int ListReveal::lastVisibleCard(Card* const* cards, int count) {
    for (int j = count - 1; j >= 0; --j) {
        if (cards[j] && cards[j]->isVisible()) return j;
    }
    return -1;
}

template <class Card>
double ListReveal::revealEnd(Card* const* cards, int count, int firstStep, double step) {
    const int last = lastVisibleCard(cards, count);
    return last < 0 ? -1.0 : (firstStep + last) * step;
}

template <class Card>
void ListReveal::revealCards(Card* const* cards, int count, int firstStep, double step, engine::FiniteTimeAction* onFirst,
                             engine::FiniteTimeAction* completion) {
    const int last = lastVisibleCard(cards, count);
    for (int j = 0; j <= last; ++j) {
        Card* card = cards[j];
        if (!card || !card->isVisible()) continue;
        card->stopAllActions();
        card->setVisible(false);
        std::vector<engine::FiniteTimeAction*> steps = {engine::DelayTime::create(static_cast<float>((firstStep + j) * step)),
                                                        engine::Show::create(),
                                                        engine::CallFunc::create([card] { card->runOpenAnimation(); })};
        if (j == 0 && onFirst) steps.push_back(onFirst);
        if (j == last && completion) steps.push_back(completion);
        card->runAction(engine::Sequence::create(steps));
    }
}
