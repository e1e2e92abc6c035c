#pragma once
// One account row of the developer login screen ("login_item_hj.ccbi"): the account's name and portrait,
// and a login button that stores the account as the login and opens the pattern lock over the stage.
// Built only with the developer screens. Main thread.
#ifdef PELLMOOR_DEVELOPER_SCREENS
#include <cstdint>
#include <string>

#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class LoginCell : public engine::Layer, public engine::MemberVariableAssigner, public LayoutSelectorResolver {
public:
    static constexpr const char* kLayoutFile = "login_item_hj.ccbi";
    static constexpr const char* kClassName = "login_cell";

    ENGINE_CREATE_FUNC(LoginCell)

    // A row of the file; null (logged) when the file yields no LoginCell.
    static LoginCell* createByCCB();

    // The row shows that account: its name and its portrait "<id>.png" (hidden when there is none).
    void setAccount(int64_t accountId, const std::string& accountName);
    int64_t getAccountId() const { return _accountId; }
    const std::string& getAccountName() const { return _accountName; }

    // Stores the account as the login and opens the pattern lock, unless the stage shows one already.
    void onLogin(engine::Ref* sender);

    // --- layout ---------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;

protected:
    LoginCell() = default;

private:
    engine::Label* _name = nullptr;
    engine::Sprite* _portrait = nullptr;
    int64_t _accountId = 0;
    std::string _accountName;
};

// Makes the layout class "login_cell".
using LoginCellLoader = LayoutLoader<LoginCell, engine::LayerLoader>;
#endif
