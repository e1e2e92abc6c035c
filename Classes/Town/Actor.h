#pragma once
// A figure that lives and walks on the town map: a toy, the train, a car. Built from a layout file
// (load, Town/ActorLoader.h) or around a skeleton (loadSpine); it has a visual root that turns, a touch
// area, an optional batch node for its sprites and a depth that follows where it stands. Abstract: the
// touch handlers are the figure's own.
#include <functional>
#include <string>

#include "Town/ActionLayer.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/AnimationManager.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class AnimationManager;
class SkeletonAnimation;
class SpriteBatchNode;
}  // namespace engine
class TownMapLayer;

class Actor : public ActionLayer, public engine::NodeLoaderListener, public engine::MemberVariableAssigner {
public:
    static constexpr int kBatchCapacity = 29;
    // Animations of one group cross-fade over this; shorter ones are left out of every group.
    static constexpr float kMixSeconds = 0.25f;

    // --- building ----------------------------------------------------------------------------------------
    // The layout's root as a T, its loader registered under the class name; null, logged, when the file
    // gives no T or its set-up fails (Town/ActorLoader.h).
    template <class T>
    static T* load(const char* className, const char* file);
    // A T around the skeleton of the two files, its animations grouped for cross-fades; null, logged.
    template <class T>
    static T* loadSpine(const char* jsonFile, const char* atlasFile);
    ~Actor() override;

    // Keeps a reference; the top node becomes the manager's root.
    void setAnimationManager(engine::AnimationManager* manager);
    engine::AnimationManager* getAnimationManager() const { return m_animationManager.get(); }
    void setBatchSpriteName(const std::string& name) { m_batchSpriteName = name; }
    // The layout's string properties: only "batch_sprite" of an actor is taken.
    static void takeStringProperty(engine::Node* node, const char* propertyName, const char* value);

    // --- layout hooks -----------------------------------------------------------------------------------
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    virtual bool createBatchNode();
    virtual void addToBatchNode();

    // --- depth and bounds -------------------------------------------------------------------------------
    // From the tile row and the height inside it: lower on the screen is drawn in front; 0 without the
    // stage's map layer.
    virtual int calcZOrder();
    // The skeleton's current pose, else the node's own.
    engine::Rect getBoundingBox() const override;

    engine::Node* getTopNode() const { return m_topNode; }
    engine::Node* getUiPosNode() const { return m_uiPosNode; }
    engine::Node* getBoundNode() const { return m_boundNode; }
    engine::SpriteBatchNode* getBatchNode() const { return m_batchNode; }
    engine::SkeletonAnimation* getSkeleton() const { return m_skeleton; }
    // The skeleton's box when the actor was built.
    const engine::Rect& getSkeletonRect() const { return m_rect; }

protected:
    Actor() = default;

    // Plays a sequence of the layout.
    void runSequence(const char* name);
    // The stage's map layer; null without one.
    static TownMapLayer* townMapLayer();
    // A named point of the town map in the map node's space; (0, 0) without the stage's map layer.
    static engine::Vec2 mapPoint(const char* name);
    // A named action: a one-step sequence calling the function.
    static engine::ActionInterval* calling(const std::function<void()>& function);
    // Queues a step to the target at the speed after the delay, playing the named action.
    void queueStep(const char* actionName, const engine::Vec2& target, float speed, float delay);

private:
    // The set-up after reading a layout: init and the file's manager; null, logged, when it fails.
    static Actor* finishLoad(Actor* actor, engine::AnimationManager* manager);
    // Top node, skeleton, set-up, touch box and cross-fade groups; false, logged, when it fails.
    bool buildAroundSkeleton(const char* jsonFile, const char* atlasFile);
    void mixAnimationGroups();

    engine::RefPtr<engine::AnimationManager> m_animationManager;
    engine::SpriteBatchNode* m_batchNode = nullptr;         // a child of the top node
    std::string m_batchSpriteName;
    engine::Node* m_uiPosNode = nullptr;
    engine::Node* m_boundNode = nullptr;
    engine::SkeletonAnimation* m_skeleton = nullptr;  // under the top node
    engine::Rect m_rect;
};

template <class T>
T* Actor::loadSpine(const char* jsonFile, const char* atlasFile) {
    T* actor = T::create();
    if (!actor || !actor->buildAroundSkeleton(jsonFile, atlasFile)) return nullptr;
    return actor;
}
