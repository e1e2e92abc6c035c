#pragma once
// The scaffold a building stands under while it is built, read from "obj_construct_WxH.ccbi" by the
// footprint's construction type; its timelines are the building's to play.
#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"

namespace engine {
class SpriteBatchNode;
}

class UnderConstruction : public engine::Layer, public LayoutAnimated {
public:
    // 1 x 1, 2 x 1 (or 1 x 2), 2 x 2, 3 x 3, 4 x 4.
    enum CONSTRUCTION_TYPE { TYPE_1X1 = 0, TYPE_2X1 = 1, TYPE_2X2 = 2, TYPE_3X3 = 3, TYPE_4X4 = 4 };

    ENGINE_CREATE_FUNC(UnderConstruction)
    // The scaffold of the type, autoreleased; null when its layout gives none.
    static UnderConstruction* createByCCB(CONSTRUCTION_TYPE type);

    // The scaffold draws no batch of its own.
    engine::SpriteBatchNode* getBatchNode() const { return nullptr; }
    // Its pictures mirror with the building's scale; the layouts have no mirrored timelines of their own.
    void setFlipAni(bool) {}

protected:
    UnderConstruction() = default;
};

using UnderConstructionLoader = LayoutLoader<UnderConstruction, engine::LayerLoader>;
