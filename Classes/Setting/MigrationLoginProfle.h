#pragma once
// The profile card of an account migration, as far as the town opens it with the user-info answer.
#include <json/value.h>

#include "UI/LayoutScreen.h"

class MigrationLoginProfle : public PlainScreen {
public:
    static constexpr const char* kLayoutFile = "migration_profile_popup.ccbi";
    static constexpr const char* kClassName = "MigrationLoginProfle";

    ENGINE_CREATE_FUNC(MigrationLoginProfle)
    // Not yet opened; null (a failed check) when the layout yields no MigrationLoginProfle.
    static MigrationLoginProfle* createByCCB() { return LayoutScreen::read<MigrationLoginProfle>(); }
    void setInfo(const Json::Value& info) { _info = info; }
    const Json::Value& getInfo() const { return _info; }

protected:
    MigrationLoginProfle() = default;

private:
    Json::Value _info;
};

// Makes the layout class "MigrationLoginProfle".
using MigrationLoginProfleLoader = LayoutLoader<MigrationLoginProfle, UILayerLoader>;
