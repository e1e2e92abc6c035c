#pragma once
// The free first-nickname prompt over every popup, as far as the town opens it and passes on the save answer.
#include "NickName/NickNameScreen.h"

class NickNameUIContract : public NickNameScreen {
public:
    static constexpr const char* kLayoutFile = "nickname_contract_popup.ccbi";
    static constexpr const char* kClassName = "NickNameUIContract";

    ENGINE_CREATE_FUNC(NickNameUIContract)
    // Not yet opened; null (a failed check) when the layout yields no NickNameUIContract.
    static NickNameUIContract* createByCCB() { return LayoutScreen::read<NickNameUIContract>(); }

protected:
    NickNameUIContract() = default;
};

// Makes the layout class "NickNameUIContract".
using NickNameUIContractLoader = LayoutLoader<NickNameUIContract, UILayerLoader>;
