#pragma once
// The free first-nickname prompt over every popup, as far as the town opens it and passes on the save answer.
#include "UI/LayoutScreen.h"

class NickNameUIContract : public PlainScreen {
public:
    static constexpr const char* kLayoutFile = "nickname_contract_popup.ccbi";
    static constexpr const char* kClassName = "NickNameUIContract";

    ENGINE_CREATE_FUNC(NickNameUIContract)
    // Not yet opened; null (a failed check) when the layout yields no NickNameUIContract.
    static NickNameUIContract* createByCCB() { return LayoutScreen::read<NickNameUIContract>(); }
    void save() { _saved = true; }
    void showUnavailable() { _unavailable = true; }
    bool isSaved() const { return _saved; }
    bool isShowingUnavailable() const { return _unavailable; }

protected:
    NickNameUIContract() = default;

private:
    bool _saved = false;
    bool _unavailable = false;
};

// Makes the layout class "NickNameUIContract".
using NickNameUIContractLoader = LayoutLoader<NickNameUIContract, UILayerLoader>;
