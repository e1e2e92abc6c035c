#pragma once
// The detail page of an event banner, read from "event_notice_popup_tab1_detail.ccbi": its title and start
// date above a two-entry list, the detail picture and below it the detail text in the banner's font, size
// and colour. The notice screen builds it, adds it to the stage, gives it the banner and opens it; the close
// button ends it. The banner is not owned: it points into the notice store's banner list.
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Layer.h"
#include "engine/extensions/TableView.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/NodeLoaderListener.h"

#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
class NoticeInfo;
class ScrollBar;

// The popup's scrolling content: cell 0 the detail picture, cell 1 the detail text, each made once.
class NoticePopupTableLayer : public engine::Layer,
                              public engine::TableViewDataSource,
                              public engine::TableViewDelegate,
                              public engine::NodeLoaderListener {
public:
    static constexpr float kImageTopSpace = 15.f;
    static constexpr float kTextSpace = 15.f;  // above and below the text

    ENGINE_CREATE_FUNC(NoticePopupTableLayer)
    ~NoticePopupTableLayer() override;

    // --- set-up by the popup -------------------------------------------------------------------------------
    // Shows the banner and reloads; nothing for null or before the table view exists.
    void reloadData(NoticeInfo* banner);
    // Held until replaced or this layer goes; a null call changes nothing.
    void setOnDidScroll(engine::CallFunc* call);
    engine::TableView* getTableView() const { return _tableView; }

    // --- layout: builds the table view ---------------------------------------------------------------------
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    // --- the awaited picture, each frame until its file exists ---------------------------------------------
    void update(float dt) override;

    // --- data source and delegate -------------------------------------------------------------------------
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView*) override { return 2; }
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView*) override {}

protected:
    NoticePopupTableLayer() = default;

private:
    void makeImage();
    void makeText();
    // The picture's cell takes its height, the picture its place 15 points below the cell's top.
    void placeImage();

    NoticeInfo* _banner = nullptr;
    engine::TableView* _tableView = nullptr;  // a child
    engine::RefPtr<engine::CallFunc> _onDidScroll;
    // Made once, held while the list moves them between cells.
    engine::RefPtr<engine::Sprite> _image;
    engine::RefPtr<engine::Label> _text;
    engine::Size _cellSizes[2];
};

// Makes the layout class "NoticePopupTableLayer".
using NoticePopupTableLayerLoader = LayoutLoader<NoticePopupTableLayer, engine::LayerLoader>;

class NoticePopup : public UILayerModal, public LayoutSelectorResolver, public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutFile = "event_notice_popup_tab1_detail.ccbi";
    static constexpr const char* kClassName = "NoticePopup";

    ENGINE_CREATE_FUNC(NoticePopup)
    ~NoticePopup() override;

    // The popup, neither added nor open; null (a failed check) when its layout cannot be read.
    static NoticePopup* createByCCB();

    // --- the banner, open and refresh ----------------------------------------------------------------------
    // Draws nothing: the next refresh (at the latest open) shows it.
    void setInfo(NoticeInfo* banner) { _banner = banner; }
    NoticeInfo* getInfo() const { return _banner; }
    // False when already open, or (shown all the same) without its list.
    bool open() override;
    bool close() override;
    void refresh() override;

    // --- handlers -------------------------------------------------------------------------------------------
    void onClose(engine::Ref* sender);

    // --- layout ---------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;

protected:
    NoticePopup() = default;

private:
    // The scroll bar follows the list.
    void connectScrollThumb();

    NoticeInfo* _banner = nullptr;
    NoticePopupTableLayer* _tableLayer = nullptr;
    ScrollBar* _scrollThumb = nullptr;
    engine::Sprite* _scrollBar = nullptr;
    engine::Label* _lblTitle = nullptr;
    engine::Label* _lblDate = nullptr;
};

// Makes the layout class "NoticePopup".
using NoticePopupLoader = LayoutLoader<NoticePopup, UILayerLoader>;
