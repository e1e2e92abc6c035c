#pragma once
// Explains the Android permissions the player refused, read from "aos_permission_popup.ccbi": yes and
// no when the activity may ask again, OK alone when it may not. A button removes the popup on the next
// frame and runs its action at once; every other tap is swallowed. The caller adds the popup to a parent.
#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class Label;
class MenuItemImage;
}  // namespace engine

class AosPermissionPopup : public engine::Layer,
                           public engine::MemberVariableAssigner,
                           public LayoutSelectorResolver,
                           public engine::NodeLoaderListener,
                           public LayoutAnimated {
public:
    enum TYPE { TYPE_OK_CANCEL = 0, TYPE_OK = 1 };
    static constexpr const char* kLayoutFile = "aos_permission_popup.ccbi";

    ENGINE_CREATE_FUNC(AosPermissionPopup)
    // Null when the layout cannot be read; an unknown type is logged and runs no timeline.
    static AosPermissionPopup* createWithFormat(int type);

    // Either action may be null; the popup holds each until replaced or destroyed.
    void setSelector(engine::CallFunc* okAction, engine::CallFunc* cancelAction);

    // --- handlers ---------------------------------------------------------------------------------------------
    void onOk(engine::Ref* sender);
    void onCancel(engine::Ref* sender);
    void onBg(engine::Ref* sender);

    // --- layout -----------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    AosPermissionPopup() = default;
    bool init() override;

private:
    void runTypeTimeline(int type);
    void press(engine::RefPtr<engine::CallFunc> action);

    engine::MenuItemImage* _bg = nullptr;
    engine::Label* _text = nullptr;
    engine::Label* _desc = nullptr;
    engine::Label* _strOk = nullptr;
    engine::Label* _strYes = nullptr;
    engine::Label* _strNo = nullptr;
    engine::RefPtr<engine::CallFunc> _okAction;
    engine::RefPtr<engine::CallFunc> _cancelAction;
    bool _pressed = false;
};

// Makes the layout class "AosPermissionPopup".
using AosPermissionPopupLoader = LayoutLoader<AosPermissionPopup, engine::LayerLoader>;
