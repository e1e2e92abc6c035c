/*
 * Hangs a finger under the host node and links the two both ways: the finger knows its owner, the
 * owner keeps a plain pointer. That pointer also bars a second finger while it is set.
 */
#include "UI/IndicatorOwner.h"

#include "UI/NodeIndicator.h"
#include "engine/core/Node.h"

IndicatorOwner::~IndicatorOwner() {
    // The host node releases its children only after this base is gone: the finger must not call back.
    if (_indicator) _indicator->setIndicatorOwner(nullptr);
}

void IndicatorOwner::indicate(bool show, const engine::Vec2& position, const char* key) {
    if (show) {
        createIndicator(position, key);
    } else {
        destroyIndicator();
    }
}

void IndicatorOwner::createIndicator(const engine::Vec2& position, const char* key) {
    engine::Node* host = getIndicatorHost();
    if (_indicator || !host) return;
    NodeIndicator* finger = NodeIndicator::createByCCB(position, key);
    if (!finger) return;
    finger->setIndicatorOwner(this);
    host->addChild(finger);
    _indicator = finger;
}

void IndicatorOwner::destroyIndicator() {
    // The pointer stays set here; indicatorDestroyed() clears it, and isIndicating() is true until
    // then.
    if (_indicator) _indicator->takeAway();
}

std::string IndicatorOwner::getIndicatorKey() const { return _indicator ? _indicator->getGlobalKey() : std::string(); }
