#pragma once
// One lucky-cross card: the promised toy's figure, name, grade card and colour marks, its toy ball's price
// (or, locked, the level that unlocks it) and the time left, counted down once a second until the event
// ends. It keeps its own copy of the event. Main thread.
#include <string>

#include "ToyLab/ToyLabCrossEventPopup.h"
#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/NodeLoaderListener.h"

class IconLabel;
class TbToy;

namespace engine {
class Scale9Sprite;
class Sprite;
}  // namespace engine

class ToyLabCrossEventTableItem : public engine::Layer,
                                  public engine::MemberVariableAssigner,
                                  public LayoutSelectorResolver,
                                  public engine::NodeLoaderListener,
                                  public LayoutAnimated {
public:
    static constexpr const char* kLayoutFile = "toy_lab_lucky_cross_item.ccbi";
    static constexpr int kFigureTag = 2;
    static constexpr int kFigureLevel = 10;
    static constexpr float kColorGap = 2.f;
    static constexpr float kMinTimeWidth = 67.f;

    ENGINE_CREATE_FUNC(ToyLabCrossEventTableItem)
    // The card with its animation manager; null (a failed check) when its layout cannot be read.
    static ToyLabCrossEventTableItem* createByCCB();
    ~ToyLabCrossEventTableItem() override;

    void setInfo(SharedCrossEvent event) { _event = std::move(event); }
    const SharedCrossEvent& getInfo() const { return _event; }
    // Fills the card from its event; without the toy or its ball's row it stays as the layout shows it,
    // without a countdown.
    void refresh();
    // The time left; once the event has ended the countdown stops and the open popup lists again.
    void updateRemainTime(float dt);
    // The card picture of the grade; empty (a failed check) for another grade.
    static std::string getToyGradeCardFromType(int grade);

    // --- handlers -------------------------------------------------------------------------------------------
    void onHint(engine::Ref* sender);
    void onBuy(engine::Ref* sender);
    void onInfo(engine::Ref* sender);

    // --- layout ---------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    ToyLabCrossEventTableItem() = default;

private:
    void showFigure(const TbToy& toy);
    void showColors(const TbToy& toy);

    SharedCrossEvent _event;
    float _colorCenterX = 0.f;
    float _timeMargin = 0.f;
    IconLabel* _eventTime = nullptr;
    engine::Scale9Sprite* _eventTimeBg = nullptr;
    engine::Sprite* _colors[3] = {};
};

// Makes the layout class "ToyLabCrossEventTableItem".
using ToyLabCrossEventTableItemLoader = LayoutLoader<ToyLabCrossEventTableItem, engine::LayerLoader>;
