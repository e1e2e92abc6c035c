#pragma once
// The confirmation before a building is sold: its name, its picture at its level and, for its first coin
// sell price, the coin icon, the amount and the sale question. Confirm runs the opener's callback, plays
// the sale sound and closes; cancel only closes. Openers add it to the stage at z-order 7 and open it.
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/RefPtr.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
class Building;
class TbToy;

class ToyBuildingSalePopup : public UILayerModal, public LayoutSelectorResolver {
public:
    static constexpr const char* kLayoutFile = "toy_building_sale_popup.ccbi";
    static constexpr const char* kClassName = "ToyBuildingSalePopup";

    ENGINE_CREATE_FUNC(ToyBuildingSalePopup)
    // Neither added nor open; null (a failed check) when the layout gives no such popup.
    static ToyBuildingSalePopup* createByCCB();

    // Fills the popup for the building (not held) and plays "open"; null is ignored.
    void setBuilding(Building* building);
    // Fills the popup for a toy: name, price, currency icon and figure.
    void setToy(const TbToy* toy, int price);
    // The confirm callback, held in place of an earlier one.
    void setSelector(engine::CallFunc* confirm) { _confirm = confirm; }

    // --- handlers --------------------------------------------------------------------------------------------
    void onOk(engine::Ref* sender);
    void onCancel(engine::Ref* sender);

    // --- layout ----------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;

protected:
    ToyBuildingSalePopup() = default;

private:
    engine::Label* _name = nullptr;
    engine::Sprite* _picture = nullptr;
    engine::Sprite* _coinIcon = nullptr;
    engine::Label* _coinAmount = nullptr;
    engine::Label* _message = nullptr;
    engine::RefPtr<engine::CallFunc> _confirm;
};

// Makes the layout class "ToyBuildingSalePopup".
using ToyBuildingSalePopupLoader = LayoutLoader<ToyBuildingSalePopup, UILayerLoader>;
