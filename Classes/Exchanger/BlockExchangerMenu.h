#pragma once
// The block combine screen's seven colour tabs, read from "block_exchanger_menu.ccbi": a tab lights its
// own highlight and shows its colour on the screen.
#include <array>

#include "Data/ColorType.h"
#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"

class BlockExchangerUI;

class BlockExchangerMenu : public engine::Layer,
                           public engine::MemberVariableAssigner,
                           public LayoutSelectorResolver,
                           public LayoutAnimated {
public:
    static constexpr const char* kLayoutFile = "block_exchanger_menu.ccbi";
    static constexpr const char* kClassName = "BlockExchangerMenu";
    static constexpr int kColors = 7;

    ENGINE_CREATE_FUNC(BlockExchangerMenu)
    // Not yet added; null (a failed check) when its layout yields no such menu.
    static BlockExchangerMenu* createByCCB();

    // Plays "open" and shows red on the screen.
    void initialize(BlockExchangerUI* screen);
    // Lights the tab of that colour and shows the colour on the screen.
    void colorType(COLOR_TYPE color);
    // Lights the tab of that colour only.
    void setColorMenu(COLOR_TYPE color);

    // --- handlers -------------------------------------------------------------------------------------------
    void onRed(engine::Ref* sender);
    void onOrange(engine::Ref* sender);
    void onYellow(engine::Ref* sender);
    void onGreen(engine::Ref* sender);
    void onBlue(engine::Ref* sender);
    void onIndigo(engine::Ref* sender);
    void onViolet(engine::Ref* sender);

    // --- layout ---------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;

protected:
    BlockExchangerMenu() = default;

private:
    std::array<engine::Node*, kColors> _onNodes{};  // indexed by colour
    BlockExchangerUI* _screen = nullptr;  // the parent's parent: it outlives the menu
};

// Makes the layout class "BlockExchangerMenu".
using BlockExchangerMenuLoader = LayoutLoader<BlockExchangerMenu, engine::LayerLoader>;
