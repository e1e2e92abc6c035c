/*
 * Lays the pages out once in a row and from then on only shifts the whole layer, so a page change
 * is a change of the layer's x. initWithLayers fixes the page width and the base position that
 * xForPage relies on. A drag offsets the layer from the current page's rest position; when the
 * last finger lifts, onTouchEnded picks a target and moveTo animates there. The delegate hears of
 * a change through tellScrolled and of a finished animation through onEndAction.
 */
#include "UI/PagedScrollLayer.h"

#include <new>

#include "engine/actions/ActionComposite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionTween.h"
#include "engine/core/Director.h"
#include "engine/events/Touch.h"

PagedScrollLayer* PagedScrollLayer::layerWithLayers(const engine::Vector<engine::Layer*>& pages,
                                                    PagedScrollDelegate* delegate) {
    auto* layer = new (std::nothrow) PagedScrollLayer();
    if (layer && layer->initWithLayers(pages, delegate)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool PagedScrollLayer::init() {
    if (!Layer::init()) return false;
    setTouchMode(engine::Touch::DispatchMode::ONE_BY_ONE);
    setTouchEnabled(true);
    return true;
}

// The parent must be there first because its width gives the side margin. init() has to run before
// the content width is read for the first page's position. An empty list leaves page 1 current
// with a count of 0, and swipes then just return to it.
bool PagedScrollLayer::initWithLayers(const engine::Vector<engine::Layer*>& pages, PagedScrollDelegate* delegate) {
    removeAllChildren();
    if (!getParent()) return false;
    if (!init()) return false;
    _delegate = delegate;
    _currentPage = 1;
    _pageWidth = static_cast<int>(engine::Director::getInstance()->getWinSize().width);
    int index = 0;
    for (engine::Layer* page : pages) {
        page->setAnchorPoint(engine::Vec2::ANCHOR_BOTTOM_LEFT);
        page->setPosition(static_cast<float>((index + 1) * _pageWidth), 0.f);
        addChild(page);
        ++index;
    }
    _pageCount = index;
    _sideMargin = static_cast<int>((_pageWidth - getParent()->getContentSize().width) / 2.f);
    // With a window and layer 640 wide in a parent 600 wide, the margin is 20 and this is -340;
    // page 2 then rests at -980.
    _firstPagePosition = static_cast<int>(getContentSize().width * -0.5f - static_cast<float>(_sideMargin));
    setPositionX(xForPage(_currentPage));
    tellScrolled();
    return true;
}

// --- pages -----------------------------------------------------------------------------------------------------

void PagedScrollLayer::moveToPage(int page) { moveTo(xForPage(page), page); }

void PagedScrollLayer::moveToNextPage() { moveTo(xForPage(_currentPage + 1), _currentPage + 1); }

void PagedScrollLayer::moveToPreviousPage() { moveTo(xForPage(_currentPage - 1), _currentPage - 1); }

void PagedScrollLayer::setCurrentPage(int page) {
    stopAllActions();
    setPositionX(xForPage(page));
    _currentPage = page;
    tellScrolled();
}

void PagedScrollLayer::onEndAction() {
    if (_delegate) _delegate->scrollLayerEndAction(this);
}

float PagedScrollLayer::xForPage(int page) const {
    return static_cast<float>(_firstPagePosition - (page - 1) * _pageWidth);
}

// Stopping the actions also drops the end call of a move still running, so an interrupted move
// never reports its end. The page is stored before the delegate is told, so getCurrentPage()
// already gives the new page there.
void PagedScrollLayer::moveTo(float x, int page) {
    stopAllActions();
    runAction(engine::Sequence::create(engine::MoveTo::create(kMoveDuration, engine::Vec2(x, getPositionY())),
                                       engine::CallFunc::create([this] { onEndAction(); })));
    _currentPage = page;
    tellScrolled();
}

void PagedScrollLayer::tellScrolled() {
    if (_delegate) _delegate->scrollLayerDidScroll(this);
}

// --- touches ---------------------------------------------------------------------------------------------------

bool PagedScrollLayer::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    addTouch(touch, event);
    if (getTouchCount() >= 2) return true;
    if (!isInTouchableNode(touch)) {
        // The touch was added above to be counted; left in, it would make the next touch look like
        // a second finger, which skips the area test and the start x.
        eraseTouch(touch, event);
        return false;
    }
    _touchStartX = static_cast<int>(touch->getLocation().x);
    return true;
}

void PagedScrollLayer::onTouchMoved(engine::Touch* touch, engine::Event*) {
    // Only the first finger in the list drags the row; the others are counted but move nothing.
    if (getTouches().empty() || getTouches().front().get() != touch) return;
    setPositionX(xForPage(_currentPage) + (touch->getLocation().x - static_cast<float>(_touchStartX)));
}

void PagedScrollLayer::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    eraseTouch(touch, event);
    if (getTouchCount() > 0) return;
    const int travelled = static_cast<int>(touch->getLocation().x) - _touchStartX;
    // A 640 wide page gives 5: a travel of -6 goes to the next page, -5 falls back to the current
    // one. The page bounds are tested here since the move methods do not test them.
    const int threshold = _pageWidth / kSwipeDivisor;
    if (travelled < -threshold && _currentPage + 1 <= _pageCount) {
        moveToNextPage();
    } else if (travelled > threshold && _currentPage - 1 >= 1) {
        moveToPreviousPage();
    } else {
        moveToPage(_currentPage);
    }
}

bool PagedScrollLayer::isInTouchableNode(engine::Touch* touch) const {
    if (!_touchableNode) return true;
    const engine::Vec2 local = _touchableNode->convertToNodeSpace(touch->getLocation());
    const engine::Size box = _touchableNode->getBoundingBox().size;
    return engine::Rect(0.f, 0.f, box.width, box.height).containsPoint(local);
}

void PagedScrollLayer::visit(engine::Renderer* renderer, const engine::Mat4& parentTransform, uint32_t parentFlags) {
    preVisitWithClippingRect();
    Layer::visit(renderer, parentTransform, parentFlags);
    postVisit();
}

void PagedScrollLayer::onExit() {
    Layer::onExit();
    _touchableNode.reset();
}
