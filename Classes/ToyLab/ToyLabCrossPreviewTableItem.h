#pragma once
// One possible result of a cross in the preview: the toy's ball picture (locked while the ball is hidden
// from crossing and the toy not yet had), the event mark of a lucky-cross toy, and its probability.
#include "UI/KovaTableItem.h"
#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "UI/UILayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"

class TbToy;

namespace engine {
class Label;
class MenuItemImage;
}  // namespace engine

class ToyLabCrossPreviewTableItem : public KovaTableItem, public LayoutAnimated, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayoutFile = "toy_lab_cross_popup_item.ccbi";
    static constexpr const char* kClassName = "ToyLabCrossPreviewTableItem";

    ENGINE_CREATE_FUNC(ToyLabCrossPreviewTableItem)

    // The result's record (the table's) and its probability in percent; refresh() renders.
    void setItemInfo(const TbToy* toy, float probability);
    // Nothing without a record.
    void refresh();
    void refreshStatus() override {}
    void setVisibleProbability(bool visible);
    // "12.50%".
    static std::string probabilityText(float probability);

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

protected:
    ToyLabCrossPreviewTableItem() = default;

private:
    const TbToy* _toy = nullptr;
    float _probability = 0.f;
    engine::MenuItemImage* _spToyball = nullptr;
    engine::Node* _nodeInfo = nullptr;
    engine::Node* _nodeProbability = nullptr;
    engine::Label* _lblProbability = nullptr;
};

// Makes the layout class "ToyLabCrossPreviewTableItem".
using ToyLabCrossPreviewTableItemLoader = LayoutLoader<ToyLabCrossPreviewTableItem, UILayerLoader>;
