#pragma once
// The store-review offer ("store_review_popup.ccbi"), made at every tenth town level until the review is
// reported done. The offer's own buttons are not built yet: a tap beside its board closes it. Main thread.
#include "UI/LayoutLoader.h"
#include "UI/LayoutScreen.h"
#include "UI/UILayerLoader.h"

class StoreReviewPopup : public PlainScreen {
public:
    static constexpr const char* kLayoutFile = "store_review_popup.ccbi";
    static constexpr const char* kClassName = "StoreReviewPopup";
    static constexpr int kLevelStep = 10;

    ENGINE_CREATE_FUNC(StoreReviewPopup)
    // Not yet opened; null (a failed check) when the layout yields no StoreReviewPopup.
    static StoreReviewPopup* createByCCB() { return LayoutScreen::read<StoreReviewPopup>(); }
    // At a town level divisible by ten while the review is not done: the offer on the stage, open; true then.
    static bool showPopupIfNeeded();

protected:
    StoreReviewPopup() = default;
};

// Makes the layout class "StoreReviewPopup".
using StoreReviewPopupLoader = LayoutLoader<StoreReviewPopup, UILayerLoader>;
