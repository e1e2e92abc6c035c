#pragma once
// One push kind of the push settings ("setting_message_item.ccbi"): its name and a check button that
// flips its switch in the environment at once; usable only while event push is on. Main thread.
#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class Label;
class MenuItemImage;
}  // namespace engine

class OptionMessageItem : public engine::Layer,
                          public engine::MemberVariableAssigner,
                          public LayoutSelectorResolver,
                          public engine::NodeLoaderListener,
                          public LayoutAnimated {
public:
    static constexpr const char* kLayoutFile = "setting_message_item.ccbi";
    static constexpr int kRowCount = 2;

    ENGINE_CREATE_FUNC(OptionMessageItem)

    // A row of the file, holding its animation manager; null (logged) when it cannot be read.
    static OptionMessageItem* createByCCB();

    // Fills row 0 (toy-lab cross complete) or 1 (toy factory complete); another index is a failed check.
    void setInfo(int index);
    int getIndex() const { return _index; }

    // The row's switch, flipped and shown; the table is not reloaded.
    void onBtnCheck(engine::Ref* sender);

    // --- layout ---------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}

protected:
    OptionMessageItem() = default;

private:
    bool rowSwitch() const;

    int _index = 0;
    engine::Label* _lblItem = nullptr;
    engine::Label* _lblItemDisable = nullptr;
    engine::MenuItemImage* _btnCheck = nullptr;
};

// Makes the layout class "OptionMessageItem".
using OptionMessageItemLoader = LayoutLoader<OptionMessageItem, engine::LayerLoader>;
