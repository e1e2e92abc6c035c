/*
 * Hands the layout reader a new LoginZeloTermsViewItem for a node of that class, whatever parent
 * it is given; loader() makes a new loader each time.
 */
#pragma once
// Makes the layout class "LoginZeloTermsViewItem".
#include "LoginZeloTermsView/LoginZeloTermsViewItem.h"
#include "engine/layout/LayerLoader.h"

class LoginZeloTermsViewItemLoader : public engine::LayerLoader {
public:
    ENGINE_CREATE_FUNC(LoginZeloTermsViewItemLoader)
    static LoginZeloTermsViewItemLoader* loader() { return create(); }
    engine::Node* createNode(engine::Node*, engine::LayoutReader*) override { return LoginZeloTermsViewItem::create(); }

protected:
    LoginZeloTermsViewItemLoader() = default;
};
