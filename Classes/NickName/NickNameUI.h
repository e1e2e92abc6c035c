#pragma once
// The nickname editor with its price, as far as the town opens it and passes on the save answer, and as far
// as the open profile card follows it: the card's name after a save, its background tap back on at the close.
#include "Data/CurrencyType.h"
#include "NickName/NickNameScreen.h"

class NickNameUI : public NickNameScreen {
public:
    static constexpr const char* kLayoutFile = "profile_name_input_popup.ccbi";
    static constexpr const char* kClassName = "NicknameUI";

    ENGINE_CREATE_FUNC(NickNameUI)
    // Not yet opened; null (a failed check) when the layout yields no NickNameUI.
    static NickNameUI* createByCCB() { return LayoutScreen::read<NickNameUI>(); }
    void setCurrencyInfo(CURRENCY_TYPE currency, int price) {
        _currency = currency;
        _price = price;
    }
    CURRENCY_TYPE getCurrency() const { return _currency; }
    int getPrice() const { return _price; }

    // The server took the name: the open profile card shows it.
    void save() override;
    bool close() override;

protected:
    NickNameUI() = default;

private:
    CURRENCY_TYPE _currency = CURRENCY_NONE;
    int _price = 0;
};

// Makes the layout class "NicknameUI".
using NickNameUILoader = LayoutLoader<NickNameUI, UILayerLoader>;
