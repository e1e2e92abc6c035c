#pragma once
// One coin of the coin burst: its sprites under "node_top" move into one sprite batch of the layout's
// "batch_sprite" image at load time, so that each coin draws in a single batch.
#include <string>

#include "UI/LayoutLoader.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class SpriteBatchNode;
}  // namespace engine

class EffectCoinIcon : public engine::Layer,
                       public engine::NodeLoaderListener,
                       public engine::MemberVariableAssigner {
public:
    static constexpr int kBatchCapacity = 29;

    ENGINE_CREATE_FUNC(EffectCoinIcon)

    void setBatchSpriteName(const std::string& name) { _batchSpriteName = name; }
    // True when a batch of the image was made and put under the top node.
    bool createBatchNode();
    // Moves node's sprite children into batch (the own batch when null); nothing without either.
    void addToBatchNode(engine::Node* node, engine::SpriteBatchNode* batch);

    engine::Node* getTopNode() const { return _topNode; }
    engine::SpriteBatchNode* getBatchNode() const { return _batchNode; }

    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

protected:
    EffectCoinIcon() = default;

private:
    engine::Node* _topNode = nullptr;  // "node_top"
    engine::SpriteBatchNode* _batchNode = nullptr;  // a child of the top node once made
    std::string _batchSpriteName;
};

// Makes the layout class "Effect_Coin_Icon" and takes its "batch_sprite".
class EffectCoinIconLoader : public LayoutLoader<EffectCoinIcon, engine::LayerLoader> {
public:
    ENGINE_CREATE_FUNC(EffectCoinIconLoader)
    static EffectCoinIconLoader* loader() { return create(); }

    void onHandlePropTypeString(engine::Node* node, engine::Node* parent, const char* propertyName, const char* value,
                                engine::LayoutReader* reader) override;

protected:
    EffectCoinIconLoader() = default;
};
