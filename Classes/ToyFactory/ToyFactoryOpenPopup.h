#pragma once
// The scene of opening a finished toy ball: the ball shows, a tap opens it with the reveal and its music,
// and the toy shows. The end (the reveal over, or a tap during it) runs the opener's callback once and
// closes. Toys of grade A and S play the special sequences.
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/NodeLoaderListener.h"

class TbToy;

namespace engine {
class Sprite;
}

class ToyFactoryOpenPopup : public UILayerModal, public engine::NodeLoaderListener, public LayoutSelectorResolver {
public:
    static constexpr const char* kLayoutFile = "toy_factory_open_effect.ccbi";
    static constexpr const char* kClassName = "ToyFactoryOpenPopup";
    static constexpr const char* kOpenSound = "toy_factory_open_scene.mp3";

    ENGINE_CREATE_FUNC(ToyFactoryOpenPopup)
    // Neither added nor open; null (a failed check) when the layout gives no such popup.
    static ToyFactoryOpenPopup* createByCCB();

    // The toy being opened, not owned.
    void setToy(const TbToy* toy) { m_toy = toy; }
    // Run once when the scene ends; held. Null keeps the one set before.
    void setSelector(engine::CallFunc* callback);
    // Shows the ball and the toy and plays the open sequence; false without a toy.
    bool open() override;
    // The background music goes on again once it closed.
    bool close() override;

    // --- the player's taps -------------------------------------------------------------------------------
    // While the ball opens or waits: the reveal. During the reveal: the end.
    void onBg() override;
    void onNormal(engine::Ref* sender);
    void onSpecial(engine::Ref* sender);
    // The reveal sequence with its music; the end follows it.
    void showDetail();
    // The callback once, then the close.
    void onClose();

    // --- layout ------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;

protected:
    ToyFactoryOpenPopup() = default;

private:
    bool isSpecial() const;
    void showToyBall();

    engine::Sprite* m_sprToyball = nullptr;
    engine::Node* m_nodeToy = nullptr;
    const TbToy* m_toy = nullptr;
    engine::RefPtr<engine::CallFunc> m_callback;
};

// Makes the layout class "ToyFactoryOpenPopup".
using ToyFactoryOpenPopupLoader = LayoutLoader<ToyFactoryOpenPopup, UILayerLoader>;
