#pragma once
// The toy-set event screen, read from "event_toyset_popup.ccbi": a modal popup with the title, the
// description, the caution text and the list of every running toy set (ToySetEventTable) with its scroll
// bar. Opening it marks the running sets as seen; the rows claim the rewards. Main thread.
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"
#include "engine/layout/NodeLoaderListener.h"

class ScrollBar;
class ToySetEventTable;

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class ToySetEventUI : public UILayerModal, public LayoutSelectorResolver, public engine::NodeLoaderListener {
public:
    static constexpr const char* NAME = "ToySetEventUI";
    static constexpr const char* kLayoutFile = "event_toyset_popup.ccbi";
    static constexpr const char* kClassName = NAME;
    // The attribution event of the screen's opening.
    static constexpr int kOpenGameEvent = 20;

    ENGINE_CREATE_FUNC(ToySetEventUI)
    // Neither added nor open; null (a failed check) when the layout yields no ToySetEventUI.
    static ToySetEventUI* createByCCB();

    // False when already open. Lists the running sets, plays "open" and marks every running set as entered.
    bool open() override;
    void refresh() override;
    void onClose(engine::Ref* sender);
    ToySetEventTable* getTable() const { return m_tableLayer; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    ToySetEventUI() = default;

private:
    ToySetEventTable* m_tableLayer = nullptr;
    engine::Label* m_lblTitle = nullptr;
    engine::Label* m_lblDesc = nullptr;
    engine::Label* m_strCaution = nullptr;
    ScrollBar* m_scrollThumb = nullptr;
    engine::Sprite* m_scrollBar = nullptr;
};

// Makes the layout class "ToySetEventUI".
using ToySetEventUILoader = LayoutLoader<ToySetEventUI, UILayerLoader>;
