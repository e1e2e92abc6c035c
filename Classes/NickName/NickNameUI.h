#pragma once
// The nickname editor of the own profile card: the new name, checked, confirmed at its price and sent; the
// server's answer saves it (the price taken, both names changed, the card redrawn) or marks it unavailable.
// A name that costs more than the player holds opens the currency shortage prompt instead.
#include "NickName/NickNameScreen.h"
#include "UI/LayoutLoader.h"
#include "UI/UILayerLoader.h"

namespace engine {
class Label;
class MenuItemImage;
class Sprite;
}  // namespace engine
class JellButton;

class NickNameUI : public NickNameScreen {
public:
    static constexpr const char* kLayoutFile = "profile_name_input_popup.ccbi";
    static constexpr const char* kClassName = "NicknameUI";

    ENGINE_CREATE_FUNC(NickNameUI)
    // Not yet opened; null (a failed check) when the layout yields no NickNameUI.
    static NickNameUI* createByCCB();
    // Before open.
    void setCurrencyInfo(CURRENCY_TYPE currency, int price) {
        _currency = currency;
        _price = price;
    }
    CURRENCY_TYPE getCurrency() const { return _currency; }
    int getPrice() const { return _price; }

    // --- open and close -------------------------------------------------------------------------------
    // Opens the keyboard and shows the free or the priced button.
    bool open() override;
    // The open profile card takes touches again.
    bool close() override;

    // --- handlers -------------------------------------------------------------------------------------
    // A touch-down on "ok_btn" is the OK.
    bool quonTouchBegan(engine::Touch* touch) override;
    bool quonTouchEnded(engine::Touch* touch) override;
    bool quonTouchCancelled(engine::Touch* touch) override;
    void onOk();
    void onClose(engine::Ref* sender);
    // The confirmation's OK: sent when the player holds the price, else the shortage prompt and close.
    void doChange();
    void onEditBegin() override;

    // --- the answer -----------------------------------------------------------------------------------
    void save() override;
    void showUnavailable() override;

    // --- layout ---------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    NickNameUI() = default;

private:
    JellButton* _okBtn = nullptr;
    engine::Label* _lblInfo = nullptr;
    engine::Label* _lblInfo2 = nullptr;
    engine::MenuItemImage* _btnFree = nullptr;
    engine::MenuItemImage* _btnPaid = nullptr;
    engine::Label* _lblPrice = nullptr;
    engine::Sprite* _lblPriceIcon = nullptr;
    CURRENCY_TYPE _currency = CURRENCY_NONE;
    int _price = 0;
};

// Makes the layout class "NicknameUI".
using NickNameUILoader = LayoutLoader<NickNameUI, UILayerLoader>;
