/*
 * Keeps a tree of reference-counted nodes and runs their drawing, transforms, inherited colour and
 * life cycle. Tree changes pass through insertChild and detachChild, which keep the links,
 * references and drawing flags in step, while sorting and matrix products wait until they are
 * needed. A visit sorts the children, reuses or rebuilds the node's transform, then draws the
 * children with negative order, the node itself and the rest. Actions, timers and listeners live
 * in the director's facilities, which are asked for at each use since they may be absent during
 * teardown. The static counters and the watcher list are unsynchronised and belong to the engine
 * thread.
 */
#include "engine/core/Node.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <optional>
#include <typeinfo>

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"
#include "engine/events/EventDispatcher.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramState.h"
#include "engine/render/Raster.h"
#include "engine/render/RasterClip.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

// The latest child added or reordered holds the highest number, which tells siblings of equal z
// order apart.
unsigned long long nextOrderOfArrival() {
    static unsigned long long counter = 0;  // engine thread only
    return ++counter;
}

unsigned long long g_reorderChildCalls = 0;  // engine thread only

// One counter serves all nodes, so two child lists do not share a generation number, and a changed
// list gets a fresh one.
unsigned long long nextChildrenGeneration() {
    static unsigned long long counter = 0;  // engine thread only
    return ++counter;
}

std::vector<Node::ShownTreeWatcher*>& shownTreeWatchers() {
    static std::vector<Node::ShownTreeWatcher*> watchers;  // engine thread only
    return watchers;
}

// The product is formed as int, so 255 * 255 does not overflow, and the division truncates: 200
// under 128 gives 25600 / 255 = 100. A parent value of 255 leaves the channel unchanged.
uint8_t scaleChannel(uint8_t own, uint8_t parent) { return static_cast<uint8_t>(own * parent / 255); }

}  // namespace

// The class is left unknown because typeid inside this constructor would report Node even for a
// derived object. classifyNode settles it later, on the finished object.
Node::Node()
    : _visitStamp(0),
      _visible(true),
      _childrenSorted(true),
      _classKnown(false),
      _bareNode(false),
      _localTransformKnown(false),
      _visitTransformKnown(false),
      _visitParentCopied(false),
      _contentSizeAskedAtVisit(false),
      _childrenMayDraw(false),
      _childrenToLookOver(false),
      _manyChildrenMoved(false),
      _globalZOrderSet(false),
      _childrenGeneration(nextChildrenGeneration()) {}

Node* Node::create() {
    Node* node = new (std::nothrow) Node();
    if (node && node->init()) {
        node->autorelease();
        return node;
    }
    // A node whose init failed has not been given to the pool, so it is deleted directly. When the
    // allocation itself failed, this deletes null, which does nothing.
    delete node;
    return nullptr;
}

bool Node::init() { return true; }

Node::~Node() {
    if (_glProgram) _glProgram->release();
    if (_glProgramState) _glProgramState->release();
    // The facilities may already be gone while the engine goes down.
    if (Scheduler* scheduler = getScheduler()) scheduler->unscheduleAllForTarget(this);
    if (ActionManager* actions = getActionManager()) actions->removeAllActionsFromTarget(this);
    if (EventDispatcher* dispatcher = getEventDispatcher()) dispatcher->removeEventListenersForTarget(this);
    std::vector<Node*> children;
    // The list is emptied before the releases, so code run by a dying child finds no half-released
    // siblings here.
    children.swap(_children);
    for (Node* child : children) {
        // A child held elsewhere outlives this node and must not keep a pointer to it. A link that
        // already names another parent is left alone.
        if (child->_parent == this) child->_parent = nullptr;
        child->release();
    }
    setUserObject(nullptr);
    releaseHeldMembers();
}

// --- tree ----------------------------------------------------------------------------------------

void Node::addChild(Node* child) { addChild(child, child ? child->_localZOrder : 0); }

void Node::addChild(Node* child, int localZOrder) { insertChild(child, localZOrder); }

void Node::addChild(Node* child, int localZOrder, int tag) {
    // The tag changes only when the child has no parent, so an add that insertChild refuses does
    // not retag a node sitting in another tree. The overload with a name follows the same rule.
    if (child && !child->_parent) child->setTag(tag);
    insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (child && !child->_parent) child->setName(name);
    insertChild(child, localZOrder);
}

void Node::insertChild(Node* child, int localZOrder) {
    if (!child) {
        ENGINE_ASSERT(false, "addChild: the child is null");
        return;
    }
    if (child->_parent || child == this) {
        ENGINE_ASSERT(false, "addChild: the child already has a parent");
        return;
    }
    child->retain();
    // Asked before the push, since gaining a child ends this node's state as an empty marker.
    const bool wasMarker = isKnownEmptyMarker();
    _children.push_back(child);
    // Adding can only raise this flag; lowering it takes a look at the remaining children, which
    // lookOverChildren does.
    if (!child->isKnownEmptyMarker()) _childrenMayDraw = true;
    // Without this the parent could go on skipping its children, and the new child would not be
    // drawn.
    if (wasMarker) tellParentMarkerChanged(false);
    _childrenSorted = false;
    noteChildMoved(child);
    _childrenGeneration = nextChildrenGeneration();
    child->_localZOrder = localZOrder;
    child->_orderOfArrival = nextOrderOfArrival();
    child->setParent(this);
    if (_parent) _parent->childsChildrenChanged(*this);
    // Needs the parent's current values, and runs before the child enters, so that onEnter finds
    // the inherited colour and opacity in place.
    child->updateDisplayedColor(colorForChildren());
    child->updateDisplayedOpacity(opacityForChildren());
    if (child->_visible && isShownInRunningTree()) tellShownTreeWatchers(*child);
    // Entering comes last because hooks may use the parent link, the order and the colour, or may
    // even remove the child again.
    if (_running) child->enterTree();
}

void Node::removeFromParent() { removeFromParentAndCleanup(true); }

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (_parent) _parent->removeChild(this, cleanup);
}

// A null child, or one that is not in the list, is ignored without a log line, unlike removal by
// tag or name.
void Node::removeChild(Node* child, bool cleanup) {
    // Membership, not the parent link: the raw parent setter may have changed the link.
    if (child && std::find(_children.begin(), _children.end(), child) != _children.end()) {
        detachChild(child, cleanup);
    }
}

void Node::removeChildByTag(int tag, bool cleanup) {
    Node* child = getChildByTag(tag);
    if (!child) {
        log("removeChildByTag(tag = %d): child not found", tag);
        return;
    }
    detachChild(child, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    Node* child = getChildByName(name);
    if (!child) {
        log("removeChildByName(name = %s): child not found", name.c_str());
        return;
    }
    detachChild(child, cleanup);
}

void Node::removeAllChildren() { removeAllChildrenWithCleanup(true); }

// Takes the front child afresh in each round instead of iterating, because exit and cleanup hooks
// may change the list.
void Node::removeAllChildrenWithCleanup(bool cleanup) {
    while (!_children.empty()) detachChild(_children.front(), cleanup);
}

void Node::detachChild(Node* child, bool cleanup) {
    child->retain();  // the hooks below may remove it themselves
    // Told while the child is still linked and running, so that a watcher can still find where it
    // was.
    if (child->_visible && isShownInRunningTree()) tellShownTreeWatchers(*child);
    if (_running) child->exitTree();
    if (cleanup) child->cleanup();
    // Searched after the hooks, as one of them may have detached the child already. In that case
    // only the retain at the top is given back.
    const auto it = std::find(_children.begin(), _children.end(), child);
    if (it != _children.end()) {
        _children.erase(it);
        // placeMovedChildren erases each listed child from the child list without checking that it
        // was found, so a removed child must not stay listed.
        _movedChildren.erase(std::remove(_movedChildren.begin(), _movedChildren.end(), child), _movedChildren.end());
        _childrenGeneration = nextChildrenGeneration();
        // Removing a marker cannot change whether the others draw; removing any other child may
        // have taken the last one that does.
        if (!child->isKnownEmptyMarker()) _childrenToLookOver = true;
        if (isKnownEmptyMarker()) tellParentMarkerChanged(true);
        if (child->_parent == this) child->setParent(nullptr);
        if (_parent) _parent->childsChildrenChanged(*this);
        // Gives back the reference taken by insertChild. The release after the block pairs with
        // the retain at the top and may destroy the child.
        child->release();
    }
    child->release();
}

Node* Node::getChildByTag(int tag) const {
    // With duplicate tags the first in the current list order wins, and sorting can change which
    // one that is. Names work the same way.
    const auto it = std::find_if(_children.begin(), _children.end(), [tag](Node* c) { return c->_tag == tag; });
    return it == _children.end() ? nullptr : *it;
}

Node* Node::getChildByName(const std::string& name) const {
    const auto it =
        std::find_if(_children.begin(), _children.end(), [&name](Node* c) { return c->_name == name; });
    return it == _children.end() ? nullptr : *it;
}

void Node::sortAllChildren() {
    if (_childrenSorted) return;
    // The order is strict: each way gives the sort's order. A search per moved child pays among many others.
    constexpr std::size_t kChildrenPerSearch = 8;
    // With 200 children, 3 moved ones give 3 * 8 = 24, within 200, and are placed by search; 30
    // give 240 and take the insertion pass. Once the moved list has overflowed, the whole list is
    // sorted.
    if (_manyChildrenMoved) {
        std::stable_sort(_children.begin(), _children.end(), lessInDrawOrder);
    } else if (_movedChildren.size() * kChildrenPerSearch <= _children.size()) {
        placeMovedChildren();
    } else {
        insertionSortChildren();
    }
    _movedChildren.clear();
    _manyChildrenMoved = false;
    _childrenSorted = true;
    _childrenGeneration = nextChildrenGeneration();
}

// A frame mostly moves a few walkers among hundreds of children: each is taken out and put back by a search
// among the others, which reads few children.
void Node::placeMovedChildren() {
    // All moved children come out before the first goes back: the search needs the rest in order,
    // and they still are from the last sort.
    for (Node* child : _movedChildren) _children.erase(std::find(_children.begin(), _children.end(), child));
    for (Node* child : _movedChildren) {
        _children.insert(std::upper_bound(_children.begin(), _children.end(), child, lessInDrawOrder), child);
    }
}

// Among few children, or children newly added in order, a pass puts each moved one back into its place.
void Node::insertionSortChildren() {
    // Everything before i is in order already. A child appended in its right place costs one
    // comparison and no shift.
    for (std::size_t i = 1; i < _children.size(); ++i) {
        Node* child = _children[i];
        std::size_t j = i;
        for (; j > 0 && lessInDrawOrder(child, _children[j - 1]); --j) _children[j] = _children[j - 1];
        _children[j] = child;
    }
}

// The list holds plain pointers, so a watcher must be removed before it is destroyed. One added
// twice is told twice, and a single removal drops both entries.
void Node::addShownTreeWatcher(ShownTreeWatcher* watcher) { shownTreeWatchers().push_back(watcher); }

void Node::removeShownTreeWatcher(ShownTreeWatcher* watcher) {
    std::vector<ShownTreeWatcher*>& watchers = shownTreeWatchers();
    watchers.erase(std::remove(watchers.begin(), watchers.end(), watcher), watchers.end());
}

void Node::tellShownTreeWatchers(const Node& changed) {
    // Walks the live list, so a watcher must not add or remove watchers from within the call.
    for (ShownTreeWatcher* watcher : shownTreeWatchers()) watcher->shownTreeChanged(changed);
}

bool Node::isShownInRunningTree() const {
    if (!_running) return false;
    for (const Node* node = this; node; node = node->_parent) {
        if (!node->_visible) return false;
    }
    return true;
}

// --- order ---------------------------------------------------------------------------------------

void Node::setLocalZOrder(int localZOrder) {
    // An unchanged order returns before a new arrival number is drawn, so the node keeps its place
    // among equals. Calling reorderChild directly renews the number even for the same order.
    if (localZOrder == _localZOrder) return;
    if (_parent) {
        _parent->reorderChild(this, localZOrder);
    } else {
        _localZOrder = localZOrder;
    }
}

void Node::reorderChild(Node* child, int localZOrder) {
    if (!child || child->_parent != this) return;
    ++g_reorderChildCalls;
    child->_localZOrder = localZOrder;
    child->_orderOfArrival = nextOrderOfArrival();
    _childrenSorted = false;
    noteChildMoved(child);
}

void Node::noteChildMoved(Node* child) {
    constexpr std::size_t kFewMoved = 64;
    // The search stays cheap because the list holds at most 64 entries. Listing a child once
    // matters too, since placeMovedChildren takes each entry out of the child list.
    if (_manyChildrenMoved || std::find(_movedChildren.begin(), _movedChildren.end(), child) != _movedChildren.end()) {
        return;
    }
    if (_movedChildren.size() < kFewMoved) {
        _movedChildren.push_back(child);
        return;
    }
    // Reached by the 65th distinct child: single moves are no longer tracked, and the flag stands
    // for all of them until the next sort.
    _manyChildrenMoved = true;
    _movedChildren.clear();
}

namespace debug {
unsigned long long reorderChildCalls() { return g_reorderChildCalls; }
}  // namespace debug

// --- geometry ------------------------------------------------------------------------------------

void Node::setPosition(const Vec2& position) {
    // An equal value leaves the cached transform alone, so setting the same position in each frame
    // costs no rebuild. The other geometry setters rely on the same test.
    if (position == _position) return;
    _position = position;
    markTransformDirty();
}

void Node::setAnchorPoint(const Vec2& anchor) {
    if (anchor == _anchorPoint) return;
    _anchorPoint = anchor;
    markTransformDirty();
}

Vec2 Node::getAnchorPointInPoints() const {
    const Size& size = getContentSize();
    return Vec2(_anchorPoint.x * size.width, _anchorPoint.y * size.height);
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    if (ignore == _ignoreAnchorPointForPosition) return;
    _ignoreAnchorPointForPosition = ignore;
    markTransformDirty();
}

void Node::setContentSize(const Size& size) {
    if (size == _contentSize) return;
    _contentSize = size;
    markTransformDirty();
}

void Node::setScale(float scale) { setScale(scale, scale); }

void Node::setScale(float scaleX, float scaleY) {
    if (scaleX == _scaleX && scaleY == _scaleY) return;
    _scaleX = scaleX;
    _scaleY = scaleY;
    markTransformDirty();
}

void Node::setScaleX(float scaleX) { setScale(scaleX, _scaleY); }

void Node::setScaleY(float scaleY) { setScale(_scaleX, scaleY); }

float Node::getScale() const {
    ENGINE_ASSERT(_scaleX == _scaleY, "Node::getScale: scaleX != scaleY, the x scale is given");
    return _scaleX;
}

void Node::setRotation(float degrees) {
    if (degrees == _rotation) return;
    _rotation = degrees;
    markTransformDirty();
}

// --- colour and opacity --------------------------------------------------------------------------

Color3B Node::colorForChildren() const { return _cascadeColorEnabled ? _displayedColor : Color3B::WHITE; }

// 255 is the neutral value, as white is for colour: without cascading, children are computed as if
// they had no parent.
uint8_t Node::opacityForChildren() const { return _cascadeOpacityEnabled ? _displayedOpacity : 255; }

void Node::setColor(const Color3B& color) {
    _realColor = color;
    // The set value is kept apart from the displayed one, so the displayed value can be worked out
    // anew when a parent changes, without rounding losses adding up.
    updateDisplayedColor(_parent ? _parent->colorForChildren() : Color3B::WHITE);
}

void Node::setOpacity(uint8_t opacity) {
    _realOpacity = opacity;
    updateDisplayedOpacity(_parent ? _parent->opacityForChildren() : 255);
}

void Node::updateDisplayedColor(const Color3B& parentColor) {
    _displayedColor = Color3B(scaleChannel(_realColor.r, parentColor.r), scaleChannel(_realColor.g, parentColor.g),
                              scaleChannel(_realColor.b, parentColor.b));
    updateColor();
    // Without cascading the children were computed against white, so a change here cannot affect
    // them and the walk stops.
    if (!_cascadeColorEnabled) return;
    for (Node* child : _children) child->updateDisplayedColor(_displayedColor);
}

void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
    _displayedOpacity = scaleChannel(_realOpacity, parentOpacity);
    updateColor();
    if (!_cascadeOpacityEnabled) return;
    for (Node* child : _children) child->updateDisplayedOpacity(_displayedOpacity);
}

void Node::setCascadeColorEnabled(bool enabled) {
    if (_cascadeColorEnabled == enabled) return;
    _cascadeColorEnabled = enabled;
    // Works in both directions: switching off hands the children white, which takes this node's
    // tint out of them again.
    for (Node* child : _children) child->updateDisplayedColor(colorForChildren());
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    if (_cascadeOpacityEnabled == enabled) return;
    _cascadeOpacityEnabled = enabled;
    for (Node* child : _children) child->updateDisplayedOpacity(opacityForChildren());
}

// --- transforms ----------------------------------------------------------------------------------

const Affine2D& Node::makeLocalTransform(const Size& size) const {
    // T(origin) x R x S x T(-anchor), built directly.
    const Vec2 anchor(_anchorPoint.x * size.width, _anchorPoint.y * size.height);
    // For a 100 x 50 node at (10, 20) with a middle anchor that is ignored, the origin is (60,
    // 45). Unrotated and unscaled, the translation below becomes (60 - 50, 45 - 25) = (10, 20), so
    // the corner sits at the position.
    const Vec2 origin = _ignoreAnchorPointForPosition ? _position + anchor : _position;
    float c = 1.f;
    float s = 0.f;
    // Most of the work is in the rotation matrix, so an unrotated node keeps the 1 and 0 set
    // above.
    if (_rotation != 0.f) {
        const Mat4 rotation = Mat4::rotationClockwise(_rotation);
        c = rotation.m[0];
        s = rotation.m[1];
    }
    Affine2D& transform = _localTransform;
    transform.a = c * _scaleX;
    transform.b = s * _scaleX;
    transform.c = -s * _scaleY;
    transform.d = c * _scaleY;
    // Solved so that the anchor point, after scale and rotation, lands exactly on the origin.
    transform.tx = origin.x - (transform.a * anchor.x + transform.c * anchor.y);
    transform.ty = origin.y - (transform.b * anchor.x + transform.d * anchor.y);
    // The result holds only for the size passed in, so that size is stored beside it.
    _localTransformSize = size;
    _localTransformKnown = true;
    // The visit transform is a product with the old local one. Clearing the flag makes
    // visitTransform multiply again even under an unchanged parent.
    _visitTransformKnown = false;
    return transform;
}

Mat4 Node::getNodeToParentTransform() const { return nodeToParentAffine().toMat4(); }

Mat4 Node::getNodeToWorldTransform() const {
    Mat4 transform = getNodeToParentTransform();
    // Each ancestor multiplies from the left, up to the root. The visit caches are not used, so
    // the answer is current even for nodes moved since the last frame or not drawn yet.
    for (const Node* p = _parent; p; p = p->_parent) transform = p->getNodeToParentTransform() * transform;
    return transform;
}

Mat4 Node::getWorldToNodeTransform() const { return getNodeToWorldTransform().getInversed(); }

Mat4 Node::transformFromParent(const Mat4& parentTransform) const {
    return parentTransform * nodeToParentAffine();
}

namespace {

// Bit for bit: equal bits give the same product, where float equality would take -0 for +0.
bool sameBits(const Mat4& a, const Mat4& b) { return std::memcmp(a.m, b.m, sizeof(a.m)) == 0; }

// Starts at 1, which leaves 0 free to mean that no parent's stamp applies.
unsigned long long nextVisitStamp() {
    static unsigned long long counter = 0;  // engine thread only
    return ++counter;
}

}  // namespace

inline const Mat4& Node::visitTransform(const Mat4& parentTransform) {
    // Must come first: when the local transform has to be rebuilt, that clears the flag tested
    // next.
    const Affine2D& local = nodeToParentAffine();
    if (_visitTransformKnown) {
        // Visited by its parent, the parent's stamp tells whether its transform changed, without comparing it.
        if (_parent && &parentTransform == &_parent->_visitTransform) {
            // The parent draws a new stamp whenever it rebuilds its matrix, so an equal stamp
            // means the product is still right.
            if (_visitParentStamp == _parent->_visitStamp) return _visitTransform;
        } else if (_visitParentCopied && sameBits(parentTransform, _visitParentTransform)) {
            return _visitTransform;
        }
    }
    return makeVisitTransform(parentTransform, local);
}

const Mat4& Node::makeVisitTransform(const Mat4& parentTransform, const Affine2D& local) {
    // Compares addresses, not values: only the parent's own cached matrix is covered by the
    // parent's stamp.
    const bool underParent = _parent && &parentTransform == &_parent->_visitTransform;
    _visitParentStamp = underParent ? _parent->_visitStamp : 0;
    _visitParentCopied = !underParent;
    // A matrix from elsewhere, such as the identity given to the running scene, carries no stamp.
    // It is copied so that the next visit can compare its bits.
    if (!underParent) _visitParentTransform = parentTransform;
    _visitTransform = parentTransform * local;
    // The new stamp makes the children's checks fail on their next visit, which carries a change
    // down the tree one level at a time.
    _visitStamp = nextVisitStamp();
    _visitTransformKnown = true;
    return _visitTransform;
}

Rect Node::getBoundingBox() const {
    const Size& size = getContentSize();
    const Mat4 transform = getNodeToParentTransform();
    // All four corners are needed because rotation or a negative scale can make any of them the
    // extreme one. A 100 x 50 node turned by 90 degrees gets a box about 50 wide and 100 high.
    const Vec2 corners[] = {transform.transformPoint(Vec2(0.f, 0.f)),
                            transform.transformPoint(Vec2(size.width, 0.f)),
                            transform.transformPoint(Vec2(0.f, size.height)),
                            transform.transformPoint(Vec2(size.width, size.height))};
    Vec2 low = corners[0];
    Vec2 high = corners[0];
    for (const Vec2& c : corners) {
        low = Vec2(std::min(low.x, c.x), std::min(low.y, c.y));
        high = Vec2(std::max(high.x, c.x), std::max(high.y, c.y));
    }
    return Rect(low.x, low.y, high.x - low.x, high.y - low.y);
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return getWorldToNodeTransform().transformPoint(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return getNodeToWorldTransform().transformPoint(nodePoint);
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    // The result counts from the anchor point instead of the lower left corner;
    // convertToWorldSpaceAR adds the same offset back before it converts.
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

// --- user object and held members ----------------------------------------------------------------

void Node::setUserObject(Ref* object) {
    if (object == _userObject) return;
    if (object) object->retain();
    Ref* old = _userObject;
    // The new object is in place before the old one is released, so code run by that release does
    // not find a dying object here.
    _userObject = object;
    if (old) old->release();
}

void Node::holdMember(const std::string& memberName, Node* node) {
    if (!node) return;
    // Retained before the old entry is released, so holding the same node again under its name
    // cannot destroy it. A null node returns earlier and leaves the slot as it was.
    node->retain();
    Node*& slot = _heldMembers[memberName];
    Node* old = slot;
    slot = node;
    node->setName(memberName);
    if (old) old->release();
}

Node* Node::getHeldMember(const std::string& memberName) const {
    const auto it = _heldMembers.find(memberName);
    return it == _heldMembers.end() ? nullptr : it->second;
}

void Node::releaseHeldMembers() {
    std::map<std::string, Node*> held;
    // The map is emptied first, so a lookup made while the members are released finds nothing
    // instead of a freed node.
    held.swap(_heldMembers);
    for (auto& entry : held) entry.second->release();
}

// --- life cycle ----------------------------------------------------------------------------------

void Node::walkSubtree(bool childrenFirst, const std::function<void(Node*)>& hook) {
    // A hook may take this node out of the tree and drop its last other reference; this one keeps
    // it alive until its children are walked.
    retain();
    if (!childrenFirst) hook(this);
    // Indexed: hooks may add or remove children on the way.
    for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->walkSubtree(childrenFirst, hook);
    if (childrenFirst) hook(this);
    release();
}

void Node::enterTree() {
    // Two passes, parents first: the whole subtree is running before the first
    // onEnterTransitionDidFinish is called.
    walkSubtree(false, [](Node* node) {
        // A child added by a hook under a running parent has been entered by insertChild already;
        // the test keeps this walk from entering it twice.
        if (!node->_running) node->onEnter();
    });
    walkSubtree(false, [](Node* node) {
        if (!node->_running || node->_enterFinished) return;
        // Set before the call, so that a nested enterTree from within the hook does not repeat it.
        node->_enterFinished = true;
        node->onEnterTransitionDidFinish();
    });
}

void Node::exitTree() {
    // Children go first here, and each node hears that the exit starts before the first onExit
    // stops anything.
    walkSubtree(true, [](Node* node) {
        if (node->_running) node->onExitTransitionDidStart();
    });
    walkSubtree(true, [](Node* node) {
        if (node->_running) node->onExit();
    });
}

void Node::onEnter() {
    // This is where a node becomes running. An override that leaves out the base call keeps
    // _running false, and the second pass of enterTree and the whole of exitTree then pass the
    // node over.
    setSteppingState(true, _paused);
    resume();
}

void Node::onEnterTransitionDidFinish() {}

void Node::onExitTransitionDidStart() {}

void Node::onExit() {
    pause();
    setSteppingState(false, _paused);
    // Lets the next entry report its finished transition again.
    _enterFinished = false;
}

void Node::cleanup() {
    // Follows the exit when a child is removed with cleanup. Without cleanup, actions and
    // callbacks stay paused with the node and go on when it enters a tree again.
    stopAllActions();
    unscheduleAllCallbacks();
    // Recurses by itself, and by index, so cleanup is called on the top node only and not through
    // walkSubtree.
    for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->cleanup();
}

void Node::pause() {
    setSteppingState(_running, true);
    if (ActionManager* actions = getActionManager()) actions->pauseTarget(this);
    if (EventDispatcher* dispatcher = getEventDispatcher()) dispatcher->pauseEventListenersForTarget(this);
}

void Node::resume() {
    setSteppingState(_running, false);
    if (ActionManager* actions = getActionManager()) actions->resumeTarget(this);
    if (EventDispatcher* dispatcher = getEventDispatcher()) dispatcher->resumeEventListenersForTarget(this);
}

void Node::setSteppingState(bool running, bool paused) {
    // A node steps only while it is running and not paused. In onExit, pause already turns
    // stepping off, so clearing the running flag afterwards changes nothing for the scheduler and
    // makes no second call.
    const bool wasStepping = _running && !_paused;
    _running = running;
    _paused = paused;
    const bool stepping = running && !paused;
    if (stepping == wasStepping) return;
    if (Scheduler* scheduler = getScheduler()) scheduler->setNodeStepping(this, stepping);
}

void Node::update(float) {}

void Node::setVisible(bool visible) {
    if (visible == _visible) return;
    _visible = visible;
    // Asks the parent and not this node, whose own flag has just changed: when hiding, a test from
    // here would fail and the watchers would miss it.
    if (_running && (!_parent || _parent->isShownInRunningTree())) tellShownTreeWatchers(*this);
}

bool Node::hasVisibleAncestors() const {
    for (const Node* ancestor = _parent; ancestor; ancestor = ancestor->getParent()) {
        if (!ancestor->isVisible()) return false;
    }
    return true;
}

void Node::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) {
    // A bare node without children draws nothing: layouts are full of such markers, and passing them
    // over spares their transforms. No class overrides isVisible: the flag is read in place.
    if (!_visible || (_children.empty() && isBareNode())) return;
    // Sorting must precede the loops below, which take the children with negative order to be at
    // the front.
    if (!_childrenSorted) sortAllChildren();
    // Moving this node from a child's visit or the draw only marks the transform: this one stands.
    const Mat4& transform = visitTransform(parentTransform);
    // When all children are known to be empty markers, the walk over them is skipped.
    if (!childrenMayDraw()) {
        draw(renderer, transform, parentFlags);
        return;
    }
    // Indexed: a visit may add or remove children.
    std::size_t i = 0;
    // These lie behind the node. The index carries on into the loop after draw, so the children
    // from order 0 up are drawn in front.
    for (; i < _children.size() && _children[i]->_localZOrder < 0; ++i) {
        visitChild(_children[i], renderer, transform, parentFlags);
    }
    draw(renderer, transform, parentFlags);
    for (; i < _children.size(); ++i) visitChild(_children[i], renderer, transform, parentFlags);
}

bool Node::classifyNode() {
    _classKnown = true;
    // An exact match: a derived class may draw something even without children, so it does not
    // count as bare.
    _bareNode = typeid(*this) == typeid(Node);
    // The parent had to treat this child as one that may draw until now, so it is asked to look
    // again.
    if (isKnownEmptyMarker()) tellParentMarkerChanged(true);
    return _bareNode;
}

void Node::lookOverChildren() {
    // Cleared first, so a request raised after this point is kept for the next look. A child not
    // known to be a marker counts as drawing, which costs a visit at worst and loses no picture.
    _childrenToLookOver = false;
    _childrenMayDraw =
        std::any_of(_children.begin(), _children.end(), [](const Node* child) { return !child->isKnownEmptyMarker(); });
}

// Follows the parent link, as removal does.
void Node::tellParentMarkerChanged(bool isMarker) {
    if (!_parent) return;
    // The two cases differ because one child becoming a marker says nothing about its siblings,
    // while one that stops being a marker settles the answer at once.
    if (isMarker) {
        _parent->_childrenToLookOver = true;
    } else {
        _parent->_childrenMayDraw = true;
    }
}

void Node::visitClippedTo(const Rect& region, Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) {
    // Declared outside the condition so that the clip lasts until the function returns and covers
    // the whole subtree.
    std::optional<RasterClip> clip;
    // The transform is made only for a raster to clip.
    if (isVisible() && Raster::getActiveTarget()) clip.emplace(region, transformFromParent(parentTransform));
    // The qualified call skips virtual dispatch, so an override of visit can use this function
    // without calling itself again.
    Node::visit(renderer, parentTransform, parentFlags);
}

void Node::visit() {
    // Built from the ancestors' present transforms. As it is a local matrix and not the parent's
    // cached one, visitTransform compares its bits instead of the stamp.
    const Mat4 parentTransform = _parent ? _parent->getNodeToWorldTransform() : Mat4::identity();
    visit(Director::getInstance()->getRenderer(), parentTransform, 0);
}

void Node::draw(Renderer*, const Mat4&, uint32_t) {}

Scene* Node::getScene() const {
    const Node* root = this;
    while (root->_parent) root = root->_parent;
    // Null when the root is not a scene, as in a detached subtree. A scene that is not running is
    // found as well.
    return dynamic_cast<Scene*>(const_cast<Node*>(root));
}

// --- actions -------------------------------------------------------------------------------------

Action* Node::runAction(Action* action) {
    ActionManager* actions = getActionManager();
    if (!action || !actions) return nullptr;
    // An action given to a node outside the running tree, or to a paused one, starts paused;
    // resume, which onEnter calls, sets it going.
    actions->addAction(action, this, !_running || _paused);
    return action;
}

void Node::stopAllActions() {
    if (ActionManager* actions = getActionManager()) actions->removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    if (ActionManager* actions = getActionManager()) actions->removeAction(action);
}

void Node::stopActionByTag(int tag) {
    if (ActionManager* actions = getActionManager()) actions->removeActionByTag(tag, this);
}

void Node::stopAllActionsByTag(int tag) {
    if (ActionManager* actions = getActionManager()) actions->removeAllActionsByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    ActionManager* actions = getActionManager();
    return actions ? actions->getActionByTag(tag, this) : nullptr;
}

std::size_t Node::getNumberOfRunningActions() const {
    ActionManager* actions = getActionManager();
    return actions ? actions->getNumberOfRunningActionsInTarget(this) : 0;
}

// --- scheduling ----------------------------------------------------------------------------------

void Node::scheduleUpdate() { scheduleUpdateWithPriority(0); }

void Node::scheduleUpdateWithPriority(int priority) {
    if (Scheduler* scheduler = getScheduler()) scheduler->scheduleUpdateForNode(this, priority);
}

void Node::unscheduleUpdate() {
    if (Scheduler* scheduler = getScheduler()) scheduler->unscheduleUpdate(this);
}

void Node::schedule(SEL_SCHEDULE selector) { schedule(selector, 0.f); }

void Node::schedule(SEL_SCHEDULE selector, float interval) {
    schedule(selector, interval, Scheduler::REPEAT_FOREVER, 0.f);
}

void Node::schedule(SEL_SCHEDULE selector, float interval, unsigned int repeat, float delay) {
    if (Scheduler* scheduler = getScheduler()) scheduler->scheduleForNode(selector, this, interval, repeat, delay);
}

// A repeat count of 0 asks for a single call, where the short forms of schedule pass
// REPEAT_FOREVER.
void Node::scheduleOnce(SEL_SCHEDULE selector, float delay) { schedule(selector, 0.f, 0, delay); }

void Node::unschedule(SEL_SCHEDULE selector) {
    if (Scheduler* scheduler = getScheduler()) scheduler->unschedule(selector, this);
}

bool Node::isScheduled(SEL_SCHEDULE selector) const {
    Scheduler* scheduler = getScheduler();
    return scheduler && scheduler->isScheduled(selector, this);
}

void Node::schedule(const std::function<void(float)>& callback, const std::string& key) {
    schedule(callback, 0.f, key);
}

void Node::schedule(const std::function<void(float)>& callback, float interval, const std::string& key) {
    schedule(callback, interval, Scheduler::REPEAT_FOREVER, 0.f, key);
}

void Node::schedule(const std::function<void(float)>& callback, float interval, unsigned int repeat, float delay,
                    const std::string& key) {
    // Two std::function objects cannot be compared, so the key is what names the callback for
    // unschedule and isScheduled.
    if (Scheduler* scheduler = getScheduler()) scheduler->scheduleForNode(callback, this, interval, repeat, delay, key);
}

void Node::scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key) {
    schedule(callback, 0.f, 0, delay, key);
}

void Node::unschedule(const std::string& key) {
    if (Scheduler* scheduler = getScheduler()) scheduler->unschedule(key, this);
}

bool Node::isScheduled(const std::string& key) const {
    Scheduler* scheduler = getScheduler();
    return scheduler && scheduler->isScheduled(key, this);
}

void Node::unscheduleAllCallbacks() {
    if (Scheduler* scheduler = getScheduler()) scheduler->unscheduleNodeLevel(this);
}

// Asked anew each time and not stored, because a director reset releases the facilities and later
// makes new ones. During teardown the answer may be null, which is why callers test it.
Scheduler* Node::getScheduler() const { return Director::getInstance()->getScheduler(); }

ActionManager* Node::getActionManager() const { return Director::getInstance()->getActionManager(); }

EventDispatcher* Node::getEventDispatcher() const { return Director::getInstance()->getEventDispatcher(); }

void Node::setGLProgram(GLProgram* program) {
    // A state belongs to one program, so choosing a different program drops it; otherwise the two
    // fields would disagree.
    if (_glProgramState && _glProgramState->getGLProgram() != program) {
        _glProgramState->release();
        _glProgramState = nullptr;
    }
    if (program == _glProgram) return;
    if (program) program->retain();
    if (_glProgram) _glProgram->release();
    _glProgram = program;
}

void Node::setGLProgramState(GLProgramState* state) {
    if (state == _glProgramState) return;
    if (state) state->retain();
    if (_glProgramState) _glProgramState->release();
    _glProgramState = state;
    // Called after the new state is stored, so the check in setGLProgram finds matching programs
    // and keeps it. Clearing the state with null leaves the program in place.
    if (state) setGLProgram(state->getGLProgram());
}

}  // namespace engine
