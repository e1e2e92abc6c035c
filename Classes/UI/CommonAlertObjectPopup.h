#pragma once
// A small alert about a kind of map object: a title, a message and the object's picture, with an OK
// button or, in the move form, move and cancel. OK and move run the OK callback; a backdrop tap runs the
// cancel callback; cancel only closes. Each then closes, and so destroys, the alert.
#include <string>

#include "Data/ColorType.h"
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/RefPtr.h"

class CommonAlertObjectPopup : public UILayerModal, public LayoutSelectorResolver {
public:
    static constexpr const char* kLayoutFile = "common_alert_info_popup.ccbi";

    ENGINE_CREATE_FUNC(CommonAlertObjectPopup)
    // The alert with its texts, shown unchanged, and the picture of the object type, not yet open; null
    // when its layout gives none.
    static CommonAlertObjectPopup* createWithFormat(int objectType, const std::string& title,
                                                    const std::string& message, const COLOR_TYPE& colour);

    // --- settings ------------------------------------------------------------------------------------------
    // Replaces both callbacks; either may be null.
    void setSelector(engine::CallFunc* ok, engine::CallFunc* cancel);
    // The move form: move and cancel in place of OK.
    void setMove(bool move) { _move = move; }
    bool isMove() const { return _move; }

    // --- open and close ------------------------------------------------------------------------------------
    // Plays "move_cancle" in the move form, else "ok"; false, playing nothing, when already open.
    bool open() override;
    void onBg() override;

    // --- handlers ------------------------------------------------------------------------------------------
    void onOk(engine::Ref* sender);
    void onMove(engine::Ref* sender);
    void onCancel(engine::Ref* sender);

    // --- layout --------------------------------------------------------------------------------------------
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;

protected:
    CommonAlertObjectPopup() = default;

private:
    bool _move = false;
    engine::RefPtr<engine::CallFunc> _ok;
    engine::RefPtr<engine::CallFunc> _cancel;
};

// Makes the layout class "CommonAlertObjectPopup".
using CommonAlertObjectPopupLoader = LayoutLoader<CommonAlertObjectPopup, UILayerLoader>;
