#include "Building/UnderConstruction.h"

#include "UI/LayoutFile.h"
#include "Util/NodeUtil.h"
#include "engine/sprites/SpriteBatchNode.h"

namespace {

const char* const kFiles[] = {"obj_construct_1x1.ccbi", "obj_construct_2x1.ccbi", "obj_construct_2x2.ccbi",
                              "obj_construct_3x3.ccbi", "obj_construct_4x4.ccbi"};

}  // namespace

void UnderConstructionLoader::onHandlePropTypeString(engine::Node* node, engine::Node*, const char* propertyName,
                                                     const char* value, engine::LayoutReader*) {
    NodeUtil::takeBatchSprite<UnderConstruction>(node, propertyName, value);
}

UnderConstruction* UnderConstruction::createByCCB(CONSTRUCTION_TYPE type) {
    if (type < TYPE_1X1 || type > TYPE_4X4) return nullptr;
    return LayoutFile::read<UnderConstruction>(kFiles[type], {{"UnderConstruction", UnderConstructionLoader::loader()}});
}

void UnderConstruction::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    if (m_batchSpriteName.empty()) return;
    m_batchNode = engine::SpriteBatchNode::create(m_batchSpriteName);
    if (!m_batchNode) return;
    NodeUtil::moveChildSprites(this, m_batchNode);
    addChild(m_batchNode);
}
