#include "UI/BypassMenu.h"

#include "Util/MeasureUtil.h"
#include "engine/base/RefPtr.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventTouch.h"
#include "engine/events/Touch.h"

bool BypassMenu::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    if (_handingOver) {
        _handingOver = false;
        return false;
    }
    if (!Menu::onTouchBegan(touch, event)) return false;
    _startLocation = touch->getLocation();
    return true;
}

void BypassMenu::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    // An item left by the finger stays unselected for the rest of the touch.
    if (!_selectedItem || _handingOver) return;
    const float travelled = (touch->getLocation() - _startLocation).length();
    if (MeasureUtil::convertDistanceFromPointToInch(travelled) > kHandOverDistanceInch) {
        cancelAndDispatchTouch(touch, event);
        return;
    }
    Menu::onTouchMoved(touch, event);
}

void BypassMenu::cancelAndDispatchTouch(engine::Touch* touch, engine::Event* event) {
    auto* touchEvent = dynamic_cast<engine::EventTouch*>(event);
    engine::EventDispatcher* dispatcher = getEventDispatcher();
    if (!touchEvent || !dispatcher) return;
    const engine::RefPtr<BypassMenu> keepAlive(this);  // the cancel may take the list and its rows away
    _handingOver = true;
    // Only this finger: the others stay with whoever tracks them.
    engine::EventTouch cancelled(*touchEvent);
    cancelled.setEventCode(engine::EventTouch::EventCode::CANCELLED);
    cancelled.setTouches({touch});
    dispatcher->dispatchEvent(&cancelled);
    engine::EventTouch began(*touchEvent);
    began.setEventCode(engine::EventTouch::EventCode::BEGAN);
    began.setTouches({touch});
    dispatcher->dispatchEvent(&began);
    // Only this began is refused, even when it did not reach the menu.
    _handingOver = false;
}
