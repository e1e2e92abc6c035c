#pragma once
// The push settings popup ("setting_message.ccbi"), a child of the settings popup: event, night and global
// message switches and the push kinds' list. Every change is stored in the environment at once; every
// close sends all five switches to the server. Night push never stays on while event push is off.
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class Label;
class MenuItemImage;
}  // namespace engine
class OptionMessageTable;

class OptionMessage : public UILayerModal, public LayoutSelectorResolver, public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutFile = "setting_message.ccbi";
    static constexpr const char* kClassName = "OptionMessage";

    ENGINE_CREATE_FUNC(OptionMessage)

    // The popup, neither added nor open, running "korea_time" in Korea and "default" elsewhere; null (a
    // failed check) when its layout cannot be read.
    static OptionMessage* createByCCB();

    // Reloads the push kinds' list.
    void refresh() override;
    // The five switches to the server ("user_push_config_set").
    void sendMessageOption();

    // --- handlers -------------------------------------------------------------------------------------------
    void onBtnClose(engine::Ref* sender);
    void onBtnOk(engine::Ref* sender);
    void onBtnEventPush(engine::Ref* sender);
    void onBtnNightEventPush(engine::Ref* sender);
    void onBtnGlobalMessagePush(engine::Ref* sender);
    void onBg() override;

    // --- layout ---------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    OptionMessage() = default;

private:
    void sendAndClose(const char* logLine);
    void setEventPush(bool on);
    void setNightPush(bool on);

    bool _eventPush = false;
    bool _nightPush = false;
    bool _globalMessage = false;
    engine::MenuItemImage* _btnEventPush = nullptr;
    engine::MenuItemImage* _btnNightEventPush = nullptr;
    engine::MenuItemImage* _btnGlobalMessagePush = nullptr;
    engine::Label* _lblNightEventPush = nullptr;
    OptionMessageTable* _table = nullptr;
};

// Makes the layout class "OptionMessage".
using OptionMessageLoader = LayoutLoader<OptionMessage, UILayerLoader>;
