#pragma once
// A layer that shows a window of view size onto a container, moved by the content offset (the
// container's position). Offsets set by code are taken as given; a drag moves the offset with the finger
// along the direction, and the release clamps it between the minimum and maximum offsets, without
// inertia or bounce.
//
// Touches are on from the start. A touch is claimed when touches are on, the layer's touch list is
// empty and the touch lies in the view rectangle; it then joins the touch list until it ends or is
// cancelled. A move of more than DRAG_THRESHOLD points from where the touch was claimed starts a drag.
// Drawn, the view clips its content to the view rectangle.
#include "engine/actions/Action.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Layer.h"

namespace engine {

class ScrollView;

class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    // After every change of the content offset, every frame of an animated one included.
    virtual void scrollViewDidScroll(ScrollView*) {}
    virtual void scrollViewDidZoom(ScrollView*) {}
};

class ScrollView : public Layer {
public:
    enum class Direction { HORIZONTAL, VERTICAL, BOTH };

    static constexpr float DRAG_THRESHOLD = 7.f;
    static constexpr double ANIMATED_OFFSET_DURATION = 0.15;

    // Without a container the view makes a plain node of view size.
    static ScrollView* create(const Size& viewSize, Node* container = nullptr);
    virtual bool initWithViewSize(const Size& viewSize, Node* container);

    // --- view and content ---------------------------------------------------------------------------
    // The view size is the node's own size; the content size is the container's.
    virtual void setViewSize(const Size& size);
    const Size& getViewSize() const { return _viewSize; }
    // Takes the container in place of the old one, its bottom-left corner at the content offset (0,0).
    void setContainer(Node* container);
    Node* getContainer() const { return _container.get(); }
    void setContentSize(const Size& size) override;
    const Size& getContentSize() const override;
    void setDirection(Direction direction) { _direction = direction; }
    Direction getDirection() const { return _direction; }

    // --- offset -------------------------------------------------------------------------------------
    // Not clamped. Animated, it moves over ANIMATED_OFFSET_DURATION as an action on the view; either
    // way a running animation of the offset stops first.
    void setContentOffset(const Vec2& offset, bool animated = false);
    void setContentOffsetInDuration(const Vec2& offset, double duration);
    Vec2 getContentOffset() const;
    // View size - content size per axis.
    Vec2 minContainerOffset() const;
    // (0, 0): the content's bottom-left corner at the view's.
    Vec2 maxContainerOffset() const { return Vec2::ZERO; }

    // --- touches and drag ---------------------------------------------------------------------------
    // Kept for callers: releases clamp without a bounce either way.
    void setBounceable(bool bounceable) { _bounceable = bounceable; }
    bool isBounceable() const { return _bounceable; }
    bool isDragging() const { return _dragging; }
    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

    // Its subtree shows only inside the view rectangle.
    void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) override;
    using Layer::visit;

    // --- delegate (not retained) --------------------------------------------------------------------
    void setDelegate(ScrollViewDelegate* delegate) { _delegate = delegate; }
    ScrollViewDelegate* getDelegate() const { return _delegate; }

protected:
    // The size is the container's.
    ScrollView() { askContentSizeAtVisit(); }

    // The create pattern shared with subclasses: init with a view size and container, or null.
    template <class View>
    static View* initialised(View* view, const Size& viewSize, Node* container) {
        if (view && view->initWithViewSize(viewSize, container)) {
            view->autorelease();
            return view;
        }
        delete view;
        return nullptr;
    }

    // Moves the container, lets the subclass follow, then tells the delegate.
    void moveContent(const Vec2& offset);
    // Runs right after every move of the container, before the delegate hears of it.
    virtual void contentOffsetChanged() {}
    // Where the content rests when it is smaller than the view: its top-left corner at the view's.
    virtual Vec2 restingOffset() const;
    // Per axis between the minimum and maximum offsets, or the resting offset when the content is smaller.
    Vec2 clampedOffset(const Vec2& offset) const;
    bool containsWorldPoint(const Vec2& world) const;

private:
    void stopOffsetAnimation();
    // The finger's move in view space, kept to the direction.
    Vec2 dragDelta(const Vec2& from, const Vec2& to) const;
    // Lets the touch go, drops the drag and puts a content left out of bounds back in.
    void finishTouch(Touch* touch, Event* event);

    Size _viewSize;
    RefPtr<Node> _container;  // a child of the view, also held while it is
    Direction _direction = Direction::BOTH;
    ScrollViewDelegate* _delegate = nullptr;
    bool _bounceable = true;
    bool _dragging = false;
    Vec2 _touchStartWorld;
    Vec2 _lastTouchInView;
    RefPtr<Action> _offsetAnimation;
};

}  // namespace engine
