#pragma once
// One support toy of the team beside the board: its figure, its main colour's block (plain and lit) and
// its mission bonus percent. Its children are found by name, as its layout is shared by the three slots.
// Main thread.
#include "Data/ColorType.h"
#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"

namespace BlockGame {
struct BlockToy;
}

class BlockGameSupportToy : public engine::Layer, public LayoutAnimated {
public:
    ENGINE_CREATE_FUNC(BlockGameSupportToy)

    // Shows the toy; nothing for null or a toy id without a static record. The figure is that of the
    // owned toy with the record's client action id, at its level; none when the toy is not owned.
    void setBlockToy(const BlockGame::BlockToy* toy);
    // Both bonus labels show the toy's own percent plus the crane level's.
    void setBuffBonus(int craneBuffBonus);
    // "active" (lit) or "default".
    void setActive(bool active);

    COLOR_TYPE getBonusColorType() const { return m_bonusColorType; }
    int getBonusGauge() const { return m_bonusGauge; }

protected:
    BlockGameSupportToy() = default;

private:
    COLOR_TYPE m_bonusColorType = COLOR_ALL;
    int m_bonusGauge = 0;
};

// Makes the layout class "BlockGameSupportToy".
using BlockGameSupportToyLoader = LayoutLoader<BlockGameSupportToy, engine::LayerLoader>;
