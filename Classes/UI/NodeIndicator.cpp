/*
 * Creates tutorial fingers and tracks the keyed ones in a shared map of raw pointers. The map owns
 * nothing, so a finger must leave it before it dies, whether through hiding, replacement, the
 * reset or its own destructor.
 */
#include "UI/NodeIndicator.h"

#include <utility>

#include "Frame/GameLog.h"
#include "UI/IndicatorOwner.h"
#include "Util/GameReset.h"
#include "UI/LayoutFile.h"

NodeIndicator::~NodeIndicator() {
    // A finger taken away under its key may die after a newer finger took the key over.
    IndicatorMap& map = getIndicatorMap();
    const auto entry = map.find(_globalKey);
    if (!_globalKey.empty() && entry != map.end() && entry->second == this) map.erase(entry);
    releaseOwner();
}

NodeIndicator* NodeIndicator::createByCCB(const engine::Vec2& position, const char* key) {
    auto* finger = LayoutFile::read<NodeIndicator>(kLayoutFile, {{"NodeIndicator", NodeIndicatorLoader::loader()}});
    if (!finger) {
        GAME_FAILED_CHECK("Indicator creation failure.");
        return nullptr;
    }
    finger->setPosition(position);
    finger->setVisible(true);
    if (key && *key) finger->takeGlobalKey(key);
    finger->playIdle();
    return finger;
}

bool NodeIndicator::hideWithGlobalKey(const char* key) {
    if (!key) return false;
    IndicatorMap& map = getIndicatorMap();
    const auto entry = map.find(key);
    if (entry == map.end()) return false;
    NodeIndicator* finger = entry->second;
    // Erased before takeAway(), which may destroy the finger; its destructor would then erase the
    // same entry and leave this iterator dangling.
    map.erase(entry);
    finger->takeAway();
    return true;
}

bool NodeIndicator::findGlobalKey(const char* key) {
    if (!key) return false;
    const IndicatorMap& map = getIndicatorMap();
    return map.find(key) != map.end();
}

NodeIndicator::IndicatorMap& NodeIndicator::getIndicatorMap() {
    static IndicatorMap map;
    return map;
}

// Drops only the pointers. Fingers still on screen stay there, and their destructors find no entry
// to erase.
void NodeIndicator::forgetGlobalKeys() { getIndicatorMap().clear(); }

void NodeIndicator::takeAway() {
    releaseOwner();
    // May release the last reference, so nothing after it may touch the finger.
    removeFromParentAndCleanup(true);
}

void NodeIndicator::takeGlobalKey(const std::string& key) {
    _globalKey = key;
    IndicatorMap& map = getIndicatorMap();
    const auto previous = map.find(key);
    // The old finger goes before the new one is stored. If it lives on, its destructor later sees
    // another pointer under the key and leaves it.
    if (previous != map.end() && previous->second != this) previous->second->takeAway();
    map[key] = this;
    GameReset::atReset(&NodeIndicator::forgetGlobalKeys);
}

void NodeIndicator::releaseOwner() {
    // Clearing _owner before the call means the owner is told once, even though takeAway() and the
    // destructor both come here.
    if (IndicatorOwner* owner = std::exchange(_owner, nullptr)) owner->indicatorDestroyed();
}

void NodeIndicator::playIdle() { runTimeline("idle"); }
