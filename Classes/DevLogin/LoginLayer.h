#pragma once
// The developer login screen ("login_hj.ccbi"), owned by the stage: the fixed test accounts in a list
// whose rows open the pattern lock, a login to the account of the last developer login, and switches for
// the town edit mode and the stored tutorial flag. It logs in with the server's plain login and the
// developer ticket, a build setting. Built only with the developer screens. Main thread.
#ifdef PELLMOOR_DEVELOPER_SCREENS
#include <sys/types.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "engine/core/Layer.h"
#include "engine/extensions/TableView.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class Label;
class MenuItemImage;
}  // namespace engine
class QuonTableView;

class LoginLayer : public engine::Layer,
                   public engine::TableViewDataSource,
                   public engine::TableViewDelegate,
                   public engine::MemberVariableAssigner,
                   public LayoutSelectorResolver,
                   public engine::NodeLoaderListener {
public:
    using Account = std::pair<int64_t, std::string>;

    static constexpr const char* kLayoutFile = "login_hj.ccbi";
    static constexpr const char* kClassName = "LoginLayer";
    // The staff accounts' names, in the order of their ids: {"staff_names": [...]}.
    static constexpr const char* kStaffNamesFile = "dev_login_staff.json";
    // Writable files: the stored tutorial flag ("1" or "0") and the id of the last developer login.
    static constexpr const char* kTutorialFile = "tutorial_on";
    static constexpr const char* kLastLoginFile = "login_account";
    static constexpr int kRowTag = 1111;
    static constexpr float kRowWidth = 310.f;
    static constexpr float kRowHeight = 43.f;

    ENGINE_CREATE_FUNC(LoginLayer)

    // The screen, not yet added; null (a failed check) when the file yields no LoginLayer.
    static LoginLayer* createByCCB();
    // The build's developer ticket, ten decimal digits; empty (logged) when the build sets none such.
    static std::string developerTicket();
    // The server's plain login with the developer ticket; once it is sent, the stage's loading screen in place
    // of this screen. False when the login is refused.
    static bool logInAsDeveloper(long loginId);

    // Fills the accounts and takes the stored tutorial flag.
    bool init() override;
    // Builds the account list inside the table layer, once.
    void onEnter() override;
    void onExit() override;
    const std::vector<Account>& getAccounts() const { return _accounts; }
    QuonTableView* getTableView() const { return _tableView; }

    // The screen's buttons and list take their touches themselves.
    bool onTouchBegan(engine::Touch*, engine::Event*) override { return false; }
    void onTouchMoved(engine::Touch*, engine::Event*) override {}
    void onTouchEnded(engine::Touch*, engine::Event*) override {}
    void onTouchCancelled(engine::Touch*, engine::Event*) override {}

    // --- handlers -------------------------------------------------------------------------------------------
    void onEditBtn(engine::Ref* sender);
    void onTutorialBtn(engine::Ref* sender);
    // Logs in to the account in "login_account"; a message box when it holds no positive id.
    void onLoginBtn(engine::Ref* sender);

    // --- layout ---------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    // --- list -----------------------------------------------------------------------------------------------
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}

protected:
    LoginLayer() = default;

private:
    void fillAccounts();
    void showTutorialState();

    std::vector<Account> _accounts;
    QuonTableView* _tableView = nullptr;  // a child of the table layer
    engine::Layer* _tableLayer = nullptr;
    engine::MenuItemImage* _editBtn = nullptr;
    engine::Node* _editDisplay = nullptr;
    engine::MenuItemImage* _zeloLogoutBtn = nullptr;
    engine::Label* _lblTutorial = nullptr;
};

// Makes the layout class "LoginLayer".
using LoginLayerLoader = LayoutLoader<LoginLayer, engine::LayerLoader>;
#endif
