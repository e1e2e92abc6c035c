#pragma once
// The exchange popup of the toy-ball exchanger ("block_toyball_exchanger_popup.ccbi"): the toy ball an
// offer gives and one control per required block. With every block held it offers the exchange, which
// goes to the server through the exchanger's data manager; otherwise OK and a hint. The screen adds it as
// its child, opens it and fills it. Main thread.
#include <array>

#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class Label;
class MenuItem;
class Sprite;
}  // namespace engine
class ToyExchangerUI;
class ToyballExchangerControl;
struct BlockExchangeInfo;

class ToyballExchangerPopup : public UILayerModal, public LayoutSelectorResolver, public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutFile = "block_toyball_exchanger_popup.ccbi";
    static constexpr const char* kClassName = "ToyballExchangerPopup";
    static constexpr int kControls = 3;
    // The toy figure's level.
    static constexpr int kShownToyLevel = 10;

    ENGINE_CREATE_FUNC(ToyballExchangerPopup)
    // Closed and empty; null (a failed check) when its layout yields no such popup.
    static ToyballExchangerPopup* createByCCB();

    // The offer (a row of the static tables) and the screen that opened the popup; redraws.
    void setExchangeInfo(const BlockExchangeInfo* info, ToyExchangerUI* screen);
    void refresh() override;
    // A missing block's jump: the popup closes, then its screen opens the combine screen on that block.
    void onBlock(int blockId);
    const std::array<ToyballExchangerControl*, kControls>& getControls() const { return _controls; }

    // --- handlers ------------------------------------------------------------------------------------------
    void onCancel(engine::Ref* sender);
    void onConfirm(engine::Ref* sender);
    void onOk(engine::Ref* sender);
    void onBG(engine::Ref* sender);

    // --- layout --------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    ToyballExchangerPopup() = default;

private:
    // The exchange buttons when every block is held, else OK and the hint.
    void showButtons(bool payable);

    std::array<ToyballExchangerControl*, kControls> _controls{};
    engine::Sprite* _icon = nullptr;
    engine::Label* _lblBottom = nullptr;
    engine::Label* _lblTitle = nullptr;
    engine::Node* _nodeToy = nullptr;
    engine::MenuItem* _btnCancel = nullptr;
    engine::MenuItem* _btnExchange = nullptr;
    engine::MenuItem* _btnOk = nullptr;
    const BlockExchangeInfo* _info = nullptr;
    ToyExchangerUI* _screen = nullptr;
};

// Makes the layout class "ToyballExchangerPopup".
using ToyballExchangerPopupLoader = LayoutLoader<ToyballExchangerPopup, UILayerLoader>;
