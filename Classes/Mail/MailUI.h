#pragma once
// The mailbox screen the HUD's mail button opens: fetches the mail, lists it newest first with the time
// left, counts that down each second, opens a mail's letter and takes everything at once; closing it lets
// the taken mails go. Main thread.
#include <sys/types.h>

#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"
#include "engine/extensions/TableView.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class Label;
class MenuItemImage;
}  // namespace engine
class MailTableView;

class MailUI : public UILayerModal,
               public LayoutSelectorResolver,
               public engine::TableViewDataSource,
               public engine::TableViewDelegate,
               public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutFile = "mail_ui.ccbi";
    static constexpr const char* kClassName = "MailUI";
    static constexpr int kRowTag = 1;
    // Each row in view appears this much after the one above it.
    static constexpr float kRevealStep = 0.06f;
    static constexpr float kRowPad = 4.f;

    ENGINE_CREATE_FUNC(MailUI)
    // Not yet opened; null (a failed check) when the layout yields no MailUI.
    static MailUI* createByCCB();

    // --- open, close and refresh -----------------------------------------------------------------------
    // Asks the server for the mail behind the wait layer; the list shows with the answer.
    bool open() override;
    // Stops the countdown and lets the taken mails go.
    bool close() override;
    // After a fill: the list from its top, each row in view revealed in turn.
    void refresh() override;
    // After a take or an expiry: the list keeps its scroll unless it got shorter than the view.
    void refreshExisting();
    // The countdown of every row in view; a row whose mail expired ends the pass (the others are redrawn).
    void updateCellReaminTime(float dt);
    MailTableView* getTableView() const { return m_view; }

    // --- handlers ----------------------------------------------------------------------------------------
    void onClose(engine::Ref* sender);
    void onTakeAll(engine::Ref* sender);
    void takeAll();

    // --- the list ------------------------------------------------------------------------------------------
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;

    // --- layout --------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    MailUI() = default;

private:
    void enableTakeAll();
    void showMessageBox(const char* key);

    engine::Rect m_rowRect;
    engine::Node* m_tableLayer = nullptr;
    MailTableView* m_view = nullptr;  // a child of the table layer
    engine::Label* m_information = nullptr;
    engine::Label* m_takeAllStr = nullptr;
    engine::Node* m_noMail = nullptr;
    engine::Label* m_noMessage = nullptr;
    engine::MenuItemImage* m_takeAllBtn = nullptr;
    bool m_opened = false;
};

// Makes the layout class "MailUI".
using MailUILoader = LayoutLoader<MailUI, UILayerLoader>;
