#pragma once
// The toy just opened in a toy factory: its figure, name, grade, colours and "new" mark, with the place
// and sell buttons handing back to the factory's callbacks. A tap beside it keeps it open. The stage finds
// it under its tag, the tutorial points at its place button.
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/NodeLoaderListener.h"

class JellButton;
class TbToy;

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class ToyFactoryToyPopup : public UILayerModal, public engine::NodeLoaderListener, public LayoutSelectorResolver {
public:
    static constexpr const char* kLayoutFile = "toy_factory_toy_popup.ccbi";
    static constexpr const char* kClassName = "ToyFactoryToyPopup";
    static constexpr int kColorMarks = 3;

    ENGINE_CREATE_FUNC(ToyFactoryToyPopup)
    // Neither added nor open; null (a failed check) when the layout gives no such popup.
    static ToyFactoryToyPopup* createByCCB();

    // --- the toy -----------------------------------------------------------------------------------------
    // Shown right after the opening scene: the result sequence, the figure's click and the tutorial's turn.
    void setAfterOpenPopup(bool afterOpen) { m_afterOpen = afterOpen; }
    // Both held; nothing changes unless both are given.
    void setSelector(engine::CallFunc* place, engine::CallFunc* sell);
    // Fills the popup; a null toy changes nothing.
    void setToy(const TbToy* toy, bool isNew);
    const TbToy* getToy() const { return m_toy; }
    bool open() override;

    // --- the tutorial --------------------------------------------------------------------------------------
    // The place button in world space; (0, 0) without it or its parent.
    engine::Vec2 getPlaceBtnPos() const;
    // As a tap on the place button.
    void doOk() { onOk(nullptr); }

    // --- handlers ----------------------------------------------------------------------------------------
    void onClose(engine::Ref* sender);
    void onOk(engine::Ref* sender);
    void onSell(engine::Ref* sender);
    // A tap beside the popup keeps it open.
    void onBg() override {}

    // --- layout ------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;

protected:
    ToyFactoryToyPopup() = default;

private:
    // The callback, then the close.
    void runAndClose(const engine::RefPtr<engine::CallFunc>& callback);

    const TbToy* m_toy = nullptr;
    engine::Label* m_text = nullptr;
    engine::Node* m_nodeToy = nullptr;
    engine::Sprite* m_occupiedRank = nullptr;
    engine::Sprite* m_occupiedRankAnimate = nullptr;
    engine::Sprite* m_colors[kColorMarks] = {};
    engine::Node* m_nodeNormal = nullptr;
    engine::Node* m_nodeSpecial = nullptr;
    engine::Sprite* m_imgNew = nullptr;
    JellButton* m_btnPlace = nullptr;
    JellButton* m_btnSell = nullptr;
    engine::RefPtr<engine::CallFunc> m_placeCallback;
    engine::RefPtr<engine::CallFunc> m_sellCallback;
    bool m_afterOpen = false;
};

// Makes the layout class "ToyFactoryToyPopup".
using ToyFactoryToyPopupLoader = LayoutLoader<ToyFactoryToyPopup, UILayerLoader>;
