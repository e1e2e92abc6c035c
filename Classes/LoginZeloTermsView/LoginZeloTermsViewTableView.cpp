/*
 * Allocates the list with the non-throwing new, so createView receives null instead of an
 * exception when memory runs out.
 */
#include "LoginZeloTermsView/LoginZeloTermsViewTableView.h"

#include <new>

LoginZeloTermsViewTableView* LoginZeloTermsViewTableView::create(engine::TableViewDataSource* dataSource,
                                                                 const engine::Size& viewSize) {
    return createView(new (std::nothrow) LoginZeloTermsViewTableView(), dataSource, viewSize, nullptr);
}
