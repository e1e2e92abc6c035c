#pragma once
// Something the tutorial's finger can point at: a node that shows at most one NodeIndicator as its child.
// The finger tells its owner when it goes away, so the owner never keeps a pointer to a freed finger, and
// an owner that goes first unhooks itself from its finger.
#include <string>

#include "engine/base/Geometry.h"

namespace engine {
class Node;
}

class NodeIndicator;

class IndicatorOwner {
public:
    virtual ~IndicatorOwner();

    // With show true, createIndicator; otherwise destroyIndicator.
    virtual void indicate(bool show, const engine::Vec2& position, const char* key);
    // A finger at the position (in the owner's space) under the key (none when null or empty); an owner
    // that already shows one keeps it unchanged.
    void createIndicator(const engine::Vec2& position, const char* key);
    // Takes the finger away, if there is one.
    void destroyIndicator();
    bool isIndicating() const { return _indicator != nullptr; }
    NodeIndicator* getIndicator() const { return _indicator; }
    // The key of the owner's finger; "" without one.
    std::string getIndicatorKey() const;

    // The finger went away.
    virtual void indicatorDestroyed() { _indicator = nullptr; }

protected:
    IndicatorOwner() = default;
    // The node the finger is added to.
    virtual engine::Node* getIndicatorHost() = 0;

private:
    NodeIndicator* _indicator = nullptr;  // a child of the host; it tells us when it goes
};
