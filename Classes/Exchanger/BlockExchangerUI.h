#pragma once
// The block combine screen: seven colour tabs, the colour's four block sizes as slots, and a panel that
// makes blocks of the chosen slot from blocks of the slot below for a price. The combine button opens the
// confirm popup; the answer flies the made block to its slot. Read from "block_exchanger_edit.ccbi".
// Callers add it to the stage (StageTown::openBlockExchangerUI) and open it; a tap outside its board closes it.
#include <array>
#include <vector>

#include "Data/ColorType.h"
#include "Exchanger/ExchangerDataManager.h"
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class Label;
class MenuItem;
class Sprite;
}  // namespace engine

class BlockExchangerMenu;
class ExchangerTable;
struct BlockAssemblyInfo;

class BlockExchangerUI : public UILayerModal,
                         public LayoutSelectorResolver,
                         public engine::NodeLoaderListener,
                         public ExchangerDataManager::CombineScreen {
public:
    static constexpr const char* kLayoutFile = "block_exchanger_edit.ccbi";
    static constexpr const char* kClassName = "BlockExchangerUI";
    // The node name under which the stage holds it.
    static constexpr const char* NAME = "BlockExchangerUI";
    static constexpr int kSlots = 4;

    ENGINE_CREATE_FUNC(BlockExchangerUI)
    // Neither added nor open; null (a failed check) when its layout yields no such screen.
    static BlockExchangerUI* createByCCB();
    // Registers with the exchanger data manager; the link goes with the screen.
    bool init() override;
    ~BlockExchangerUI() override;

    // --- open and close -----------------------------------------------------------------------------------
    // Builds the tabs on red with the second slot chosen; the money HUD shows the exchanger's view.
    bool open() override;
    // The money HUD goes back to the block centre's view.
    bool close() override;
    // Draws the current colour again with the counts held now.
    void refresh() override;
    // Chooses the colour and slot of that block; an unknown block changes nothing.
    void openBlockId(int blockId);

    // --- what the tabs, slots and the answer call ---------------------------------------------------------
    void onColorType(COLOR_TYPE color);
    // Slot 0 to 3; slot 0 only moves the marks, since the smallest block is never made.
    void selectedIdx(int slot);
    // A combine answered: the made block flies from the panel to its slot.
    void resCombine(int blockId, int blockLevel) override;
    // The flight ended: the screen is drawn again, the slot flashes and its button pulses.
    void endCombineAni(int blockId, int blockLevel);

    // --- handlers -------------------------------------------------------------------------------------------
    void onClose(engine::Ref* sender);
    void onBlock1(engine::Ref* sender);
    void onBlock2(engine::Ref* sender);
    void onBlock3(engine::Ref* sender);
    void onBlock4(engine::Ref* sender);
    void onCntMin(engine::Ref* sender);
    void onCntMax(engine::Ref* sender);
    void onCntMinus(engine::Ref* sender);
    void onCntPlus(engine::Ref* sender);
    void onCombine(engine::Ref* sender);

    // --- layout ---------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    // --- what is shown --------------------------------------------------------------------------------------
    int getCombineCount() const { return _combineCount; }
    int getMinCount() const { return _minCount; }
    int getMaxCount() const { return _maxCount; }
    COLOR_TYPE getColorType() const { return _colorType; }
    int getSelectedSlot() const { return _selectedSlot; }
    BlockExchangerMenu* getColorMenu() const { return _colorMenu; }

protected:
    BlockExchangerUI() = default;

private:
    // The bounds of the combine count: 0 without both blocks, else 1 and what the source blocks make.
    int calCombineCount(bool maximum) const;
    void refreshPrice();
    void refreshControlButton();
    void setBlockPercent(engine::Label* label, int amount);
    void hideSlotEffect();
    void setCombineCount(int count);
    bool bindSlotMember(engine::Ref* target, const char* memberName, engine::Node* node);

    std::array<engine::Sprite*, kSlots> _blockIcon{};
    std::array<engine::Node*, kSlots> _blockSelect{};
    std::array<engine::Label*, kSlots> _blockCnt{};
    std::array<engine::Node*, kSlots> _blockUpgrade{};
    std::array<engine::Node*, kSlots> _effect{};
    std::array<engine::MenuItem*, kSlots> _btnBlock{};
    engine::Sprite* _spBeforeIcon = nullptr;
    engine::Label* _lblBeforeName = nullptr;
    engine::Label* _lblBeforeCnt = nullptr;
    engine::Sprite* _spAfterIcon = nullptr;
    engine::Label* _lblAfterName = nullptr;
    engine::Label* _lblAfterCnt = nullptr;
    engine::Sprite* _spAfterPass = nullptr;
    engine::Label* _lblTitle = nullptr;
    engine::MenuItem* _btnMin = nullptr;
    engine::MenuItem* _btnMax = nullptr;
    engine::MenuItem* _btnMinus = nullptr;
    engine::MenuItem* _btnPlus = nullptr;
    engine::MenuItem* _btnCombine = nullptr;
    engine::Sprite* _spObjectPriceIcon = nullptr;
    engine::Label* _lblObjectPrice = nullptr;
    engine::Node* _combineEffect = nullptr;
    engine::Label* _lblCombine = nullptr;
    ExchangerTable* _tableLayer = nullptr;

    int _selectedSlot = 1;
    int _combineCount = 1;
    const BlockAssemblyInfo* _sourceBlock = nullptr;
    const BlockAssemblyInfo* _targetBlock = nullptr;
    int _minCount = 0;
    int _maxCount = 0;
    COLOR_TYPE _colorType = COLOR_ALL;
    std::vector<const BlockAssemblyInfo*> _colorBlocks;
    BlockExchangerMenu* _colorMenu = nullptr;  // a child of the table layer
};

// Makes the layout class "BlockExchangerUI".
using BlockExchangerUILoader = LayoutLoader<BlockExchangerUI, UILayerLoader>;
