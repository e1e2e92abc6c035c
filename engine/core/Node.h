#pragma once
// The node tree: children ordered by local z then arrival, geometry and transforms, colour cascade,
// user objects, held members, life-cycle hooks, and the node's actions and schedules.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Mat4.h"
#include "engine/base/Ref.h"
#include "engine/base/Selectors.h"

namespace engine {

class Action;
class ActionManager;
class EventDispatcher;
class GLProgramState;
class GLProgram;
class Renderer;
class Scene;
class Scheduler;

class alignas(64) Node : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    static Node* create();
    virtual bool init();
    ~Node() override;

    // --- tree ---------------------------------------------------------------------------------
    // Adding a node that already has a parent writes the engine assertion and does nothing.
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    virtual void removeFromParent();
    virtual void removeFromParentAndCleanup(bool cleanup);
    virtual void removeChild(Node* child, bool cleanup = true);
    virtual void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeChildByName(const std::string& name, bool cleanup = true);
    virtual void removeAllChildren();
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    // First match among direct children in the current order.
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    const std::vector<Node*>& getChildren() const { return _children; }
    std::size_t getChildrenCount() const { return _children.size(); }
    // Changes whenever a child comes or goes or the children are sorted, never to a value another node
    // had: a copy of the children (kept by type, say) stands while it is unchanged.
    unsigned long long getChildrenGeneration() const { return _childrenGeneration; }
    // Told of every visible child that comes to or goes from a node shown in the running scene (running and
    // visible with all its parents), of every change of visibility under one and of each scene that starts to
    // run, with the node whose subtree came, went or changed (one that goes while it is still whole). Between
    // these the visible nodes of the running scene are those they were (their order and places may have
    // changed). Trees built off the scene or changed while hidden are told once, when they join it or show.
    class ShownTreeWatcher {
    public:
        virtual void shownTreeChanged(const Node& changed) = 0;

    protected:
        ~ShownTreeWatcher() = default;
    };
    // Engine thread only; a watcher is removed before it goes.
    static void addShownTreeWatcher(ShownTreeWatcher* watcher);
    static void removeShownTreeWatcher(ShownTreeWatcher* watcher);
    static void tellShownTreeWatchers(const Node& changed);
    Node* getParent() const { return _parent; }
    // Changes only the parent link (no retain, no enter or exit). The node holding the child then no longer
    // hears of its children coming and going, which its visit needs only of a node of class Node itself.
    virtual void setParent(Node* parent) { _parent = parent; }
    // Stable sort by local z, then arrival; runs lazily at visit and at touch dispatch.
    virtual void sortAllChildren();

    // --- order ------------------------------------------------------------------------------------
    // Changing the local z gives the node a new arrival number (last among equals).
    virtual void setLocalZOrder(int localZOrder);
    int getLocalZOrder() const { return _localZOrder; }
    virtual void reorderChild(Node* child, int localZOrder);
    virtual void setGlobalZOrder(float globalZOrder) {
        _globalZOrder = globalZOrder;
        _globalZOrderSet = globalZOrder != 0.f;
    }
    float getGlobalZOrder() const { return _globalZOrder; }
    unsigned long long getOrderOfArrival() const { return _orderOfArrival; }
    // The order children are drawn in: local z, then arrival. Inline: a sort asks it of every child.
    static bool lessInDrawOrder(const Node* a, const Node* b) {
        if (a->_localZOrder != b->_localZOrder) return a->_localZOrder < b->_localZOrder;
        return a->_orderOfArrival < b->_orderOfArrival;
    }

    // --- identity ---------------------------------------------------------------------------------
    virtual void setTag(int tag) { _tag = tag; }
    int getTag() const { return _tag; }
    virtual void setName(const std::string& name) { _name = name; }
    const std::string& getName() const { return _name; }

    // --- geometry ---------------------------------------------------------------------------------
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return _position; }
    void setPositionX(float x) { setPosition(Vec2(x, _position.y)); }
    void setPositionY(float y) { setPosition(Vec2(_position.x, y)); }
    float getPositionX() const { return _position.x; }
    float getPositionY() const { return _position.y; }
    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return _anchorPoint; }
    Vec2 getAnchorPointInPoints() const;
    virtual void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return _ignoreAnchorPointForPosition; }
    virtual void setContentSize(const Size& size);
    // A class that gives another size here than the one set calls askContentSizeAtVisit.
    virtual const Size& getContentSize() const { return _contentSize; }
    virtual void setScale(float scale);
    virtual void setScale(float scaleX, float scaleY);
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    // The uniform scale; asserts when the two axes differ and gives the x scale.
    float getScale() const;
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }
    // Degrees, clockwise.
    virtual void setRotation(float degrees);
    float getRotation() const { return _rotation; }
    virtual void setVisible(bool visible);
    virtual bool isVisible() const { return _visible; }
    // Every node above this one is visible (the node's own flag aside).
    bool hasVisibleAncestors() const;

    // --- colour and opacity -----------------------------------------------------------------------
    // Displayed = own x parent's displayed / 255 where the cascade flag is set.
    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return _realColor; }
    const Color3B& getDisplayedColor() const { return _displayedColor; }
    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return _realOpacity; }
    uint8_t getDisplayedOpacity() const { return _displayedOpacity; }
    virtual void setCascadeColorEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return _cascadeColorEnabled; }
    virtual void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const { return _cascadeOpacityEnabled; }
    virtual void updateDisplayedColor(const Color3B& parentColor);
    virtual void updateDisplayedOpacity(uint8_t parentOpacity);

    // --- transforms -------------------------------------------------------------------------------
    // Axis-aligned box of (0,0,size) under the local transform, in the parent's space.
    virtual Rect getBoundingBox() const;
    Mat4 getNodeToParentTransform() const;
    Mat4 getNodeToWorldTransform() const;
    Mat4 getWorldToNodeTransform() const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // Relative to the anchor point.
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;

    // --- user object and held members ---------------------------------------------------------------
    // Retains the new object and releases the one it replaces.
    virtual void setUserObject(Ref* object);
    Ref* getUserObject() const { return _userObject; }
    // Retains the node, releases one held earlier under that name, renames the node to the member name.
    void holdMember(const std::string& memberName, Node* node);
    Node* getHeldMember(const std::string& memberName) const;
    void releaseHeldMembers();

    // --- shader program (recorded, never run) --------------------------------------------------------
    // Retains the new program and releases the one it replaces; null until a program is given. A program
    // other than the program state's drops the state.
    void setGLProgram(GLProgram* program);
    GLProgram* getGLProgram() const { return _glProgram; }
    // Retains the state and takes its program; a sprite draws with the state's uniform values applied.
    void setGLProgramState(GLProgramState* state);
    GLProgramState* getGLProgramState() const { return _glProgramState; }

    // --- life cycle -------------------------------------------------------------------------------
    // Running = in the running scene's tree after its enter.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops the actions and node-level schedules of the subtree.
    virtual void cleanup();
    bool isRunning() const { return _running; }
    // Runs onEnter over the subtree (parent before children), then onEnterTransitionDidFinish likewise.
    // Nodes already running are skipped, so a child added from a parent's onEnter enters once.
    void enterTree();
    // Runs onExitTransitionDidStart over the subtree (children before parent), then onExit likewise.
    void exitTree();
    // Pauses or resumes this node's schedules, actions, timelines and scene-graph listeners.
    virtual void pause();
    virtual void resume();
    bool isPaused() const { return _paused; }
    virtual void update(float dt);
    // Sorts the children, then visits those below z 0, draws itself, and visits the others.
    virtual void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags);
    // Visits with the transform of this node's parent chain.
    void visit();
    virtual void draw(Renderer* renderer, const Mat4& transform, uint32_t flags);
    Scene* getScene() const;

    // --- actions ----------------------------------------------------------------------------------
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    std::size_t getNumberOfRunningActions() const;

    // --- scheduling (node-level: follows the running state) -----------------------------------------
    void scheduleUpdate();
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    void schedule(SEL_SCHEDULE selector);
    void schedule(SEL_SCHEDULE selector, float interval);
    void schedule(SEL_SCHEDULE selector, float interval, unsigned int repeat, float delay);
    void scheduleOnce(SEL_SCHEDULE selector, float delay);
    void unschedule(SEL_SCHEDULE selector);
    bool isScheduled(SEL_SCHEDULE selector) const;
    void schedule(const std::function<void(float)>& callback, const std::string& key);
    void schedule(const std::function<void(float)>& callback, float interval, const std::string& key);
    void schedule(const std::function<void(float)>& callback, float interval, unsigned int repeat, float delay,
                  const std::string& key);
    void scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    // The node-level entries only; scheduler-level entries for this node stay.
    void unscheduleAllCallbacks();

    Scheduler* getScheduler() const;
    ActionManager* getActionManager() const;
    EventDispatcher* getEventDispatcher() const;

protected:
    Node();

    Mat4 transformFromParent(const Mat4& parentTransform) const;
    // `visit`, with the raster clipped to the region of the node's space while the subtree draws.
    void visitClippedTo(const Rect& region, Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags);
    // Made again only after a geometry setter changed a value or the content size changed.
    const Affine2D& nodeToParentAffine() const {
        if (!_contentSizeAskedAtVisit) return _localTransformKnown ? _localTransform : makeLocalTransform(_contentSize);
        const Size& size = getContentSize();
        if (_localTransformKnown && size == _localTransformSize) return _localTransform;
        return makeLocalTransform(size);
    }
    // For a class whose getContentSize does more than read the size set: its transform then compares that
    // size at every visit, where another's is made again by setContentSize.
    void askContentSizeAtVisit() { _contentSizeAskedAtVisit = true; }
    void insertChild(Node* child, int localZOrder);
    void detachChild(Node* child, bool cleanup);
    // A child has gained or lost a child of its own: a node that keeps a measure of its tree learns it here
    // rather than asking its children every frame.
    virtual void childsChildrenChanged(const Node&) {}
    // The global z a draw records.
    float drawnGlobalZOrder() const { return _globalZOrderSet ? _globalZOrder : 0.f; }
    // Called when the displayed colour or opacity changes; drawn nodes refresh what they draw.
    virtual void updateColor() {}
    // The colour and opacity a child takes from this node: its displayed ones when it cascades, else white.
    Color3B colorForChildren() const;
    uint8_t opacityForChildren() const;
    // Calls the hook on every node of the subtree, parents first or children first. Each node is kept
    // alive during its part of the walk, so a hook may remove it.
    void walkSubtree(bool childrenFirst, const std::function<void(Node*)>& hook);

    // What a visit reads of a node is its first cache line: the order, the children, the parent, the
    // stamps and the flags. A visit that makes no transform and draws nothing reads no other; the second
    // line holds what making a transform and sorting read, the third the transform drawn with.
    int _localZOrder = 0;
    std::vector<Node*> _children;
    Node* _parent = nullptr;

private:
    // New with every transform a visit makes, never a value another node had (48 bits outlast any run):
    // a child made under a parent's transform stands while the parent's stamp is unchanged.
    unsigned long long _visitStamp : 48;

protected:
    bool _visible : 1;
    bool _childrenSorted : 1;

private:
    bool _classKnown : 1;
    bool _bareNode : 1;  // of class Node itself
    mutable bool _localTransformKnown : 1;
    // Cleared whenever the local transform is made again.
    mutable bool _visitTransformKnown : 1;
    // Made under a transform other than the parent's own (a visit's root, a render texture's draw):
    // _visitParentTransform holds it.
    bool _visitParentCopied : 1;
    bool _contentSizeAskedAtVisit : 1;
    // Some child is not a known empty marker. Set when such a child comes or a marker gains a child; a child
    // that goes or turns out a marker leaves the children to be looked over at the next visit.
    bool _childrenMayDraw : 1;
    bool _childrenToLookOver : 1;
    bool _manyChildrenMoved : 1;  // more than _movedChildren holds since the last sort
    bool _globalZOrderSet : 1;    // not 0: a draw of the usual 0 reads nothing past the first line
    unsigned long long _visitParentStamp = 0;  // the parent's, when made under the parent's own transform

protected:
    unsigned long long _orderOfArrival = 0;
    int _tag = INVALID_TAG;

private:
    mutable Affine2D _localTransform;
    mutable Size _localTransformSize;  // the content size _localTransform was made with

protected:
    Size _contentSize;
    float _globalZOrder = 0.f;
    GLProgramState* _glProgramState = nullptr;  // retained

private:
    alignas(64) Mat4 _visitTransform;

protected:
    GLProgram* _glProgram = nullptr;  // retained

private:
    Mat4 _visitParentTransform;

protected:
    unsigned long long _childrenGeneration;
    std::string _name;

    Vec2 _position;
    // Beside the position: a step asks whether the node runs before it moves the node.
    bool _running = false;
    bool _enterFinished = false;
    bool _paused = false;
    bool _ignoreAnchorPointForPosition = false;
    Vec2 _anchorPoint;
    float _scaleX = 1.f;
    float _scaleY = 1.f;
    float _rotation = 0.f;

    Color3B _realColor;
    Color3B _displayedColor;
    uint8_t _realOpacity = 255;
    uint8_t _displayedOpacity = 255;
    bool _cascadeColorEnabled = false;
    bool _cascadeOpacityEnabled = false;

    Ref* _userObject = nullptr;
    std::map<std::string, Node*> _heldMembers;

private:
    // Added or reordered since the last sort, each once, while they are few: the others stay in order.
    std::vector<Node*> _movedChildren;
    void noteChildMoved(Node* child);
    void placeMovedChildren();
    void insertionSortChildren();

private:
    // Running, and visible with all its parents.
    bool isShownInRunningTree() const;
    // Sets both flags and tells the scheduler when the node starts or stops stepping (running, not paused).
    void setSteppingState(bool running, bool paused);

    // True for a node of class Node itself, not of a class derived from it. A node's class is fixed once
    // it is made: the type is asked on the first visit only.
    bool isBareNode() { return _classKnown ? _bareNode : classifyNode(); }
    bool classifyNode();
    // A bare node without children: its visit would draw nothing, so its parent passes it over.
    bool isKnownEmptyMarker() const { return _classKnown && _bareNode && _children.empty(); }
    // Whether a visit need look at the children at all.
    bool childrenMayDraw() {
        if (_childrenToLookOver) lookOverChildren();
        return _childrenMayDraw;
    }
    void lookOverChildren();
    // This node, a child of its parent, has just turned into a known empty marker or out of one.
    void tellParentMarkerChanged(bool isMarker);
    void visitChild(Node* child, Renderer* renderer, const Mat4& transform, uint32_t flags) {
        if (!child->isKnownEmptyMarker()) child->visit(renderer, transform, flags);
    }

    // The transform visit draws with: made again only when the local transform or the parent's changed.
    const Mat4& visitTransform(const Mat4& parentTransform);
    const Affine2D& makeLocalTransform(const Size& size) const;
    const Mat4& makeVisitTransform(const Mat4& parentTransform, const Affine2D& local);
    void markTransformDirty() { _localTransformKnown = false; }
};

namespace debug {
// Children reordered (reorderChild taking effect) since the process started; the benchmarks count them
// per frame. Engine thread only.
unsigned long long reorderChildCalls();
}  // namespace debug

}  // namespace engine
