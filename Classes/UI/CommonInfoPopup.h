#pragma once
// The collection-point list of one toy, placed in the toy ball and toy detail popups: one row per toy
// level that earns points, showing whether the player has earned them. Main thread.
#include <sys/types.h>

#include "UI/KovaTableView.h"
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerLoader.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Layer.h"
#include "engine/layout/AnimationManager.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/NodeLoaderListener.h"

class TbToy;

namespace engine {
class AnimationManager;
class Label;
}  // namespace engine

class CommonToyballInfoPopupPointTableView : public KovaTableView {
public:
    static CommonToyballInfoPopupPointTableView* create(engine::TableViewDataSource* dataSource,
                                                        const engine::Size& viewSize);
    // The list does not scroll while a tutorial runs.
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;

protected:
    CommonToyballInfoPopupPointTableView() = default;
};

class CommonToyballInfoPopupPointTable : public engine::Layer,
                                         public engine::TableViewDataSource,
                                         public engine::TableViewDelegate,
                                         public engine::NodeLoaderListener {
public:
    ENGINE_CREATE_FUNC(CommonToyballInfoPopupPointTable)

    // Shown from the next refresh().
    void setToy(const TbToy* toy) { m_toy = toy; }
    // Reloads the rows with the first one at the top, keeping the horizontal offset.
    void refresh();
    CommonToyballInfoPopupPointTableView* getTableView() const { return m_tableView; }

    // Measures one row and makes the view over the table's size.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    // The rows cannot be chosen.
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;

protected:
    CommonToyballInfoPopupPointTable() = default;

private:
    CommonToyballInfoPopupPointTableView* m_tableView = nullptr;  // a child
    engine::Rect m_cellRect;
    const TbToy* m_toy = nullptr;
};

class CommonToyballInfoPopupPointTableItem : public engine::Layer,
                                             public LayoutSelectorResolver,
                                             public engine::MemberVariableAssigner,
                                             public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutFile = "common_toy_ball_info_popup_point_cell.ccbi";
    // The tag of the row in its cell.
    static constexpr int kCellTag = 1;

    ENGINE_CREATE_FUNC(CommonToyballInfoPopupPointTableItem)
    // Null when the layout yields no row.
    static CommonToyballInfoPopupPointTableItem* createByCCB();

    void setAnimationManager(engine::AnimationManager* manager);
    void setToy(const TbToy* toy) { m_toy = toy; }
    void setIndex(int index) { m_index = index; }
    // Level, points and the earned state of the row's index.
    void refresh();

    // Binds "lbl_level" and "lbl_point".
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}

protected:
    CommonToyballInfoPopupPointTableItem() = default;

private:
    engine::RefPtr<engine::AnimationManager> m_animationManager;
    int m_index = -1;
    const TbToy* m_toy = nullptr;
    engine::Label* m_lblLevel = nullptr;
    engine::Label* m_lblPoint = nullptr;
};

// Make the layout classes "CommonToyballInfoPopupPointTable" and "CommonToyballInfoPopupPointTableItem".
using CommonToyballInfoPopupPointTableLoader = LayoutLoader<CommonToyballInfoPopupPointTable, UILayerLoader>;
using CommonToyballInfoPopupPointTableItemLoader = LayoutLoader<CommonToyballInfoPopupPointTableItem, UILayerLoader>;
