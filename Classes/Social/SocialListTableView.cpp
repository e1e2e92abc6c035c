/*
 * Allocates the friends popup's list view without throwing and leaves its set-up to createView.
 */
#include "Social/SocialListTableView.h"

#include <new>

SocialListTableView* SocialListTableView::create(engine::TableViewDataSource* dataSource,
                                                 const engine::Size& viewSize) {
    return createView(new (std::nothrow) SocialListTableView(), dataSource, viewSize, nullptr);
}
