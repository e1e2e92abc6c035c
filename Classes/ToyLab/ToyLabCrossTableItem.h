#pragma once
// One toy of a cross list: portrait, name, level, colour marks and grade frame, whether the toy can be
// crossed, and the marks of the toys chosen on either side. Its button hands the toy to the crossing screen.
#include <cstdint>

#include "Data/ColorType.h"
#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerLoader.h"
#include "engine/core/Layer.h"
#include "engine/layout/MemberVariableAssigner.h"

class Toy;
class ToyLabCrossUI;

namespace engine {
class Label;
class MenuItem;
class Sprite;
}  // namespace engine

class ToyLabCrossTableItem : public engine::Layer,
                             public LayoutAnimated,
                             public engine::MemberVariableAssigner,
                             public LayoutSelectorResolver {
public:
    static constexpr const char* kLayoutFile = "toy_lab_cross_toy_cell.ccbi";
    static constexpr const char* kClassName = "ToyLabCrossTableItem";

    ENGINE_CREATE_FUNC(ToyLabCrossTableItem)

    // The toy (the registry's) and the screen whose choices the cell marks; refresh() renders.
    void setItemInfo(Toy* toy, ToyLabCrossUI* screen, bool leftSide);
    // Nothing without a toy or its record.
    void refresh();
    Toy* getToy() const { return _toy; }
    bool isLeftSide() const { return _leftSide; }
    // 0 without a toy.
    int64_t getToyClientActionId() const;
    // The button's place in the world; zero without the button or its parent.
    engine::Vec2 getBuyBtnPos() const;

    // The button: the sound, then the screen's selectToy for this cell's row.
    void onSelect(engine::Ref* sender);

    // Hidden for -1, else the small mark of the colour.
    static void setColorAttribute(engine::Sprite* sprite, COLOR_TYPE color);
    // Exactly the frame of the grade; none for a grade outside D to S.
    void setGradeBG(int grade);

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;

protected:
    ToyLabCrossTableItem() = default;

private:
    void refreshUsability(int minLevel);
    void refreshColors(const std::vector<COLOR_TYPE>& colors);
    void refreshSelectionMarks();

    engine::Label* _lblName = nullptr;
    engine::Label* _lblLevel = nullptr;
    engine::Sprite* _spProfile = nullptr;
    engine::Sprite* _spColors[3] = {nullptr, nullptr, nullptr};
    engine::Sprite* _spGradeBg[5] = {nullptr, nullptr, nullptr, nullptr, nullptr};  // D to S
    engine::MenuItem* _btnSelect = nullptr;
    ToyLabCrossUI* _screen = nullptr;
    Toy* _toy = nullptr;  // the registry's
    bool _leftSide = false;
};

// Makes the layout class "ToyLabCrossTableItem".
using ToyLabCrossTableItemLoader = LayoutLoader<ToyLabCrossTableItem, UILayerLoader>;
