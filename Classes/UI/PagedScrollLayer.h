#pragma once
// A row of window-wide pages side by side that the player swipes through horizontally: the row follows
// the finger and, when the last finger lifts, moves to the next page, the previous page or back to the
// current one in a short animation. Pages are numbered from 1.
#include "UI/LayoutLoader.h"
#include "UI/PagedScrollDelegate.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Vector.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"

class PagedScrollLayer : public engine::Layer {
public:
    static constexpr double kMoveDuration = 0.17;
    // A swipe must travel more than the page width / 128 to change the page.
    static constexpr int kSwipeDivisor = 128;

    ENGINE_CREATE_FUNC(PagedScrollLayer)
    // A new layer set up with the pages, or null. A new layer has no parent yet, so this is always null:
    // screens attach the layer first (their layout makes it) and then call initWithLayers.
    static PagedScrollLayer* layerWithLayers(const engine::Vector<engine::Layer*>& pages,
                                             PagedScrollDelegate* delegate);
    // The engine layer's set-up, then one-by-one touches on.
    bool init() override;

    // Replaces the pages and starts at page 1; false (the old pages gone) when the layer has no parent
    // yet. Runs init() again, so the layer is window-sized and takes touches afterwards. The delegate is
    // not held.
    bool initWithLayers(const engine::Vector<engine::Layer*>& pages, PagedScrollDelegate* delegate);

    // --- pages ------------------------------------------------------------------------------------------------
    // Animated; the page is not checked against the page count.
    void moveToPage(int page);
    void moveToNextPage();
    void moveToPreviousPage();
    // At once, without the end of a move.
    void setCurrentPage(int page);
    int getCurrentPage() const { return _currentPage; }
    int getPageCount() const { return _pageCount; }
    // Runs at the end of every move animation.
    void onEndAction();

    // --- touches ----------------------------------------------------------------------------------------------
    // The swipe area: touches that begin outside its box are refused. Held until the layer leaves the stage.
    void setTouchableNode(engine::Node* node) { _touchableNode = node; }
    engine::Node* getTouchableNode() const { return _touchableNode.get(); }
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    void onExit() override;
    // Draws between the two hooks below.
    void visit(engine::Renderer* renderer, const engine::Mat4& parentTransform, uint32_t parentFlags) override;

protected:
    PagedScrollLayer() = default;
    // Room for a clip around the pages; the row itself clips nothing.
    virtual void preVisitWithClippingRect() {}
    virtual void postVisit() {}

private:
    // The layer's x with the page in view.
    float xForPage(int page) const;
    void moveTo(float x, int page);
    void tellScrolled();
    bool isInTouchableNode(engine::Touch* touch) const;

    PagedScrollDelegate* _delegate = nullptr;
    int _sideMargin = 0;
    int _firstPagePosition = 0;
    int _pageWidth = 0;
    int _currentPage = 0;
    int _pageCount = 0;
    int _touchStartX = 0;
    engine::RefPtr<engine::Node> _touchableNode;
};

using PagedScrollLayerLoader = LayoutLoader<PagedScrollLayer, engine::LayerLoader>;
