#include "ToyAdmin/ToyAdminUI.h"

#include "Toy/Toy.h"
#include "ToyAdmin/ToyAdminDataManager.h"
#include "ToyBuilding/ToyBuildingToyPopup.h"

// --- open and close ------------------------------------------------------------------------------------------

bool ToyAdminUI::open() {
    if (!PlainScreen::open() || !ToyAdminDataManager::checkInstance()) return false;
    ToyAdminDataManager::instance()->setToyAdminUI(this);
    selectFirstToy();
    return true;
}

// Detached first: a closed screen is destroyed.
bool ToyAdminUI::close() {
    if (!isOpen()) return false;
    detach();
    return PlainScreen::close();
}

// A screen removed with its stage, never closed, must not stay attached either.
ToyAdminUI::~ToyAdminUI() { detach(); }

void ToyAdminUI::detach() {
    ToyAdminDataManager* data = ToyAdminDataManager::checkInstance() ? ToyAdminDataManager::instance() : nullptr;
    if (data && data->getToyAdminUI() == this) data->setToyAdminUI(nullptr);
}

// --- the selected toy --------------------------------------------------------------------------------------------

void ToyAdminUI::selectedToy(int64_t clientActionId, bool) { m_selectedClientActionId = clientActionId; }

void ToyAdminUI::selectFirstToy() {
    const std::vector<Toy*> toys = ToyAdminDataManager::instance()->getToy(ToyAdminDataManager::TAB_ALL,
                                                                           ToyAdminDataManager::SORT_LEVEL, COLOR_ALL);
    if (!toys.empty() && toys.front()) selectedToy(toys.front()->getClientActionId(), true);
}

void ToyAdminUI::refreshLock(bool locked, bool silent) { ToyBuildingToyPopup::showLock(this, locked, silent); }

void ToyAdminUI::refreshReload() {
    if (!ToyAdminDataManager::checkInstance()) return;
    selectFirstToy();
    refresh();
}
