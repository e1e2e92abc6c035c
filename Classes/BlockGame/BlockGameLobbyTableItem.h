#pragma once
// One card of the lobby's row: the toy in its team slot (its figure, name, level, grade, colour marks, the
// block mark of its main colour and the two bonuses it brings to a game), or the "empty" look. A tap on any
// card opens the support-toy picker. Main thread.
#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include <cstdint>

#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
class TbToy;

class BlockGameLobbyTableItem : public engine::Layer,
                                public LayoutAnimated,
                                public engine::NodeLoaderListener,
                                public engine::MemberVariableAssigner,
                                public LayoutSelectorResolver {
public:
    static constexpr const char* kLayoutFile = "block_game_select_edit_slot.ccbi";
    // The figure's tag under "node_toy".
    static constexpr int kFigureTag = 1;
    static constexpr int kColorMarkCount = 3;

    ENGINE_CREATE_FUNC(BlockGameLobbyTableItem)
    // A card with its layout's timelines; null, with the failed check "Failed to load BlockGameLobbyTableItem.",
    // when the layout yields none.
    static BlockGameLobbyTableItem* createByCCB();

    // The team slot shown, 0 to 2; -1 (the card's first value) shows nothing.
    void setSlot(int slot) { _slot = slot; }
    int getSlot() const { return _slot; }
    // Draws the card from its slot as the manager and the toy registry have it now.
    void refresh();

    // --- handlers ---------------------------------------------------------------------------------------
    // Any card opens the picker over the lobby.
    void onClick(engine::Ref* sender);

    // --- layout -----------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    BlockGameLobbyTableItem() = default;

private:
    void showFigure(const TbToy& record, int level);
    void showBonuses(int64_t toyClientActionId);
    void showColorMarks(const TbToy& record);

    engine::Node* _nodeToy = nullptr;
    engine::Sprite* _colors[kColorMarkCount] = {nullptr, nullptr, nullptr};
    engine::Label* _lblName = nullptr;
    engine::Label* _lblLevel = nullptr;
    engine::Label* _lblPrice = nullptr;
    engine::Sprite* _iconPrice = nullptr;
    engine::Sprite* _imgRank = nullptr;
    engine::Node* _nodeCrane = nullptr;
    engine::Node* _nodeBlock = nullptr;
    engine::Label* _lblCraneCount = nullptr;
    engine::Label* _lblBlockPnt = nullptr;
    engine::Sprite* _iconBlock = nullptr;
    int _slot = -1;
    float _blockY = 0.f;  // "node_block" as laid out
};

// Makes the layout class "BlockGameLobbyTableItem".
using BlockGameLobbyTableItemLoader = LayoutLoader<BlockGameLobbyTableItem, engine::LayerLoader>;
