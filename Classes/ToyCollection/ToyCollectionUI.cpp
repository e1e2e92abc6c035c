#include "ToyCollection/ToyCollectionUI.h"

#include "ToyCollection/ToyCollectionDataManager.h"

// Closing destroys the screen; going with it keeps a later claim answer away from it.
ToyCollectionUI::~ToyCollectionUI() {
    if (ToyCollectionDataManager::checkInstance()) ToyCollectionDataManager::instance()->withdrawToyCollectionUI(this);
}

bool ToyCollectionUI::open() {
    if (ToyCollectionDataManager::checkInstance()) ToyCollectionDataManager::instance()->setToyCollectionUI(this);
    return PlainScreen::open();
}

void ToyCollectionUI::receivedRewardSetCell(int) { refresh(); }
