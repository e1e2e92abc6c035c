#pragma once
// The toy admin screen, as far as the town HUD opens it and the toy data reaches it: attached to the data
// manager while open, with the selected toy and its lock buttons.
#include <cstdint>

#include "UI/LayoutScreen.h"

class ToyAdminUI : public PlainScreen {
public:
    static constexpr const char* kLayoutFile = "toy_admin_ui.ccbi";
    static constexpr const char* kClassName = "ToyAdminUI";
    // Its node name on the stage.
    static constexpr const char* NAME = "ToyAdminUI";

    ENGINE_CREATE_FUNC(ToyAdminUI)
    // Not yet opened; null (a failed check) when the layout yields no ToyAdminUI.
    static ToyAdminUI* createByCCB() { return LayoutScreen::read<ToyAdminUI>(); }

    // --- open and close: attached to the data manager in between -------------------------------------------
    // Selects the first toy of the all-toys view.
    bool open() override;
    bool close() override;
    ~ToyAdminUI() override;

    // --- the selected toy ----------------------------------------------------------------------------------
    void selectedToy(int64_t clientActionId, bool silent);
    int64_t getSelectedClientActionId() const { return m_selectedClientActionId; }
    // The lock buttons of the selected toy; a lock not silent shows the lock message.
    void refreshLock(bool locked, bool silent);
    // After a toy left the registry: selects the first toy left and reloads.
    void refreshReload();

protected:
    ToyAdminUI() = default;

private:
    void selectFirstToy();
    void detach();

    int64_t m_selectedClientActionId = 0;
};

// Makes the layout class "ToyAdminUI".
using ToyAdminUILoader = LayoutLoader<ToyAdminUI, UILayerLoader>;
