#pragma once
// One toy card of the representative-toy chooser: the toy's picture, the card and grade badge of its
// grade (IconUtil's social pictures), name and level, marked when it is the current representative. Pressing it asks for a confirmation; OK
// makes the toy the representative. Main thread.
#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"

class Toy;

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class RepresentToySelectItem : public engine::Layer,
                               public LayoutAnimated,
                               public engine::MemberVariableAssigner,
                               public LayoutSelectorResolver {
public:
    ENGINE_CREATE_FUNC(RepresentToySelectItem)

    // Null hides the card and changes nothing else. A toy without a record only shows the card and keeps
    // the toy and the flag.
    void setToy(Toy* toy, bool selected);
    Toy* getToy() const { return _toy; }
    bool isSelected() const { return _selected; }
    // "toy_select_open" for the current representative, "toy_default_open" otherwise; nothing while the
    // player has no representative.
    void runOpenAnimation();

    // --- handlers -----------------------------------------------------------------------------------------
    // The confirmation box; its OK runs doSelect().
    void onSelect(engine::Ref* sender);
    // The choice sent to the server and recorded, then handed to the open chooser. Nothing without a toy.
    void doSelect();

    // --- layout -------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;

protected:
    RepresentToySelectItem() = default;

private:
    engine::Sprite* _toyImg = nullptr;
    engine::Sprite* _toyBg = nullptr;
    engine::Label* _name = nullptr;
    engine::Label* _level = nullptr;
    engine::Sprite* _grade = nullptr;
    Toy* _toy = nullptr;  // the registry's
    bool _selected = false;
};

// Makes the layout class "RepresentToySelectItem".
using RepresentToySelectItemLoader = LayoutLoader<RepresentToySelectItem, engine::LayerLoader>;
