#pragma once
// The edit bar of a building whose one own button opens its screen (the town hall, the toy box): the
// default bar's placing, flipping and finish-now offer, the idle or construction panel, and the screen.
// The bar keeps its building across a close, and a finish-now offer it opened stays open.
#include <functional>

#include "MapEdit/MapObjectEditUI.h"

class UILayer;

class ScreenBuildingEditUI : public MapObjectEditUI {
public:
    // The countdown of a construction.
    void update(float dt) override;

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    // The buttons both bars have; each bar adds its screen button.
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;

protected:
    ScreenBuildingEditUI();

    // The edited object as the bar's building kind; null for any other.
    virtual Building* ownBuilding(MapObject* object) const = 0;
    // The screen on the stage at its tag, handed the building, opened; then the edit ends and the money HUD
    // shows the view without experience. Nothing without the screen, an object or a stage.
    void openScreen(UILayer* screen, int tag, const std::function<void()>& handBuilding);

    void showState(MapObject* object, const TbObject* record) override;
    void showMoveLook() override;
    void hideUI() override {}
    // The "node_time" row.
    void showTimeRow(bool shown) override;

private:
    engine::Node* _timeRow = nullptr;
};
