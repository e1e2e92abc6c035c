/*
 * Creates the mail table; the non-throwing new hands createView null when memory runs out.
 */
#include "Mail/MailTableView.h"

#include <new>

#include "engine/extensions/TableViewCell.h"

MailTableView* MailTableView::create(engine::TableViewDataSource* dataSource, const engine::Size& viewSize) {
    return createView(new (std::nothrow) MailTableView(), dataSource, viewSize, nullptr);
}

