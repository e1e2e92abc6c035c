#pragma once
// The welcome programme's window: one row per mission of the player's group, the time left, and the
// completion bonus with its claim. It keeps no record of the event: every use asks the event manager
// again, so a refresh of the event list leaves nothing dangling. Without a running programme it shows
// the closing message (one at a time), whose OK closes the window. Main thread.
#include <sys/types.h>

#include <cstdint>

#include "Data/ColorType.h"
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"
#include "engine/extensions/TableView.h"
#include "engine/layout/NodeLoaderListener.h"
#include "engine/layout/WeakNodePtr.h"

namespace engine {
class Label;
class MenuItem;
class Sprite;
}  // namespace engine
class WelcomeMissionEvent;
class WelcomeMissionTableView;

class WelcomeMissionUI : public UILayerModal,
                         public LayoutSelectorResolver,
                         public engine::TableViewDataSource,
                         public engine::TableViewDelegate,
                         public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutFile = "main_welcome_mission.ccbi";
    static constexpr const char* kClassName = "WelcomeMissionUI";
    static constexpr int kRowTag = 1;
    static constexpr int kToyTag = 11;
    static constexpr float kRevealStep = 0.06f;
    static constexpr float kTimeLeftInterval = 1.0f;
    static constexpr int kColorMarks = 3;
    static constexpr float kColorGap = 3.f;
    static constexpr int kToyLevel = 10;

    ENGINE_CREATE_FUNC(WelcomeMissionUI)
    // Not yet opened; null (a failed check) when the layout yields no WelcomeMissionUI.
    static WelcomeMissionUI* createByCCB();

    // --- open, close and refresh -----------------------------------------------------------------------
    // False when already open or when no programme runs (the closing message then shows).
    bool open() override;
    // Stops the countdown, then closes as every popup does.
    bool close() override;
    // The rows in display order, the time left, the bonus and its button; the rows in view revealed in turn.
    void refresh() override;
    // The time left; the closing message once the programme is over.
    void update(float dt) override;
    // The programme-closed message over everything; nothing while one of this window's is still open.
    void showCloseEventMsgBox();
    bool isCloseEventMsgBoxShown() const;
    // A colour mark: COLOR_ALL hides it, any other colour shows its small mark.
    void setColorAttribute(engine::Sprite* mark, COLOR_TYPE color);
    WelcomeMissionTableView* getTableView() const { return m_view; }

    // --- handlers --------------------------------------------------------------------------------------
    // The completion bonus, once every mission is complete.
    void onReward(engine::Ref* sender);
    void onClose(engine::Ref* sender);

    // --- the list ----------------------------------------------------------------------------------------
    engine::Size cellSizeForTable(engine::TableView* table) override;
    // Always a cell: an empty one when the programme is over.
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}

    // --- layout ------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    WelcomeMissionUI() = default;

private:
    // The running programme; the closing message without one.
    WelcomeMissionEvent* validEvent();
    void showTimeLeft(int64_t seconds);
    void showBonus(const WelcomeMissionEvent& event);
    void showToyBonus(int itemId);
    void showObjectBonus(const WelcomeMissionEvent& event);
    void showBonusButton(const WelcomeMissionEvent& event);
    void revealRows();
    void payBonus(const WelcomeMissionEvent& event);

    engine::Node* m_tableLayer = nullptr;
    engine::Label* m_remainTime = nullptr;
    engine::Node* m_notice = nullptr;
    engine::Sprite* m_toyCard = nullptr;
    engine::Node* m_toyNode = nullptr;
    engine::Sprite* m_toyGrade = nullptr;
    engine::Sprite* m_colors[kColorMarks] = {};
    engine::MenuItem* m_bonusBtn = nullptr;
    engine::Sprite* m_clear = nullptr;
    engine::Label* m_bonusText = nullptr;
    engine::Node* m_complete = nullptr;

    WelcomeMissionTableView* m_view = nullptr;  // a child of the table layer
    engine::Rect m_rowRect;
    float m_colorCentre = 0.f;
    // The closing message while it stands (the stage holds it).
    engine::WeakNodePtr m_closeBox;
};

// Makes the layout class "WelcomeMissionUI".
using WelcomeMissionUILoader = LayoutLoader<WelcomeMissionUI, UILayerLoader>;
