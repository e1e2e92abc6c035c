// The town stage's share of the touches: its refusals, the map's fingers, the touched tile, the end of a
// touch with its one-shot callback, the pinch and the focus hand-over.
#include "Town/StageTown.h"

#include "Frame/GameLog.h"
#include "Town/MapObject.h"
#include "Town/TownMapLayer.h"
#include "Toy/Toy.h"
#include "Tutorial/TutorialMgr.h"
#include "engine/actions/ActionInstant.h"
#include "engine/core/Director.h"
#include "engine/events/Touch.h"

bool StageTown::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    if (m_allTouchLocked) {
        GameLog::info("All touch is locked.");
        return false;
    }
    // The tutorial layer takes its own touches; before the opening tutorial ends the town takes none.
    if (getTutorialLayer() || !TutorialMgr::instance()->isOpeningCompleted()) return false;
    if (m_mapLayer) {
        // The dispatcher has not counted this touch yet.
        const int down = getTouchCount();
        if (down == 0) {
            m_mapLayer->onFingerOneBegan(touch);
        } else if (down == 1) {
            m_mapLayer->onFingerTwoBegan(touch);
        }
        tileUnder(touch->getLocation(), m_touchedTilePos);
    }
    // Any touch closes the toys' count-down; one on a toy opens it again as the touch ends.
    Toy::closeProgress();
    return StageInterface::onTouchBegan(touch, event);
}

void StageTown::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    engine::RefPtr<engine::Node> alive(this);
    // Decided before the dispatcher ends the touch, which may end the zoom.
    const bool tap = !isZooming() && m_mapLayer && !m_mapLayer->isDraging();
    StageInterface::onTouchEnded(touch, event);
    if (m_guideArrowsShown && tap) hideGuideArrows();
    if (!m_onTouchEndEvent) return;
    // Out of the slot before it runs: a callback may arm the next one while it runs.
    engine::RefPtr<engine::CallFunc> callback = std::move(m_onTouchEndEvent);
    callback->execute();
}

void StageTown::onZoom(engine::Touch* first, engine::Touch* second) {
    if (!m_mapLayer || m_mapLayer->isScrollLocked()) return;
    m_mapLayer->onFingerTwoMoved(first, second);
}

void StageTown::onZoomEnd() {
    if (m_mapLayer) m_mapLayer->onFingerTwoEnded();
}

void StageTown::setOnTouchEndEvent(engine::CallFunc* callback) {
    if (callback) m_onTouchEndEvent = callback;
}

bool StageTown::tileUnder(const engine::Vec2& screenPos, engine::Vec2& tile) const {
    if (!m_mapLayer) return false;
    const engine::Size tileSize = m_mapLayer->aTileSize();
    const float scale = engine::Director::getInstance()->getContentScaleFactor();
    const engine::Vec2 halfTile(tileSize.width * 0.5f / scale, tileSize.height * 0.5f / scale);
    tile = m_mapLayer->tileAt(m_mapLayer->convertToMapSpace(screenPos) - halfTile);
    return true;
}

bool StageTown::refreshTouchedTilePos(const engine::Vec2& screenPos) {
    if (!tileUnder(screenPos, m_touchedTilePos)) {
        GAME_FAILED_CHECK("m_mapLayer is nullptr.");
        return false;
    }
    const bool changed = m_touchedTilePos != m_prevTouchedTilePos;
    m_prevTouchedTilePos = m_touchedTilePos;
    return changed;
}

void StageTown::replaceFocusedLayer(LayerTouch* oldLayer, LayerTouch* newLayer) {
    if (!newLayer) {
        GAME_FAILED_CHECK("newLayer is NULL");
        return;
    }
    if (oldLayer && getFocusedLayer() == oldLayer) takeFocus(newLayer);
}

LayerTouch* StageTown::getMapTouchLayer() const { return m_mapLayer; }

bool StageTown::isInMoveMode(LayerTouch* target) const {
    auto* object = dynamic_cast<MapObject*>(target);
    return object && object->inMovable();
}

void StageTown::unselectMovingObject(LayerTouch* target) {
    if (auto* object = dynamic_cast<MapObject*>(target)) object->setSelected(false);
}
