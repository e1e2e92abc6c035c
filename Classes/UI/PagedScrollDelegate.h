#pragma once
// What the owner of a paged layer hears: the current page changed (at the start of a move), and a move
// animation ended.
class PagedScrollLayer;

class PagedScrollDelegate {
public:
    virtual ~PagedScrollDelegate() = default;
    virtual void scrollLayerDidScroll(PagedScrollLayer* layer) = 0;
    virtual void scrollLayerEndAction(PagedScrollLayer* layer) = 0;
};
