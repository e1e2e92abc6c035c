/*
 * Builds a town figure from a layout or around a skeleton, and gives it its depth on the map. On
 * the layout path the reader binds the nodes, the load hook moves the sprites into a batch node if
 * one is named, and finishLoad runs the subclass's set-up and attaches the animation manager. On
 * the skeleton path buildAroundSkeleton makes the nodes itself. Both need the top node in place
 * before the set-up runs.
 */
#include "Town/Actor.h"

#include <cctype>
#include <map>
#include <vector>

#include "Frame/GameLog.h"
#include "Frame/ScreenLog.h"
#include "Town/ActionInPath.h"
#include "Town/StageTown.h"
#include "Town/TownMapLayer.h"
#include "UI/LayoutMemberBinding.h"
#include "engine/actions/ActionComposite.h"
#include "engine/actions/ActionInstant.h"
#include "Util/NodeUtil.h"
#include "engine/base/Log.h"
#include "engine/layout/AnimationManager.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/sprites/SpriteBatchNode.h"

namespace {

// The number written from the first digit of the name onward, as text without leading zeros ("0" when
// the name has no digit), so that numbers too long for an int still group by their value.
std::string groupOf(const std::string& name) {
    // "walk_012b3" gives "12": only the first run of digits counts. "idle" and "run000" both give
    // "0" and so share a group.
    std::size_t first = 0;
    while (first < name.size() && !std::isdigit(static_cast<unsigned char>(name[first]))) ++first;
    std::size_t end = first;
    while (end < name.size() && std::isdigit(static_cast<unsigned char>(name[end]))) ++end;
    while (first + 1 < end && name[first] == '0') ++first;
    return first < end ? name.substr(first, end - first) : std::string("0");
}

}  // namespace

Actor::~Actor() {
    removeAllActions();
    // The manager is reference counted and may outlive the actor, so it must not keep the top node
    // as its root.
    if (m_animationManager) m_animationManager->setRootNode(nullptr);
}

// --- building ------------------------------------------------------------------------------------------------

Actor* Actor::finishLoad(Actor* actor, engine::AnimationManager* manager) {
    // The set-up gets a null node here; a subclass finds its visual root in m_topNode. The manager
    // is attached afterwards, so the set-up cannot count on it yet.
    if (!actor || !actor->initWithTopNode(nullptr)) {
        GAME_FAILED_CHECK("Actor init failure.");
        return nullptr;
    }
    actor->setAnimationManager(manager);
    return actor;
}

bool Actor::buildAroundSkeleton(const char* jsonFile, const char* atlasFile) {
    engine::Node* top = engine::Node::create();
    m_topNode = top;
    addChild(top);
    m_skeleton = engine::SkeletonAnimation::createWithJsonFile(jsonFile ? jsonFile : "", atlasFile ? atlasFile : "", 1.f);
    if (!m_skeleton) {
        GAME_FAILED_CHECK("Actor spine init failure.");
        return false;
    }
    top->addChild(m_skeleton);
    // The skeleton is already in place for the subclass's set-up, and the box is measured only
    // afterwards, so that whatever the set-up changes on the skeleton is included.
    if (!initWithTopNode(nullptr)) {
        GAME_FAILED_CHECK("Actor init failure.");
        return false;
    }
    const engine::Rect box = m_skeleton->getBoundingBox();
    m_boundNode = engine::Node::create();
    // A box 80 wide puts the node at x -40, half the width to the left of the skeleton's origin.
    m_boundNode->setPositionX(-box.size.width / 2.f);
    m_boundNode->setContentSize(box.size);
    m_skeleton->addChild(m_boundNode);
    m_rect = box;
    mixAnimationGroups();
    return true;
}

void Actor::mixAnimationGroups() {
    std::map<std::string, std::vector<std::string>> groups;
    for (const engine::SkeletonAnimationInfo& info : m_skeleton->getAnimations()) {
        const engine::SkeletonAnimationInfo* animation = m_skeleton->findAnimation(info.name);
        if (!animation) {
            GAME_FAILED_CHECK("animation is null.");
            continue;
        }
        // An animation of exactly 0.25 seconds still joins its group; one of 0.2 is reported and
        // keeps no cross-fade.
        if (animation->duration < kMixSeconds) {
            const char* text = "duration is shorter than interpolation time.";
            if (ScreenLog* screen = ScreenLog::existingInstance()) screen->log(ScreenLog::LEVEL_WARNING, "%s", text);
            engine::log("%s", text);
            continue;
        }
        groups[groupOf(animation->name)].push_back(animation->name);
    }
    for (const auto& group : groups) {
        // A mix has a direction, so both orders of a pair are set: "walk1" and "run1" give two
        // mixes, while "idle2" alone in its group gives none.
        for (const std::string& from : group.second) {
            for (const std::string& to : group.second) {
                if (from != to) m_skeleton->setMix(from, to, kMixSeconds);
            }
        }
    }
}

void Actor::setAnimationManager(engine::AnimationManager* manager) {
    m_animationManager = manager;
    // The top node has to be known by now, because it is handed over as the manager's root; a null
    // manager just drops the old reference.
    if (!m_topNode) GAME_FAILED_CHECK("m_topNode is NULL.");
    if (manager) manager->setRootNode(m_topNode);
}

void Actor::takeStringProperty(engine::Node* node, const char* propertyName, const char* value) {
    NodeUtil::takeBatchSprite<Actor>(node, propertyName, value);
}

// --- layout hooks ----------------------------------------------------------------------------------------------

void Actor::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // Sprites are moved only when the batch node exists and hangs under the top node; without a
    // batch sprite name they stay where the layout put them.
    if (createBatchNode()) addToBatchNode();
}

bool Actor::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "node_top", m_topNode)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "ui_pos", m_uiPosNode)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "bound", m_boundNode)) return true;
    return false;
}

bool Actor::createBatchNode() {
    // No name is the ordinary case of a figure without batching, so it is not logged.
    if (m_batchSpriteName.empty()) return false;
    m_batchNode = engine::SpriteBatchNode::create(m_batchSpriteName, kBatchCapacity);
    if (!m_batchNode || !m_topNode) return false;
    m_topNode->addChild(m_batchNode);
    return true;
}

void Actor::addToBatchNode() {
    if (!m_topNode) {
        GAME_FAILED_CHECK("m_topNode is nullptr.");
        return;
    }
    NodeUtil::moveChildSprites(m_topNode, m_batchNode);
}

TownMapLayer* Actor::townMapLayer() {
    StageTown* stage = StageTown::instance();
    return stage ? stage->getTownMapLayer() : nullptr;
}

// --- depth and bounds --------------------------------------------------------------------------------------------

int Actor::calcZOrder() {
    TownMapLayer* map = townMapLayer();
    if (!map) return 0;
    // The reference point is the tile two rows up, which in the staggered grid is straight above
    // in the same column. Its coordinates are cut to whole numbers so that it stays put while the
    // figure moves within one tile.
    const engine::Vec2 tile = map->tileAt(getPosition());
    const engine::Vec2 above =
        map->positionAt(static_cast<float>(static_cast<int>(tile.x)), static_cast<float>(static_cast<int>(tile.y - 2.f)));
    const float yDiff = 1.5f * map->aTileSize().height - (above.y - getPositionY());
    // Not a screen-log line: it would come every frame.
    if (yDiff < 0.f) GameLog::failedCheck("yDiff fault.", __FILE__, __func__, __LINE__, false);
    // The row weighs 1000 and the height inside it decides the rest. In row 10 with tile height
    // 64, a figure 40 below the reference point has yDiff 56 and depth 10943; one 50 below has
    // 10953 and is drawn in front. Rows stay apart as long as yDiff lies between 0 and 999.
    return static_cast<int>(tile.y * 1000.f + 999.f - yDiff);
}

engine::Rect Actor::getBoundingBox() const {
    return m_skeleton ? m_skeleton->getBoundingBox() : ActionLayer::getBoundingBox();
}

// --- for the walkers ------------------------------------------------------------------------------------------

void Actor::runSequence(const char* name) {
    if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed(name);
}

engine::Vec2 Actor::mapPoint(const char* name) {
    TownMapLayer* map = townMapLayer();
    // A caller cannot tell a missing map from a point that really lies at (0, 0).
    return map ? map->getMoveBuiltinObjectPos(name) : engine::Vec2::ZERO;
}

engine::ActionInterval* Actor::calling(const std::function<void()>& function) {
    // The call is instant, but insertAction takes an interval action, hence the sequence around
    // it.
    return engine::Sequence::create(std::vector<engine::FiniteTimeAction*>{engine::CallFunc::create(function)});
}

void Actor::queueStep(const char* actionName, const engine::Vec2& target, float speed, float delay) {
    // The no-wait and repeat flags keep their false defaults, so the step plays once and the next
    // one waits for it. The queue's reference keeps the step alive; startPath must still be called
    // to set it going.
    ActionInPath* step = ActionInPath::create();
    step->m_actionName = actionName;
    step->m_position = target;
    step->m_speed = speed;
    step->m_delay = delay;
    insertPath(step);
}
