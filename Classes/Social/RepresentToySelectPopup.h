#pragma once
// The representative-toy chooser: the player's toys as cards, six to a row, in PLACE, LEVEL or RANK order
// and narrowed to a colour. A confirmed card sends the choice ("tb_toy_represent"), records it in SocialMgr
// and hands the toy to the opener's callback, then the chooser closes. The profile opens it at z 8, the gift
// screen at z 7, both through StageTown::openRepresentToySelectPopup under stage tag 31. Main thread.
#include <functional>

#include "Data/ColorType.h"
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"
#include "engine/layout/NodeLoaderListener.h"

class RepresentToySelectTable;
class ScrollBar;
class Toy;

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class RepresentToySelectPopup : public UILayerModal, public LayoutSelectorResolver, public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutFile = "social_gift_toy_select.ccbi";
    static constexpr const char* kClassName = "RepresentToySelectPopup";
    // The colour filter, a child of the chooser.
    static constexpr int kAttributePopupTag = 1;

    using SelectCallback = std::function<void(Toy*)>;

    ENGINE_CREATE_FUNC(RepresentToySelectPopup)
    // Neither added nor open, the scroll bar following the list; null (a failed check) when the layout
    // yields no RepresentToySelectPopup.
    static RepresentToySelectPopup* createByCCB();

    // Replaces any earlier callback; it gets the chosen toy.
    void addSelectCallback(const SelectCallback& callback) { _selectCallback = callback; }

    // --- open and refresh ---------------------------------------------------------------------------------
    // "open", the sort label, no filter mark, then the modal open (which refreshes); false when open.
    bool open() override;
    // The list read again, then the count.
    void refresh() override;

    // --- sort and filter ----------------------------------------------------------------------------------
    int getSortMode() const { return _sortMode; }
    void showToyballAttributePopup();
    void selectAttribute(COLOR_TYPE color);
    void refreshAlign();
    // -1 hides the filter mark; a colour shows its small mark.
    void refreshSelectedFilter(COLOR_TYPE color);
    void refreshToyCount();

    // --- handlers -----------------------------------------------------------------------------------------
    void onClose(engine::Ref* sender);
    // PLACE, LEVEL, RANK, PLACE, ...
    void onAlign(engine::Ref* sender);
    void onFind(engine::Ref* sender);
    // The callback with the toy, then close(): nothing of the popup may be used after.
    void onSelect(Toy* toy);

    // --- layout -------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;

    RepresentToySelectTable* getTable() const { return _tableLayer; }

protected:
    RepresentToySelectPopup() = default;

private:
    RepresentToySelectTable* _tableLayer = nullptr;
    int _sortMode = 0;
    SelectCallback _selectCallback;
    ScrollBar* _scrollThumb = nullptr;
    engine::Sprite* _scrollBar = nullptr;
    engine::Node* _nodeToyCnt = nullptr;
    engine::Sprite* _spToyCountBg = nullptr;
    engine::Label* _lblToyCntTitle = nullptr;
    engine::Label* _lblToyCount = nullptr;
    engine::Label* _lblAlignType = nullptr;
    engine::Node* _nodeSelectedFilter = nullptr;
    engine::Sprite* _spSelectedFilterColor = nullptr;
};

// Makes the layout class "RepresentToySelectPopup".
using RepresentToySelectPopupLoader = LayoutLoader<RepresentToySelectPopup, UILayerLoader>;
