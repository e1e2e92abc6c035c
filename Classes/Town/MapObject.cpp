// The map object itself: its layout members, touches, move mode, placement, flip, depth and hit test.
// Server records and requests are in MapObjectComm.cpp, glow, sequences and sounds in MapObjectEffects.cpp.
#include "Town/MapObject.h"

#include <algorithm>
#include <cmath>

#include "Data/InventoryMgr.h"
#include "Data/TbObject.h"
#include "Frame/EnvMgr.h"
#include "Frame/GameLog.h"
#include "Town/IsometricMapUtil.h"
#include "Town/MapObjectEditGuide.h"
#include "Town/StageTown.h"
#include "Town/TownMapLayer.h"
#include "UI/LayoutMemberBinding.h"
#include "Util/MeasureUtil.h"
#include "Util/NodeUtil.h"
#include "Util/make_string.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Director.h"
#include "engine/events/Touch.h"
#include "engine/layout/AnimationManager.h"
#include "engine/sprites/SpriteBatchNode.h"

namespace {

// Half a tile in points: the offset between a tile's corner and the node of what stands on it.
engine::Vec2 halfTile(const TownMapLayer* map) {
    // The tile size is divided by the content scale to get points: a 128 x 64 tile at scale 2
    // gives an offset of (32, 16).
    const engine::Size tile = map->aTileSize();
    const float scale = engine::Director::getInstance()->getContentScaleFactor();
    return engine::Vec2(tile.width * 0.5f / scale, tile.height * 0.5f / scale);
}

float distance(const engine::Vec2& a, const engine::Vec2& b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

bool MapObject::init() {
    if (!Layer::init()) return false;
    setContentSize(engine::Size(0.f, 0.f));
    return true;
}

MapObject::~MapObject() {
    // The manager is reference counted and may outlive this object, so its root is cleared before
    // the object it points to is gone.
    if (m_animationManager) m_animationManager->setRootNode(nullptr);
    if (m_editGuide) m_editGuide->release();
    if (m_actionAfterMove) m_actionAfterMove->release();
}

// --- layout ----------------------------------------------------------------------------------------------

void MapObject::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    if (createBatchNode()) addToBatchNode(m_topNode, nullptr);
}

bool MapObject::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "node_top", m_topNode)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "glow", m_glowNode)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "output_pos", m_outputPosNode)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "ui_pos", m_uiPosNode)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "effect_pos", m_effectPosNode)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "item_node", m_itemNode)) return true;
    return false;
}

void MapObject::setAnimationManager(engine::AnimationManager* manager) {
    if (m_animationManager == manager) return;
    m_animationManager = manager;
    if (m_animationManager) m_animationManager->setRootNode(this);
}

void MapObject::setMapLayer(TownMapLayer* mapLayer) {
    if (getMapLayer()) GAME_FAILED_CHECK("m_mapLayer is not null, beware of reference counts.");
    m_mapLayer.reset(mapLayer);
}

void MapObject::setParent(engine::Node* parent) {
    // The old map must be told before the base call, while getParent still returns the old parent.
    // The new map is told after it, when the object is already attached. Either step is skipped
    // when that parent has no map layer.
    if (TownMapLayer* map = TownMapLayer::ofMapNode(getParent())) map->forgetMapObject(this);
    LayerTouch::setParent(parent);
    if (TownMapLayer* map = TownMapLayer::ofMapNode(parent)) map->fileMapObject(this);
}

void MapObject::refileOnMap() {
    if (TownMapLayer* map = TownMapLayer::ofMapNode(getParent())) map->fileMapObject(this);
}

void MapObject::setTileWidth(int width) {
    m_tileSize.x = static_cast<float>(width);
    refileOnMap();
}

void MapObject::setTileHeight(int height) {
    m_tileSize.y = static_cast<float>(height);
    refileOnMap();
}

void MapObject::setClientActionId(long id) {
    m_clientActionId = id;
    refileOnMap();
}

TownMapLayer* MapObject::getMapLayer() const { return static_cast<TownMapLayer*>(m_mapLayer.get()); }

void MapObject::setActionAfterMove(engine::CallFunc* action) {
    // Retaining before releasing keeps the action alive when the one already stored is set again.
    if (action) action->retain();
    if (m_actionAfterMove) m_actionAfterMove->release();
    m_actionAfterMove = action;
}

void MapObject::runAfterMoveOnce() {
    engine::CallFunc* action = m_actionAfterMove;
    if (!action) return;
    // The field is cleared before the action runs, so a nested call cannot run it a second time
    // and an action set from inside it is kept. The reference the field held is released at the
    // end.
    m_actionAfterMove = nullptr;
    action->execute();
    action->release();
}

void MapObject::dropAfterMove() { setActionAfterMove(nullptr); }

engine::Vec2 MapObject::getInputPos() { return getMapLayer() ? getMapLayer()->getObjectPosOnLayer(this) : getPosition(); }

engine::Vec2 MapObject::getOutputPos() { return getInputPos(); }

bool MapObject::isMovableObjectType() const {
    if (!m_tbObject) return false;
    const int type = m_tbObject->getType();
    // A range test that relies on the order of the record type numbers: a type inserted between
    // these two ends counts as movable.
    return type >= TbObject::SHOWCASE && type <= TbObject::TOY_TOWER;
}

bool MapObject::isDecoration() {
    if (!m_tbObject) return false;
    const int type = m_tbObject->getType();
    return type == TbObject::BUILTIN || type == TbObject::OBSTACLE || type == TbObject::EXPAND;
}

bool MapObject::isSameMapObject(MapObject* other) const {
    if (!other) return false;
    // Id 0 means the object has not been given one yet. Comparing ids then would make any two new
    // objects look the same, so identity decides.
    if (m_clientActionId == 0) return other == this;
    return other->m_clientActionId == m_clientActionId;
}

void MapObject::removeFromMap() {
    // The map may hold the last reference; the terrain rebuild below still needs the record.
    engine::RefPtr<MapObject> self(this);
    TownMapLayer* map = getMapLayer();
    if (!map) return;
    // After this call only `self` may keep the object alive, and rebuildTerrainIfFixed still reads
    // its members.
    map->removeMapObject(this);
    rebuildTerrainIfFixed();
}

void MapObject::rebuildTerrainIfFixed() {
    // An object without a record counts as fixed, since isMovableObjectType answers false for it,
    // and so it also rebuilds the terrain.
    if (getMapLayer() && !isMovableObjectType()) getMapLayer()->makeTerrain();
}

void MapObject::removeFromParentAndCleanup(bool cleanup) {
    engine::RefPtr<MapObject> self(this);
    Layer::removeFromParentAndCleanup(cleanup);
    rebuildTerrainIfFixed();
}

// --- touches ---------------------------------------------------------------------------------------------

bool MapObject::quonTouchBegan(engine::Touch* touch) {
    if (!isTouchable()) {
        bounce();
        playTouchSound();
        return false;
    }
    m_selected = true;
    m_touchBeganPos = touch->getLocation();
    if ((isMovable() || m_inMovable) && getMapLayer()) m_grabOffset = getMapLayer()->getObjectPosOnLayer(this) - touch->getLocation();
    return true;
}

bool MapObject::quonTouchMoved(engine::Touch* touch) {
    if (!m_selected) return false;
    const engine::Vec2 location = touch->getLocation();
    // Dragging starts beyond 3 points from where the finger went down: a shift of (2, 2) is about
    // 2.83 points and does nothing, while (3, 1) is about 3.16 and moves the object.
    if (isMovable() && m_inMovable && getMapLayer() && distance(location, m_touchBeganPos) > kDragPoints) {
        const engine::Vec2 point = getMapLayer()->convertToMapSpace(location) + m_grabOffset - halfTile(getMapLayer());
        const engine::Vec2 tile = getMapLayer()->tileAt(point);
        setTilePos(static_cast<int>(tile.x), static_cast<int>(tile.y));
        GameLog::info("TILE POS : %f, %f", tile.x, tile.y);
        if (StageTown* stage = StageTown::instance()) stage->showMoveEditMapObjectEditUI();
        m_isMoving = true;
        return true;
    }
    if (!m_inMovable && MeasureUtil::convertDistanceFromPointToInch(location - m_touchBeganPos) > kTapInches) {
        m_selected = false;  // the touch scrolls the map
    }
    return m_selected;
}

bool MapObject::quonTouchEnded(engine::Touch* touch) {
    if (m_inMovable) {
        const float inches = MeasureUtil::convertDistanceFromPointToInch(touch->getLocation() - touch->getStartLocation());
        const bool tap = !m_selected && inches < kTapInches;
        if (tap) {
            StageTown* stage = StageTown::instance();
            // The panel stays open for an object on an invalid place and for one not registered
            // yet; those need an explicit confirm or revert.
            if (!m_invalidPos && !isBeforeReg() && stage) stage->closeMapObjectEditUIMapTouch(false);
        } else {
            m_selected = false;
        }
        m_isMoving = false;
        return false;
    }
    if (!m_selected) return false;
    // Cleared before onTouched, so the handler already sees the object as unselected. A touch that
    // strayed too far lost its selection in quonTouchMoved and does not get here.
    m_selected = false;
    if (EnvMgr::instance()->amIHome()) onTouched(touch);
    return true;
}

bool MapObject::quonTouchCancelled(engine::Touch*) {
    if (m_inMovable) {
        // A cancelled touch ends the drag but not move mode, and the object keeps the last tile it
        // was dragged to.
        m_isMoving = false;
    } else {
        m_selected = false;
    }
    return false;
}

void MapObject::onTouchLost() {
    GameLog::info("onTouchLost");
    // Remembered here because resetMovable clears the flag that the last line needs.
    const bool wasMovable = m_inMovable;
    if (wasMovable) {
        m_isMoving = false;
        setTilePos(static_cast<int>(m_tilePos.x), static_cast<int>(m_tilePos.y));
        setFlip(m_flipped);
    }
    resetMovable();
    // Tile (0, 0) stands for no place, as in confirmMovable, so an object that was never put down
    // is not registered.
    if (wasMovable && (m_tilePos.x != 0.f || m_tilePos.y != 0.f)) onPlaced();
}

// --- move mode -------------------------------------------------------------------------------------------

void MapObject::setMovable() {
    // Entering twice would overwrite the saved tile and flip with those of a half-finished move,
    // and revertMovable would go back to the wrong place.
    if (!EnvMgr::instance()->amIHome() || m_inMovable) return;
    m_inMovable = true;
    startBling();
    // Raised above every other object for as long as the mode lasts; setTilePos keeps it so.
    if (Node* parent = getParent()) parent->reorderChild(this, isLink() ? calcZOrder() : calcZOrder() + kMoveModeDepth);
    // The saved pair is where this move began and serves revertMovable. The confirmed pair is what
    // was last reported, and resetMovable compares against that one.
    m_savedTilePos = m_tilePos;
    m_savedFlip = m_flipped;
    if (StageTown* stage = StageTown::instance()) stage->showMapObjectEditUI(this);
}

void MapObject::resetMovable() {
    m_selected = false;
    if (!m_inMovable) return;
    m_inMovable = false;
    stopBling();
    bounce();
    // Only the end result counts: an object dragged away and back to its confirmed tile and flip
    // sends nothing. A new object still has id 0 and is not reported as moved either; onPlaced
    // registers it.
    const bool moved = m_tilePos.x != m_confirmedTilePos.x || m_tilePos.y != m_confirmedTilePos.y;
    if (m_clientActionId != 0 && (moved || m_flipped != m_confirmedFlip)) {
        doCommObjectMove();
        m_confirmedTilePos = m_tilePos;
        m_confirmedFlip = m_flipped;
        rebuildTerrainIfFixed();
    }
    resetZOrder();
}

void MapObject::resetZOrder() {
    if (Node* parent = getParent()) parent->reorderChild(this, calcZOrder());
}

bool MapObject::confirmMovable() {
    if (!m_inMovable) return false;
    if ((m_tilePos.x == 0.f && m_tilePos.y == 0.f) || m_invalidPos) return false;
    // With an action pending the panel is left open here; for a new object onPlaced runs that
    // action once the placement has succeeded.
    if (!m_actionAfterMove) {
        if (StageTown* stage = StageTown::instance()) stage->closeMapObjectEditUI();
    }
    // The placement may take the object off the map (it cannot be paid).
    engine::RefPtr<MapObject> self(this);
    // Must precede onPlaced. A new object has no id yet, so no move is sent for it before its
    // creation request; an object already placed reports its move here, and onPlaced then only
    // refreshes its cells.
    resetMovable();
    onPlaced();
    showEditGuide(false);
    return true;
}

void MapObject::revertMovable() {
    if (!m_inMovable) return;
    engine::RefPtr<MapObject> self(this);
    StageTown* stage = StageTown::instance();
    // A pending action marks an object still being placed for the first time. There is no earlier
    // tile to return to, so the action is dropped without running and the object leaves the map.
    if (m_actionAfterMove) {
        stopAllActions();
        dropAfterMove();
        if (stage) stage->resetFocusedLayer();
        removeFromMap();
    } else {
        // Tile and flip are restored before resetMovable, which then finds no difference from the
        // confirmed place and sends no move.
        setTilePos(static_cast<int>(m_savedTilePos.x), static_cast<int>(m_savedTilePos.y));
        setFlip(m_savedFlip);
        resetMovable();
    }
    if (stage) stage->closeMapObjectEditUI();
}

// --- placement -------------------------------------------------------------------------------------------

void MapObject::onPlaced() {
    // isSelected tests against these cells outside move mode, so they are refreshed on every
    // placement. The rest of the method runs once per object, while its registration time is still
    // 0.
    if (getMapLayer()) m_cells = getMapLayer()->tileArrayAt(m_tilePos, m_tileSize);
    if (m_regTime != 0) return;
    engine::RefPtr<MapObject> self(this);
    EnvMgr* env = EnvMgr::instance();
    m_clientActionId = env->increaseClientActionId();
    // The id was written straight to the field rather than through setClientActionId, so the map's
    // index has to be told here.
    refileOnMap();
    m_regTime = env->getCurrentTime();
    // The current tile counts as confirmed from now on, so a later resetMovable reports a move
    // only if the object leaves it.
    m_confirmedTilePos = m_tilePos;
    InventoryMgr* inventory = InventoryMgr::instance();
    const int objectId = m_tbObject ? m_tbObject->getId() : 0;
    int mapped = 0;
    int stored = 0;
    int max = 0;
    inventory->getObjectCount(objectId, m_level, mapped, stored, max);
    if (m_buyMode && m_tbObject) {
        // Checked before showPriceInput charges anything. On failure the object leaves the map and
        // the id taken above is given back; no request has been sent and no count changed.
        if (!isEnoughPrices()) {
            removeFromMap();
            if (StageTown* stage = StageTown::instance()) stage->closeMapObjectEditUI();
            env->decreaseClientActionId();
            return;
        }
        showPriceInput();
        doCommObjectMake();
        inventory->adjustObjectCount(objectId, m_level, m_slotCount, 1, 0, 0);
    } else if (m_buyMode) {
        doCommObjectMake();
    }
    resetMovable();
    if (m_buyMode) {
        onCreated();
    } else if (stored >= 1) {
        doCommObjectPoll();
        inventory->adjustObjectCount(objectId, m_level, m_slotCount, 1, -1, 0);
        onPoll();
    }
    runAfterMoveOnce();
    if (StageTown* stage = StageTown::instance()) stage->refreshHUD(false);
    doNextAni();
    rebuildTerrainIfFixed();
}

void MapObject::refreshValidity() {
    // Without a map layer every kind but a decoration is invalid. The edit panel hears of the
    // result only in move mode.
    m_invalidPos = !(isDecoration() || (getMapLayer() && getMapLayer()->isEnablePos(this)));
    if (!m_inMovable) return;
    if (StageTown* stage = StageTown::instance()) stage->confirmMovableMapObjectEditUI(!m_invalidPos);
}

void MapObject::setTilePos(int column, int row) {
    if (!getMapLayer()) return;
    if (m_tbObject && m_tbObject->getType() == TbObject::BUILTIN) {
        GameLog::info("%s TILE POS : %f, %f", m_tbObject->getResourceCode().c_str(), static_cast<float>(column),
                      static_cast<float>(row));
    } else if (m_tbObject && column == 0 && row == 0) {
        GAME_FAILED_CHECK("tilePos error.");
    }
    setPosition(getMapLayer()->positionAt(column, row) + halfTile(getMapLayer()));
    m_tilePos = engine::Vec2(static_cast<float>(column), static_cast<float>(row));
    refileOnMap();
    // The raised depth is added again on each step of a drag, because the base depth changes with
    // the row: 10999 becomes 10010999. Links keep their plain depth even in move mode.
    const int depth = m_inMovable && !isLink() ? calcZOrder() + kMoveModeDepth : calcZOrder();
    if (Node* parent = getParent()) {
        parent->reorderChild(this, depth);
    } else {
        setLocalZOrder(depth);
    }
    refreshValidity();
}

void MapObject::setFlip(bool flip) {
    if (!m_topNode) return;
    const float scaleX = flip ? -1.f : 1.f;
    m_topNode->setScaleX(scaleX);
    if (m_glowNode) m_glowNode->setScaleX(scaleX);
    // The footprint is swapped only on a real change, so onTouchLost can call this with the
    // current flip to reapply the scale. Flipping a 3 x 2 object makes it 2 x 3, and an anchor at
    // x 40 goes to -40.
    if (flip != m_flipped) {
        m_tileSize = engine::Vec2(m_tileSize.y, m_tileSize.x);
        m_flipped = flip;
        refileOnMap();
        for (engine::Node* anchor : {m_outputPosNode, m_uiPosNode}) {
            if (anchor) anchor->setPosition(-anchor->getPositionX(), anchor->getPositionY());
        }
    }
    refreshValidity();
    doNextAni();
}

bool MapObject::isFlippable() {
    if (!getMapLayer()) return false;
    // The footprint is swapped only for the length of the question and put back before returning.
    // The map's index is not told, so nothing may return between the two swaps.
    m_tileSize = engine::Vec2(m_tileSize.y, m_tileSize.x);
    const bool fits = getMapLayer()->isEnablePos(this);
    m_tileSize = engine::Vec2(m_tileSize.y, m_tileSize.x);
    return fits;
}

int MapObject::calcZOrder() {
    // The depth follows the middle row of the footprint. A 2 x 2 object on tile (3, 10) gives row
    // 11 and depth 10999; on column 4 it gives 11000, so within a row odd columns are drawn just
    // behind even ones.
    const float row = m_tilePos.y + 0.5f * (m_tileSize.x - 1.f) + 0.5f * (m_tileSize.y - 1.f);
    return static_cast<int>(row * 1000.f - static_cast<float>(static_cast<int>(m_tilePos.x) % 2));
}

// --- hit test --------------------------------------------------------------------------------------------

bool MapObject::isCellOf(const std::vector<Cell>& cells, const engine::Vec2& tile) const {
    const Cell wanted(static_cast<int>(tile.x), static_cast<int>(tile.y));
    for (const Cell& cell : cells) {
        if (cell == wanted) return true;
    }
    return false;
}

bool MapObject::isTouchedTileNear(float minimumRadius, engine::Vec2& touched) const {
    StageTown* stage = StageTown::instance();
    touched = stage ? stage->getTouchedTilePos() : engine::Vec2();
    const float d = IsometricMapUtil::getTouchReach(touched, m_tilePos);
    // A 2 x 2 object asked with radius 5 accepts tiles up to 5 away, and a footprint with a side
    // of 7 extends that to 7.
    return d <= std::max(minimumRadius, std::max(m_tileSize.x, m_tileSize.y));
}

bool MapObject::isSelected(const engine::Vec2& point) {
    if (!m_topNode || !isVisible()) return false;
    engine::Vec2 touched;
    // The tile distance is a cheap filter that spares far objects the pixel test below.
    if (!isTouchedTileNear(5.f, touched)) return false;
    const bool hit = m_batchNode ? NodeUtil::getSelectedBatchNode(m_batchNode, point, nullptr)
                                 : NodeUtil::getSelected(m_topNode, point, nullptr);
    if (!hit) return false;
    if (!m_inMovable) {
        return isCellOf(m_cells, touched) && getMapLayer() &&
               getMapLayer()->isAllowableTilePos("Meta", static_cast<int>(touched.x), static_cast<int>(touched.y), this);
    }
    // In move mode m_cells still holds the last placement, so the cells are worked out from the
    // tile the object is on now.
    return getMapLayer() && isCellOf(getMapLayer()->tileArrayAt(m_tilePos, m_tileSize), touched);
}

// --- footprint guide -------------------------------------------------------------------------------------

void MapObject::showEditGuide(bool show) {
    if (!show) {
        if (m_editGuide) m_editGuide->setVisible(false);
        return;
    }
    if (m_editGuide) {
        m_editGuide->setVisible(true);
        return;
    }
    const int width = static_cast<int>(m_tileSize.x);
    const int height = static_cast<int>(m_tileSize.y);
    // The larger side comes first, so footprints of 2 x 3 and 3 x 2 share edit_mode_3x2.ccbi. The
    // guide is built once and afterwards only shown or hidden.
    const std::string file =
        make_string::format("edit_mode_%dx%d.ccbi", std::max(width, height), std::min(width, height));
    MapObjectEditGuide* guide = MapObjectEditGuide::createFromFile(file.c_str());
    if (!guide) return;
    // This reference is the object's own, apart from the one the top node takes, and the
    // destructor gives it back.
    guide->retain();
    m_editGuide = guide;
    if (!m_topNode) {
        GAME_FAILED_CHECK("m_topNode is nullptr");
        return;
    }
    m_topNode->addChild(guide, -1, kEditGuideTag);
    if (width != height && m_flipped) m_topNode->setScaleX(-1.f);
}
