#pragma once
// The account link popup, read from "migration_login_popup.ccbi": the provider buttons of its kind. The
// caller adds it to the town stage, sets the kind and opens it.
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerModal.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/NodeLoaderListener.h"

class MigrationLoginPopup : public UILayerModal, public LayoutSelectorResolver, public engine::NodeLoaderListener {
public:
    // Who opened it; picks the timeline at open.
    using MigrationType = int;

    static constexpr const char* kLayoutFile = "migration_login_popup.ccbi";
    static constexpr const char* kClassName = "MigrationLoginPopup";

    ENGINE_CREATE_FUNC(MigrationLoginPopup)
    ~MigrationLoginPopup() override;

    // Neither added nor open; null when the layout gives no MigrationLoginPopup.
    static MigrationLoginPopup* createByCCB();
    void setType(MigrationType type) { m_type = type; }
    MigrationType getType() const { return m_type; }

    bool open() override;

    // --- layout ---------------------------------------------------------------------------------------------
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}

protected:
    MigrationLoginPopup() = default;

private:
    MigrationType m_type = 0;
};

// Makes the layout class "MigrationLoginPopup".
using MigrationLoginPopupLoader = LayoutLoader<MigrationLoginPopup, engine::LayerLoader>;
