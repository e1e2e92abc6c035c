/*
 * Allocates the view without throwing and leaves the rest of its set-up to createView.
 */
#include "Social/SocialGiftTableView.h"

#include <new>

SocialGiftTableView* SocialGiftTableView::create(engine::TableViewDataSource* dataSource, const engine::Size& viewSize) {
    return createView(new (std::nothrow) SocialGiftTableView(), dataSource, viewSize, nullptr);
}
