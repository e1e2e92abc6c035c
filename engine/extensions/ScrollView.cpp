/*
 * Scrolls a container node behind a window of view size. setContentOffset(), the tween and drags
 * all move the content through moveContent(), which places the container, lets a subclass follow
 * and then tells the delegate. A claimed touch stops a running offset animation, its moves may
 * become a drag, and its end clamps the offset. Content size calls speak for the container once
 * there is one, while the view's own extent stays in _viewSize.
 */
#include "engine/extensions/ScrollView.h"

#include <algorithm>
#include <functional>
#include <new>

#include "engine/actions/ActionCreate.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"

namespace engine {

namespace {

// Carries the content offset from where it was when the animation began to its end, through the view.
class OffsetTween : public ActionInterval {
public:
    using Apply = std::function<void(const Vec2&)>;

    static OffsetTween* create(double duration, const Vec2& from, const Vec2& to, Apply apply) {
        return detail::autoreleased(new (std::nothrow) OffsetTween(duration, from, to, std::move(apply)));
    }

    // Linear: from y 0 to y -200, t = 0.25 gives -50. At t = 1 the first term vanishes, so the
    // content lands on _to itself.
    void update(float t) override { _apply(_from * (1.f - t) + _to * t); }

private:
    OffsetTween(double duration, const Vec2& from, const Vec2& to, Apply apply)
        : ActionInterval(duration), _from(from), _to(to), _apply(std::move(apply)) {}

    Vec2 _from;
    Vec2 _to;
    Apply _apply;
};

// A content smaller than the view on this axis (low above 0) rests where a reload puts it.
float clampAxis(float value, float low, float resting) { return low > 0.f ? resting : std::clamp(value, low, 0.f); }

}  // namespace

ScrollView* ScrollView::create(const Size& viewSize, Node* container) {
    return initialised(new (std::nothrow) ScrollView(), viewSize, container);
}

void ScrollView::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) {
    visitClippedTo(Rect(Vec2::ZERO, _viewSize), renderer, parentTransform, parentFlags);
}

bool ScrollView::initWithViewSize(const Size& viewSize, Node* container) {
    if (!Layer::init()) return false;
    if (!container) {
        container = Node::create();
        if (!container) return false;
        container->setContentSize(viewSize);
    }
    setContainer(container);
    setViewSize(viewSize);
    setTouchEnabled(true);
    return true;
}

// --- view and content ----------------------------------------------------------------------------

void ScrollView::setViewSize(const Size& size) {
    _viewSize = size;
    // The base version is named because the override here would resize the container instead of
    // the view.
    Node::setContentSize(size);
}

void ScrollView::setContainer(Node* container) {
    if (!container || _container == container) return;
    if (container->getParent()) {
        log("ScrollView: the container already has a parent; the old container stays");
        return;
    }
    if (_container) removeChild(_container.get(), true);
    _container = container;
    // With the anchor in force at the bottom-left corner, the container's position is that corner,
    // which lets getContentOffset() return the position as it is. The position is set directly, so
    // neither contentOffsetChanged() nor the delegate hears of it.
    _container->setIgnoreAnchorPointForPosition(false);
    _container->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    _container->setPosition(Vec2::ZERO);
    addChild(container);
}

void ScrollView::setContentSize(const Size& size) {
    // The layer's own init sets a size before there is a container.
    if (!_container) {
        Node::setContentSize(size);
        return;
    }
    _container->setContentSize(size);
}

const Size& ScrollView::getContentSize() const {
    return _container ? _container->getContentSize() : Node::getContentSize();
}

// --- offset --------------------------------------------------------------------------------------

void ScrollView::setContentOffset(const Vec2& offset, bool animated) {
    if (animated) {
        setContentOffsetInDuration(offset, ANIMATED_OFFSET_DURATION);
        return;
    }
    stopOffsetAnimation();
    moveContent(offset);
}

void ScrollView::setContentOffsetInDuration(const Vec2& offset, double duration) {
    // Stopped first, so that the old tween no longer writes the offset and the new one starts from
    // where the content stands now.
    stopOffsetAnimation();
    _offsetAnimation = OffsetTween::create(duration, getContentOffset(), offset,
                                           [this](const Vec2& step) { moveContent(step); });
    runAction(_offsetAnimation.get());
}

Vec2 ScrollView::getContentOffset() const { return _container ? _container->getPosition() : Vec2::ZERO; }

// A view 100 high over content 300 high gives -200, the offset that shows the content's top edge.
// A positive value means the content is smaller than the view on that axis.
Vec2 ScrollView::minContainerOffset() const {
    const Size& content = getContentSize();
    return Vec2(_viewSize.width - content.width, _viewSize.height - content.height);
}

// The subclass follows first, so the delegate finds it in step with the new offset. Nothing is
// touched after the delegate call, which may take the view away. An unchanged offset is reported
// too.
void ScrollView::moveContent(const Vec2& offset) {
    if (!_container) return;
    _container->setPosition(offset);
    contentOffsetChanged();
    if (_delegate) _delegate->scrollViewDidScroll(this);
}

Vec2 ScrollView::restingOffset() const { return Vec2(0.f, minContainerOffset().y); }

// Content of 300 in a view of 100 has low = -200: an offset of 20 becomes 0 and -250 becomes -200.
// Content of 60 has low = 40 and goes to the resting offset, since std::clamp needs a lower bound
// that is not above the upper one.
Vec2 ScrollView::clampedOffset(const Vec2& offset) const {
    const Vec2 low = minContainerOffset();
    const Vec2 resting = restingOffset();
    return Vec2(clampAxis(offset.x, low.x, resting.x), clampAxis(offset.y, low.y, resting.y));
}

void ScrollView::stopOffsetAnimation() {
    if (!_offsetAnimation) return;
    stopAction(_offsetAnimation.get());
    _offsetAnimation = nullptr;
}

// --- touches -------------------------------------------------------------------------------------

bool ScrollView::containsWorldPoint(const Vec2& world) const {
    return Rect(Vec2::ZERO, _viewSize).containsPoint(convertToNodeSpace(world));
}

bool ScrollView::onTouchBegan(Touch* touch, Event* event) {
    // A hidden view, or one in a hidden branch, leaves the touch to what is shown.
    if (!isVisible() || !hasVisibleAncestors()) return false;
    if (!isTouchEnabled() || getTouchCount() > 0 || !containsWorldPoint(touch->getLocation())) return false;
    addTouch(touch, event);
    stopOffsetAnimation();
    _dragging = false;
    _touchStartWorld = touch->getLocation();
    _lastTouchInView = convertToNodeSpace(touch->getLocation());
    return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event*) {
    const Vec2 inView = convertToNodeSpace(touch->getLocation());
    const Vec2 delta = dragDelta(_lastTouchInView, inView);
    // Kept up to date before the drag starts too, so the content does not jump by the distance
    // already covered: a finger seen 5 and then 9 points from its start begins the drag at 9 and
    // moves the content by 4.
    _lastTouchInView = inView;
    if (!_dragging && touch->getLocation().distance(_touchStartWorld) > DRAG_THRESHOLD) _dragging = true;
    // Last: the delegate may take the view away.
    if (_dragging) moveContent(getContentOffset() + delta);
}

void ScrollView::onTouchEnded(Touch* touch, Event* event) { finishTouch(touch, event); }

void ScrollView::onTouchCancelled(Touch* touch, Event* event) { finishTouch(touch, event); }

Vec2 ScrollView::dragDelta(const Vec2& from, const Vec2& to) const {
    const Vec2 delta = to - from;
    switch (_direction) {
        case Direction::HORIZONTAL: return Vec2(delta.x, 0.f);
        case Direction::VERTICAL: return Vec2(0.f, delta.y);
        case Direction::BOTH: break;
    }
    return delta;
}

void ScrollView::finishTouch(Touch* touch, Event* event) {
    eraseTouch(touch, event);
    _dragging = false;
    const Vec2 offset = getContentOffset();
    const Vec2 clamped = clampedOffset(offset);
    // Runs after a tap as well as a drag, so an offset that code set out of bounds is brought back
    // here. The comparison spares the delegate a report when nothing moves.
    if (clamped != offset) moveContent(clamped);
}

}  // namespace engine
