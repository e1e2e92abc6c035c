#pragma once
// The scaffold a building stands under while it is built, read from "obj_construct_WxH.ccbi" by the
// footprint's construction type; its timelines are the building's to play, each with a mirrored "_r" twin
// for a flipped building. Its sprites draw in one batch of the layout's "batch_sprite" picture, which is
// what the building's glow lights.
#include <string>

#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/NodeLoaderListener.h"
#include "engine/sprites/SpriteBatchNode.h"

class UnderConstruction : public engine::Layer,
                          public LayoutAnimated,
                          public engine::MemberVariableAssigner,
                          public engine::NodeLoaderListener {
public:
    // 1 x 1, 2 x 1 (or 1 x 2), 2 x 2, 3 x 3, 4 x 4.
    enum CONSTRUCTION_TYPE { TYPE_1X1 = 0, TYPE_2X1 = 1, TYPE_2X2 = 2, TYPE_3X3 = 3, TYPE_4X4 = 4 };

    ENGINE_CREATE_FUNC(UnderConstruction)
    // The scaffold of the type, centred, of no size of its own (its poles and planks are what it draws) and
    // autoreleased; null (a failed check) when its layout gives none.
    static UnderConstruction* createByCCB(CONSTRUCTION_TYPE type);

    // Null when the layout names no batch picture (or it is missing).
    engine::SpriteBatchNode* getBatchNode() const { return m_batchNode.get(); }
    void setBatchSpriteName(const std::string& name) { m_batchSpriteName = name; }
    // The running timeline goes over to its "_r" twin (flipped) or back to the plain one, when the layout
    // has that timeline; nothing while none runs.
    void setFlipAni(bool flipped);

    // --- layout --------------------------------------------------------------------------------------------
    // "node_top".
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    // The reader sets the properties first: the top node's sprites move into the batch here.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    UnderConstruction() = default;

private:
    engine::Node* m_topNode = nullptr;                // held as a bound member
    engine::RefPtr<engine::SpriteBatchNode> m_batchNode;  // also a child of the top node once placed
    std::string m_batchSpriteName;
};

// Makes the layout class "UnderConstruction" and takes its "batch_sprite".
class UnderConstructionLoader : public LayoutLoader<UnderConstruction, engine::LayerLoader> {
public:
    ENGINE_CREATE_FUNC(UnderConstructionLoader)
    static UnderConstructionLoader* loader() { return create(); }

    void onHandlePropTypeString(engine::Node* node, engine::Node* parent, const char* propertyName, const char* value,
                                engine::LayoutReader* reader) override;

protected:
    UnderConstructionLoader() = default;
};
