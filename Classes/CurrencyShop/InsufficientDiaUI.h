#pragma once
// The popup for missing gems, read from "insufficient_dia_ui.ccbi": a yes or no that leads to the
// currency shop. At most one lives: building a second closes the first.
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class Label;
}  // namespace engine

class InsufficientDiaUI : public UILayerModal, public LayoutSelectorResolver, public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutFile = "insufficient_dia_ui.ccbi";
    static constexpr const char* kClassName = "InsufficientDiaUI";

    ENGINE_CREATE_FUNC(InsufficientDiaUI)
    // Closes the live popup first; the new one is neither added nor open. Null (a failed check) when the
    // layout yields no InsufficientDiaUI.
    static InsufficientDiaUI* createByCCB();
    // The live popup, or null.
    static InsufficientDiaUI* live() { return g_insufficientDiaUI; }

    ~InsufficientDiaUI() override;

    // --- handlers -------------------------------------------------------------------------------------------
    // Closes, then opens the currency shop on its first tab.
    void onOk(engine::Ref* sender);
    void onCancel(engine::Ref* sender);

    // --- layout ---------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    // Fills the message and the two captions.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    InsufficientDiaUI();

private:
    static InsufficientDiaUI* g_insufficientDiaUI;

    engine::Label* _text = nullptr;
    engine::Label* _strYes = nullptr;
    engine::Label* _strNo = nullptr;
};

// Makes the layout class "InsufficientDiaUI".
using InsufficientDiaUILoader = LayoutLoader<InsufficientDiaUI, UILayerLoader>;
