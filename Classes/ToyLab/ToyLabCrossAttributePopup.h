#pragma once
// The colour filter of one of the crossing screen's two toy lists: the colour chooser's buttons, drawn
// beside the list it filters. The crossing screen holds it as its child under a tag of its own.
#include "UI/CommonToyballAttributePopup.h"

namespace engine {
class Scale9Sprite;
}

class ToyLabCrossAttributePopup : public CommonToyballAttributePopup {
public:
    static constexpr const char* kLayoutFile = "toy_lab_cross_attribute_popup.ccbi";
    static constexpr const char* kClassName = "ToyLabCrossAttributePopup";

    ENGINE_CREATE_FUNC(ToyLabCrossAttributePopup)
    // Closed, with no callback; null when the layout gives no such popup.
    static ToyLabCrossAttributePopup* createByCCB();

    // The modal open, without the chooser's own timeline: the placement's timeline sets the look.
    bool open() override;
    // Beside the left list or the right one: "left" or "right".
    void setUIPos(bool left);
    bool isOnLeft() const { return _onLeft; }
    // On the board of the placement in use.
    bool isBoardTouched(engine::Touch* touch) override;

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

protected:
    ToyLabCrossAttributePopup() = default;

private:
    bool _onLeft = false;
    engine::Scale9Sprite* _boardLeft = nullptr;
    engine::Scale9Sprite* _boardRight = nullptr;
};

// Makes the layout class "ToyLabCrossAttributePopup".
using ToyLabCrossAttributePopupLoader = LayoutLoader<ToyLabCrossAttributePopup, UILayerLoader>;
