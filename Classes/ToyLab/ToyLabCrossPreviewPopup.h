#pragma once
// The preview of a chosen pair: the two toys facing each other and, once the server has answered, the toys
// the pair can give, five a page, each marked when a lucky-cross event promises it. Players in "KR" may
// show the probabilities. The crossing screen holds it as its child under a tag of its own.
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"
#include "engine/layout/NodeLoaderListener.h"

class TbToy;
class Toy;
class ToyLabCrossPreviewTable;

namespace engine {
class MenuItem;
}

class ToyLabCrossPreviewPopup : public UILayerModal, public engine::NodeLoaderListener, public LayoutSelectorResolver {
public:
    static constexpr const char* kLayoutFile = "toy_lab_cross_popup.ccbi";
    // The layout's own name for its root class.
    static constexpr const char* kClassName = "ToyLabCrossResultPopup";
    static constexpr int kFigureTag = 1;

    ENGINE_CREATE_FUNC(ToyLabCrossPreviewPopup)
    // Neither added nor open; null when the layout gives no such popup.
    static ToyLabCrossPreviewPopup* createByCCB();

    // Both figures, then the request for the results behind the wait layer; nothing when a toy is missing.
    void setInfo(const Toy* left, const Toy* right);
    // A figure of the toy in the holder, facing right when asked; nothing without toy, record or skeleton.
    static void setToy(const Toy* toy, const TbToy* record, engine::Node* holder, bool faceRight);
    // "open", the results hidden until they arrive, the probability button for "KR" only; false when
    // already open.
    bool open() override;
    // The results have arrived: shown, and the page buttons set.
    void refreshUI();
    void setPageButton();
    int getPage() const { return _page; }
    int getLastPage() const { return _lastPage; }

    // --- handlers -----------------------------------------------------------------------------------------
    void onClose(engine::Ref* sender);
    void onLeft(engine::Ref* sender);
    void onRight(engine::Ref* sender);
    void onProbability(engine::Ref* sender);

    // --- layout -------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    ToyLabCrossPreviewTable* getTable() const { return _table; }

protected:
    ToyLabCrossPreviewPopup() = default;

private:
    void showPage(int page);

    ToyLabCrossPreviewTable* _table = nullptr;
    engine::Node* _nodeToyLeft = nullptr;
    engine::Node* _nodeToyRight = nullptr;
    engine::MenuItem* _btnLeft = nullptr;
    engine::MenuItem* _btnRight = nullptr;
    int _page = 0;
    int _lastPage = -1;
    bool _showProbability = false;
};

// Makes the layout class "ToyLabCrossResultPopup".
using ToyLabCrossPreviewPopupLoader = LayoutLoader<ToyLabCrossPreviewPopup, UILayerLoader>;
