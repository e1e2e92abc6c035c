#pragma once
// The production gauge over a producing candy factory while its edit bar is open: the bar fills as the
// make time passes, the time left as text, the product's picture and a gem button offering to finish at
// once. One per stage, under StageTag::kCandyFactoryGauge, reused for whichever factory's edit bar opens. Main thread.
#include <cstdint>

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
class Scale9Sprite;
class Sprite;
}  // namespace engine
class Building;

class CandyFactoryGauge : public engine::Layer,
                          public engine::MemberVariableAssigner,
                          public LayoutSelectorResolver,
                          public engine::NodeLoaderListener,
                          public LayoutAnimated {
public:
    static constexpr const char* kLayoutFile = "candy_factory_edit_gage.ccbi";
    // The bar's width at the start of a production.
    static constexpr float kMinBarWidth = 11.f;

    ENGINE_CREATE_FUNC(CandyFactoryGauge)
    bool init() override;
    // The gauge layout with its animation manager; null, a failed check, when it cannot be read.
    static CandyFactoryGauge* createByCCB();

    // The building's UI position node the gauge stands at.
    void setNodePos(engine::Node* anchor) { m_anchor = anchor; }
    void setBuilding(Building* building) { m_building = building; }
    // Shows the production of the factory with that client action id; nothing new without one.
    void start(int64_t clientActionId);
    // Hidden, the building forgotten, the countdown stopped.
    void hideUI();
    bool isRunning() const { return m_running; }
    // The point lies on the visible bar.
    bool isSelected(const engine::Vec2& point) const;
    void onGem(engine::Ref* sender);

    void update(float dt) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    // The bar's size as loaded is its full size.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    CandyFactoryGauge() = default;

private:
    engine::Scale9Sprite* m_gauge = nullptr;
    engine::Label* m_time = nullptr;
    engine::Sprite* m_productImage = nullptr;
    Building* m_building = nullptr;
    engine::Node* m_anchor = nullptr;
    int64_t m_factoryId = 0;
    int64_t m_completeTime = 0;
    int64_t m_duration = 0;
    bool m_running = false;
    engine::Size m_fullSize;
};

// Makes the layout class "CandyFactoryGauge".
using CandyFactoryGaugeLoader = LayoutLoader<CandyFactoryGauge, engine::LayerLoader>;
