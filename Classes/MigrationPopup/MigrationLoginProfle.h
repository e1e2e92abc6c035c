#pragma once
// The migration profile popup, read from "migration_profile_popup.ccbi": the profile of an account found on
// the game server in its panel. The town stage opens it with the "user_data_get" answer; both buttons only
// close it.
#include <json/value.h>

#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class Label;
}
class MigrationLoginProfleInfo;

class MigrationLoginProfle : public UILayerModal, public LayoutSelectorResolver, public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutFile = "migration_profile_popup.ccbi";
    static constexpr const char* kClassName = "MigrationProfilePopup";

    ENGINE_CREATE_FUNC(MigrationLoginProfle)
    ~MigrationLoginProfle() override;

    // Neither added nor open; null when the layout gives no MigrationLoginProfle.
    static MigrationLoginProfle* createByCCB();
    // The answer's "result_list": each element overwrites the whole profile, so the last one is shown. An
    // empty value leaves the layout's texts.
    void setInfo(const Json::Value& info);
    MigrationLoginProfleInfo* getUserInfo() const { return user_info; }

    // The modal open, then "data_select_confirm"; false when the popup did not open.
    bool open() override;
    bool close() override;
    void cancel();

    // --- handlers -------------------------------------------------------------------------------------------
    void onOK(engine::Ref* sender);
    void onCancel(engine::Ref* sender);
    // The board swallows its taps.
    void onBoard(engine::Ref*) {}
    // Ignored while a timeline runs, else cancels.
    void onBg() override;

    // --- layout ---------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    MigrationLoginProfle() = default;

private:
    MigrationLoginProfleInfo* user_info = nullptr;
    engine::Label* info = nullptr;
    engine::Label* lbl_ok = nullptr;
    engine::Label* lbl_cancel = nullptr;
};

// Makes the layout class "MigrationProfilePopup".
using MigrationLoginProfleLoader = LayoutLoader<MigrationLoginProfle, UILayerLoader>;
