#pragma once
// The storage box: what the player keeps off the map, in six tabs of one list each (all, toy balls,
// showcases, facilities, decorations, other items), with the colour and category filters of the toy-ball
// and deco tabs. From an entry a stored object goes back onto the map, a toy ball starts a toy, or a
// resale is offered; after a resale every list is rebuilt. The stage keeps the one screen. Main thread.
#include "Data/ColorType.h"
#include "UI/ContentSizeLoader.h"
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerModal.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class Sprite;
}
class JellButton;
class StorageBoxTable;
class TbInvenObject;

class StorageBoxUI : public UILayerModal, public LayoutSelectorResolver, public engine::NodeLoaderListener {
public:
    enum Tab : int { TAB_NONE = 0, TAB_ALL = 1, TAB_TOYBALL, TAB_SHOWCASE, TAB_FACILITY, TAB_DECO, TAB_ETC };
    static constexpr int kTabCount = 6;
    // The filter popups' tags among the screen's children.
    static constexpr int kToyballAttributePopupTag = 1;
    static constexpr int kDecoAttributePopupTag = 2;
    static constexpr float kCurrentTabButtonY = 35.f;
    static constexpr const char* kCardsSound = "ui_cards.mp3";
    static constexpr int kOpenGameEvent = 17;

    ENGINE_CREATE_FUNC(StorageBoxUI)

    // --- open and close -----------------------------------------------------------------------------------
    // Every list rebuilt, the All tab, no filter; "ui_cards.mp3" when anything is stored.
    bool open() override;
    // Also the home HUD.
    bool close() override;

    // --- handlers ----------------------------------------------------------------------------------------------
    void onClose(engine::Ref* sender);
    // The colour popup on the toy-ball tab, the category popup on the deco tab, else nothing.
    void onAttribute(engine::Ref* sender);
    void onAllTab(engine::Ref* sender);
    void onToyballTab(engine::Ref* sender);
    void onShowcaseTab(engine::Ref* sender);
    void onFacilityTab(engine::Ref* sender);
    void onDecoTab(engine::Ref* sender);
    void onEtcTab(engine::Ref* sender);

    // --- what the lists and entries ask ---------------------------------------------------------------------
    // Closes and hands the stored object to the stage in move mode at the screen centre; nothing without its
    // record.
    void placeObject(TbInvenObject* entry);
    // After a resale: every list's index list rebuilt from the inventory, the current filter kept.
    void refreshTable();
    void setVisibleEmptyNode(bool visible);
    void selectToyballAttribute(COLOR_TYPE colour);
    void selectDecoAttribute(int category);

    // --- state ---------------------------------------------------------------------------------------------------
    int getStorageBoxType() const { return m_storageBoxType; }
    COLOR_TYPE getSelectedColor() const { return m_selectedColor; }
    int getSelectedDecoCategory() const { return m_selectedDecoCategory; }
    // The tab's list (1 to 6), or null.
    StorageBoxTable* getTable(int tab) const;
    // The current tab's list; null, a failed check, outside 1 to 6.
    StorageBoxTable* getCurTableLayer() const;

    // --- touches: the screen takes every touch and nothing is a background tap -------------------------------
    bool quonTouchBegan(engine::Touch*) override { return true; }
    bool quonTouchMoved(engine::Touch*) override { return true; }
    bool quonTouchEnded(engine::Touch*) override { return true; }
    bool quonTouchCancelled(engine::Touch*) override { return true; }
    bool isBoardTouched(engine::Touch*) override { return true; }

    // --- layout ----------------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    StorageBoxUI() = default;

private:
    void switchTab(int tab);
    void reloadAllTableData();
    void refreshTableButton();
    void refreshEmptyNode();
    void refreshSelectedFilter();
    static void tableViewClearTouch(StorageBoxTable* table);
    void showToyballAttributePopup();
    void showDecoAttributePopup();
    static void playCardsIfAny(StorageBoxTable* table);
    // The colour or category the tab's list is filtered by; false when it shows its whole list.
    bool activeFilter(int tab, int& value) const;

    int m_storageBoxType = TAB_NONE;
    COLOR_TYPE m_selectedColor = COLOR_ALL;
    int m_selectedDecoCategory = 0;

    engine::Sprite* m_bg = nullptr;
    engine::Node* m_nodeBtnFilter = nullptr;
    engine::Node* m_nodeEmpty = nullptr;
    StorageBoxTable* m_tables[kTabCount] = {};
    JellButton* m_tabButtons[kTabCount] = {};
    engine::Node* m_tabMarkers[kTabCount] = {};
    engine::Node* m_nodeSelectedFilter = nullptr;
    engine::Sprite* m_spSelectedFilterColor = nullptr;
    engine::Sprite* m_spSelectedFilterDeco = nullptr;
};

// Makes the layout class "StorageBoxUI", taking its "width" and "height".
using StorageBoxUILoader = LayoutLoader<StorageBoxUI, ContentSizeLoader<StorageBoxUI>>;
