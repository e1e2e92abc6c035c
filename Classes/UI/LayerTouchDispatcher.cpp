/*
 * Routes the touches of a whole stage: the began phase chooses a target and the later phases
 * follow it. A first finger is offered in turn to a focused object in move mode, to the tree of
 * UILayer nodes, to the hit-tested LayerTouch nodes and at last to the map layer. The chosen
 * target stays in _focused and hears of moves, ends and cancels first. A second finger sets
 * _zooming, which suspends this routing until the last finger lifts. The touch list supplies the
 * finger counts, so it is updated before each decision.
 */
#include "UI/LayerTouchDispatcher.h"

#include <algorithm>

#include "engine/events/Touch.h"
#include "Frame/GameServices.h"
#include "UI/LayerTouch.h"
#include "UI/LayerTouchListener.h"
#include "UI/UILayer.h"

namespace {

// The focus as a map object in move mode that is still on the map, or null.
LayerTouch* asMovingObject(const TownTouchRoutes& town, LayerTouch* target) {
    // The focus is held and can outlive its removal from the scene, hence the parent check before
    // the town is asked.
    return target && target->getParent() && town.isInMoveMode(target) ? target : nullptr;
}

}  // namespace

bool LayerTouchDispatcher::init() {
    if (!Layer::init()) return false;
    LayerTouchListener::listenWithFixedPriority(this, kTouchPriority);
    return true;
}

LayerTouchDispatcher::~LayerTouchDispatcher() = default;

// --- focus ------------------------------------------------------------------------------------------

void LayerTouchDispatcher::setFocusedLayer(LayerTouch* layer) { _focused = layer; }

void LayerTouchDispatcher::resetFocusedLayer() { _focused.reset(); }

// Refocusing the same target does nothing, so it is not told of a loss. Otherwise the new focus is
// in place before onTouchLost runs, and the local reference keeps the old target alive through
// that call.
void LayerTouchDispatcher::takeFocus(LayerTouch* target) {
    if (target == _focused.get()) return;
    engine::RefPtr<LayerTouch> previous = std::move(_focused);
    _focused = target;
    if (previous) previous->onTouchLost();
}

// Clears the focus before telling the target, so its handler already finds no focus and may set
// another.
void LayerTouchDispatcher::dropFocus() {
    engine::RefPtr<LayerTouch> previous = std::move(_focused);
    if (previous) previous->onTouchLost();
}

void LayerTouchDispatcher::letFocusGo() { _focused.reset(); }

void LayerTouchDispatcher::onZoom(engine::Touch*, engine::Touch*) {}

void LayerTouchDispatcher::onZoomEnd() {}

// --- began ------------------------------------------------------------------------------------------
// Every handler holds the stage and the targets it calls: a target may remove nodes, itself included.

bool LayerTouchDispatcher::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    engine::RefPtr<engine::Node> alive(this);
    addTouch(touch, event);
    auto* town = dynamic_cast<TownTouchRoutes*>(this);
    if (!town) {
        // A refused touch gets no later phases, so left in the list it would inflate the finger
        // count for good.
        eraseTouch(touch, event);
        return false;
    }
    checkTouchBegan_Town(town, touch);
    // Claimed even when no target took it, so that its later phases arrive and it counts towards a
    // pinch.
    return true;
}

void LayerTouchDispatcher::checkTouchBegan_Town(TownTouchRoutes* town, engine::Touch* touch) {
    // The new touch is already in the list, so 2 means this is the second finger. An object in
    // move mode keeps its focus through the pinch; another focus is told it lost the touch.
    if (getTouchCount() >= 2) {
        _zooming = true;
        if (_focused && !town->isInMoveMode(_focused.get())) dropFocus();
        return;
    }
    if (beginOnMovingObject(town, touch)) return;
    const NodeList children = snapshotChildren(this);
    if (uiDispatchBegan(children, touch)) return;
    _hitCandidate = nullptr;
    findSelected(children, touch->getLocation());
    // Held before any handler runs: the nested snapshots that kept the candidate alive are gone
    // once the search returns.
    engine::RefPtr<LayerTouch> candidate = _hitCandidate;
    _hitCandidate = nullptr;
    if (candidate) {
        takeFocus(candidate.get());
        candidate->quonTouchBegan(touch);
        return;
    }
    beginOnMapLayer(town, touch);
}

// Answers false, leaving the search to go on, unless there is both a map layer and a moving
// object. On a miss the map gets the touch and the object is unselected, yet the focus is not
// changed here.
bool LayerTouchDispatcher::beginOnMovingObject(TownTouchRoutes* town, engine::Touch* touch) {
    engine::RefPtr<LayerTouch> map = town->getMapTouchLayer();
    engine::RefPtr<LayerTouch> moving = asMovingObject(*town, _focused.get());
    if (!map || !moving) return false;
    if (moving->isSelected(touch->getLocation())) {
        moving->quonTouchBegan(touch);
    } else {
        map->quonTouchBegan(touch);
        town->unselectMovingObject(moving.get());
    }
    return true;
}

void LayerTouchDispatcher::beginOnMapLayer(TownTouchRoutes* town, engine::Touch* touch) {
    // Tells the old focus even when it is the map itself, which then starts the new touch as a
    // fresh focus.
    dropFocus();
    engine::RefPtr<LayerTouch> map = town->getMapTouchLayer();
    if (!map) return;
    _focused = map.get();
    map->quonTouchBegan(touch);
}

// Asks the nodes from the top down, and the children of a layer before the layer itself. Nodes
// that are not UILayer are passed over with their whole subtree; a layer that is not dispatchable
// is skipped only after its children were asked.
bool LayerTouchDispatcher::uiDispatchBegan(const NodeList& nodes, engine::Touch* touch) {
    for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
        auto* layer = dynamic_cast<UILayer*>(node->get());
        if (!layer) continue;
        if (uiDispatchBegan(snapshotChildren(layer), touch)) return true;
        if (!layer->isDispatchable()) continue;
        if (layer->quonTouchBegan(touch)) {
            takeFocus(layer);
            return true;
        }
        // A focus left from an earlier touch ends when its layer refuses the new one.
        if (_focused == layer) dropFocus();
    }
    return false;
}

bool LayerTouchDispatcher::findSelected(const NodeList& nodes, const engine::Vec2& location) {
    for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
        engine::Node* each = node->get();
        // A node taken off the stage during the walk is still held by the snapshot but has no
        // parent. A hidden node hides its whole subtree from the search.
        if (!each->getParent() || !each->isVisible()) continue;
        if (findSelected(snapshotChildren(each), location)) return true;
        auto* target = dynamic_cast<LayerTouch*>(each);
        if (!target || !target->isDispatchable()) continue;
        if (target->isSelected(location)) {
            _hitCandidate = target;
            return true;
        }
        if (_focused == target) dropFocus();
    }
    return false;
}

// --- moved, ended, cancelled --------------------------------------------------------------------------

void LayerTouchDispatcher::onTouchMoved(engine::Touch* touch, engine::Event*) {
    engine::RefPtr<engine::Node> alive(this);
    if (_zooming) {
        const auto& touches = getTouches();
        // A pinch needs exactly two fingers: with three down, or one left after a pinch, moves are
        // swallowed without a report.
        if (touches.size() == 2) onZoom(touches[0].get(), touches[1].get());
        return;
    }
    if (!_focused) {
        // The first child to accept the move becomes the focus, so the next move goes straight to
        // it.
        recursiveDispatch(snapshotChildren(this), Phase::MOVED, touch);
        return;
    }
    engine::RefPtr<LayerTouch> focus = _focused;
    if (focus->quonTouchMoved(touch)) return;
    if (auto* town = dynamic_cast<TownTouchRoutes*>(this)) {
        engine::RefPtr<LayerTouch> map = town->getMapTouchLayer();
        // A finger that missed the moving object pans the map; the object keeps the focus.
        if (map && asMovingObject(*town, focus.get())) {
            map->quonTouchMoved(touch);
            return;
        }
    }
    // Only the target that refused: its handler may have focused another.
    if (_focused == focus.get()) letFocusGo();
}

bool LayerTouchDispatcher::finishedWithoutFocus(engine::Touch* touch, engine::Event* event, Phase phase) {
    // Erased first, so that the count read while zooming covers only the fingers still down.
    eraseTouch(touch, event);
    if (_zooming) {
        endOrCancelWhileZooming();
        return true;
    }
    if (_focused) return false;
    recursiveDispatch(snapshotChildren(this), phase, touch);
    return true;
}

void LayerTouchDispatcher::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    engine::RefPtr<engine::Node> alive(this);
    if (finishedWithoutFocus(touch, event, Phase::ENDED)) return;
    engine::RefPtr<LayerTouch> focus = _focused;
    // An accepted end leaves the focus as it is, for the next touch to start from. A refused one
    // is passed to the map if the object is still in move mode, which closes a pan begun beside
    // the object.
    if (focus->quonTouchEnded(touch)) return;
    auto* town = dynamic_cast<TownTouchRoutes*>(this);
    engine::RefPtr<LayerTouch> map = town ? town->getMapTouchLayer() : nullptr;
    if (map && asMovingObject(*town, focus.get())) map->quonTouchEnded(touch);
}

void LayerTouchDispatcher::onTouchCancelled(engine::Touch* touch, engine::Event* event) {
    engine::RefPtr<engine::Node> alive(this);
    if (finishedWithoutFocus(touch, event, Phase::CANCELLED)) return;
    engine::RefPtr<LayerTouch> focus = _focused;
    focus->quonTouchCancelled(touch);
    if (_focused == focus.get()) letFocusGo();
}

// With two fingers down, the first lift leaves 1 and reports the end of the pinch, but _zooming
// stays set so the remaining finger does not start dragging. The second lift leaves 0 and routing
// resumes.
void LayerTouchDispatcher::endOrCancelWhileZooming() {
    const int left = getTouchCount();
    if (left == 1) {
        onZoomEnd();
    } else if (left == 0) {
        _zooming = false;
    }
}

// Children are asked before their parent, and a target that accepts takes the focus, even for an
// end or a cancel.
bool LayerTouchDispatcher::recursiveDispatch(const NodeList& nodes, Phase phase, engine::Touch* touch) {
    for (const engine::RefPtr<engine::Node>& node : nodes) {
        if (!node->getParent() || !node->isVisible()) continue;
        if (recursiveDispatch(snapshotChildren(node.get()), phase, touch)) return true;
        auto* target = dynamic_cast<LayerTouch*>(node.get());
        if (!target || !target->isDispatchable()) continue;
        if (deliver(target, phase, touch)) {
            takeFocus(target);
            return true;
        }
        if (_focused == target) dropFocus();
    }
    return false;
}

bool LayerTouchDispatcher::deliver(LayerTouch* target, Phase phase, engine::Touch* touch) {
    switch (phase) {
        case Phase::MOVED:
            return target->quonTouchMoved(touch);
        case Phase::ENDED:
            return target->quonTouchEnded(touch);
        case Phase::CANCELLED:
            return target->quonTouchCancelled(touch);
    }
    return false;
}

// In draw order: children added since the last frame are not sorted yet, and the walks must still meet
// the child drawn on top first.
LayerTouchDispatcher::NodeList LayerTouchDispatcher::snapshotChildren(const engine::Node* node) {
    const std::vector<engine::Node*>& children = node->getChildren();
    // The copy holds each child, so handlers may add or remove nodes without disturbing the walk.
    // The sort is stable: children that compare equal keep their order.
    NodeList list(children.begin(), children.end());
    std::stable_sort(list.begin(), list.end(), [](const NodeList::value_type& a, const NodeList::value_type& b) {
        return engine::Node::lessInDrawOrder(a.get(), b.get());
    });
    return list;
}
