#pragma once
// The guest-login warning: OK starts the guest login and closes the warning, cancel only closes it.
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class Label;
}

class GuestLoginAlarm : public UILayerModal, public LayoutSelectorResolver, public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutFile = "guest_login_alarm.ccbi";
    static constexpr const char* kClassName = "GuestLoginAlarm";

    ENGINE_CREATE_FUNC(GuestLoginAlarm)

    // The warning, neither added nor open; null (a failed check) when its layout cannot be read.
    static GuestLoginAlarm* createByCCB();

    // --- open and close -----------------------------------------------------------------------------------
    bool open() override;
    bool close() override;

    // --- handlers -------------------------------------------------------------------------------------------
    void onOk(engine::Ref* sender);
    void onCancel(engine::Ref* sender);

    // --- layout ---------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    GuestLoginAlarm() = default;

private:
    engine::Label* _text = nullptr;
    engine::Label* _strYes = nullptr;
    engine::Label* _strNo = nullptr;
};

// Makes the layout class "GuestLoginAlarm".
using GuestLoginAlarmLoader = LayoutLoader<GuestLoginAlarm, UILayerLoader>;
