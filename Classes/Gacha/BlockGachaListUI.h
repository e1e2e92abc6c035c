#pragma once
// The block gacha's prize list: the gacha's name, how many prizes a draw gives, and every prize with its
// chance, four to a row. It only reads the static gacha table. Main thread.
#include <sys/types.h>

#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"
#include "engine/extensions/TableView.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class Label;
class Layer;
}  // namespace engine
class GachaInfo;
class KovaTableView;

class BlockGachaListUI : public UILayerModal,
                         public LayoutSelectorResolver,
                         public engine::TableViewDataSource,
                         public engine::TableViewDelegate,
                         public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutFile = "block_gacha_item_list_01.ccbi";
    static constexpr const char* kClassName = "BlockGachaListUI";
    // Every row has this size, whatever its layout measures.
    static constexpr float kRowWidth = 102.f;
    static constexpr float kRowHeight = 122.f;

    ENGINE_CREATE_FUNC(BlockGachaListUI)
    // The list, neither added nor open; null (a failed check) when its layout yields no list.
    static BlockGachaListUI* createByCCB();

    // Fills the title, the prize count line and the rows; null changes nothing.
    void setGachaInfo(const GachaInfo* gacha);
    KovaTableView* getTableView() const { return _tableView; }

    // --- handlers -------------------------------------------------------------------------------------------
    void onClose(engine::Ref* sender);

    // --- table ------------------------------------------------------------------------------------------------
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;

    // --- layout ---------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    // Makes the table inside "table_layer", empty until a gacha is set.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    BlockGachaListUI() = default;

private:
    engine::Layer* _tableLayer = nullptr;
    engine::Label* _lblName = nullptr;
    engine::Label* _message = nullptr;
    KovaTableView* _tableView = nullptr;  // a child of the table layer
    const GachaInfo* _gacha = nullptr;
    int _rowCount = 0;
};

// Makes the layout class "BlockGachaListUI".
using BlockGachaListUILoader = LayoutLoader<BlockGachaListUI, UILayerLoader>;
