/*
 * Shows the running combo count and closes it through a one-second tick that each new count holds
 * off by resetting the gathered time.
 */
#include "BlockGame/BGCombo.h"

#include "UI/LayoutMemberBinding.h"
#include "Util/make_string.h"
#include "engine/base/Selectors.h"
#include "engine/label/Label.h"

void BGCombo::showCount(int count) {
    if (!isVisible()) setVisible(true);
    if (_count) _count->setString(make_string::formatNumber(count));
    // Reads the previous count before it is overwritten below; updateCombo sets it to zero on
    // closing, so the next chain opens with "show" again.
    runTimeline(_shownCount != 0 ? "counting" : "show");
    _shownCount = count;
    _elapsed = 0.f;
    if (!isScheduled(schedule_selector(BGCombo::updateCombo))) {
        schedule(schedule_selector(BGCombo::updateCombo), 1.f);
    }
}

void BGCombo::updateCombo(float dt) {
    _elapsed += dt;
    if (_elapsed < kCloseAfterSeconds) return;
    _shownCount = 0;
    runTimeline("close");
    unschedule(schedule_selector(BGCombo::updateCombo));
}

bool BGCombo::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "combo_cnt", _count)) return true;
    return false;
}
