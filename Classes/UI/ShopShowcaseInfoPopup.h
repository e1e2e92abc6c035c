#pragma once
// Explains a showcase kind: its name, level, description, picture, colour mark, coin capacity and toy
// slots, read once from the static tables when it is filled. "onClose" or a tap beside the board closes
// (and so destroys) it. It sends nothing and changes nothing.
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"
#include "engine/layout/NodeLoaderListener.h"

class TbObject;

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class ShopShowcaseInfoPopup : public UILayerModal, public engine::NodeLoaderListener, public LayoutSelectorResolver {
public:
    static constexpr const char* kLayoutFile = "showcase_info_popup.ccbi";
    static constexpr const char* kClassName = "ShopShowcaseInfoPopup";

    ENGINE_CREATE_FUNC(ShopShowcaseInfoPopup)
    // Not yet opened; null (a failed check) when the layout yields no ShopShowcaseInfoPopup.
    static ShopShowcaseInfoPopup* createByCCB();

    // --- content -------------------------------------------------------------------------------------------
    // The capacities of `level`, the picture of `pictureLevel`. Fills nothing for a null object or when
    // the balance row of that level or the showcase row is missing.
    void setObject(TbObject* object, int level, int pictureLevel);

    // --- open and close ------------------------------------------------------------------------------------
    // Plays "open" before the modal open, so the timeline replays even on a popup already open.
    bool open() override;

    // --- handlers ------------------------------------------------------------------------------------------
    void onClose(engine::Ref* sender);

    // --- layout --------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    // The two captions come from the UI texts.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;

protected:
    ShopShowcaseInfoPopup() = default;

private:
    engine::Label* _name = nullptr;          // held member "lbl_name"
    engine::Label* _level = nullptr;         // held member "lbl_level"
    engine::Sprite* _item = nullptr;         // held member "sp_item"
    engine::Sprite* _color = nullptr;        // held member "sp_color"
    engine::Label* _explain = nullptr;       // held member "lbl_explain"
    engine::Label* _coinCapacity = nullptr;  // held member "lbl_coinCapacity"
    engine::Label* _slotCount = nullptr;     // held member "lbl_slotCnt"
    engine::Label* _coinTitle = nullptr;     // held member "coin_title"
    engine::Label* _toyTitle = nullptr;      // held member "toy_title"
};

// Makes the layout class "ShopShowcaseInfoPopup".
using ShopShowcaseInfoPopupLoader = LayoutLoader<ShopShowcaseInfoPopup, UILayerLoader>;
