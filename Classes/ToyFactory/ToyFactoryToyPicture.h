#pragma once
// The bubble over a tapped toy factory: one icon per occupied slot with its toy ball, and under each the
// time left with a filling gauge, or the open arrow and effect once done. A child of the stage that
// follows its factory every frame, so it keeps its size while the map zooms; one per factory, reused.
#include <array>
#include <string>

#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class Label;
class Scale9Sprite;
class Sprite;
}  // namespace engine
class ToyFactory;

class ToyFactoryToyPicture : public engine::Layer,
                             public engine::MemberVariableAssigner,
                             public LayoutSelectorResolver,
                             public engine::NodeLoaderListener,
                             public LayoutAnimated {
public:
    static constexpr const char* kLayoutFile = "toy_factory_edit_profile.ccbi";
    static constexpr int kIcons = 4;
    // The gauge's least width when its layout gives no insets to read.
    static constexpr float kDefaultGaugeMinimum = 16.f;

    ENGINE_CREATE_FUNC(ToyFactoryToyPicture)
    bool init() override;
    // Null, a failed check, when the layout gives none.
    static ToyFactoryToyPicture* createByCCB();

    // Held until the picture leaves the stage.
    void setToyFactory(ToyFactory* factory);
    // The factory's UI position node, not held.
    void setNodePos(engine::Node* node) { m_posNode = node; }
    // The icons and times, and the place over the factory: a bubble shown again stands where it belongs
    // from its first frame on.
    void refresh();
    void refreshTime();
    // Hit test in world space; records the icon hit, numbered from 1.
    bool isSelected(const engine::Vec2& point);
    int getSelectedIcon() const { return m_selectedIcon; }
    void playAni(const std::string& name) { runTimeline(name); }

    void onExit() override;
    void update(float dt) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    ToyFactoryToyPicture() = default;

private:
    void followFactory();

    std::array<engine::Sprite*, kIcons> m_icons{};
    std::array<engine::Node*, kIcons> m_timeNodes{};
    std::array<engine::Label*, kIcons> m_timeLabels{};
    std::array<engine::Scale9Sprite*, kIcons> m_gauges{};
    engine::RefPtr<ToyFactory> m_factory;
    engine::Node* m_posNode = nullptr;
    std::array<engine::Node*, kIcons> m_arrows{};
    std::array<engine::Node*, kIcons> m_openEffects{};
    int m_selectedIcon = 0;
    float m_gaugeFullWidth = 0.f;
};

using ToyFactoryToyPictureLoader = LayoutLoader<ToyFactoryToyPicture, engine::LayerLoader>;
