#pragma once
// The stamp a claimed tier's row gets: its own layout node, playing "stamping".
#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"

class SettlementEventMissionStampAni : public engine::Layer, public LayoutAnimated {
public:
    static constexpr const char* kClassName = "SettlementEventMissionStampAni";

    ENGINE_CREATE_FUNC(SettlementEventMissionStampAni)
    // Runs "stamping"; nothing before its row handed it its manager.
    void play();

protected:
    SettlementEventMissionStampAni() = default;
};

// Makes the layout class "SettlementEventMissionStampAni".
using SettlementEventMissionStampAniLoader = LayoutLoader<SettlementEventMissionStampAni, engine::LayerLoader>;
