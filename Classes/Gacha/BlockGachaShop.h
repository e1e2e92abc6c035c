#pragma once
// The block game centre's gacha machine: the first block-centre gacha with its price, its prize list and a
// buy button that pays the price and sends the draw. The centre menu adds it to the stage under NAME and
// opens it; the draw's answer opens the block opening animation and reward screen above it.
#include "Data/Price.h"
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
class GachaInfo;
class JellButton;

class BlockGachaShop : public UILayerModal, public LayoutSelectorResolver, public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutFile = "block_gacha_popup.ccbi";
    static constexpr const char* kClassName = "BlockGachaShopUI";
    // The node name under which the centre menu adds the shop to the stage.
    static constexpr const char* NAME = "BlockGachaShop";
    // The block draws' shortage box, in the game's fixed words.
    static constexpr const char* kShortageTitle = "블록 재화 부족";
    static constexpr const char* kShortageMessage =
        "블록 재화가 부족합니다.\n블록 머신에서 블록 재화를 더 모으고 시도해 보세요.";

    ENGINE_CREATE_FUNC(BlockGachaShop)

    // The shop, neither added nor open; null (a failed check) when its layout yields no shop.
    static BlockGachaShop* createByCCB();

    // --- open and close -----------------------------------------------------------------------------------
    // Opens and shows the first block-centre gacha; false (open all the same, the layout's texts) without one.
    bool open() override;
    // Closes; the money HUD goes back to the centre's view.
    bool close() override;

    // --- handlers -------------------------------------------------------------------------------------------
    // Pays the price and sends the draw. A shortage of block gold tickets offers the draw for gems when the
    // tickets have an exchange rate, else is told; nothing is spent or sent. Nothing while another draw's
    // answer is awaited.
    void onBuy(engine::Ref* sender);
    // Opens the gacha's prize list, when it has prizes.
    void onListBtn(engine::Ref* sender);
    void onClose(engine::Ref* sender);

    // The shortage box of a block draw, over the running scene.
    static void showTicketShortage();

    // --- what it shows ----------------------------------------------------------------------------------------
    const GachaInfo* getGacha() const { return _gacha; }
    const Price& getPrice() const { return _price; }

    // --- layout ---------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}

protected:
    BlockGachaShop() = default;

private:
    // The ticket shortage of the shown gacha: the gem draw's popup, or the shortage box.
    void tellTicketShortage();

    JellButton* _btnBuy = nullptr;
    engine::Sprite* _icon = nullptr;
    engine::Label* _lblGacha = nullptr;
    engine::Label* _lblPrice = nullptr;
    engine::Label* _lblGachaList = nullptr;
    engine::Label* _lblCaution = nullptr;
    Price _price;
    const GachaInfo* _gacha = nullptr;
};

// Makes the layout class "BlockGachaShopUI".
using BlockGachaShopLoader = LayoutLoader<BlockGachaShop, UILayerLoader>;
