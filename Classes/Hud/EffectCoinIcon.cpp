/*
 * Gathers a coin's sprites into one batch as its layout loads. The loader passes string properties
 * on to the icon, the member binding supplies the top node, and onNodeLoaded then makes the batch
 * and moves the sprites into it.
 */
#include "Hud/EffectCoinIcon.h"

#include "UI/LayoutMemberBinding.h"
#include "Util/NodeUtil.h"
#include "engine/sprites/SpriteBatchNode.h"

void EffectCoinIconLoader::onHandlePropTypeString(engine::Node* node, engine::Node*, const char* propertyName,
                                                  const char* value, engine::LayoutReader*) {
    NodeUtil::takeBatchSprite<EffectCoinIcon>(node, propertyName, value);
}

// The reader sets the properties first, so the batch image is known here.
void EffectCoinIcon::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    if (createBatchNode()) addToBatchNode(_topNode, nullptr);
}

bool EffectCoinIcon::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "node_top", _topNode)) return true;
    return false;
}

bool EffectCoinIcon::createBatchNode() {
    // Without an image name or a top node no batch is made, and onNodeLoaded then leaves the
    // sprites where they are.
    if (_batchSpriteName.empty() || !_topNode) return false;
    engine::SpriteBatchNode* batch = engine::SpriteBatchNode::create(_batchSpriteName, kBatchCapacity);
    if (!batch) return false;
    _topNode->addChild(batch);
    // A plain pointer: the top node's child list keeps the batch alive.
    _batchNode = batch;
    return true;
}

void EffectCoinIcon::addToBatchNode(engine::Node* node, engine::SpriteBatchNode* batch) {
    // The own batch exists only after createBatchNode has succeeded. A batch node draws from a
    // single texture, so the sprites moved in must use its image.
    engine::SpriteBatchNode* into = batch ? batch : _batchNode;
    if (!node || !into) return;
    NodeUtil::moveChildSprites(node, into);
}
