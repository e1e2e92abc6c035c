#pragma once
// A modal popup that shows one bonus: its icon, its amount, a description and OK. OK closes it and then
// runs the done callback. A tap outside the board never closes it.
#include <string>

#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/NodeLoaderListener.h"

struct Reward;

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class BonusPopup : public UILayerModal, public engine::NodeLoaderListener, public LayoutSelectorResolver {
public:
    static constexpr const char* kLayoutFile = "stage_bonus_popup.ccbi";
    static constexpr const char* kClassName = "BonusPopup";

    ENGINE_CREATE_FUNC(BonusPopup)
    // Null, with the failed check, when the layout gives no such popup.
    static BonusPopup* createByCCB();

    // --- content -------------------------------------------------------------------------------------------
    // The reward's icon and amount, the description unchanged, and the callback run on close (may be null;
    // a new one replaces the one held).
    void setBonus(const Reward* reward, engine::CallFunc* done, const std::string& desc);

    // --- open and close ------------------------------------------------------------------------------------
    // Plays "open"; false, playing nothing, when already open.
    bool open() override;
    // Closes (and so destroys) the popup, then runs the done callback; false, running nothing, when the
    // popup was not open.
    bool close() override;

    // --- handlers ------------------------------------------------------------------------------------------
    void onClose(engine::Ref* sender);

    // --- layout --------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;

protected:
    BonusPopup();

private:
    void setIcon(const Reward& reward);

    engine::Sprite* _priceIcon = nullptr;  // held member "price_icon"
    engine::Label* _price = nullptr;       // held member "price"
    engine::Label* _desc = nullptr;        // held member "desc"
    engine::Label* _lblBtn = nullptr;      // held member "lbl_btn"
    engine::RefPtr<engine::CallFunc> _done;
};

// Makes the layout class "BonusPopup".
using BonusPopupLoader = LayoutLoader<BonusPopup, UILayerLoader>;
