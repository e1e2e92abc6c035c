/*
 * Opens and closes the event drop-down and picks its layout by the number of events. show
 * refreshes the event data first, then uses the count to find both the box node and the table
 * inside it, and reloads that table. The open flag changes as soon as show or hide is called, not
 * when the timeline ends. A touch on an open box schedules hide and passes on.
 */
#include "Hud/HudEventIconBox.h"

#include <climits>

#include "Event/EventMgr.h"
#include "Frame/GameLog.h"
#include "Hud/HudEventIconBoxTable.h"
#include "UI/LayerTouchListener.h"
#include "UI/LayoutFile.h"
#include "Util/CommonUtil.h"
#include "engine/actions/ActionComposite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"

namespace {

// Lower fixed priorities are served first, so the smallest int puts the box at the front.
constexpr int kTouchPriority = INT_MIN;
constexpr float kCloseDelaySeconds = 0.1f;

struct Variant {
    const char* box;
    const char* table;
};

// The variant for that many events; null, with a failed check, for none or more than twelve.
const Variant* variantFor(int events) {
    static const Variant kVariants[] = {
        {"box_1_1", "table_1_1"}, {"box_1_2", "table_1_2"}, {"box_1_3", "table_1_3"},
        {"box_1_4", "table_1_4"}, {"box_2", "table_2"},     {"box_3", "table_3"},
    };
    if (events <= 0) {
        GAME_FAILED_CHECK("valid event is empty.");
        return nullptr;
    }
    if (events > 12) {
        GAME_FAILED_CHECK("valid event is exceed.");
        return nullptr;
    }
    // One to four events each have their own variant, five to eight share box_2 and nine to twelve
    // box_3: 3 events give index 2, "box_1_3", and 9 give index 5.
    if (events <= 4) return &kVariants[events - 1];
    return &kVariants[events <= 8 ? 4 : 5];
}

}  // namespace

void HudEventIconBox::runTimeline(const char* name) {
    CommonUtil::runAnimationsForSequenceNamed(LayoutFile::animationManagerOf(this), name);
}

void HudEventIconBox::show(bool instant) {
    EventMgr* events = EventMgr::instance();
    // Must come before the count is read, as the count chooses the variant and the table.
    events->refreshInfo();
    _shown = true;
    // Hides the variant of the last opening, since a changed count may choose another and both
    // would show.
    CommonUtil::setVisible(_variant, false);
    runTimeline(instant ? "default_open" : "open");
    const int count = events->getHudEventTypeCount();
    const Variant* variant = variantFor(count);
    if (count <= 0) return;
    // Past twelve the variant chosen before stays.
    if (variant) _variant = CommonUtil::findNodeByNameRecursive(this, variant->box);
    CommonUtil::setVisible(_variant, true);
    if (HudEventIconBoxTable* table = getTableLayer()) table->reload();
}

void HudEventIconBox::hide(bool instant) {
    _shown = false;
    if (instant) {
        runTimeline("default_close");
        CommonUtil::setVisible(_variant, false);
    } else {
        // The variant stays visible here so that the "close" timeline has something to play on.
        runTimeline("close");
    }
}

HudEventIconBoxTable* HudEventIconBox::getTableLayer() {
    // Looks the variant up again from the current count, so the table can differ from the one last
    // shown if the count has changed since.
    const Variant* variant = variantFor(EventMgr::instance()->getHudEventTypeCount());
    return variant ? CommonUtil::getChildByName<HudEventIconBoxTable>(this, variant->table) : nullptr;
}

void HudEventIconBox::refreshNewMark() {
    if (HudEventIconBoxTable* table = getTableLayer()) table->refreshNewMark();
}

void HudEventIconBox::onEnter() {
    engine::Layer::onEnter();
    LayerTouchListener::listenWithFixedPriority(this, kTouchPriority);
}

bool HudEventIconBox::onTouchBegan(engine::Touch*, engine::Event*) {
    if (_shown) {
        // The delay keeps the box open while the same touch goes on to the entries beneath it.
        runAction(engine::Sequence::create(engine::DelayTime::create(kCloseDelaySeconds),
                                           engine::CallFunc::create([this]() { hide(false); })));
    }
    return false;
}
