#pragma once
// One card of the toy-ball exchanger's list ("block_toyball_exchanger_item.ccbi"): the toy ball an offer
// gives (its toy figure, grade, name and colour marks) and an exchange button whose face tells whether
// every required block is held. A recycled card is emptied before its new offer is drawn. Main thread.
#include "Data/ColorType.h"
#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "engine/base/Geometry.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class Label;
class MenuItem;
class Sprite;
}  // namespace engine
class JellButton;
class TbToy;
struct BlockExchangeInfo;

class ToyExchangerTableItem : public engine::Layer,
                              public engine::MemberVariableAssigner,
                              public LayoutSelectorResolver,
                              public engine::NodeLoaderListener,
                              public LayoutAnimated {
public:
    // The toy figure's tag under "node_toyball"; the level its animations are chosen for.
    static constexpr int kToyTag = 1;
    static constexpr int kShownToyLevel = 10;
    static constexpr int kMaxColors = 3;
    static constexpr float kColorGap = 2.f;
    static constexpr float kColorRowCenter = 72.f;
    // The card's fixed button text.
    static constexpr const char* kChangeText = "교환하기";

    ENGINE_CREATE_FUNC(ToyExchangerTableItem)

    // Stores the offer (a row of the static tables) and redraws the card.
    void setExchangeInfo(const BlockExchangeInfo* info);
    const BlockExchangeInfo* getExchangeInfo() const { return _info; }
    // The node the exchange buttons call back: a ToyExchangerUI, or nothing happens.
    void setUILayer(engine::Node* layer) { _uiLayer = layer; }
    // "btn_cardToyball"'s position and size; zero without it.
    engine::Rect getItemRect() const;
    void refresh();
    // -1 hides the mark.
    static void setColorAttribute(engine::Sprite* mark, COLOR_TYPE colour);

    // --- handlers ------------------------------------------------------------------------------------------
    void onSelect(engine::Ref* sender);
    void onInfo(engine::Ref* sender);
    void onExchange(engine::Ref* sender);
    void onNotExchange(engine::Ref* sender);

    // --- layout --------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    ToyExchangerTableItem() = default;

private:
    // What the previous offer drew: no figure, name, grade or colour marks.
    void clearToy();
    void showToy(const TbToy& toy);
    void showGrade(const TbToy& toy);
    void showColors(const TbToy& toy);
    void showExchangeFace();

    const BlockExchangeInfo* _info = nullptr;
    engine::Node* _uiLayer = nullptr;

    JellButton* _btnCardToyball = nullptr;
    engine::MenuItem* _btnBuyToyball = nullptr;
    engine::Node* _nodeToyball = nullptr;
    engine::Sprite* _spGrade = nullptr;
    engine::Sprite* _spGradeBg = nullptr;
    engine::Node* _nodeGradeS = nullptr;
    engine::Node* _nodeLightEff = nullptr;
    engine::Label* _lblToyballName = nullptr;
    engine::Sprite* _spToyballColor[kMaxColors] = {};
    engine::Label* _lblChange = nullptr;
    engine::MenuItem* _btnExchange = nullptr;
    engine::MenuItem* _btnNotExchange = nullptr;
};

// Makes the layout class "ToyExchangerTableItem".
using ToyExchangerTableItemLoader = LayoutLoader<ToyExchangerTableItem, engine::LayerLoader>;
