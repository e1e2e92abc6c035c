#pragma once
// A gacha's probability list: every prize of one machine, four to a row, with its picture, name, amount
// and chance. Opened over the town by the purchase popup and by a gacha-ticket mail; reads the machine and
// never changes it. Its close button or a tap outside its board closes and destroys it. Main thread.
#include <sys/types.h>

#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"
#include "engine/extensions/TableView.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class Label;
}
class GachaInfo;
class KovaTableView;

class GachaListUI : public UILayerModal,
                    public LayoutSelectorResolver,
                    public engine::TableViewDataSource,
                    public engine::TableViewDelegate,
                    public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutFile = "toy_gacha_shop_item_list_01.ccbi";
    static constexpr const char* kClassName = "GachaListUI";
    static constexpr int kRowTag = 1;
    // The row's measure is this much taller; the first row this much more; the closing spacer row's height.
    static constexpr float kRowPad = 5.f;
    static constexpr float kFirstRowExtra = 10.f;
    static constexpr float kSpacerHeight = 40.f;

    ENGINE_CREATE_FUNC(GachaListUI)
    // Neither added nor open; null (a failed check) when the layout yields no GachaListUI.
    static GachaListUI* createByCCB();

    // The machine listed (not owned; static data that outlives the popup); null leaves the list empty.
    void setGachaInfo(const GachaInfo* info);
    const GachaInfo* getGachaInfo() const { return m_gacha; }
    KovaTableView* getTableView() const { return m_view; }

    void onClose(engine::Ref* sender);

    // --- the list --------------------------------------------------------------------------------------------
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}

    // --- layout ----------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    GachaListUI() = default;

private:
    engine::Node* m_tableLayer = nullptr;
    KovaTableView* m_view = nullptr;  // a child of the table layer
    engine::Label* m_name = nullptr;
    engine::Label* m_message = nullptr;
    const GachaInfo* m_gacha = nullptr;
    int m_rowCount = 0;
    int m_cellCount = 1;
    engine::Rect m_rowRect;
};

// Makes the layout class "GachaListUI".
using GachaListUILoader = LayoutLoader<GachaListUI, UILayerLoader>;
