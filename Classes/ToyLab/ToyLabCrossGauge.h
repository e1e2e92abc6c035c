#pragma once
// The countdown over a crossing lab: the time left, a bar that fills as the cross runs and a skip button.
// A child of the stage that follows the lab's anchor every frame; visible only while the lab's edit bar
// is open, it counts down hidden too, and its tick is what turns the lab finished.
#include <cstdint>

#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class Label;
class Scale9Sprite;
class Sprite;
}  // namespace engine

class ToyLab;

class ToyLabCrossGauge : public engine::Layer,
                         public engine::MemberVariableAssigner,
                         public LayoutSelectorResolver,
                         public engine::NodeLoaderListener,
                         public LayoutAnimated {
public:
    static constexpr const char* kLayoutFile = "toy_lab_cross_edit_info.ccbi";
    static constexpr const char* kClassName = "ToyLabCrossGauge";

    ENGINE_CREATE_FUNC(ToyLabCrossGauge)
    ~ToyLabCrossGauge() override;
    // Null (a failed check) when its layout gives no gauge.
    static ToyLabCrossGauge* createByCCB();

    // The lab's node it floats over.
    void setNodePos(engine::Node* anchor) { _anchor = anchor; }
    // Shown, counting down from now on every second and following the lab every frame.
    void showUI(ToyLab* lab, int64_t startTime, int64_t completeTime);
    // Hidden, the lab forgotten, both schedules stopped.
    void hideUI();
    // Shown (with "gauge_btn") or hidden; the count goes on either way.
    void setVisibleUI(bool visible);
    // Past the complete time the lab turns finished and the gauge hides; else the text and bar.
    void updateTime(float dt);
    // Over the lab's anchor, in the stage, as the map scrolls and zooms.
    void update(float dt) override;

    // The skip button: the lab's skip popup.
    void onClick(engine::Ref* sender);

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    ToyLab* getLab() const { return _lab; }
    engine::Label* getTimeLabel() const { return _timeLabel; }
    engine::Scale9Sprite* getTimeBar() const { return _timeBar; }

protected:
    ToyLabCrossGauge() = default;

private:
    ToyLab* _lab = nullptr;           // not owned; null while hidden
    engine::Node* _anchor = nullptr;  // not owned
    int64_t _startTime = 0;
    int64_t _completeTime = 0;
    engine::Sprite* _skip = nullptr;
    engine::Label* _timeLabel = nullptr;
    engine::Scale9Sprite* _timeBar = nullptr;
    float _barWidth = 0.f;
};

// Makes the layout class "ToyLabCrossGauge".
using ToyLabCrossGaugeLoader = LayoutLoader<ToyLabCrossGauge, engine::LayerLoader>;
