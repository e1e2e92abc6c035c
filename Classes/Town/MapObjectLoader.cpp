/*
 * Passes a layout root's custom properties to the map object, and blocks between layout reads
 * through a replaceable sleep function held in a file-wide pointer.
 */
#include "Town/MapObjectLoader.h"

#include <cstring>
#include <thread>

#include "Util/GameReset.h"

namespace {

void threadSleep(std::chrono::milliseconds pause) { std::this_thread::sleep_for(pause); }

MapObjectLoadWait::Sleeper g_sleeper = threadSleep;

void restoreThreadSleep() { g_sleeper = threadSleep; }

// A null name is reported and stops the caller before strcmp, which needs a valid string.
bool named(const char* propertyName) {
    if (propertyName) return true;
    GAME_FAILED_CHECK("pPropertyName is NULL.");
    return false;
}

}  // namespace

void MapObjectLayoutProperties::integer(engine::Node* node, const char* propertyName, int value) {
    if (!named(propertyName)) return;
    auto* object = dynamic_cast<MapObject*>(node);
    if (!object) return;
    if (std::strcmp(propertyName, "width") == 0) {
        object->setTileWidth(value);
    } else if (std::strcmp(propertyName, "height") == 0) {
        object->setTileHeight(value);
    }
}

void MapObjectLayoutProperties::string(engine::Node* node, const char* propertyName, const char* value) {
    if (!named(propertyName)) return;
    auto* object = dynamic_cast<MapObject*>(node);
    if (object && std::strcmp(propertyName, "batch_sprite") == 0) object->setBatchSpriteName(value);
}

void MapObjectLoadWait::sleep(std::chrono::milliseconds pause) { g_sleeper(pause); }

void MapObjectLoadWait::setSleeper(Sleeper sleeper) {
    // Null selects threadSleep, so g_sleeper is never null and sleep can call it unchecked.
    g_sleeper = sleeper ? sleeper : threadSleep;
    GameReset::atReset(restoreThreadSleep);
}
