#pragma once
// How to get one lucky-cross event's toy: for a colour event the colours the two crossed toys must cover
// together (one row up to three, two rows from four, at most six shown) beside the toy's card; for a toy
// event the cards of the two toys to cross and of the toy promised. A button goes to the lab's crossing
// screen; it hides while that screen is open below. It keeps its own copy of the event.
#include <string>
#include <vector>

#include "Data/ColorType.h"
#include "ToyLab/ToyLabCrossEventPopup.h"
#include "UI/LayoutLoader.h"
#include "UI/LayoutScreen.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class Sprite;
}  // namespace engine

class ToyLabCrossEventHintPopup : public UILayerModal,
                                  public engine::NodeLoaderListener,
                                  public LayoutSelectorResolver {
public:
    static constexpr const char* kLayoutFile = "toy_lab_lucky_cross_hint_popup.ccbi";
    static constexpr const char* kClassName = "ToyLabCrossEventHintPopup";
    static constexpr int kMarkCount = 6;
    static constexpr float kHintGap = 8.f;
    static constexpr float kCardColorGap = 2.f;
    // How much lower the panel sits over an open crossing screen.
    static constexpr float kOverCrossDrop = 19.f;

    ENGINE_CREATE_FUNC(ToyLabCrossEventHintPopup)
    // Neither added nor open; null (a failed check) when its layout gives none.
    static ToyLabCrossEventHintPopup* createByCCB() { return LayoutScreen::read<ToyLabCrossEventHintPopup>(); }

    // The event explained; before open.
    void setInfo(SharedCrossEvent event) { _event = std::move(event); }
    // Fills it by the event's kind; without an event of either kind it closes again.
    void refresh() override;
    // The colour marks for the list: -1 entries take no mark and no place in their row.
    void setHintColor(const std::vector<COLOR_TYPE>& colours);
    // The profile background of the grade; empty (a failed check) for another grade.
    static std::string getToyGradeBGFromType(int grade);

    // --- handlers -------------------------------------------------------------------------------------------
    void onClose(engine::Ref* sender);
    // The lab's crossing screen (a finished lab moves its result instead); the event popup closes.
    void onToyLab(engine::Ref* sender);

    // --- layout ---------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;

protected:
    ToyLabCrossEventHintPopup() = default;

private:
    void refreshColorHint(const ColorEvent& event);
    void refreshToyHint(const ToyEvent& event);
    // One toy's card by its node names' suffix ("1", "2", "result").
    void setToyCardInfo(int toyId, const std::string& suffix);
    void setInfoText(const char* key);
    static void setColorAttribute(engine::Sprite* sprite, COLOR_TYPE colour);

    SharedCrossEvent _event;
    float _panelY = 0.f;
    engine::Node* _panel = nullptr;
};

// Makes the layout class "ToyLabCrossEventHintPopup".
using ToyLabCrossEventHintPopupLoader = LayoutLoader<ToyLabCrossEventHintPopup, UILayerLoader>;
