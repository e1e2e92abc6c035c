#pragma once
// The game's help popup: a picture story read from the layout file the opener names. Each page is a
// pair of timelines, "info_%02d" (chained by the layout into the next, so the show runs by itself) and
// "info_%02d_no_chain" (the page standing still). The buttons or a swipe turn a page by hand, which
// stops the show; five idle seconds later it runs on from the next page. Openers add it to the stage
// at z-order 7 and open it (`openOverTown`); "onOk" closes it, and a tap elsewhere keeps it open.
#include <string>

#include "UI/LayersAndTags.h"
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class LayerColor;
}

// The page number of a timeline name ("info_07", "info_07_no_chain" give 7); 0 for any other name.
int getSeqNum(const std::string& name);

class CommonGuidePopup : public UILayerModal, public engine::NodeLoaderListener, public LayoutSelectorResolver {
public:
    static constexpr const char* kClassName = "CommonGuidePopup";

    ENGINE_CREATE_FUNC(CommonGuidePopup)
    // Neither added nor open; null when the file cannot be read or its root is no guide.
    static CommonGuidePopup* createByCCB(const std::string& layoutFile);
    // Built, added over the town stage at the z order and opened; null, and nothing added, outside the town
    // or when the file gives no guide.
    static CommonGuidePopup* openOverTown(const std::string& layoutFile, int zOrder = ZLayer::kPopup);

    // --- pages ---------------------------------------------------------------------------------------------
    int getCurrentPage() const { return _currentPage; }
    // The highest page number among the layout's timelines.
    int getPageCount() const { return _pageCount; }
    // The last page's still timeline.
    const std::string& getLastPageName() const { return _lastPageName; }

    // --- open and close ------------------------------------------------------------------------------------
    // Plays "open" and starts the show on page 1; false when already open.
    bool open() override;
    bool close() override;

    // --- handlers ------------------------------------------------------------------------------------------
    void onOk(engine::Ref* sender);
    // A page back or on by hand; a swipe calls them with a null sender.
    void onLeft(engine::Ref* sender);
    void onRight(engine::Ref* sender);
    // Run after every completed timeline while the show runs.
    void callback_complete_anim();
    // The idle timer, scheduled every second only while paging by hand.
    void update(float dt) override;

    // --- touches: a horizontal swipe of more than 50 points turns one page ---------------------------------
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;
    // The dark background covers the screen, so a tap anywhere counts as on the board.
    bool isBoardTouched(engine::Touch* touch) override;

    // --- layout --------------------------------------------------------------------------------------------
    // Binds "bg_dark"; every other name goes to the modal base.
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;

protected:
    CommonGuidePopup() = default;

private:
    void countPages();
    void playPage(const char* format, int page);
    void startIdleTimer();
    void listenForCompletion();
    bool isRunning(const std::string& name) const;

    engine::LayerColor* _bgDark = nullptr;  // held member "bg_dark"
    float _idleTime = 0.f;
    int _currentPage = 0;
    int _pageCount = 0;
    bool _swipeTracking = false;
    float _swipeStartX = 0.f;
    std::string _lastPageName;
};

// Makes the layout class "CommonGuidePopup".
using CommonGuidePopupLoader = LayoutLoader<CommonGuidePopup, UILayerLoader>;
