#pragma once
// One toy of a toy-set row: the toy's live figure on its grade's card, its name, its colour marks and a
// check mark while the toy is got and the set's reward waits. A tap opens the toy ball's information.
// Main thread.
#include <string>

#include "Data/ColorType.h"
#include "Data/TbToy.h"
#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"

class ToySetEvent;

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class ToySetEventItem : public engine::Layer,
                        public engine::MemberVariableAssigner,
                        public LayoutSelectorResolver,
                        public LayoutAnimated {
public:
    // The child of "node_toyball" that is the toy's figure.
    static constexpr int kToyTag = 1;
    static constexpr int kColorMarks = 3;

    ENGINE_CREATE_FUNC(ToySetEventItem)

    // Nothing without the toy's record or the event.
    void setData(int toyId, const ToySetEvent* event);
    // The name of a got toy, else the plain name; the check mark while the check flag is set.
    void refreshCheck();
    // Shows or hides the check mark alone; the flag stays, so refreshCheck() shows it again.
    void setCheck(bool visible);
    void setAttribute(const TbToy* toy, bool unlocked);
    static void setColorAttribute(engine::Sprite* sprite, COLOR_TYPE colour, bool unlocked);
    // The card of the grade; empty (a failed check) for a grade outside D to S.
    static std::string getBgNameFromGrade(TbToy::TbToyGradeType grade);
    // The pop-in of the row's reveal.
    void runOpenAnimation();
    // A slot left without a toy keeps no figure animating out of sight.
    void removeFigure();
    void onBtn(engine::Ref* sender);
    int getToyId() const { return m_toyId; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;

protected:
    ToySetEventItem() = default;

private:
    void showFigure(const TbToy& toy);

    engine::Node* m_selected = nullptr;        // "selected", the check mark
    engine::Label* m_selectedName = nullptr;   // "selected_name"
    engine::Sprite* m_bg = nullptr;            // "bg"
    engine::Node* m_nodeToyball = nullptr;     // "node_toyball"
    engine::Sprite* m_frame = nullptr;         // "frame"
    engine::Label* m_level = nullptr;          // "level"
    engine::Sprite* m_colors[kColorMarks] = {};  // "sp_toyballColor_1" to "_3"
    engine::Label* m_name = nullptr;           // "name"
    bool m_check = false;
    bool m_got = false;
    int m_toyId = 0;
};

// Makes the layout class "ToySetEventItem".
using ToySetEventItemLoader = LayoutLoader<ToySetEventItem, engine::LayerLoader>;
