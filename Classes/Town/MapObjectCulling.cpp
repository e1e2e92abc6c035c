// A full town has hundreds of objects and the screen shows a few of them: an object whose drawn area lies
// off the screen is not visited, which spares the transforms and draws of its whole tree every frame, and
// its idle loops are parked and the figures that stay in it wait, which spares their steps.
#include <algorithm>
#include <cmath>
#include <vector>

#include "Town/ActionLayer.h"
#include "Town/MapObject.h"
#include "UI/LayoutFile.h"
#include "engine/base/Mat4.h"
#include "engine/core/Director.h"
#include "engine/layout/AnimationManager.h"

namespace {

// Sequences scale and move the nodes a little (the tap's hop, the idle sway): the measured area is
// widened by this share of its size on every side, and by a few points more.
constexpr float kSequenceSlack = 0.5f;
constexpr float kSlackPoints = 8.f;

// The x and y rows of parent x local, with the bits of the full product (Mat4 * Affine2D).
engine::Affine2D productOf(const engine::Mat4& p, const engine::Affine2D& t) {
    engine::Affine2D r;
    r.a = 0.f + p.m[0] * t.a + p.m[4] * t.b;
    r.b = 0.f + p.m[1] * t.a + p.m[5] * t.b;
    r.c = 0.f + p.m[0] * t.c + p.m[4] * t.d;
    r.d = 0.f + p.m[1] * t.c + p.m[5] * t.d;
    r.tx = 0.f + p.m[0] * t.tx + p.m[4] * t.ty + p.m[12];
    r.ty = 0.f + p.m[1] * t.tx + p.m[5] * t.ty + p.m[13];
    return r;
}

engine::Affine2D affinePartOf(const engine::Mat4& m) { return {m.m[0], m.m[1], m.m[4], m.m[5], m.m[12], m.m[13]}; }

// The box of the rectangle's four corners under the transform: this runs for every object every frame.
engine::Rect boxOf(const engine::Affine2D& t, const engine::Rect& rect) {
    const float xs[] = {rect.getMinX(), rect.getMaxX()};
    const float ys[] = {rect.getMinY(), rect.getMaxY()};
    float left = 0.f;
    float right = 0.f;
    float bottom = 0.f;
    float top = 0.f;
    if (t.b == 0.f && t.c == 0.f) {
        // Neither turned nor skewed (the map's camera): the other axis adds a zero to each corner.
        left = std::min(t.a * xs[0], t.a * xs[1]) + t.tx;
        right = std::max(t.a * xs[0], t.a * xs[1]) + t.tx;
        bottom = std::min(t.d * ys[0], t.d * ys[1]) + t.ty;
        top = std::max(t.d * ys[0], t.d * ys[1]) + t.ty;
    } else {
        left = right = t.a * xs[0] + t.c * ys[0] + t.tx;
        bottom = top = t.b * xs[0] + t.d * ys[0] + t.ty;
        for (const float x : xs) {
            for (const float y : ys) {
                const float px = t.a * x + t.c * y + t.tx;
                const float py = t.b * x + t.d * y + t.ty;
                left = std::min(left, px);
                right = std::max(right, px);
                bottom = std::min(bottom, py);
                top = std::max(top, py);
            }
        }
    }
    return engine::Rect(left, bottom, right - left, top - bottom);
}

// Every node of the tree, hidden ones too (they may be shown), in the object's space.
void addTree(const engine::Node* node, const engine::Mat4& toObject, engine::Rect& area) {
    const engine::Size& size = node->getContentSize();
    area = area.unionWithRect(boxOf(affinePartOf(toObject), engine::Rect(0.f, 0.f, size.width, size.height)));
    for (const engine::Node* child : node->getChildren()) {
        addTree(child, toObject * child->getNodeToParentTransform(), area);
    }
}

engine::Rect visibleRect() {
    engine::Director* director = engine::Director::getInstance();
    const engine::Vec2 origin = director->getVisibleOrigin();
    const engine::Size visible = director->getVisibleSize();
    return engine::Rect(origin.x, origin.y, visible.width, visible.height);
}

// The visit under way, if any (main thread only, as drawing is).
MapObject::ViewOfThisVisit* s_visit = nullptr;

// Every node of a waiting figure's tree that was running; a node added to it meanwhile runs.
void pauseTree(engine::Node* node, std::vector<engine::RefPtr<engine::Node>>& paused) {
    if (!node->isPaused()) {
        node->pause();
        paused.emplace_back(node);
    }
    for (engine::Node* child : node->getChildren()) pauseTree(child, paused);
}

// The object's own layout and each file nested in it has its manager on its root. A walking figure in the
// object that may go back to the map while the object is away keeps its loops in the step; one that stays
// in it (a showcase's toy) waits whole, its walk, timelines and skeleton, and walks on from where it stood.
void parkLoopsOf(engine::Node* node, MapObject::ParkedWhileAway& parked) {
    if (auto* figure = dynamic_cast<ActionLayer*>(node)) {
        if (figure->staysInItsObject()) pauseTree(figure, parked.figureNodes);
        return;
    }
    engine::AnimationManager* manager = LayoutFile::animationManagerOf(node);
    if (manager && manager->park()) parked.loops.emplace_back(manager);
    for (engine::Node* child : node->getChildren()) parkLoopsOf(child, parked);
}

bool isWithin(const engine::Node* node, const engine::Node* ancestor) {
    for (; node; node = node->getParent()) {
        if (node == ancestor) return true;
    }
    return false;
}

}  // namespace

void MapObject::visit(engine::Renderer* renderer, const engine::Mat4& parentTransform, uint32_t parentFlags) {
    if (_visible && isOutsideView(parentTransform)) {
        parkIdleLoops();
        return;
    }
    unparkIdleLoops();
    LayerTouch::visit(renderer, parentTransform, parentFlags);
}

void MapObject::onExit() {
    unparkIdleLoops();
    LayerTouch::onExit();
}

void MapObject::parkIdleLoops() {
    if (m_culling.outOfView) return;
    m_culling.outOfView = true;
    parkLoopsOf(this, m_parked);
}

void MapObject::unparkIdleLoops() {
    if (!m_culling.outOfView) return;
    m_culling.outOfView = false;
    // A loop played or stopped meanwhile has left its parking already.
    for (const engine::RefPtr<engine::AnimationManager>& manager : m_parked.loops) manager->unpark();
    m_parked.loops.clear();
    // A node taken out meanwhile ran again on entering its new place (or waits off the stage as any does).
    for (const engine::RefPtr<engine::Node>& node : m_parked.figureNodes) {
        if (node->isPaused() && node->isRunning() && isWithin(node.get(), this)) node->resume();
    }
    m_parked.figureNodes.clear();
}

const engine::Rect& MapObject::drawnAreaInParent() {
    if (!m_culling.drawnAreaInParentKnown) {
        m_culling.drawnAreaInParent = boxOf(nodeToParentAffine(), m_culling.drawnArea);
        m_culling.drawnAreaInParentKnown = true;
    }
    return m_culling.drawnAreaInParent;
}

void MapObject::setPosition(const engine::Vec2& position) {
    LayerTouch::setPosition(position);
    m_culling.drawnAreaInParentKnown = false;
}

void MapObject::setAnchorPoint(const engine::Vec2& anchor) {
    LayerTouch::setAnchorPoint(anchor);
    m_culling.drawnAreaInParentKnown = false;
}

void MapObject::setIgnoreAnchorPointForPosition(bool ignore) {
    LayerTouch::setIgnoreAnchorPointForPosition(ignore);
    m_culling.drawnAreaInParentKnown = false;
}

void MapObject::setContentSize(const engine::Size& size) {
    LayerTouch::setContentSize(size);
    m_culling.drawnAreaInParentKnown = false;
}

void MapObject::setScale(float scale) {
    LayerTouch::setScale(scale);
    m_culling.drawnAreaInParentKnown = false;
}

void MapObject::setScale(float scaleX, float scaleY) {
    LayerTouch::setScale(scaleX, scaleY);
    m_culling.drawnAreaInParentKnown = false;
}

void MapObject::setScaleX(float scaleX) {
    LayerTouch::setScaleX(scaleX);
    m_culling.drawnAreaInParentKnown = false;
}

void MapObject::setScaleY(float scaleY) {
    LayerTouch::setScaleY(scaleY);
    m_culling.drawnAreaInParentKnown = false;
}

void MapObject::setRotation(float degrees) {
    LayerTouch::setRotation(degrees);
    m_culling.drawnAreaInParentKnown = false;
}

MapObject::ViewOfThisVisit::ViewOfThisVisit() : _outer(s_visit), _view(visibleRect()) { s_visit = this; }

MapObject::ViewOfThisVisit::~ViewOfThisVisit() { s_visit = _outer; }

const engine::Rect* MapObject::ViewOfThisVisit::measureViewInParent(const engine::Mat4& parentTransform) {
    const engine::Affine2D parent = affinePartOf(parentTransform);
    _parentKnown = true;
    bitsOf(parentTransform, _parentBits);
    _parentStraight = parent.b == 0.f && parent.c == 0.f && parent.a != 0.f && parent.d != 0.f;
    if (!_parentStraight) return nullptr;
    const float x0 = (_view.getMinX() - parent.tx) / parent.a;
    const float x1 = (_view.getMaxX() - parent.tx) / parent.a;
    const float y0 = (_view.getMinY() - parent.ty) / parent.d;
    const float y1 = (_view.getMaxY() - parent.ty) / parent.d;
    _viewInParent = engine::Rect(std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0));
    // Main thread only, as drawing is.
    static engine::Rect s_lastViewInParent;
    static unsigned long long s_lastStamp = 0;
    if (s_lastStamp == 0 || !(s_lastViewInParent == _viewInParent)) {
        s_lastViewInParent = _viewInParent;
        ++s_lastStamp;
    }
    _viewInParentStamp = s_lastStamp;
    return &_viewInParent;
}

void MapObject::childsChildrenChanged(const engine::Node& child) {
    if (&child == m_topNode) m_culling.topChildrenNow = static_cast<uint32_t>(child.getChildrenCount());
}

bool MapObject::drawnAreaIsStale() const {
    if (!m_culling.drawnAreaKnown || m_culling.children != getChildrenCount()) return true;
    // A top node deeper in the tree is not heard from: it is asked.
    if (!m_culling.topIsChild) return m_culling.topChildren != (m_topNode ? m_topNode->getChildrenCount() : 0);
    return m_culling.topChildrenNow != m_culling.topChildren;
}

// The answer kept for the visit's view stands until that view or the object's area in its parent is new.
inline bool MapObject::isOutsideViewInParent(const ViewOfThisVisit& visit, const engine::Rect& view, bool areaNew) {
    const unsigned long long stamp = visit.viewInParentStamp();
    if (areaNew || m_culling.answeredView != stamp) {
        m_culling.outside = !view.intersectsRect(m_culling.drawnAreaInParent);
        m_culling.answeredView = stamp;
    }
    return m_culling.outside;
}

bool MapObject::isOutsideView(const engine::Mat4& parentTransform) {
    // Most frames: the area stands, and the view is the one answered for or has only moved.
    ViewOfThisVisit* visit = s_visit;
    if (visit && m_culling.drawnAreaInParentKnown && !drawnAreaIsStale()) {
        if (const engine::Rect* view = visit->viewInParent(parentTransform)) {
            return isOutsideViewInParent(*visit, *view, false);
        }
    }
    return answerOutsideView(parentTransform);
}

bool MapObject::answerOutsideView(const engine::Mat4& parentTransform) {
    if (drawnAreaIsStale()) measureDrawnArea();
    ViewOfThisVisit* visit = s_visit;
    if (visit) {
        if (const engine::Rect* view = visit->viewInParent(parentTransform)) {
            const bool areaNew = !m_culling.drawnAreaInParentKnown;
            drawnAreaInParent();
            return isOutsideViewInParent(*visit, *view, areaNew);
        }
    }
    const engine::Rect view = visit ? visit->view() : visibleRect();
    return !view.intersectsRect(boxOf(productOf(parentTransform, nodeToParentAffine()), m_culling.drawnArea));
}

void MapObject::measureDrawnArea() {
    engine::Rect area;
    for (const engine::Node* child : getChildren()) addTree(child, child->getNodeToParentTransform(), area);
    // The flip mirrors the top node about its own position.
    const float axis = m_topNode ? m_topNode->getPositionX() : 0.f;
    area = area.unionWithRect(
        engine::Rect(2.f * axis - area.getMaxX(), area.getMinY(), area.size.width, area.size.height));
    const float slackX = area.size.width * kSequenceSlack + kSlackPoints;
    const float slackY = area.size.height * kSequenceSlack + kSlackPoints;
    m_culling.drawnArea = engine::Rect(area.getMinX() - slackX, area.getMinY() - slackY,
                                       area.size.width + 2.f * slackX, area.size.height + 2.f * slackY);
    m_culling.children = static_cast<uint32_t>(getChildrenCount());
    m_culling.topChildren = m_topNode ? static_cast<uint32_t>(m_topNode->getChildrenCount()) : 0;
    m_culling.topChildrenNow = m_culling.topChildren;
    m_culling.topIsChild = m_topNode && m_topNode->getParent() == this;
    m_culling.drawnAreaKnown = true;
    m_culling.drawnAreaInParentKnown = false;
}
