#pragma once
// The candy factory screen: the current factory's products three to a page on swiped pages, single or batch
// production, the upgrade view on a page the factory's level does not reach yet, the hand-over to the
// upgrade popup and the guide. The stage creates it once and keeps it under its tag; the production manager
// calls back into it with product lists and confirmed purchases. Main thread.
#include <cstdint>
#include <vector>

#include "CandyFactory/CandyFactoryDataManager.h"
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/PagedScrollDelegate.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Vector.h"

namespace engine {
class Label;
class Layer;
class MenuItem;
class Node;
}  // namespace engine
class CandyFactoryScrollLayer;
class CandyFactoryUpgradePopup;
class JellButton;
class PagedScrollLayer;

class CandyFactoryUI : public UILayerModal, public LayoutSelectorResolver, public PagedScrollDelegate {
public:
    static constexpr const char* kLayoutFile = "candy_factory_scroll.ccbi";
    static constexpr const char* kClassName = "CandyFactoryUI";
    static constexpr const char* kGuideLayoutFile = "candy_factory_popup_info.ccbi";
    static constexpr int kGuideStory = 10003;
    static constexpr int kMaxFactoryLevel = 3;
    // A dropping item starts this far above its place and each one after the first waits one step longer.
    static constexpr float kDropHeight = 200.f;
    static constexpr float kDropStep = 0.06f;
    static constexpr float kDropDuration = 0.35f;
    static constexpr float kDropEaseRate = 0.8f;

    ENGINE_CREATE_FUNC(CandyFactoryUI)
    // Neither added nor open; null (a failed check) when the layout yields no CandyFactoryUI.
    static CandyFactoryUI* createByCCB();
    ~CandyFactoryUI() override;

    // --- open and close ------------------------------------------------------------------------------------
    // Single mode at the page of the factory's level (the last page at most); false when the modal open
    // fails or there is no production manager or current factory, and closed again (false) for a factory
    // that is producing.
    bool open() override;
    // On success the stage shows the home HUD and the pages go; product list answers no longer rebuild them.
    bool close() override;

    // --- views ---------------------------------------------------------------------------------------------
    // Stores the type, plays its sequence ("open" when opening) and refreshes.
    void ChangeMenu(CandyFactoryDataManager::UIType type, bool rebuild, bool opening);
    using UILayerModal::refresh;
    // Rebuilds the pages from the manager's list (asking the server when it is empty); nothing unless
    // rebuilding while open.
    void refresh(bool rebuild, bool opening);
    // The factory count text for the current page's first product.
    void checkFactoryCnt();
    CandyFactoryDataManager::UIType getUIType() const { return m_uiType; }
    int getPageCount() const { return m_pageCount; }
    int getCurrentPage() const { return m_curPage; }
    const engine::Vector<CandyFactoryScrollLayer*>& getPages() const { return m_pages; }

    // --- purchase ------------------------------------------------------------------------------------------
    // Starts production of a product, paid in that currency (a product item's buy press).
    void reqCandyPurchase(const CandyFactoryDataManager::BaseInfo* info, CURRENCY_TYPE currency);
    // The server started the purchase in the factories of those ids: one unit price each is charged; a
    // balance that no longer pays restarts the game.
    void resCandyPurchase(const CandyFactoryDataManager::BaseInfo* info, CURRENCY_TYPE currency,
                          const std::vector<int64_t>& clientActionIds);
    // The tutorial's purchase: production, one unit price and the effect at once.
    void doCandyPurchased(const CandyFactoryDataManager::BaseInfo* info, CURRENCY_TYPE currency);
    // World position of the product's buy button (the tutorial's pointer); zero when no item shows it.
    engine::Vec2 getTableItemBuyBtnPos(int productId) const;

    // --- handlers ------------------------------------------------------------------------------------------
    void onBtnClose(engine::Ref* sender);
    void onBtnPackage(engine::Ref* sender);
    void onBtnSingle(engine::Ref* sender);
    void onBtnUpgrade(engine::Ref* sender);
    void onBtnLeft(engine::Ref* sender);
    void onBtnRight(engine::Ref* sender);
    void onInfo(engine::Ref* sender);

    // --- paged layer ---------------------------------------------------------------------------------------
    void scrollLayerDidScroll(PagedScrollLayer*) override {}
    void scrollLayerEndAction(PagedScrollLayer* layer) override;

    // --- layout --------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;

protected:
    CandyFactoryUI();

private:
    void reload();
    void refreshArrowBtn();
    void checkUIType();
    void setTextSingle(int count);
    void startCellAction();
    void startRunAction(engine::Node* node, float x, float y, int order, bool last);
    void onCellActionEnd();
    CandyFactoryScrollLayer* pageNumbered(int page) const;
    // The spend effect at a factory's output, half a second later.
    static void showSpend(MapObject* factory, CURRENCY_TYPE currency, int unitPrice);

    PagedScrollLayer* m_scrollLayer = nullptr;
    engine::Vector<CandyFactoryScrollLayer*> m_pages;
    std::vector<const CandyFactoryDataManager::BaseInfo*> m_products;
    engine::MenuItem* m_btnLeft = nullptr;
    engine::MenuItem* m_btnRight = nullptr;
    engine::Label* m_txSingle = nullptr;
    JellButton* m_btnBatch = nullptr;
    JellButton* m_btnSingle = nullptr;
    JellButton* m_btnUpgrade = nullptr;
    CandyFactoryDataManager::UIType m_uiType = CandyFactoryDataManager::BATCH;
    int m_pageCount = 0;
    int m_curPage = 0;
    bool m_opened = true;
    engine::RefPtr<CandyFactoryUpgradePopup> m_upgradePopup;
};

// Makes the layout class "CandyFactoryUI".
using CandyFactoryUILoader = LayoutLoader<CandyFactoryUI, UILayerLoader>;
