#pragma once
// Explains a map-object kind other than a showcase: its name, description and picture, how many the
// player has placed and how many may be placed, read once when it is filled. "onClose" or a tap beside
// the board closes (and so destroys) it. It sends nothing and changes nothing.
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"

class TbObject;

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class CommonFacilityInfoPopup : public UILayerModal, public LayoutSelectorResolver {
public:
    static constexpr const char* kLayoutFile = "common_facility_info_popup.ccbi";
    static constexpr const char* kClassName = "CommonFacilityInfoPopup";

    ENGINE_CREATE_FUNC(CommonFacilityInfoPopup)
    // Not yet opened; null (a failed check) when the layout yields no CommonFacilityInfoPopup.
    static CommonFacilityInfoPopup* createByCCB();

    // --- content -------------------------------------------------------------------------------------------
    // The picture of `pictureLevel`; the counts of the player now. Nothing for a null object.
    void setObject(TbObject* object, int pictureLevel);

    // --- open and close ------------------------------------------------------------------------------------
    // Plays "open"; false, playing nothing, when already open.
    bool open() override;

    // --- handlers ------------------------------------------------------------------------------------------
    void onClose(engine::Ref* sender);

    // --- layout --------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;

protected:
    CommonFacilityInfoPopup() = default;

private:
    engine::Label* _name = nullptr;     // held member "lbl_name"
    engine::Sprite* _item = nullptr;    // held member "sp_item"
    engine::Label* _explain = nullptr;  // held member "lbl_explain"
    engine::Label* _slotMin = nullptr;  // held member "lbl_slotMin"
    engine::Label* _slotMax = nullptr;  // held member "lbl_slotMax"
};

// Makes the layout class "CommonFacilityInfoPopup".
using CommonFacilityInfoPopupLoader = LayoutLoader<CommonFacilityInfoPopup, UILayerLoader>;
