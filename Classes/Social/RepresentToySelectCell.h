#pragma once
// One row of six toy cards of the representative-toy chooser ("social_gift_toy_select_item_cell.ccbi").
// Main thread.
#include <cstdint>
#include <functional>

#include "UI/LayoutLoader.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"

class RepresentToySelectItem;
class Toy;

class RepresentToySelectCell : public engine::Layer, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayoutFile = "social_gift_toy_select_item_cell.ccbi";
    static constexpr int kColumns = 6;
    // Between two cards of the open animation, row after row.
    static constexpr double kRevealStep = 0.02;

    ENGINE_CREATE_FUNC(RepresentToySelectCell)
    // Null, with the failed check "Failed to load SocialGiftToySelectTableCell.", when the layout yields no
    // row.
    static RepresentToySelectCell* createByCCB();

    // The card in that slot (0 to 5) shows the toy; null hides it.
    void setToy(uint64_t slot, Toy* toy, bool selected);
    // Null outside 0 to 5.
    RepresentToySelectItem* getItem(int slot) const;
    // The height of the cards in the row ("node_pos").
    void setCellPosY(float y);

    // The visible cards appear one every 0.02 s from the row's order on; `done` runs after the last one.
    void startRunAction(int order, const std::function<void()>& done);
    // Seconds from the start of the show to the row's last card; negative when no card shows.
    double revealEnd(int order) const;

    // Binds "item1" to "item6" and "node_pos".
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

protected:
    RepresentToySelectCell() = default;

private:
    RepresentToySelectItem* _items[kColumns] = {};
    engine::Node* _nodePos = nullptr;
};

// Makes the layout class "RepresentToySelectCell".
using RepresentToySelectCellLoader = LayoutLoader<RepresentToySelectCell, engine::LayerLoader>;
