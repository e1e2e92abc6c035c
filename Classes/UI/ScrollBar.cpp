/*
 * Turns the list's scroll offset into the bar's y and uses an idle clock to decide when to fade.
 * Each scroll resets the clock; update() runs it only between fadeIn() and fadeOut().
 */
#include "UI/ScrollBar.h"

#include <algorithm>

#include "engine/actions/ActionInstant.h"
#include "engine/extensions/ScrollView.h"
#include "engine/sprites/Sprite.h"

void ScrollBar::setBody(engine::Sprite* body) { _body.reset(body); }

void ScrollBar::onDidScroll(engine::ScrollView* table) {
    engine::Node* body = _body.get();
    if (!body || !table) return;
    const float travel = body->getContentSize().height;
    const float lowest = table->minContainerOffset().y;
    const float range = table->maxContainerOffset().y - lowest;
    // Content that fits has no range to divide by: the bar rests at the top.
    const float share = range != 0.f ? (table->getContentOffset().y - lowest) / range : 0.f;
    // With a travel of 200 and offsets from -600 to 0, -600 gives 200, -150 gives 50 and 0 gives
    // 0. The clamp keeps the bar on its track when the list is pulled past an end.
    setPositionY(std::clamp(travel - travel * share, 0.f, travel));
    fadeIn();
}

engine::CallFunc* ScrollBar::followCall(engine::ScrollView* list) {
    const engine::WeakNodePtr bar(this);
    const engine::WeakNodePtr scrolled(list);
    return engine::CallFunc::create([bar, scrolled] {
        auto* self = static_cast<ScrollBar*>(bar.get());
        auto* view = static_cast<engine::ScrollView*>(scrolled.get());
        if (self && view) self->onDidScroll(view);
    });
}

void ScrollBar::fadeIn() {
    // Reset before the early return, so scrolling on while the bar is shown still postpones the
    // fade.
    _idleTime = 0.f;
    if (!getAnimationManager() || isTimelineRunning("open") || isTimelineRunning("ing")) return;
    runTimeline("open");
    scheduleUpdate();
}

void ScrollBar::fadeOut() {
    if (!getAnimationManager() || isTimelineRunning("close")) return;
    runTimeline("close");
    unscheduleUpdate();
}

void ScrollBar::update(float dt) {
    _idleTime += dt;
    if (_idleTime > kFadeOutDelay) fadeOut();
}
