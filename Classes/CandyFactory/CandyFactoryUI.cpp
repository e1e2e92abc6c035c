/*
 * Runs the candy screen of the current factory: pages of three products, single and batch modes,
 * an upgrade view for locked pages, and the payment. open and the mode buttons go through
 * ChangeMenu, which stores the mode and lets refresh fetch the products and build the pages. After
 * each page change refreshArrowBtn reads the page back from the paged layer, and then checkUIType
 * picks the mode that page needs. An item's purchase goes out through reqCandyPurchase, and
 * resCandyPurchase takes the price for the factories started. The pages hold pointers into the
 * manager's lists, so close drops them.
 */
#include "CandyFactory/CandyFactoryUI.h"

#include <algorithm>
#include <string>

#include "Adjust/TDManager.h"
#include "CandyFactory/CandyFactoryScrollLayer.h"
#include "CandyFactory/CandyFactoryTableItem.h"
#include "CandyFactory/CandyFactoryUpgradePopup.h"
#include "Data/InventoryMgr.h"
#include "Data/TbTownRecords.h"
#include "Frame/GameLog.h"
#include "Frame/STR.h"
#include "Town/MapObject.h"
#include "Town/StageTown.h"
#include "Town/TownMapLayer.h"
#include "Tutorial/TutorialMgr.h"
#include "UI/CommonGuidePopup.h"
#include "UI/JellButton.h"
#include "UI/LayersAndTags.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/LayoutScreen.h"
#include "UI/PagedScrollLayer.h"
#include "Util/CommonUtil.h"
#include "Util/NodeUtil.h"
#include "Util/make_string.h"
#include "engine/actions/ActionComposite.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionTween.h"
#include "engine/label/Label.h"
#include "engine/menu/MenuItem.h"
#include "engine/sprites/Scale9Sprite.h"

namespace {

using Manager = CandyFactoryDataManager;

// Delays the spend effect only; by the time it is shown the currency has already been taken.
constexpr float kSpendEffectDelay = 0.5f;

// Null while the manager does not exist, so each caller has to test it.
Manager* manager() { return Manager::checkInstance() ? Manager::instance() : nullptr; }

// The sequence names do not follow the mode names: BATCH plays "single" and SINGLE plays
// "package". Both upgrade modes share one sequence.
const char* sequenceOf(Manager::UIType type) {
    switch (type) {
        case Manager::BATCH:
            return "single";
        case Manager::SINGLE:
            return "package";
        case Manager::UPGRADE_FROM_BATCH:
        case Manager::UPGRADE_FROM_SINGLE:
            return "upgrade";
    }
    return "";
}

// Only coin and gem prices are paid here; a price in anything else can never be taken.
bool canPay(CURRENCY_TYPE currency, int64_t total) {
    if (currency != CURRENCY_COIN && currency != CURRENCY_GEM) return false;
    return InventoryMgr::instance()->getCurrency(currency) >= total;
}

}  // namespace

// --- reading -----------------------------------------------------------------------------------------------

CandyFactoryUI* CandyFactoryUI::createByCCB() {
    return LayoutScreen::read<CandyFactoryUI, CandyFactoryUILoader>({{"PagedScrollLayer", PagedScrollLayerLoader::loader()}});
}

CandyFactoryUI::CandyFactoryUI() = default;
CandyFactoryUI::~CandyFactoryUI() = default;

bool CandyFactoryUI::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (UI_BIND_MEMBER(target, name, node, "layer_scroll", m_scrollLayer)) return true;
    if (UI_BIND_MEMBER(target, name, node, "btnLeft", m_btnLeft)) return true;
    if (UI_BIND_MEMBER(target, name, node, "btnRight", m_btnRight)) return true;
    if (UI_BIND_MEMBER(target, name, node, "tx_single", m_txSingle)) return true;
    if (UI_BIND_MEMBER(target, name, node, "btnBatch", m_btnBatch)) return true;
    if (UI_BIND_MEMBER(target, name, node, "btnSingle", m_btnSingle)) return true;
    if (UI_BIND_MEMBER(target, name, node, "btnUpgrade", m_btnUpgrade)) return true;
    // Names not bound above belong to the modal base, which gets its turn last.
    return UILayerModal::onAssignCCBMemberVariable(target, name, node);
}

engine::SEL_MenuHandler CandyFactoryUI::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name) {
    return UI_BIND_MENU_SELECTORS(target, name,
                                  {{"onBtnClose", menu_selector(CandyFactoryUI::onBtnClose)},
                                   {"onBtnPackage", menu_selector(CandyFactoryUI::onBtnPackage)},
                                   {"onBtnSingle", menu_selector(CandyFactoryUI::onBtnSingle)},
                                   {"onBtnUpgrade", menu_selector(CandyFactoryUI::onBtnUpgrade)},
                                   {"onBtnLeft", menu_selector(CandyFactoryUI::onBtnLeft)},
                                   {"onBtnRight", menu_selector(CandyFactoryUI::onBtnRight)},
                                   {"onInfo", menu_selector(CandyFactoryUI::onInfo)}});
}

// --- open and close ----------------------------------------------------------------------------------------

bool CandyFactoryUI::open() {
    if (!UILayerModal::open()) return false;
    // Has to be set before ChangeMenu below, since refresh does nothing on a screen that is not
    // open.
    m_opened = true;
    Manager* products = manager();
    MapObject* factory = products ? products->getCurMapObject() : nullptr;
    if (!factory) return false;
    if (products->getProduceState(factory->getClientActionId())) {
        // A buy would replace the running production and take its price again.
        GameLog::error("CandyFactoryUI: factory %lld is producing.", static_cast<long long>(factory->getClientActionId()));
        close();
        return false;
    }
    products->setUILayer(this);
    m_curPage = 0;
    const int level = factory->getLevel();
    if (m_scrollLayer) {
        // The factory's level serves as the page number: a level 2 factory opens on page 2. The
        // pages are only built by ChangeMenu below, so m_curPage carries the wish into refresh,
        // which limits it to the pages there are.
        m_scrollLayer->setCurrentPage(level);
        m_curPage = level;
    }
    if (m_btnUpgrade) m_btnUpgrade->setEnabled(level < kMaxFactoryLevel);
    // The opening plays "open" in place of the mode's own sequence, and the rebuild makes the
    // pages that the last close dropped.
    ChangeMenu(Manager::SINGLE, true, true);
    refreshArrowBtn();
    checkUIType();
    TutorialMgr* tutorial = TutorialMgr::instance();
    // The guide story waits until the opening tutorial is done, and is not started again once it
    // counts as cleared.
    if (tutorial->isOpeningCompleted() && !tutorial->isClearStory(kGuideStory)) {
        // The story may end after the stage (and this screen) went: the guide is found through the stage.
        tutorial->excuteStory(kGuideStory, engine::CallFunc::create([] {
            StageTown* stage = StageTown::instance();
            if (CandyFactoryUI* screen = stage ? stage->getCandyFactoryUI() : nullptr) screen->onInfo(nullptr);
        }));
    }
    return true;
}

bool CandyFactoryUI::close() {
    // The modal close takes the screen off the stage, which may release it.
    engine::RefPtr<CandyFactoryUI> alive(this);
    if (!UILayerModal::close()) return false;
    if (StageTown* stage = StageTown::instance()) stage->showHomeHUD();
    // From here on a late refresh, such as one after a product answer, returns without building
    // pages.
    m_opened = false;
    // The pages point into the manager's product lists, which an answer may replace while the screen is
    // closed: they are no longer read, and the next opening builds them anew. The paged layer keeps them
    // until then, since an item's own buy press may be what closes the screen.
    m_products.clear();
    m_pages.clear();
    m_pageCount = 0;
    return true;
}

// --- views -------------------------------------------------------------------------------------------------

void CandyFactoryUI::ChangeMenu(Manager::UIType type, bool rebuild, bool opening) {
    // Stored before refresh runs, because checkUIType at its end compares the page's needs with
    // this mode.
    m_uiType = type;
    runTimeline(opening ? "open" : sequenceOf(type));
    // The items read their mode from the manager when they draw price and count, so it has to be
    // told before refresh builds them.
    if (Manager* products = manager()) products->setCurUIType(type);
    refresh(rebuild, opening);
}

void CandyFactoryUI::refresh(bool rebuild, bool) {
    // A mode change without a rebuild stops here. This also ends the recursion when checkUIType,
    // called from below, calls ChangeMenu in turn.
    if (!rebuild || !m_opened) return;
    m_products.clear();
    if (Manager* products = manager()) {
        std::vector<const Manager::BaseInfo*> list = products->getProductInfos(products->getCurClientActionID());
        if (list.empty()) {
            // The answer comes later: this pass builds no pages, and another refresh is needed to
            // show the products.
            products->reqProductInfo(products->isSingleMode());
        } else {
            m_products = std::move(list);
        }
    }
    if (!m_products.empty()) reload();
    for (JellButton* button : {m_btnBatch, m_btnSingle, m_btnUpgrade}) {
        if (button) button->revertScale();
    }
    // A factory above the page count (fewer products than levels) shows the last page.
    m_curPage = std::clamp(m_curPage, 1, std::max(1, m_pageCount));
    // With level 5 and three pages the limit above gives page 3. Without pages the upper bound is
    // still 1, which keeps the range valid and gives page 1.
    if (m_scrollLayer) m_scrollLayer->setCurrentPage(m_curPage);
    refreshArrowBtn();
    checkUIType();
    // Runs last because it hides the arrows that refreshArrowBtn has just shown; they come back
    // when the items have landed.
    startCellAction();
}

void CandyFactoryUI::reload() {
    const int productCount = static_cast<int>(m_products.size());
    // Rounds up, so a partly filled page counts: 7 products give (7 + 2) / 3 = 3 pages, and the
    // third takes products 6 up to 7, a single one.
    m_pageCount = (productCount + CandyFactoryScrollLayer::kItemCount - 1) / CandyFactoryScrollLayer::kItemCount;
    m_pages.clear();
    for (int i = 0; i < m_pageCount; ++i) {
        const int first = i * CandyFactoryScrollLayer::kItemCount;
        const int end = std::min(first + CandyFactoryScrollLayer::kItemCount, productCount);
        const std::vector<const Manager::BaseInfo*> shown(m_products.begin() + first, m_products.begin() + end);
        CandyFactoryScrollLayer* page = CandyFactoryScrollLayer::createByCCB();
        if (!page) continue;
        // The number follows the product range, not the place in m_pages: a page that could not be
        // read is left out, and those after it keep their numbers.
        page->setPageNumber(i + 1);
        // The page copies the list of pointers, so the local list may go, but the entries
        // themselves stay the manager's.
        page->setItemInfo(shown, this);
        m_pages.pushBack(page);
    }
    if (!m_scrollLayer) return;
    engine::Vector<engine::Layer*> layers;
    for (CandyFactoryScrollLayer* page : m_pages) layers.pushBack(page);
    m_scrollLayer->initWithLayers(layers, this);
    m_scrollLayer->setTouchableNode(getBoard());
}

void CandyFactoryUI::refreshArrowBtn() {
    if (!m_scrollLayer) return;
    // The paged layer decides which page is current, and m_curPage is only a copy. Code that moves
    // the layer has to call this before it uses m_curPage.
    m_curPage = m_scrollLayer->getCurrentPage();
    // Of three pages, the first shows only the right arrow, the second both and the third only the
    // left one.
    if (m_btnLeft) m_btnLeft->setVisible(m_curPage > 1);
    if (m_btnRight) m_btnRight->setVisible(m_curPage < m_pageCount);
    Manager* products = manager();
    if (m_btnBatch) m_btnBatch->setEnabled(products && products->isBatchProduce(m_curPage));
}

CandyFactoryScrollLayer* CandyFactoryUI::pageNumbered(int page) const {
    // Searched by number because an index in m_pages can be off once a page was left out. Null for
    // a page that was not built.
    for (CandyFactoryScrollLayer* shown : m_pages) {
        if (shown->getPageNumber() == page) return shown;
    }
    return nullptr;
}

void CandyFactoryUI::checkUIType() {
    Manager* products = manager();
    MapObject* factory = products ? products->getCurMapObject() : nullptr;
    if (!m_scrollLayer || !factory) return;
    int count = 0;
    bool locked = false;
    if (CandyFactoryScrollLayer* page = pageNumbered(m_curPage)) {
        for (const Manager::BaseInfo* info : page->getBaseInfo()) {
            if (!info || !info->product) continue;
            // Overwritten by each product in turn, so the text gets the count of the last one
            // looked at, which is the locked one if the loop stops early.
            count = info->factoryCount;
            if (factory->getLevel() < info->product->unlockFactoryLevel) {
                // One locked product is enough to turn the whole page into an upgrade page.
                locked = true;
                break;
            }
        }
    }
    // Each upgrade mode remembers the mode it came from. Paging in BATCH onto a locked page gives
    // UPGRADE_FROM_BATCH, and paging back to an open one gives BATCH again, so the player's choice
    // survives.
    Manager::UIType type = m_uiType;
    if (locked && type == Manager::BATCH) type = Manager::UPGRADE_FROM_BATCH;
    if (locked && type == Manager::SINGLE) type = Manager::UPGRADE_FROM_SINGLE;
    if (!locked && type == Manager::UPGRADE_FROM_BATCH) type = Manager::BATCH;
    if (!locked && type == Manager::UPGRADE_FROM_SINGLE) type = Manager::SINGLE;
    setTextSingle(count);
    // No rebuild: the pages stay, and only the sequence and the stored mode change. A rebuild
    // would call this method again through refresh.
    if (type != m_uiType) ChangeMenu(type, false, false);
}

void CandyFactoryUI::checkFactoryCnt() {
    const CandyFactoryScrollLayer* page = pageNumbered(m_curPage);
    // The page's first product stands for the whole page; a missing or empty page, or an empty
    // slot, shows a count of 0.
    const Manager::BaseInfo* first = page && !page->getBaseInfo().empty() ? page->getBaseInfo().front() : nullptr;
    setTextSingle(first ? first->factoryCount : 0);
}

void CandyFactoryUI::setTextSingle(int count) {
    CommonUtil::setString(m_txSingle, make_string::format(STR::getUIText("CANDY_FACTORY_INFO_2"), count));
}

// --- drop-in of the page's items ---------------------------------------------------------------------------

void CandyFactoryUI::startCellAction() {
    if (m_btnLeft) m_btnLeft->setVisible(false);
    if (m_btnRight) m_btnRight->setVisible(false);
    if (m_curPage < 1 || m_curPage > static_cast<int>(m_pages.size())) return;
    CandyFactoryScrollLayer* page = m_pages.at(static_cast<std::size_t>(m_curPage - 1));
    // The end rides on the last item there is, so that a page without its third item still gives the
    // touches and arrows back.
    int last = -1;
    for (int slot = 0; slot < CandyFactoryScrollLayer::kItemCount; ++slot) {
        if (page->getTableItem(slot)) last = slot;
    }
    // Counts only the items present, so a gap adds no wait: with items in slots 0 and 2 the orders
    // are 0 and 1, and slot 2 carries the end.
    int order = 0;
    for (int slot = 0; slot <= last; ++slot) {
        CandyFactoryTableItem* item = page->getTableItem(slot);
        if (!item) continue;
        const engine::Vec2 at = item->getPosition();
        NodeUtil::setCascadeOpacityRecursive(item);
        startRunAction(item, at.x, at.y, order++, slot == last);
    }
}

void CandyFactoryUI::startRunAction(engine::Node* node, float x, float y, int order, bool last) {
    // Ends a drop still running on this item together with its end call, so that an earlier drop
    // cannot hand the touches back too soon.
    node->stopAllActions();
    // Paging by touch is off while the items fall; onCellActionEnd turns it on again.
    if (m_scrollLayer) m_scrollLayer->setTouchEnabled(false);
    node->setPosition(x, y + kDropHeight);
    std::vector<engine::FiniteTimeAction*> steps = {
        engine::DelayTime::create(static_cast<double>(order) * kDropStep),
        engine::EaseIn::create(engine::MoveTo::create(kDropDuration, engine::Vec2(x, y)), kDropEaseRate)};
    // The last item has the longest wait and the same fall time as the others, so all have landed
    // when its call runs.
    if (last) steps.push_back(engine::CallFunc::create([this] { onCellActionEnd(); }));
    node->runAction(engine::Sequence::create(steps));
}

void CandyFactoryUI::onCellActionEnd() {
    if (m_scrollLayer) m_scrollLayer->setTouchEnabled(true);
    refreshArrowBtn();
}

// --- handlers ----------------------------------------------------------------------------------------------

void CandyFactoryUI::onBtnClose(engine::Ref*) { close(); }

// Rebuilds the pages because the items work out price, amount and count from the mode when they
// are given their product.
void CandyFactoryUI::onBtnPackage(engine::Ref*) { ChangeMenu(Manager::BATCH, true, false); }

void CandyFactoryUI::onBtnSingle(engine::Ref*) { ChangeMenu(Manager::SINGLE, true, false); }

void CandyFactoryUI::onBtnLeft(engine::Ref*) {
    if (m_scrollLayer) m_scrollLayer->setCurrentPage(m_curPage - 1);
    // Reads the new page back into m_curPage first: the mode check and the drop-in below both work
    // on that page.
    refreshArrowBtn();
    checkUIType();
    startCellAction();
}

void CandyFactoryUI::onBtnRight(engine::Ref*) {
    if (m_scrollLayer) m_scrollLayer->setCurrentPage(m_curPage + 1);
    // Same order as for the left button: page number, then mode, then drop-in.
    refreshArrowBtn();
    checkUIType();
    startCellAction();
}

void CandyFactoryUI::scrollLayerEndAction(PagedScrollLayer*) {
    // Takes up the page the scroll ended on and fits the mode to it, without the drop-in that the
    // arrow buttons play.
    refreshArrowBtn();
    checkUIType();
}

void CandyFactoryUI::onInfo(engine::Ref*) {
    CommonGuidePopup::openOverTown(kGuideLayoutFile);
}

void CandyFactoryUI::onBtnUpgrade(engine::Ref*) {
    StageTown* stage = StageTown::instance();
    if (!stage) return;
    // Created on the first press and kept in a counted reference, so taking it off the stage below
    // does not release it and later presses use it again.
    if (!m_upgradePopup) m_upgradePopup = CandyFactoryUpgradePopup::createByCCB();
    CandyFactoryUpgradePopup* popup = m_upgradePopup.get();
    if (!popup) return;
    // Clears the tag first, whether it is held by this popup from an earlier press or by another
    // one, so that only one popup stands under it.
    if (stage->getChildByTag(StageTag::kUpgradePopup)) stage->removeChildByTag(StageTag::kUpgradePopup);
    stage->addScreen(popup, ZLayer::kPopup, StageTag::kUpgradePopup);
    if (Manager* products = manager()) {
        // The popup has to know its factory before it opens. It is taken from the manager here,
        // before this screen closes.
        popup->setMapObject(products->getCurMapObject());
        popup->open();
    }
    close();
}

// --- purchase ----------------------------------------------------------------------------------------------

void CandyFactoryUI::reqCandyPurchase(const Manager::BaseInfo* info, CURRENCY_TYPE currency) {
    Manager* products = manager();
    if (!info || !info->product || !products) return;
    // Only the order goes out here, for all factories of the entry. The balance stays as it is
    // until resCandyPurchase knows which factories were started.
    products->reqCandyProduce(info->productId, info->factoryCount, info->product->getMakeTime());
    products->setCandyProduce(info, currency);
}

void CandyFactoryUI::showSpend(MapObject* factory, CURRENCY_TYPE currency, int unitPrice) {
    StageTown* stage = StageTown::instance();
    // The effect only: the amount is passed negative as a cost, and the caller has already changed
    // the balance. Without a factory there is no place to show it, and nothing happens.
    if (stage && factory) stage->showInput(factory->getOutputPos(), currency, -unitPrice, kSpendEffectDelay);
}

void CandyFactoryUI::resCandyPurchase(const Manager::BaseInfo* info, CURRENCY_TYPE currency,
                                      const std::vector<int64_t>& clientActionIds) {
    StageTown* stage = StageTown::instance();
    if (!info || !info->product || !stage) return;
    // One unit price per factory the server started, whatever the mode.
    const int unitPrice = info->price.value;
    // Multiplied in 64 bits, so a large price times many factories does not overflow an int. Three
    // started factories at 100 make 300, even if more were asked for.
    const int64_t total = int64_t{unitPrice} * static_cast<int64_t>(clientActionIds.size());
    if (!canPay(currency, total)) {
        // The server took its price already: only its balance, reloaded, is right now.
        stage->logAndRestart("resCandyPurchase: " + std::to_string(total) + " of currency " +
                                 std::to_string(static_cast<int>(currency)) + " cannot be paid.",
                             "");
        return;
    }
    InventoryMgr* inventory = InventoryMgr::instance();
    if (unitPrice > 0) {
        // Booked as one deduction per factory: three factories at 100 are three entries of -100,
        // not one of -300. A free product books nothing.
        for (std::size_t i = 0; i < clientActionIds.size(); ++i) inventory->addCurrency(currency, -unitPrice, 0);
    }
    // Reported after the deduction, so the balance sent along is what the player has left.
    TDManager::instance()->trackResourceChange(
        TDManager::RESOURCE_COST, TDManager::REASON_CANDY_PRODUCTION,
        {{CommonUtil::replaceCurrencyType2Str(currency), static_cast<int32_t>(total), inventory->getCurrency(currency)}});
    stage->refreshHUD(true);
    Manager* products = manager();
    TownMapLayer* map = stage->getTownMapLayer();
    // A single start is shown at the current factory. Several are looked up on the map by their
    // action ids, and an id the map does not find shows no effect.
    if (clientActionIds.size() == 1) {
        showSpend(products ? products->getCurMapObject() : nullptr, currency, unitPrice);
    } else if (map) {
        for (int64_t id : clientActionIds) showSpend(map->getMapObject(id), currency, unitPrice);
    }
    // Comes last, since closing clears the product and page lists of this screen.
    close();
}

void CandyFactoryUI::doCandyPurchased(const Manager::BaseInfo* info, CURRENCY_TYPE currency) {
    if (!info || !info->product) return;
    const int unitPrice = info->price.value;
    // Checked before anything is sent, so a failure can simply be logged and left, with no order
    // out and nothing deducted.
    if (!canPay(currency, unitPrice)) {
        GameLog::error("doCandyPurchased: product %d is not paid in coin or gem the player holds.", info->productId);
        return;
    }
    Manager* products = manager();
    if (products) products->reqCandyProduce(info->productId, info->factoryCount, info->product->getMakeTime());
    // Taken right after the request goes out, without waiting for an answer as resCandyPurchase
    // does.
    if (unitPrice > 0) InventoryMgr::instance()->addCurrency(currency, -unitPrice, 0);
    StageTown* stage = StageTown::instance();
    MapObject* factory = products ? products->getCurMapObject() : nullptr;
    if (stage && factory) {
        stage->refreshHUD(true);
        showSpend(factory, currency, unitPrice);
    }
    close();
}

engine::Vec2 CandyFactoryUI::getTableItemBuyBtnPos(int productId) const {
    for (CandyFactoryScrollLayer* page : m_pages) {
        const std::vector<const Manager::BaseInfo*>& shown = page->getBaseInfo();
        // Slot and product index agree within a page, as setItemInfo gave slot i the product i. If
        // a match has no item the search goes on, and zero is returned when nothing is found.
        for (std::size_t slot = 0; slot < shown.size(); ++slot) {
            if (!shown[slot] || shown[slot]->productId != productId) continue;
            if (CandyFactoryTableItem* item = page->getTableItem(static_cast<int>(slot))) return item->getBuyBtnPos();
        }
    }
    return engine::Vec2::ZERO;
}
