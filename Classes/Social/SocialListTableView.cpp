#include "Social/SocialListTableView.h"

#include <new>

#include "Frame/GameServices.h"

SocialListTableView* SocialListTableView::create(engine::TableViewDataSource* dataSource, const engine::Size& viewSize) {
    return createView(new (std::nothrow) SocialListTableView(), dataSource, viewSize, nullptr);
}

std::vector<engine::TableViewCell*> SocialListTableView::getUsedCell() const {
    return std::vector<engine::TableViewCell*>(getCellsInUse().begin(), getCellsInUse().end());
}

void SocialListTableView::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    if (GameServices::tutorialShown()) return;
    KovaTableView::onTouchMoved(touch, event);
}
