/*
 * Fixes the shared screen loader template to LoginZeloTermsView and adds only loader(), which
 * makes a new loader each time.
 */
#pragma once
// Makes the layout class "LoginZeloTermsView".
#include "LoginZeloTermsView/LoginZeloTermsView.h"
#include "UI/UILayerLoader.h"

class LoginZeloTermsViewLoader : public UILayerKindLoader<LoginZeloTermsView> {
public:
    ENGINE_CREATE_FUNC(LoginZeloTermsViewLoader)
    static LoginZeloTermsViewLoader* loader() { return create(); }

protected:
    LoginZeloTermsViewLoader() = default;
};
