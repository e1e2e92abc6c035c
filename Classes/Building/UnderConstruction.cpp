#include "Building/UnderConstruction.h"

#include "Frame/GameLog.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "Util/NodeUtil.h"
#include "engine/sprites/SpriteBatchNode.h"

namespace {

const char* const kFiles[] = {"obj_construct_1x1.ccbi", "obj_construct_2x1.ccbi", "obj_construct_2x2.ccbi",
                              "obj_construct_3x3.ccbi", "obj_construct_4x4.ccbi"};
// A scaffold has a few dozen poles and planks at most.
constexpr int kBatchCapacity = 29;
constexpr const char* kMirrored = "_r";

}  // namespace

void UnderConstructionLoader::onHandlePropTypeString(engine::Node* node, engine::Node*, const char* propertyName,
                                                     const char* value, engine::LayoutReader*) {
    NodeUtil::takeBatchSprite<UnderConstruction>(node, propertyName, value);
}

UnderConstruction* UnderConstruction::createByCCB(CONSTRUCTION_TYPE type) {
    UnderConstruction* scaffold = nullptr;
    if (type >= TYPE_1X1 && type <= TYPE_4X4)
        scaffold = LayoutFile::read<UnderConstruction>(kFiles[type],
                                                       {{"UnderConstruction", UnderConstructionLoader::loader()}});
    if (!scaffold) {
        GAME_FAILED_CHECK("UnderConstruction creation failure.");
        return nullptr;
    }
    scaffold->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // The root draws nothing itself: with the window's size a layer starts with, its flip would mirror the
    // poles about the middle of that size, and the town's cull would take it for a screenful of drawing.
    scaffold->setContentSize(engine::Size::ZERO);
    return scaffold;
}

void UnderConstruction::setFlipAni(bool flipped) {
    engine::AnimationManager* manager = getAnimationManager();
    const char* running = manager ? manager->getRunningSequenceName() : nullptr;
    if (!running) return;
    std::string name = running;
    const std::string::size_type mirrored = name.find(kMirrored);
    if (flipped && mirrored == std::string::npos) name += kMirrored;
    if (!flipped && mirrored != std::string::npos) name.erase(mirrored);
    if (manager->getSequenceId(name) >= 0) manager->runAnimationsForSequenceNamed(name);
}

bool UnderConstruction::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "node_top", m_topNode)) return true;
    return false;
}

void UnderConstruction::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    if (m_batchSpriteName.empty()) return;
    m_batchNode = engine::SpriteBatchNode::create(m_batchSpriteName, kBatchCapacity);
    if (!m_batchNode || !m_topNode) return;
    m_topNode->addChild(m_batchNode.get());
    NodeUtil::moveChildSprites(m_topNode, m_batchNode.get());
}
