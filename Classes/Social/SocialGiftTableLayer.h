#pragma once
// The gift screen's list of gift kinds ("table_layer" of "social_gift_popup.ccbi"): one row per kind of the
// static gift-box table, top down, each row the size of a sample cell; at most one tooltip, its child under
// kTooltipTag, shown beside a row. Main thread.
#include <sys/types.h>

#include "UI/LayoutLoader.h"
#include "engine/core/Layer.h"
#include "engine/extensions/TableView.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/NodeLoaderListener.h"

struct SocialGiftInfo;
class SocialGiftTableView;

class SocialGiftTableLayer : public virtual engine::Layer,
                             public engine::TableViewDataSource,
                             public engine::TableViewDelegate,
                             public engine::NodeLoaderListener {
public:
    // A row's cell content and the tooltip, each under its tag.
    static constexpr int kCellTag = 1;
    static constexpr int kTooltipTag = 2;

    ENGINE_CREATE_FUNC(SocialGiftTableLayer)

    // --- contents ----------------------------------------------------------------------------------------
    // The rows asked again; the scroll offset is not kept.
    void reload();
    SocialGiftTableView* getTableView() const { return _tableView; }

    // --- the tooltip -------------------------------------------------------------------------------------
    // Replaces a shown tooltip by one for the kind, at the row's place plus the scroll offset plus `offset`.
    void showGiftTooltip(ssize_t index, const SocialGiftInfo* kind, const engine::Vec2& offset);
    void hideGiftTooltip();

    // --- the view's source and delegate ------------------------------------------------------------------
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::Size cellSizeForTable(engine::TableView*) override { return _cellRect.size; }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}

protected:
    SocialGiftTableLayer() = default;

private:
    SocialGiftTableView* _tableView = nullptr;  // a child
    engine::Rect _cellRect;
};

// Makes the layout class "Social_tableLayer".
using SocialGiftTableLayerLoader = LayoutLoader<SocialGiftTableLayer, engine::LayerLoader>;
