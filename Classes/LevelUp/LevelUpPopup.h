#pragma once
// The shape the level-up sequence's two popups share: a list of the current level's row ("table_layer", a
// LevelUpTable) filled on every refresh, an "open" timeline with its sound, and no close on a tap beside the
// board: only their "onClose" button ends them. Main thread.
#include "LevelUp/LevelUpTable.h"
#include "UI/LayoutScreen.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerModal.h"

class LevelUpPopup : public UILayerModal, public LayoutSelectorResolver {
public:
    static constexpr const char* kOpenSound = "town_level_up_reward.mp3";

    bool open() override;
    // The list of the popup's type for the current level.
    void refresh() override;
    void onBg() override {}
    virtual void onClose(engine::Ref* sender) = 0;
    LevelUpTable* getTable() const { return m_table; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;

protected:
    explicit LevelUpPopup(LevelUpTable::TableType listType) : m_listType(listType) {}
    // Reads the popup's layout with its list's loader.
    template <class Popup, class Loader>
    static Popup* readWithList() {
        return LayoutScreen::read<Popup, Loader>({{"LevelUpTable", LevelUpTableLoader::loader()}});
    }
    // Puts the popup on the stage under its name and opens it; false without a popup or a stage.
    static bool addAndOpen(LevelUpPopup* popup, const char* name);

private:
    const LevelUpTable::TableType m_listType;
    LevelUpTable* m_table = nullptr;
};
