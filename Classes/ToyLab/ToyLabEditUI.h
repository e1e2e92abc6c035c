#pragma once
// The toy lab's edit bar: the default bar's placing steps with the lab's looks by its cross state, the
// lab's cross gauge shown while the bar is, and the crossing screen (plain or repeating the last pair).
#include <string>

#include "MapEdit/MapObjectEditUI.h"
#include "engine/layout/WeakNodePtr.h"

class ToyLab;

class ToyLabEditUI : public MapObjectEditUI {
public:
    static constexpr const char* kLayoutFile = "toy_lab_edit_message.ccbi";
    static constexpr const char* kClassName = "ToyLabEditUI";

    ENGINE_CREATE_FUNC(ToyLabEditUI)
    // Null when its layout cannot be read as this class.
    static ToyLabEditUI* createByCCB();

    // Shows the lab's cross gauge with the bar.
    void open() override;
    // Also hides the cross gauge it showed.
    void hideUI() override;
    // The player has dragged the lab since the bar showed; the lab's balloon then takes no taps.
    bool isMoving() const { return isMoveEditShown(); }

    // --- the tutorial's --------------------------------------------------------------------------------------
    // The cross button's world position; (0, 0) without it.
    engine::Vec2 getCrossBtnPos() const;
    void doCross() { onCross(nullptr); }

    // --- buttons of its own ---------------------------------------------------------------------------------
    // The bar closes, then the lab opens its crossing screen (a finished lab goes into move mode instead).
    void onCross(engine::Ref* sender);
    // As onCross, the screen offering the last pair again.
    void onReCross(engine::Ref* sender);

    // --- layout ---------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;

protected:
    ToyLabEditUI() = default;

    // "idle", "work" or "completed" by the lab's cross state, also while it is being placed.
    void showState(MapObject* object, const TbObject* record) override;
    // "move_edit" ("move_caution" when bought with gems); the cross gauge hides.
    void showMoveLook() override;
    // The name with " Lv." and the level.
    std::string objectName(const TbObject& record) const override;

private:
    ToyLab* getLab() const;
    void showCrossUI(bool repeat);

    engine::Node* _crossBtn = nullptr;
    engine::WeakNodePtr _gaugeLab;  // the lab whose gauge the bar showed
};

// Makes the layout class "ToyLabEditUI".
using ToyLabEditUILoader = LayoutLoader<ToyLabEditUI, engine::LayerLoader>;

inline ToyLabEditUI* ToyLabEditUI::createByCCB() {
    return readBar<ToyLabEditUI, ToyLabEditUILoader>();
}
