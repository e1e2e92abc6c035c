#pragma once
// The support-toy area of the in-game screen: the three toys of the lobby slots, and a block icon with the
// count won for each distinct main colour of the team. The team's colours give the mission colours and the
// reward capsules' colours; each toy's gauge bonus raises mission gains in its colour. Main thread.
#include <array>
#include <vector>

#include "Data/ColorType.h"
#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "engine/base/Geometry.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
class BlockGameSupportToy;

class BlockGameSupportToyArea : public engine::Layer, public engine::MemberVariableAssigner, public LayoutAnimated {
public:
    static constexpr int kSlots = 3;

    ENGINE_CREATE_FUNC(BlockGameSupportToyArea)

    // Fills the area from the lobby slots, up to the first slot without a block-toy record.
    void initUI();

    // One of the team's colours, drawn from the game's generator; -1 (nothing drawn) for a team without one.
    COLOR_TYPE getRandomColorBlockType() const;
    // The team's gauge bonus in that colour plus the crane level's, as a fraction; 0 outside 0..6.
    float getMissionBonusPercent(const COLOR_TYPE& color) const;
    // Every counter of that colour shows the count.
    void setTakeBlockCnt(const COLOR_TYPE& color, int count);
    // The toys of that colour light up, the others go dark.
    void setActiveSupportToyBonusEffect(const COLOR_TYPE& color);
    void setCraneBuffBonus(int bonus);
    // Where that colour's block icon stands in the world; (0, 0) for a colour the team lacks.
    engine::Vec2 getBlockWorldPos(const COLOR_TYPE& color) const;

    const std::vector<COLOR_TYPE>& getColorBlockTypes() const { return m_colorBlockTypes; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

protected:
    BlockGameSupportToyArea() = default;

private:
    std::array<BlockGameSupportToy*, kSlots> m_supportToys{};
    std::array<engine::Sprite*, kSlots> m_blockIcons{};
    std::array<engine::Label*, kSlots> m_blockCounts{};
    std::vector<COLOR_TYPE> m_colorBlockTypes;
    int m_craneBuffBonus = 0;
    std::array<int, 7> m_colorBonusGauge{};
};

// Makes the layout class "BlockGameSupportToyArea".
using BlockGameSupportToyAreaLoader = LayoutLoader<BlockGameSupportToyArea, engine::LayerLoader>;
