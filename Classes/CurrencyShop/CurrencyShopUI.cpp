#include "CurrencyShop/CurrencyShopUI.h"

#include "Frame/GameLog.h"
#include "Town/StageInterface.h"
#include "UI/CustomNodeLoaderLibrary.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"

CurrencyShopUI* CurrencyShopUI::createByCCB() {
    engine::NodeLoaderLibrary* library = CustomNodeLoaderLibrary::newCustomNodeLoaderLibrary();
    library->registerNodeLoader("CurrencyShopUI", CurrencyShopUILoader::create());
    auto* reader = new engine::LayoutReader(library);
    reader->autorelease();
    auto* shop = dynamic_cast<CurrencyShopUI*>(reader->readNodeGraphFromFile(kLayoutFile));
    if (!shop) {
        GAME_FAILED_CHECK("CurrencyShopUI loading failed.");
        return nullptr;
    }
    shop->setAnimationManager(reader->getAnimationManager());
    return shop;
}

void CurrencyShopUI::refreshUI() { refreshStageHud(); }

void CurrencyShopUI::refreshInfo() { refreshStageHud(); }

void CurrencyShopUI::refreshStageHud() {
    if (StageInterface* stage = StageInterface::instance()) stage->refreshHUD(false);
}
