#pragma once
// The base of everything that stands on the town map: a layer read from its layout file, placed on a
// tile of the staggered grid under the map node. It takes the stage's touches, enters move mode (picked
// up, dragged, flipped, confirmed or reverted), tells the server of every change it makes to itself, and
// glows, hops and sounds as feedback. Main thread only.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include <json/value.h>

#include "Town/MakeObjectInterface.h"
#include "UI/LayerTouch.h"
#include "engine/base/Color.h"
#include "engine/base/Mat4.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Vector.h"
#include "engine/layout/AnimationManager.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/NodeLoaderListener.h"
#include "engine/layout/WeakNodePtr.h"
#include "engine/sprites/Sprite.h"

class MapObjectEditGuide;
class TbObject;
class TownMapLayer;
namespace engine {
class AnimationManager;
class CallFunc;
class NodeLoaderLibrary;
class SpriteBatchNode;
}  // namespace engine

// The create of every map-object kind, written once in the kind's class: the kind's object,
// autoreleased; null, and nothing left, when its initialisation fails. The factory gives it its record
// after reading its layout.
#define MAP_OBJECT_CREATE_FUNC(Kind) \
    static Kind* create() { return MapObject::created(new (std::nothrow) Kind()); }

class MapObject : public LayerTouch,
                  public engine::NodeLoaderListener,
                  public engine::MemberVariableAssigner,
                  public MakeObjectInterface {
public:
    using Cell = std::pair<int, int>;  // (column, row)

    static constexpr float kTapInches = 0.04375f;
    static constexpr float kDragPoints = 3.f;
    static constexpr int kMoveModeDepth = 10000000;
    static constexpr int kEditGuideTag = 1;

    bool init() override;
    // A new object of the kind read from the layout file, its loader registered under the class name in
    // the library (a new game library when none); null, logged, when the file gives no such root after
    // three reads (Town/MapObjectLoader.h).
    template <class T>
    static T* load(const char* className, const std::string& file, engine::NodeLoaderLibrary* library = nullptr);
    ~MapObject() override;

    // --- touches (LayerTouch) ------------------------------------------------------------------------------
    bool quonTouchBegan(engine::Touch* touch) override;
    bool quonTouchMoved(engine::Touch* touch) override;
    bool quonTouchEnded(engine::Touch* touch) override;
    bool quonTouchCancelled(engine::Touch* touch) override;
    // The dispatcher moved its focus away: the object stays where it is.
    void onTouchLost() override;
    // Near the touched tile, a pixel of the object under the point, and the tile one of its cells.
    bool isSelected(const engine::Vec2& point) override;
    // The terrain of the walkers follows the removal of a fixed kind.
    void removeFromParentAndCleanup(bool cleanup) override;
    // The map layer's index follows the object onto its map node and off it.
    void setParent(engine::Node* parent) override;
    // Not visited while what it draws lies off the screen, its idle loops parked meanwhile: they leave the
    // frame's action step and play on from where their clocks have come once it is back in view
    // (MapObjectCulling.cpp).
    void visit(engine::Renderer* renderer, const engine::Mat4& parentTransform, uint32_t parentFlags) override;
    // Off the map, its parked loops play again in the action step.
    void onExit() override;
    // What places the object in its parent also moves its drawn area there, which the culling keeps
    // between frames rather than working it out for each object every frame.
    using Layer::setPosition;
    void setPosition(const engine::Vec2& position) override;
    void setAnchorPoint(const engine::Vec2& anchor) override;
    void setIgnoreAnchorPointForPosition(bool ignore) override;
    void setContentSize(const engine::Size& size) override;
    void setScale(float scale) override;
    void setScale(float scaleX, float scaleY) override;
    void setScaleX(float scaleX) override;
    void setScaleY(float scaleY) override;
    void setRotation(float degrees) override;
    // While one lives (a map visiting its objects), the objects' culling reads the screen's rectangle
    // taken once, at its start, rather than asking the view for each object; and, while their parent
    // neither turns nor skews (the map's camera), that rectangle in the parent's space, made once for all.
    class ViewOfThisVisit {
    public:
        ViewOfThisVisit();
        ~ViewOfThisVisit();
        ViewOfThisVisit(const ViewOfThisVisit&) = delete;
        ViewOfThisVisit& operator=(const ViewOfThisVisit&) = delete;
        const engine::Rect& view() const { return _view; }
        // Null when the parent turns, skews or flattens the view. Asked by every object of the map with the
        // same parent transform: that answer is kept. Its stamp is new whenever that rectangle differs from the
        // one measured last, by this visit or an earlier one: an object's answer stands while both are unchanged.
        const engine::Rect* viewInParent(const engine::Mat4& parentTransform) {
            ParentBits bits;
            bitsOf(parentTransform, bits);
            if (_parentKnown && bits[0] == _parentBits[0] && bits[1] == _parentBits[1] && bits[2] == _parentBits[2]) {
                return _parentStraight ? &_viewInParent : nullptr;
            }
            return measureViewInParent(parentTransform);
        }
        unsigned long long viewInParentStamp() const { return _viewInParentStamp; }

    private:
        // The parent's 2D part (its x and y rows and its move), compared bit for bit: the same bits give the same
        // answer, and a zero of the other sign only measures again.
        using ParentBits = uint64_t[3];
        static void bitsOf(const engine::Mat4& transform, ParentBits& bits) {
            std::memcpy(&bits[0], &transform.m[0], sizeof bits[0]);
            std::memcpy(&bits[1], &transform.m[4], sizeof bits[1]);
            std::memcpy(&bits[2], &transform.m[12], sizeof bits[2]);
        }
        const engine::Rect* measureViewInParent(const engine::Mat4& parentTransform);

        ViewOfThisVisit* _outer;
        engine::Rect _view;
        ParentBits _parentBits = {};
        engine::Rect _viewInParent;
        unsigned long long _viewInParentStamp = 0;
        bool _parentKnown = false;
        bool _parentStraight = false;
    };
    // What waits while the object is out of view: its idle loops, and the nodes of its figures that stay in it.
    struct ParkedWhileAway {
        std::vector<engine::RefPtr<engine::AnimationManager>> loops;
        std::vector<engine::RefPtr<engine::Node>> figureNodes;
    };

    // --- layout -------------------------------------------------------------------------------------------
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

    // --- what the kinds refine ---------------------------------------------------------------------------
    virtual bool isTouchable() { return true; }
    virtual void onTouched(engine::Touch* touch) = 0;
    virtual void onPlaced();
    virtual void onCreated() {}
    virtual void onPoll() {}
    virtual bool onDragItem(engine::Touch*) { return false; }
    virtual bool onDragHarvest(engine::Touch*, void*) { return false; }
    virtual bool onDropHarvest(engine::Touch*, void*) { return false; }
    virtual bool onDragRemove(engine::Touch*) { return false; }
    virtual bool onDropRemove(engine::Touch*, void*) { return false; }
    virtual void onBling(float dt);
    virtual void serialize(Json::Value& out);
    // False (failed check "Invalid client_action_id from server!") for a record without a positive id
    // outside the map edit mode: the object is left as it was and the caller takes it off the map.
    virtual bool deserialize(const Json::Value& in);
    virtual void changeSerialize(Json::Value& out, long keepClientActionId);
    virtual bool isDeletable() { return false; }
    virtual bool deleteObject(bool) { return false; }
    virtual int finishItem(bool) { return -1; }
    virtual int64_t getRemainTime() const { return 0; }
    virtual int getFlashGem() { return 0; }
    void objectPurchased(bool ok) override;
    virtual void bounce();
    virtual void doNextAni();
    virtual void doCommObjectMake();
    virtual void doCommObjectPoll();
    virtual void doCommObjectKeep();
    virtual void doCommObjectMove();
    virtual void doCommDecoMake();
    virtual void doCommDecoMove();
    virtual void doCommDecoPoll();
    virtual void doCommDecoKeep();
    virtual void playTouchSound();
    // Stored once per object.
    virtual void setMapLayer(TownMapLayer* mapLayer);
    virtual engine::Vec2 getInputPos();
    virtual engine::Vec2 getOutputPos();
    virtual void setTilePos(int column, int row);
    virtual void setFlip(bool flip);
    virtual bool isMovable() { return true; }
    virtual bool isMoving() { return m_isMoving; }
    // The mirrored footprint would fit where the object stands.
    virtual bool isFlippable();
    virtual bool inMovable() const { return m_inMovable; }
    virtual void setMovable();
    virtual void setSelected(bool selected) { m_selected = selected; }
    virtual void startBling();
    virtual void stopBling();
    virtual void removeFromMap();
    virtual bool createBatchNode();
    virtual void addToBatchNode(engine::Node* source, engine::Node* target);
    // (row + (width - 1) / 2 + (height - 1) / 2) x 1000 - column % 2, truncated.
    virtual int calcZOrder();
    virtual engine::Node* getUiPosNode() { return m_uiPosNode; }
    // Built-in objects, obstacles and expansion plots: never an invalid place.
    virtual bool isDecoration();
    virtual bool isLink() { return false; }

    // --- move mode -----------------------------------------------------------------------------------------
    void resetZOrder();
    // Leaves move mode where the object stands; a placed object that moved or flipped tells the server.
    void resetMovable();
    // Back to the tile and flip of the mode's start; a new object leaves the map.
    void revertMovable();
    // The edit panel's OK: false on tile (0, 0) or an invalid place.
    bool confirmMovable();
    void showEditGuide(bool show);
    void showEditPrice(bool) {}
    void onMoveUpdate(float) {}

    // --- prices --------------------------------------------------------------------------------------------
    // Every currency price can be paid; the top-up prompt of the first short one opens otherwise.
    bool isEnoughPrices();
    // Charges every currency price and shows the cost at the output position.
    void showPriceInput();

    // --- effects -------------------------------------------------------------------------------------------
    void registerShader(engine::Node* node);
    void recursiveRegisterShader(engine::Node* node);
    void unregisterShader(engine::Node* node);
    void unregisterAllBlingSprites();
    void makeSpriteShader();
    void makeBatchNodeShader();
    // One step of the glow: its value moves by dt / 4, turning down above 0.3 and up below 0.1.
    void stepBling(float dt);
    // The glow's strength (the value's fraction) and red flag to the program the node draws with.
    void sendBling(engine::Node* node) const;
    // An effect layout over the object, removed when its sequence ends.
    bool runSequence(const char* file, const char* name, int tag, bool flip);
    bool runSequence(engine::Node* parent, const char* file, const char* name, int tag, bool autoRemove,
                     bool flip, engine::Layer** layerOut, engine::AnimationManager** managerOut);
    // Plays the sequence (its "_r" twin when flipped and present) on any layer with its manager.
    static void runSequence(engine::Layer* layer, engine::AnimationManager* manager, const char* name,
                            bool autoRemove, bool flip);
    void doRandAni(std::string name);
    bool showCollectionItemEffect(float delay);
    void checkTouchVoiceCount();
    void playTouchVoice();
    // Each 0 to 1, on the sprites directly under the top node.
    using Layer::setColor;
    using Layer::setOpacity;
    void setColor(float r, float g, float b);
    void setOpacity(float opacity);

    // --- getters and setters -----------------------------------------------------------------------------
    const engine::Vec2& getTilePos() const { return m_tilePos; }
    const engine::Vec2& getTileSize() const { return m_tileSize; }
    const std::vector<Cell>& getCells() const { return m_cells; }
    int getLevel() const { return m_level; }
    int64_t getClientActionId() const { return m_clientActionId; }
    int64_t getParentClientActionId() const { return m_parentClientActionId; }
    TbObject* getTbObject() const { return m_tbObject; }
    TownMapLayer* getMapLayer() const;
    int getSlotCount() const { return m_slotCount; }
    bool getBuyMode() const { return m_buyMode; }
    bool isFlipped() const { return m_flipped; }
    bool isBeforeReg() const { return m_regTime == 0; }
    bool isSelected() const { return m_selected; }
    bool isInvalidPos() const { return m_invalidPos; }
    engine::Node* getCoinEffectPosNode() const { return m_effectPosNode; }
    engine::Node* getTopNode() const { return m_topNode; }
    engine::AnimationManager* getAnimationManager() const { return m_animationManager.get(); }
    float getBlingValue() const { return m_blingValue; }
    void setObject(TbObject* record) { m_tbObject = record; }
    void setLevel(int level) { m_level = level; }
    void setSlotCount(int slotCount) { m_slotCount = slotCount; }
    void setBuyMode(bool buyMode) { m_buyMode = buyMode; }
    void setClassName(const char* name) { m_className = name ? name : ""; }
    void setTileWidth(int width);
    void setTileHeight(int height);
    void setBatchSpriteName(const char* name) { m_batchSpriteName = name ? name : ""; }
    // Releases the previous manager; the object becomes the new one's root.
    void setAnimationManager(engine::AnimationManager* manager);
    void setClientActionId(long id);
    void setParentClientActionId(long id) { m_parentClientActionId = id; }
    void setRegTime(const long& regTime) { m_regTime = regTime; }
    // Retained; run once when a new object is placed.
    void setActionAfterMove(engine::CallFunc* action);
    // Record types 1 to 9: the walkers' terrain ignores them.
    bool isMovableObjectType() const;
    // The same client action id, or the same object when it has none.
    bool isSameMapObject(MapObject* other) const;

protected:
    MapObject() = default;
    // Whether the tile the stage recorded for the current touch (given in `touched`) lies near the object's
    // own: |dx| + |dy| / 2, rounded, within the larger side of the footprint but at least `minimumRadius`.
    bool isTouchedTileNear(float minimumRadius, engine::Vec2& touched) const;
    bool isCellOf(const std::vector<Cell>& cells, const engine::Vec2& tile) const;
    // The body of every kind's create.
    template <class Kind>
    static Kind* created(Kind* object) {
        if (object && object->init()) {
            object->autorelease();
            return object;
        }
        delete object;
        return nullptr;
    }

    engine::RefPtr<engine::AnimationManager> m_animationManager;
    // Not retained: the object stands under the layer, so a reference would keep both alive for good.
    engine::WeakNodePtr m_mapLayer;
    engine::Node* m_topNode = nullptr;
    MapObjectEditGuide* m_editGuide = nullptr;  // retained
    std::vector<Cell> m_cells;
    int64_t m_clientActionId = 0;
    int64_t m_parentClientActionId = 0;
    TbObject* m_tbObject = nullptr;  // owned by the static tables
    std::string m_className;
    engine::Vec2 m_tilePos;
    engine::Vec2 m_confirmedTilePos;
    engine::Vec2 m_savedTilePos;
    engine::Vec2 m_tileSize;
    bool m_savedFlip = false;
    bool m_inMovable = false;
    bool m_isMoving = false;
    engine::Vec2 m_touchBeganPos;
    int m_uTimeLocation = 0;
    int m_uRedLocation = 0;
    float m_blingValue = 0.f;
    bool m_blingRising = true;
    engine::Vector<engine::Sprite*> m_blingSprites;
    // Each glowing sprite's own blending, given back when the glow stops (same order as m_blingSprites).
    std::vector<engine::BlendFunc> m_spriteBlendFuncs;
    bool m_selected = false;
    bool m_flipped = false;
    bool m_confirmedFlip = false;
    bool m_invalidPos = false;
    int64_t m_regTime = 0;
    engine::CallFunc* m_actionAfterMove = nullptr;  // retained
    engine::Vec2 m_grabOffset;
    engine::SpriteBatchNode* m_batchNode = nullptr;
    std::string m_batchSpriteName;
    int m_slotCount = 0;
    engine::Node* m_glowNode = nullptr;
    engine::Node* m_outputPosNode = nullptr;
    engine::BlendFunc m_savedBlendFunc;  // the batch node's
    engine::Node* m_uiPosNode = nullptr;
    engine::Node* m_effectPosNode = nullptr;
    unsigned int m_touchSoundId = 0;
    int m_touchVoiceCount = -1;
    unsigned int m_touchVoiceId = 0;
    bool m_buyMode = false;
    engine::Node* m_itemNode = nullptr;
    int m_level = 0;

private:
    // "client_action_id", "object_id", "reg_time", "pos_x", "pos_y", "is_flip".
    void writePlaceRecord(Json::Value& out) const;
    void refreshValidity();
    // The walkers' terrain changes with every fixed object that is placed, moved or taken away.
    void rebuildTerrainIfFixed();
    // Tells the map layer holding the object of its new tile, footprint or id.
    void refileOnMap();
    void runAfterMoveOnce();
    void dropAfterMove();
    void setGlowUniforms(engine::Node* node);
    // The tap's click sequence ended: back to idle.
    void onClickEnded();
    // Whether the drawn area, as last measured, lies wholly outside the visible area; it is measured
    // again whenever the object or its top node has gained or lost a child.
    bool isOutsideView(const engine::Mat4& parentTransform);
    bool answerOutsideView(const engine::Mat4& parentTransform);
    bool isOutsideViewInParent(const ViewOfThisVisit& visit, const engine::Rect& view, bool areaNew);
    bool drawnAreaIsStale() const;
    // The top node tells its changes here, so that the culling need not read it every frame.
    void childsChildrenChanged(const engine::Node& child) override;
    void measureDrawnArea();
    const engine::Rect& drawnAreaInParent();
    // Every timeline of the object's layouts that only loops on itself, and the figures that stay in the
    // object; once for a stay out of view.
    void parkIdleLoops();
    void unparkIdleLoops();

    // What the culling reads every frame, in one cache line of its own: an object out of view costs that line.
    struct alignas(64) Culling {
        engine::Rect drawnArea;  // in the object's space, widened for its sequences and its flip
        engine::Rect drawnAreaInParent;
        unsigned long long answeredView = 0;  // the stamp of the view `outside` was answered for; 0 for none
        uint32_t children = 0;                // the object's, when the area was measured
        uint32_t topChildren = 0;             // the top node's, when the area was measured
        uint32_t topChildrenNow = 0;          // the top node's, as it tells while it is the object's child
        bool topIsChild = false;
        bool drawnAreaKnown = false;
        bool drawnAreaInParentKnown = false;  // dropped by every change of the object's own transform
        bool outside = false;
        bool outOfView = false;  // its loops parked
    };
    Culling m_culling;
    ParkedWhileAway m_parked;
};
