#pragma once
// The decoration of ranks 1 to 3, on the board's rows and its own-rank panel: one timeline per rank.
#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"

class RankingEffect : public engine::Layer, public LayoutAnimated {
public:
    static constexpr const char* kClassName = "RankingEffect";

    ENGINE_CREATE_FUNC(RankingEffect)

    // "rank1" to "rank3"; any other rank, or no manager, plays nothing.
    void runAnimation(int rank);

protected:
    RankingEffect() = default;
};

// Makes the layout class "RankingEffect".
using RankingEffectLoader = LayoutLoader<RankingEffect, engine::LayerLoader>;
