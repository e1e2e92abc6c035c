/*
 * Builds the town map for the current content scale and answers the touches that reach its layer.
 * Setting up makes the map node, hides the marker layers and only then measures the ground and the
 * visible layers, since the measuring skips whatever is hidden. The sizes stored there feed the
 * camera's scroll limits and least scale. Touch moves and ends go on to the one-finger handlers,
 * and each visit draws inside one view object.
 */
#include "Town/TownMapLayer.h"

#include <algorithm>

#include "Town/MapObject.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/GL.h"
#include "engine/tilemap/TMXLayer.h"

namespace {

constexpr const char* kMapFile = "map/map_003.tmx";
constexpr const char* kMapFileSd = "map/map_003_sd.tmx";
// Cells marked on these layers are read by the placement and walking rules; they are never drawn.
constexpr const char* kMarkerLayers[] = {TownMapLayer::kMetaLayer, "Meta_beach", TownMapLayer::kToyLayer};

// The full-resolution map is drawn for a content scale factor of exactly 2.
const char* mapFileForScale(float contentScaleFactor) {
    return contentScaleFactor == 2.f ? kMapFile : kMapFileSd;
}

}  // namespace

bool TownMapLayer::init() {
    if (!Layer::init()) return false;
    const char* file = mapFileForScale(engine::Director::getInstance()->getContentScaleFactor());
    m_map = TiledMap::create(file);
    if (!m_map) {
        engine::log("TownMapLayer: the town map \"%s\" could not be built", file);
        return false;
    }
    // The map node comes autoreleased, so being a child is what keeps it alive; m_map holds no
    // reference of its own.
    addChild(m_map, -1);
    m_map->setScale(kDefaultScale);
    if (!hideMarkerLayers() || !readGroundSize()) return false;
    glClearColor(0.f, 0.f, 0.f, 1.f);
    return true;
}

engine::TMXLayer* TownMapLayer::requiredLayer(const char* name) const {
    engine::TMXLayer* layer = m_map->getLayer(name);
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
    m_groundLayer = ground;
    m_mapColumns = ground->getLayerSize().width;
    m_mapRows = ground->getLayerSize().height;
    m_drawnTiles = ground->getLayerSize();
    // Width and height grow separately, so two layers may each supply one: a 40 x 80 ground with a
    // visible 44 x 76 layer gives 44 x 80.
    for (engine::Node* child : m_map->getChildren()) {
        const auto* layer = dynamic_cast<const engine::TMXLayer*>(child);
        if (!layer || !layer->isVisible()) continue;
        m_drawnTiles.width = std::max(m_drawnTiles.width, layer->getLayerSize().width);
        m_drawnTiles.height = std::max(m_drawnTiles.height, layer->getLayerSize().height);
    }
    return true;
}

engine::Scene* TownMapLayer::scene() {
    engine::Scene* scene = engine::Scene::create();
    // When the layer cannot be built the caller still gets a scene, only an empty one.
    if (TownMapLayer* layer = TownMapLayer::create()) scene->addChild(layer);
    return scene;
}

TownMapLayer::~TownMapLayer() {
    m_mapExpandList.clear();
    m_obstacleList.clear();
    unschedule(schedule_selector(TownMapLayer::deaccelerateMoving));
}

void TownMapLayer::visit(engine::Renderer* renderer, const engine::Mat4& parentTransform, uint32_t parentFlags) {
    // A named local lasts until the base visit returns, so it spans the children's drawing; an
    // unnamed temporary would be gone before that began.
    const MapObject::ViewOfThisVisit view;
    LayerTouch::visit(renderer, parentTransform, parentFlags);
}

bool TownMapLayer::quonTouchBegan(engine::Touch*) { return true; }

bool TownMapLayer::quonTouchMoved(engine::Touch* touch) {
    onFingerOneMoved(touch);
    return true;
}

bool TownMapLayer::quonTouchEnded(engine::Touch* touch) {
    onFingerOneEnded(touch);
    return true;
}

bool TownMapLayer::quonTouchCancelled(engine::Touch* touch) {
    // A cancelled touch ends like a lifted one, so a drag cut short can still go on to glide.
    onFingerOneEnded(touch);
    return true;
}

bool TownMapLayer::isSelected(const engine::Vec2&) { return true; }
