#pragma once
// One portrait of the chooser's grid: the numbered icon, marked ("item_selecting") when it is the selected
// number of PortraitMgr, else "item_normal"; its button selects it. Main thread.
#include "UI/KovaTableItem.h"
#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/NodeLoaderListener.h"

struct PortraitItem;

namespace engine {
class Sprite;
}

class PortraitEditTableItem : public KovaTableItem,
                              public LayoutAnimated,
                              public engine::MemberVariableAssigner,
                              public engine::NodeLoaderListener,
                              public LayoutSelectorResolver {
public:
    ENGINE_CREATE_FUNC(PortraitEditTableItem)

    // Set once; a second manager is a failed check.
    void setAnimationManager(engine::Ref* manager) override;

    // The entry shown (null keeps the one before); not owned: it lives in the list of PortraitMgr.
    void setItem(PortraitItem* item);
    // The entry's number; 0 without an entry.
    int getId() const;
    // Its icon and mark, for an item with an entry.
    void refresh();
    // Makes its number the selected one, for an item with an entry.
    void select();
    // Whether the world point lies on its icon.
    bool isSelected(const engine::Vec2& worldPoint) const;
    void refreshStatus() override {}

    // --- handlers -------------------------------------------------------------------------------------------
    void onSelect(engine::Ref* sender);

    // --- layout ---------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}

protected:
    PortraitEditTableItem() = default;

private:
    engine::Sprite* m_image = nullptr;
    PortraitItem* m_item = nullptr;
};

// Makes the layout class "PortraitEditItem".
using PortraitEditTableItemLoader = LayoutLoader<PortraitEditTableItem, engine::LayerLoader>;
