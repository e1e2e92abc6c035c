#include "Town/TownMapLayer.h"

#include "Town/MapObject.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/GL.h"
#include "engine/tilemap/TMXLayer.h"

namespace {

constexpr const char* kMapFile = "map/map_003.tmx";
constexpr const char* kMapFileSd = "map/map_003_sd.tmx";
constexpr const char* kGroundLayer = "Tile Layer 1";
// Cells marked on these layers are read by the placement and walking rules; they are never drawn.
constexpr const char* kMarkerLayers[] = {"Meta", "Meta_beach", "toy"};
constexpr float kDefaultMapScale = 0.62f;

// The full-resolution map is drawn for a content scale factor of exactly 2.
const char* mapFileForScale(float contentScaleFactor) {
    return contentScaleFactor == 2.f ? kMapFile : kMapFileSd;
}

}  // namespace

bool TownMapLayer::init() {
    if (!Layer::init()) return false;
    const char* file = mapFileForScale(engine::Director::getInstance()->getContentScaleFactor());
    _map = TiledMap::create(file);
    if (!_map) {
        engine::log("TownMapLayer: the town map \"%s\" could not be built", file);
        return false;
    }
    addChild(_map, -1);
    _map->setScale(kDefaultMapScale);
    if (!hideMarkerLayers() || !readGroundSize()) return false;
    glClearColor(0.f, 0.f, 0.f, 1.f);
    return true;
}

engine::TMXLayer* TownMapLayer::requiredLayer(const char* name) const {
    engine::TMXLayer* layer = _map->getLayer(name);
    if (!layer) engine::log("TownMapLayer: the town map has no visible layer \"%s\"", name);
    return layer;
}

// Stops at the first missing layer; those hidden before it stay hidden.
bool TownMapLayer::hideMarkerLayers() {
    for (const char* name : kMarkerLayers) {
        engine::TMXLayer* layer = requiredLayer(name);
        if (!layer) return false;
        layer->setVisible(false);
    }
    return true;
}

bool TownMapLayer::readGroundSize() {
    engine::TMXLayer* ground = requiredLayer(kGroundLayer);
    if (!ground) return false;
    _mapColumns = ground->getLayerSize().width;
    _mapRows = ground->getLayerSize().height;
    return true;
}

engine::Scene* TownMapLayer::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (TownMapLayer* layer = TownMapLayer::create()) scene->addChild(layer);
    return scene;
}

bool TownMapLayer::quonTouchBegan(engine::Touch*) { return true; }

bool TownMapLayer::quonTouchMoved(engine::Touch*) { return true; }

bool TownMapLayer::quonTouchEnded(engine::Touch*) { return true; }

bool TownMapLayer::quonTouchCancelled(engine::Touch*) { return true; }

bool TownMapLayer::isSelected(const engine::Vec2&) { return true; }

void TownMapLayer::addMapObject(MapObject* object) {
    if (!object) return;
    if (!_map) {
        engine::log("TownMapLayer::addMapObject: no map node to place the object on");
        return;
    }
    _map->addChild(object);
    if (!object->getMapLayer()) object->setMapLayer(this);
}

MapObject* TownMapLayer::getMapObject(int64_t clientActionId) const {
    for (MapObject* object : getMapObjects()) {
        if (object->getClientActionId() == clientActionId) return object;
    }
    return nullptr;
}

std::vector<MapObject*> TownMapLayer::getMapObjects() const {
    std::vector<MapObject*> objects;
    if (!_map) return objects;
    for (engine::Node* child : _map->getChildren()) {
        if (auto* object = dynamic_cast<MapObject*>(child)) objects.push_back(object);
    }
    return objects;
}

void TownMapLayer::removeAllMapObjects() {
    for (MapObject* object : getMapObjects()) object->removeFromParent();
}
