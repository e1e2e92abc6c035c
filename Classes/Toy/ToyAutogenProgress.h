#pragma once
// The town's one coin progress bubble: over a tapped toy whose coins are not ready, its name, the time
// left in the hour and a gauge that fills over it, and an info button to the toy's detail popup. While
// open the toy stands still and the bubble follows it; it closes when the hour is complete or on any
// touch but one on the toy. It stays a hidden child of the stage between taps.
#include <cstdint>

#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModaless.h"
#include "engine/layout/MemberVariableAssigner.h"

namespace engine {
class Label;
class Scale9Sprite;
}  // namespace engine

class Toy;

class ToyAutogenProgress : public UILayerModaless, public engine::MemberVariableAssigner, public LayoutSelectorResolver {
public:
    static constexpr const char* kLayoutFile = "town_hall_toy_info.ccbi";
    static constexpr const char* kClassName = "ToyAutogenProgress";
    static constexpr int kPeriodSeconds = 3600;
    static constexpr float kUpdateSeconds = 0.03f;

    ENGINE_CREATE_FUNC(ToyAutogenProgress)
    // Neither added nor open; null (a failed check) when the layout gives no such popup.
    static ToyAutogenProgress* createByCCB();
    ~ToyAutogenProgress() override;

    // --- the toy -------------------------------------------------------------------------------------------
    // Holds the toy (a null toy changes nothing); another toy held before walks again and is let go.
    void setToy(Toy* toy);
    Toy* getToy() const { return m_toy; }

    // --- open and close ------------------------------------------------------------------------------------
    // Over the toy, which stops; shown (and counting) once the stage has brought both into view. False
    // when already open.
    bool open() override;
    // The toy walks again and is let go; the popup stays a hidden child of the stage.
    bool close() override;

    // --- the count-down ------------------------------------------------------------------------------------
    // Follows the toy, shows the time left and the gauge, and closes at the end of the hour.
    void update(float dt) override;
    // 0..1 of the gauge's full width, never narrower than its two caps unless empty.
    void setGauge(float ratio);

    // --- touches: one on the toy keeps the popup, any other closes it and goes on to the map -------------
    bool quonTouchBegan(engine::Touch* touch) override;
    bool quonTouchMoved(engine::Touch* touch) override;
    bool quonTouchEnded(engine::Touch* touch) override;
    bool quonTouchCancelled(engine::Touch* touch) override;

    // --- handlers ------------------------------------------------------------------------------------------
    // The toy's detail popup over the stage; this popup stays open.
    void onInfoBtn(engine::Ref* sender);

    // --- layout --------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;

protected:
    ToyAutogenProgress() = default;

private:
    bool isOnToy(engine::Touch* touch) const;
    void followToy();
    // Lets the held toy walk again and gives up the reference on it.
    void releaseToy();

    Toy* m_toy = nullptr;                    // referenced while held
    engine::Label* m_timeLabel = nullptr;    // member "time"
    engine::Label* m_nameLabel = nullptr;    // member "name"
    engine::Scale9Sprite* m_gauge = nullptr; // member "gauge"
    float m_gaugeWidth = 0.f;
    int32_t m_period = kPeriodSeconds;
};

// Makes the layout class "ToyAutogenProgress".
using ToyAutogenProgressLoader = LayoutLoader<ToyAutogenProgress, UILayerLoader>;
