/*
 * Constructs the feature managers as singletons, passes the tick on to the candy factories and
 * tears everything down behind a flag that is never set back. The destructor goes through finalize
 * as well, so an explicit finalize followed by destruction does the work once.
 */
#include "SingletonManager.h"

#include "CandyFactory/CandyFactoryDataManager.h"
#include "Exchanger/ExchangerDataManager.h"
#include "Gacha/GachaDataManager.h"
#include "ToyAdmin/ToyAdminDataManager.h"
#include "ToyCollection/ToyCollectionDataManager.h"
#include "Util/GameReset.h"

SingletonManager::SingletonManager() {
    Singleton<CandyFactoryDataManager>::construct<CandyFactoryDataManager>();
    Singleton<ToyCollectionDataManager>::construct<ToyCollectionDataManager>();
    Singleton<ToyAdminDataManager>::construct<ToyAdminDataManager>();
    Singleton<GachaDataManager>::construct<GachaDataManager>();
    Singleton<ExchangerDataManager>::construct<ExchangerDataManager>();
    // The application's end destroys it; the game reset too, when the end never comes (a test).
    GameReset::atReset([] { Singleton<SingletonManager>::destruct(); });
}

SingletonManager::~SingletonManager() { finalize(); }

void SingletonManager::update(float) {
    if (_finalized) return;
    // Looked up on each tick and checked for null, so no pointer is kept that could outlive the
    // manager.
    if (CandyFactoryDataManager* factories = Singleton<CandyFactoryDataManager>::instance()) factories->update();
}

void SingletonManager::finalize() {
    if (_finalized) return;
    // Set before the managers go, so that a call to update or finalize during their destruction
    // returns at once.
    _finalized = true;
    Singleton<CandyFactoryDataManager>::destruct();
    Singleton<ToyCollectionDataManager>::destruct();
    Singleton<ToyAdminDataManager>::destruct();
    Singleton<GachaDataManager>::destruct();
    Singleton<ExchangerDataManager>::destruct();
}
