#pragma once
// The toy-ball exchanger of the block game centre: the visible offers as a row of cards, narrowed to one
// toy colour on request; a card opens the exchange popup, the server's answer the completion popup, and a
// button (or the popup, for a missing block) jumps to the block combine screen. The centre menu adds it to
// the town stage under StageTag::kToyExchanger and opens it. Main thread.
#include "Data/ColorType.h"
#include "Exchanger/ExchangerDataManager.h"
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class ExchangerTable;
struct BlockExchangeInfo;

class ToyExchangerUI : public UILayerModal,
                       public LayoutSelectorResolver,
                       public engine::NodeLoaderListener,
                       public ExchangerDataManager::ExchangeScreen {
public:
    static constexpr const char* kLayoutFile = "block_toyball_exchanger_scroll.ccbi";
    static constexpr const char* kClassName = "ToyExchangerUI";
    // The name the stage knows the screen by.
    static constexpr const char* NAME = "ToyExchangerUI";

    ENGINE_CREATE_FUNC(ToyExchangerUI)
    // The screen, neither added nor open; null (a failed check) when its layout yields no such screen. The
    // close-on-background setting stays on: a tap beside the board closes it.
    static ToyExchangerUI* createByCCB();
    // Links the screen to the exchanger's data manager, which reports the exchange answer to it.
    bool init() override;
    ~ToyExchangerUI() override;

    // --- open and close -----------------------------------------------------------------------------------
    // Plays "open", hides the money HUD and lists the offers of the selected colour.
    bool open() override;
    // Leaves the stage and returns the money HUD to the centre menu's view.
    bool close() override;
    // The offers of the selected colour again; the empty marker shows when there are none.
    void refreshOffers();

    // --- what the cards, the popups and the manager call ----------------------------------------------------
    // Opens the exchange popup for the offer, a row of the static tables.
    void showExchagerPopup(const BlockExchangeInfo* info);
    // The exchange answered: the completion popup for the item.
    void showCompletePopup(int itemId) override;
    // Closes this screen and opens the block combine screen, with that block chosen when not 0.
    void moveBlockExchagner(int blockId);

    // --- the colour filter --------------------------------------------------------------------------------
    void showToyballAttributePopup();
    void selectToyballAttribute(COLOR_TYPE colour);
    COLOR_TYPE getSelectedColour() const { return _colour; }

    // --- handlers -------------------------------------------------------------------------------------------
    void onClose(engine::Ref* sender);
    void onAttribute(engine::Ref* sender);
    void onGoBlock(engine::Ref* sender);

    // --- layout ---------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    ToyExchangerUI() = default;

private:
    ExchangerTable* _tableLayer = nullptr;
    engine::Node* _nodeEmpty = nullptr;
    engine::Label* _lblBlockExchanger = nullptr;
    engine::Node* _nodeSelectedFilter = nullptr;
    engine::Sprite* _spSelectedFilterColor = nullptr;
    COLOR_TYPE _colour = COLOR_ALL;
};

// Makes the layout class "ToyExchangerUI".
using ToyExchangerUILoader = LayoutLoader<ToyExchangerUI, UILayerLoader>;
