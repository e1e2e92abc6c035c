/*
 * Each loader() call creates a new loader, through which a layout reader can build the account
 * popup.
 */
#pragma once
// Makes the layout class "LoginAccountPopup".
#include "Title/LoginPopup.h"
#include "UI/UILayerLoader.h"

class LoginPopupLoader : public UILayerKindLoader<LoginPopup> {
public:
    ENGINE_CREATE_FUNC(LoginPopupLoader)
    static LoginPopupLoader* loader() { return create(); }

protected:
    LoginPopupLoader() = default;
};
