#pragma once
// One block an exchange offer requires, in the exchange popup ("item1" to "item3"): the block's picture,
// the count held (at most the count required) and the count required. A tap on a block still missing
// explains where such blocks come from, or, for a block that is combined, offers the jump to the block
// combine screen with that block chosen. Main thread.
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
class ToyballExchangerPopup;

class ToyballExchangerControl : public engine::Layer,
                                public engine::MemberVariableAssigner,
                                public LayoutSelectorResolver,
                                public engine::NodeLoaderListener {
public:
    ENGINE_CREATE_FUNC(ToyballExchangerControl)

    // Shows the requirement of `count` blocks of that id; whether as many are held.
    bool refresh(int blockId, int count);
    bool isMet() const { return _met; }
    int getBlockId() const { return _blockId; }
    void setParentLayer(ToyballExchangerPopup* parent) { _parent = parent; }

    // --- handlers ------------------------------------------------------------------------------------------
    void onBlock(engine::Ref* sender);
    // The OK of the jump's message box.
    void onMoveBlockExchanger();

    // --- layout --------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}

protected:
    ToyballExchangerControl() = default;

private:
    engine::Sprite* _icon = nullptr;
    engine::Label* _lblNum1 = nullptr;
    engine::Label* _lblNum2 = nullptr;
    engine::Node* _imgBlockGet = nullptr;
    engine::Node* _imgBlockMore = nullptr;
    int _blockId = 0;
    bool _met = false;
    ToyballExchangerPopup* _parent = nullptr;
};

// Makes the layout class "ToyballExchangerControl".
using ToyballExchangerControlLoader = LayoutLoader<ToyballExchangerControl, engine::LayerLoader>;
