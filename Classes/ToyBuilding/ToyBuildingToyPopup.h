#pragma once
// The toy detail popup, as far as the toy lock and its openers reach it: the toy it shows, its lock buttons
// and their request, the lock message, the move button with the opener's move and close actions, and the
// opener's level-up call. Openers add it to the stage at z-order 7 under its tag and open it.
#include <functional>

#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/RefPtr.h"

class Toy;
class ToyBuilding;

class ToyBuildingToyPopup : public UILayerModal, public LayoutSelectorResolver {
public:
    static constexpr const char* kLayoutFile = "toy_building_edit_info_popup.ccbi";
    static constexpr const char* kClassName = "ToyBuildingToyPopup";

    ENGINE_CREATE_FUNC(ToyBuildingToyPopup)
    // Neither added nor open; null (a failed check) when the layout gives no such popup.
    static ToyBuildingToyPopup* createByCCB();

    // --- the toy -------------------------------------------------------------------------------------------
    // The building holding the toy and the toy; neither owned. Shows the toy's lock silently.
    void setObject(ToyBuilding* building, Toy* toy);
    Toy* getToy() const { return m_toy; }
    // The lock buttons; a lock not silent shows the lock message.
    void refreshLock(bool locked, bool silent);
    // The one lock look of the screens that show a toy: "btn_toy_unlock" while unlocked, "btn_toy_lock"
    // while locked, both found below the screen; a lock not silent adds the lock message to the stage.
    static void showLock(engine::Node* screen, bool locked, bool silent);

    // --- the opener's calls --------------------------------------------------------------------------------
    // Both retained. A null move action changes nothing; a null close action keeps the stored one.
    void setSelector(engine::CallFunc* move, engine::CallFunc* close);
    // The openers' move action: the stage arrows every building that can take the toy (null without a toy).
    static engine::CallFunc* showGuideArrowsCall(Toy* toy);
    // Run after every level the toy gains in the popup.
    void setLevelupCallFunc(const std::function<void()>& callback) { m_levelupCallFunc = callback; }
    // Releases both stored actions, without running them.
    bool close() override;

    // --- handlers: the lock changes only with the server's answer ------------------------------------------
    void onClose(engine::Ref* sender);
    void onToyUnlock(engine::Ref* sender);
    void onToyLock(engine::Ref* sender);
    // The move action, then the close action, then the popup closes; a toy box or the town hall closes its
    // screen too.
    void onMove(engine::Ref* sender);

    // --- layout --------------------------------------------------------------------------------------------
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;

protected:
    ToyBuildingToyPopup() = default;

private:
    void requestLock(bool lock);

    ToyBuilding* m_building = nullptr;
    Toy* m_toy = nullptr;
    engine::RefPtr<engine::CallFunc> m_moveCallFunc;
    engine::RefPtr<engine::CallFunc> m_closeCallFunc;
    std::function<void()> m_levelupCallFunc;
};

// Makes the layout class "ToyBuildingToyPopup".
using ToyBuildingToyPopupLoader = LayoutLoader<ToyBuildingToyPopup, UILayerLoader>;
