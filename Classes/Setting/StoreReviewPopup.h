#pragma once
// The store-review offer ("store_review_popup.ccbi"), made at every tenth town level until the review is
// reported done: "it is fun" asks in a message box for the review, whose OK opens the store page and
// reports it; the other answer only closes. A tap beside the board does nothing. Main thread.
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class Label;
}

class StoreReviewPopup : public UILayerModal, public LayoutSelectorResolver, public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutFile = "store_review_popup.ccbi";
    static constexpr const char* kClassName = "StoreReviewPopup";
    static constexpr int kLevelStep = 10;

    ENGINE_CREATE_FUNC(StoreReviewPopup)

    // Not yet opened; null (a failed check) when the layout yields no StoreReviewPopup.
    static StoreReviewPopup* createByCCB();
    // At a town level divisible by ten while the review is not done: the offer on the stage, open; true then.
    static bool showPopupIfNeeded();

    // --- open and close -----------------------------------------------------------------------------------
    bool open() override;
    bool close() override;
    // The offer has nothing to refresh, and only its answers close it.
    void refresh() override {}
    void onBg() override {}

    // --- handlers -------------------------------------------------------------------------------------------
    // The review request's message box on the stage, then the offer closes in every case.
    void onOk(engine::Ref* sender);
    void onCancel(engine::Ref* sender);
    // The message box's answers: OK opens the store page and reports the review; cancel records nothing.
    static void moveStore();
    static void moveEnd() {}

    // --- layout ---------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    StoreReviewPopup() = default;

private:
    engine::Label* _content = nullptr;
    engine::Label* _no = nullptr;
    engine::Label* _yes = nullptr;
};

// Makes the layout class "StoreReviewPopup".
using StoreReviewPopupLoader = LayoutLoader<StoreReviewPopup, UILayerLoader>;
