/*
 * createNode hands the layout reader a new LoginZeloTermsViewTable and ignores both its arguments;
 * the rest of the node's handling is LayerLoader's own.
 */
#pragma once
// Makes the layout class "LoginZeloTermsViewTable".
#include "LoginZeloTermsView/LoginZeloTermsViewTable.h"
#include "engine/layout/LayerLoader.h"

class LoginZeloTermsViewTableLoader : public engine::LayerLoader {
public:
    ENGINE_CREATE_FUNC(LoginZeloTermsViewTableLoader)
    static LoginZeloTermsViewTableLoader* loader() { return create(); }
    engine::Node* createNode(engine::Node*, engine::LayoutReader*) override { return LoginZeloTermsViewTable::create(); }

protected:
    LoginZeloTermsViewTableLoader() = default;
};
