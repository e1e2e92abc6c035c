// The map layer's camera: the map node's position and scale, moved by drags, glides, pinches, zoom
// springs and timed camera moves.
#include <algorithm>
#include <cmath>

#include "Frame/GameLog.h"
#include "Town/StageTown.h"
#include "Town/TownMapLayer.h"
#include "Toy/Toy.h"
#include "Toy/ToyMgr.h"
#include "Util/MeasureUtil.h"
#include "engine/actions/ActionComposite.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionTween.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/core/TimeSource.h"
#include "engine/events/Touch.h"

namespace {

constexpr float kDragThresholdInch = 0.04375f;
// A move or release this long after the previous move carries no velocity.
constexpr int64_t kFreshMoveMillis = 51;
// In points per frame, like the stop step below. A glide starting at the cap first moves 19 points
// and takes about 90 frames to decay to a step under 0.2.
constexpr float kGlideSpeedCap = 20.f;
constexpr float kGlideDecay = 0.95f;
constexpr float kGlideStopStep = 0.2f;
constexpr float kPinchSensitivity = 0.5f;
constexpr float kSpringUpRate = 0.08f;
constexpr float kSpringDownRate = 0.75f;
constexpr float kDefaultZoomRate = 0.075f;
constexpr float kScrollSpeed = 300.f;
constexpr float kScrollEaseRate = 2.5f;
constexpr float kHomeColumn = 27.f;
constexpr float kHomeRow = 91.f;

int64_t nowMillis() { return engine::TimeSource::getInstance()->getMonotonicMillis(); }

engine::Vec2 visibleCentre() {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    return engine::Vec2(visible.width / 2.f, visible.height / 2.f);
}

engine::Vec2 designCentre() {
    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    const engine::Size design = view ? view->getDesignResolutionSize() : engine::Director::getInstance()->getVisibleSize();
    return engine::Vec2(design.width / 2.f, design.height / 2.f);
}

// The map's extent in points at the current scale, and its tile in points.
struct MapExtent {
    float tileWidth;
    float tileHeight;
    float width;
    float height;
};

MapExtent extentOf(const TiledMap* map, float columns, float rows, float scale) {
    const float factor = engine::Director::getInstance()->getContentScaleFactor();
    const engine::Size& tile = map->getTileSize();
    const float tileWidth = tile.width * scale / factor;
    const float tileHeight = tile.height * scale / factor;
    // The tile size is in file pixels, hence the division by the content scale factor. Staggered
    // rows shift sideways by half a tile, which adds half a column, and overlap by half their
    // height, so each row adds only half a tile. With 10 columns, 20 rows and a tile of 100 x 50
    // points, the extent is 1050 x 525.
    return {tileWidth, tileHeight, (columns + 0.5f) * tileWidth, (rows * 0.5f + 0.5f) * tileHeight};
}

// The rate shapes only the first three curves; the others ignore it. An unknown type gives null,
// which the caller has to check.
engine::ActionInterval* eased(int type, engine::ActionInterval* action, float rate) {
    switch (type) {
    case TownMapLayer::EASE_IN: return engine::EaseIn::create(action, rate);
    case TownMapLayer::EASE_OUT: return engine::EaseOut::create(action, rate);
    case TownMapLayer::EASE_IN_OUT: return engine::EaseInOut::create(action, rate);
    case TownMapLayer::BACK_IN: return engine::EaseBackIn::create(action);
    case TownMapLayer::BACK_OUT: return engine::EaseBackOut::create(action);
    case TownMapLayer::BACK_IN_OUT: return engine::EaseBackInOut::create(action);
    case TownMapLayer::BOUNCE_IN: return engine::EaseBounceIn::create(action);
    case TownMapLayer::BOUNCE_OUT: return engine::EaseBounceOut::create(action);
    case TownMapLayer::BOUNCE_IN_OUT: return engine::EaseBounceInOut::create(action);
    case TownMapLayer::ELASTIC_IN: return engine::EaseElasticIn::create(action);
    case TownMapLayer::ELASTIC_OUT: return engine::EaseElasticOut::create(action);
    case TownMapLayer::ELASTIC_IN_OUT: return engine::EaseElasticInOut::create(action);
    default: return nullptr;
    }
}

}  // namespace

// --- position and scale ----------------------------------------------------------------------------------

engine::Vec2 TownMapLayer::getMapPosition() const { return m_map ? m_map->getPosition() : engine::Vec2::ZERO; }

void TownMapLayer::setMapPosition(const engine::Vec2& position) {
    if (m_map) m_map->setPosition(getLimitedPos(position));
}

// Half a tile stays hidden beyond the left and right edges, a whole tile height below the bottom edge.
// On a map smaller than the screen the upper bound wins.
engine::Vec2 TownMapLayer::getLimitedPos(const engine::Vec2& position) const {
    if (!m_map) return engine::Vec2::ZERO;
    const MapExtent map = extentOf(m_map, m_mapColumns, m_mapRows, m_map->getScale());
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // With a map of 1050 x 525 points, a tile of 100 x 50 and a screen of 800 x 400, x stays
    // within -200 .. -50 and y within -125 .. -50. The min is outermost, which is what decides the
    // case where the bounds cross. The glide tests the same bounds, so a change here has to be
    // made there too.
    const float x = std::min(-map.tileWidth / 2.f, std::max(position.x, -(map.width - visible.width - map.tileWidth / 2.f)));
    const float y = std::min(-map.tileHeight, std::max(position.y, -(map.height - visible.height)));
    return engine::Vec2(x, y);
}

float TownMapLayer::getMapScale() const { return m_map ? m_map->getScale() : 0.f; }

float TownMapLayer::getLeastScale() const {
    if (!m_map) return kMinScale;
    // At the limits' upper bounds (half a tile hidden on the left, a tile below), what the drawn ground
    // reaches across and up at scale 1.
    const MapExtent unit = extentOf(m_map, m_drawnTiles.width, m_drawnTiles.height, 1.f);
    // One whole tile is taken off each way: half at either side across, and the full height hidden
    // below. A drawn ground of 10 columns and 20 rows with 100 x 50 tiles reaches 950 across and
    // 475 up, so a 760 x 400 screen needs the larger of 0.8 and 0.842.
    const float across = unit.width - unit.tileWidth;
    const float up = unit.height - unit.tileHeight;
    if (across <= 0.f || up <= 0.f) return kMinScale;
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const float spanning = std::max(visible.width / across, visible.height / up);
    // The result never exceeds kMaxScale, so the lower bound in clampScale cannot pass its upper
    // one.
    return spanning > kMaxScale ? kMinScale : std::max(kMinScale, spanning);
}

float TownMapLayer::clampScale(float scale) const { return std::min(kMaxScale, std::max(getLeastScale(), scale)); }

float TownMapLayer::softMinScale() const { return std::max(kSoftMinScale, getLeastScale()); }

// The clamp may change the wanted scale, so callers that reposition the map must go on with the
// returned value, not with the one they asked for.
float TownMapLayer::setMapScale(float scale) {
    const float clamped = clampScale(scale);
    if (m_map) m_map->setScale(clamped);
    return clamped;
}

engine::Vec2 TownMapLayer::getReviseMapPosition(float oldScale, float newScale, const engine::Vec2& pivot) const {
    const engine::Vec2 map = getMapPosition();
    const engine::Vec2 toPivot = pivot - map;
    // The distance from map corner to pivot grows with the scale, and the corner moves back by the
    // difference. On one axis, with the corner at -100, the pivot at 400 and a scale going from
    // 0.5 to 1, the distance 500 becomes 1000 and the corner lands at -600. The old scale must not
    // be 0.
    return map + toPivot - toPivot / oldScale * newScale;
}

// Call this after the new scale is set on the node: the scroll limits are worked out from the
// node's current scale, and the old one would clamp to the wrong bounds. Near an edge the limits
// win over the pivot, which then shifts.
void TownMapLayer::repositionAbout(float oldScale, float newScale, const engine::Vec2& pivot) {
    setMapPosition(getReviseMapPosition(oldScale, newScale, pivot));
}

// --- one finger --------------------------------------------------------------------------------------------

void TownMapLayer::onFingerOneBegan(engine::Touch* touch) {
    if (!touch) return;
    m_touchBeganPos = touch->getLocation();
    m_lastMoveMillis = nowMillis();
    // A touch stops a glide.
    unschedule(schedule_selector(TownMapLayer::deaccelerateMoving));
    m_velocity = engine::Vec2::ZERO;
}

void TownMapLayer::onFingerOneMoved(engine::Touch* touch) {
    if (!touch || !m_map || isScrollLocked()) return;
    if (m_defaultZooming) stopDefaultZooming(true);
    if (!m_dragging) {
        // Measured as a straight line from where the finger went down, and in inches, so the
        // threshold is the same finger travel whatever the screen's density.
        const float inches = MeasureUtil::convertDistanceFromPointToInch(touch->getLocation().distance(m_touchBeganPos));
        if (inches < kDragThresholdInch) {
            // Keeps the time fresh while the finger wavers below the threshold, so the first real
            // drag step is timed from the last move and not from the touch down.
            m_lastMoveMillis = nowMillis();
            return;
        }
        m_dragging = true;
    }
    // Only this move's own step: the motion below the threshold is not applied.
    const engine::Vec2 delta = touch->getDelta();
    setMapPosition(getMapPosition() + delta);
    const int64_t now = nowMillis();
    // A running average that favours the past: steady steps of 10 points give 2, then 3.6, then
    // 4.88, closing in on 10. One quick jerk therefore counts for a fifth only. It takes the
    // finger's step, even where the scroll limits held the map back.
    m_velocity = now - m_lastMoveMillis < kFreshMoveMillis ? m_velocity * 0.8f + delta * 0.2f : engine::Vec2::ZERO;
    m_lastMoveMillis = now;
}

void TownMapLayer::onFingerOneEnded(engine::Touch*) {
    if (isScrollLocked()) return;
    if (!m_dragging) {
        // A tap on the map closes the open modeless panel.
        if (StageTown* stage = StageTown::instance()) stage->closeModaless();
        return;
    }
    m_dragging = false;
    // Without speed there is nothing to glide, and the per-frame step is not scheduled at all.
    if (m_velocity.length() <= 0.f) return;
    // A finger that rested before lifting leaves an old speed behind, as no move came to reset it;
    // the map then stays where it was let go.
    if (nowMillis() - m_lastMoveMillis >= kFreshMoveMillis) {
        m_velocity = engine::Vec2::ZERO;
        return;
    }
    // Shortens the vector and keeps its direction: (30, 40) has length 50 and becomes (12, 16).
    if (m_velocity.length() > kGlideSpeedCap) m_velocity = m_velocity.getNormalized() * kGlideSpeedCap;
    schedule(schedule_selector(TownMapLayer::deaccelerateMoving));
}

// Per frame, not per second: the decay and the step ignore dt.
void TownMapLayer::deaccelerateMoving(float) {
    // A timed camera move switches inertia off, so a glide still running ends here instead of
    // pulling against it.
    if (!m_inertiaEnabled) {
        unschedule(schedule_selector(TownMapLayer::deaccelerateMoving));
        return;
    }
    m_velocity = m_velocity * kGlideDecay;
    const engine::Vec2 candidate = getMapPosition() + m_velocity;
    // The step is measured before the scroll limits apply, so it is the speed that ends the glide,
    // not an edge. A speed set to zero elsewhere stops it here as well.
    if (candidate.distance(getMapPosition()) < kGlideStopStep) {
        unschedule(schedule_selector(TownMapLayer::deaccelerateMoving));
        return;
    }
    if (!m_map) return;
    const MapExtent map = extentOf(m_map, m_mapColumns, m_mapRows, m_map->getScale());
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // The unclamped candidate is tested, so being past a bound on one axis is allowed:
    // setMapPosition then holds that axis at its bound and lets the other advance.
    const bool outX = candidate.x > -map.tileWidth / 2.f || candidate.x < -(map.width - visible.width - map.tileWidth / 2.f);
    const bool outY = candidate.y > -map.tileHeight || candidate.y < -(map.height - visible.height);
    // Along one edge the glide slides on; into a corner it stops.
    if (outX && outY) {
        unschedule(schedule_selector(TownMapLayer::deaccelerateMoving));
        return;
    }
    setMapPosition(candidate);
}

// --- two fingers -----------------------------------------------------------------------------------------

void TownMapLayer::onFingerTwoBegan(engine::Touch*) {
    m_dragging = false;
    // A running glide ends at its next frame: its step is zero.
    m_velocity = engine::Vec2::ZERO;
}

void TownMapLayer::onFingerTwoMoved(engine::Touch* touch1, engine::Touch* touch2) {
    if (!m_pinchZoomEnabled || !touch1 || !touch2) return;
    const engine::Vec2 a = touch1->getLocation();
    const engine::Vec2 b = touch2->getLocation();
    const float distance = a.distance(b);
    const float angle = std::atan2(a.y - b.y, a.x - b.x);
    // Both values at zero mean that no pinch is under way, so the first call only records where
    // the fingers are. The angle serves this test alone and is not updated by later steps.
    if (m_prevPinchDistance == 0.f && m_prevPinchAngle == 0.f) {
        m_prevPinchDistance = distance;
        m_prevPinchAngle = angle;
        return;
    }
    if (m_defaultZooming) stopDefaultZooming(true);
    const float oldScale = getMapScale();
    // The relative change in finger distance since the last step is halved and added to the scale,
    // not multiplied into it. Fingers going from 200 to 220 points apart at scale 0.6 give 0.6 +
    // 0.1 x 0.5 = 0.65.
    const float wanted = oldScale + (distance - m_prevPinchDistance) / m_prevPinchDistance * kPinchSensitivity;
    const float scale = setMapScale(wanted);
    // The midpoint of the two fingers is the pivot, so the ground between them stays put while it
    // grows or shrinks.
    repositionAbout(oldScale, scale, (a + b) / 2.f);
    m_prevPinchDistance = distance;
}

void TownMapLayer::onFingerTwoEnded() {
    if (!m_map) return;
    // Clearing both marks the pinch as over; otherwise the next one would compare its finger
    // distance with this one's last and jump.
    m_prevPinchDistance = 0.f;
    m_prevPinchAngle = 0.f;
    // A pinch may go past the soft range up to the hard limits, and the spring brings it back
    // afterwards. Where the least scale is already above kSoftMinScale the two lower bounds
    // coincide, and a pinch cannot get below them.
    if (getMapScale() < softMinScale()) {
        schedule(schedule_selector(TownMapLayer::toMinZoom));
    } else if (getMapScale() > kSoftMaxScale) {
        schedule(schedule_selector(TownMapLayer::toMaxZoom));
    }
}

void TownMapLayer::toMinZoom(float dt) {
    if (!m_map) return;
    const float oldScale = getMapScale();
    const float target = softMinScale();
    // The rate is per second: from 0.2 up to 0.22 takes a quarter of a second.
    const float scale = setMapScale(std::min(target, oldScale + kSpringUpRate * dt));
    repositionAbout(oldScale, scale, visibleCentre());
    // Exact comparison works because min returns the target itself on the last step, and the
    // target lies within the hard limits, so the clamp leaves it unchanged.
    if (scale == target) unschedule(schedule_selector(TownMapLayer::toMinZoom));
}

void TownMapLayer::toMaxZoom(float dt) {
    if (!m_map) return;
    const float oldScale = getMapScale();
    // Springing down is much faster than springing up: from 1.6 to 1.4 takes about 0.27 seconds.
    const float scale = setMapScale(std::max(kSoftMaxScale, oldScale - kSpringDownRate * dt));
    repositionAbout(oldScale, scale, visibleCentre());
    if (scale == kSoftMaxScale) unschedule(schedule_selector(TownMapLayer::toMaxZoom));
}

// --- zoom ----------------------------------------------------------------------------------------------------

// The timed form is a plain scale-by: neither the hard limits nor the scroll limits hold for it.
void TownMapLayer::setZoom(float value, float duration) {
    if (!m_map) return;
    if (duration > 0.f) {
        // Here the value multiplies the current scale, while below it is the scale itself. At 0.62
        // a value of 0.5 ends at 0.31 when timed, but at 0.5 when immediate.
        m_map->runAction(engine::EaseIn::create(engine::ScaleBy::create(duration, value, value), duration));
        return;
    }
    const float oldScale = getMapScale();
    repositionAbout(oldScale, setMapScale(value), visibleCentre());
}

void TownMapLayer::easeZoom(int type, float duration, float scale, float rate) {
    if (!m_map) return;
    const float target = clampScale(scale);
    // The actions set scale and position on the node directly, past setMapScale, so the scale is
    // clamped beforehand and the matching end position worked out from the clamped value.
    const engine::Vec2 position = getReviseMapPosition(getMapScale(), target, visibleCentre());
    // Scale and move share one spawn under one ease, so they advance in step and the point at the
    // screen centre holds still throughout, not just at the end.
    engine::ActionInterval* zoom = eased(
        type, engine::Spawn::create(engine::ScaleTo::create(duration, target), engine::MoveTo::create(duration, position)),
        rate);
    if (zoom) m_map->runAction(zoom);
}

void TownMapLayer::stopDefaultZooming(bool) {
    m_defaultZooming = false;
    unschedule(schedule_selector(TownMapLayer::defaultZooming));
}

void TownMapLayer::onZoomEnd() {
    if (!m_map) return;
    const float oldScale = getMapScale();
    repositionAbout(oldScale, setMapScale(kDefaultScale), visibleCentre());
    playQueuedCutscene();
}

void TownMapLayer::defaultZooming(float dt) {
    if (!m_defaultZooming) {
        unschedule(schedule_selector(TownMapLayer::defaultZooming));
        return;
    }
    if (!m_map) return;
    const float scale = getMapScale();
    const bool shrinking = scale > kDefaultScale;
    const float next = shrinking ? scale - kDefaultZoomRate * dt : scale + kDefaultZoomRate * dt;
    // The step that would reach or cross the default scale is not applied; onZoomEnd sets the
    // exact value instead, so the zoom neither overshoots nor swings around it. At 0.075 a second,
    // going from 0.77 to 0.62 takes two seconds.
    if (shrinking ? next <= kDefaultScale : next >= kDefaultScale) {
        unschedule(schedule_selector(TownMapLayer::defaultZooming));
        m_defaultZooming = false;
        onZoomEnd();
        return;
    }
    repositionAbout(scale, setMapScale(next), visibleCentre());
}

// --- camera moves ----------------------------------------------------------------------------------------------

bool TownMapLayer::isCameraMoving() const {
    // The step stays scheduled between the frames of a timed move and is unscheduled by its
    // finishing one, so the schedule itself tells whether a move is under way.
    return m_cameraMoving || isScheduled(schedule_selector(TownMapLayer::moveCamera));
}

// Each step moves the map by its share of what is left, and the target moves as far as the map really
// did: a map that the scroll limits pull in (one set up or zoomed outside them) carries the target along,
// so the move still ends on it. A move replaced by a new one keeps touches locked until the last one
// finishes.
void TownMapLayer::centerToNode(const engine::Vec2& worldPoint, const engine::Vec2& offset, float dt, float duration) {
    // A new call replaces a running move, the immediate form included. A timed move is scheduled
    // again further down, so the same function serves to start it and to carry out each step.
    unschedule(schedule_selector(TownMapLayer::moveCamera));
    if (!m_map) return;
    m_cameraTarget = worldPoint;
    m_cameraOffset = offset;
    m_cameraTimeLeft = duration;
    // The shift the map needs: with the centre at x = 400, a point at 700 and no offset, the map
    // has to go 300 to the left.
    const engine::Vec2 toCentre = designCentre() - worldPoint + offset;
    StageTown* stage = StageTown::instance();
    // This takes both the immediate call and the last step of a timed move, which covers all that
    // is left. It also keeps the duration above zero for the division below.
    if (duration <= 0.f || dt >= duration) {
        setMapPosition(getMapPosition() + toCentre);
        if (stage) stage->unlockAllTouch();
        enableDeaccelerateMoving();
        return;
    }
    const engine::Vec2 before = getMapPosition();
    // Dividing by the time left gives an even speed. For 300 points in one second with frames of
    // 0.25, the starting call with dt 0 moves nothing; the next frames move 100 of 300 (0.25 /
    // 0.75), 100 of 200 (0.25 / 0.5), then the last 100.
    setMapPosition(before + toCentre * (dt / duration));
    m_cameraTarget = m_cameraTarget + (getMapPosition() - before);
    if (stage) stage->lockAllTouch();
    disableDeaccelerateMoving();
    schedule(schedule_selector(TownMapLayer::moveCamera));
}

void TownMapLayer::moveCamera(float dt) {
    // The time is taken off before the step, so the duration passed on is what remains after this
    // frame.
    m_cameraTimeLeft -= dt;
    centerToNode(m_cameraTarget, m_cameraOffset, dt, m_cameraTimeLeft);
}

engine::Vec2 TownMapLayer::scrollMap(const engine::Vec2& delta, engine::CallFunc* action) {
    if (!m_map || isScheduled(schedule_selector(TownMapLayer::moveCamera))) return engine::Vec2::ZERO;
    // MoveTo sets the position without asking for the limits, so the target is clamped before it.
    // The duration follows from the clamped distance: 150 points take half a second, and a map
    // already at its edge takes none.
    const engine::Vec2 target = getLimitedPos(getMapPosition() + delta);
    const float duration = target.distance(getMapPosition()) / kScrollSpeed;
    engine::ActionInterval* move = engine::EaseOut::create(engine::MoveTo::create(duration, target), kScrollEaseRate);
    // In sequence, the action runs once the map has arrived.
    m_map->runAction(action ? static_cast<engine::Action*>(engine::Sequence::create(move, action)) : move);
    return target;
}

void TownMapLayer::setMapPosToCenter(float duration) {
    if (!m_map) {
        GameLog::info("m_map is NULL in setMapPosToHouse().");
        return;
    }
    if (!m_map->getLayer(kGroundLayer)) {
        GameLog::info("'Tile Layer 1' is NULL in setMapPosToHouse().");
        return;
    }
    // Inertia alone would not end the glide in the immediate case, since centerToNode switches it
    // back on before the next frame; the glide would then drag the map off its new place.
    unschedule(schedule_selector(TownMapLayer::deaccelerateMoving));
    // The tile's position is in the map node's space and centerToNode wants a world point. With a
    // positive duration, dt 0 only starts the move and leaves the map in place for now.
    centerToNode(m_map->convertToWorldSpace(positionAt(kHomeColumn, kHomeRow)), engine::Vec2::ZERO, 0.f, duration);
}

void TownMapLayer::setMapPosToToy() {
    if (!m_map) {
        GameLog::info("m_map is NULL in setMapPosToHouse().");
        return;
    }
    unschedule(schedule_selector(TownMapLayer::deaccelerateMoving));
    const Toy* toy = ToyMgr::instance()->getToyFromIndex(0);
    // Without a toy, or with one that has no parent to convert from, the map stays put, though its
    // glide has already been stopped.
    if (!toy || !toy->getParent()) return;
    centerToNode(toy->getParent()->convertToWorldSpace(toy->getPosition()), kToyCentreOffset, 0.f, 0.f);
}
