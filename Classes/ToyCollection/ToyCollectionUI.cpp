/*
 * Runs the collection screen: two tabs over one list, with a filter, a colour choice, counters and
 * a badge for claimable sets. Tab, filter and colour live in three members; the handlers that
 * change them end in refresh, which reloads the table and redraws counters and buttons from them.
 * While open, the screen is registered with the data manager, and it withdraws on close and on
 * destruction. Visitors to another home get guest timelines, start on the owned filter and see no
 * badge. The colour chooser is a child popup that reports back through a callback.
 */
#include "ToyCollection/ToyCollectionUI.h"

#include "Adjust/AdjustCaller.h"
#include "Frame/EnvMgr.h"
#include "Frame/STR.h"
#include "Hud/StageTownMoneyHud.h"
#include "ToyCollection/ToyCollectionTable.h"
#include "Town/StageTown.h"
#include "Tutorial/TutorialMgr.h"
#include "UI/CommonGuidePopup.h"
#include "UI/IconUtil.h"
#include "UI/LayersAndTags.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/NewMarkLabel.h"
#include "UI/NewMarkLabelRepeat.h"
#include "UI/ScrollBar.h"
#include "Util/CommonUtil.h"
#include "Util/NodeUtil.h"
#include "Util/make_string.h"
#include "engine/actions/ActionComposite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/label/Label.h"
#include "engine/menu/MenuItem.h"
#include "engine/sprites/Sprite.h"

namespace {

using Books = ToyCollectionDataManager;

constexpr double kTabSequenceDelay = 0.1;
// Attribution: the collection screen was opened.
constexpr int kCollectionOpenedGameEvent = 13;

// Null while there is no data manager; the callers test for it, the destructor included.
Books* books() { return Books::checkInstance() ? Books::instance() : nullptr; }

// False on a visit to someone else's town, which is what selects the guest behaviour below.
bool atHome() { return EnvMgr::instance()->amIHome(); }

}  // namespace

// --- the colour chooser ----------------------------------------------------------------------------------

ToyCollectionAttributePopup* ToyCollectionAttributePopup::createByCCB() {
    return LayoutFile::read<ToyCollectionAttributePopup>(kLayoutFile, {{kClassName, ToyCollectionAttributePopupLoader::loader()}});
}

bool ToyCollectionAttributePopup::open() { return openWith("open_normal"); }

// Takes a world position and converts it into the space of the main node's parent, so it has no
// effect until that node is bound and has a parent.
void ToyCollectionAttributePopup::setBgPostion(const engine::Vec2& position) {
    if (m_mainNode && m_mainNode->getParent()) m_mainNode->setPosition(m_mainNode->getParent()->convertToNodeSpace(position));
}

bool ToyCollectionAttributePopup::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    // One name is taken here before the base class sees it; the rest of the chooser's nodes are
    // bound by CommonToyballAttributePopup.
    if (UI_BIND_MEMBER(target, memberName, node, "main_node", m_mainNode)) {
        if (m_mainNode) m_mainNode->setName("main_node");
        return true;
    }
    return CommonToyballAttributePopup::onAssignCCBMemberVariable(target, memberName, node);
}

// --- reading ---------------------------------------------------------------------------------------------

ToyCollectionUI* ToyCollectionUI::createByCCB() {
    // The nested custom classes need their loaders listed here, as the layout names them by class.
    auto* screen = LayoutFile::read<ToyCollectionUI>(kLayoutFile, {{kClassName, ToyCollectionUILoader::loader()},
                                                                   {"ToyCollectionTable", ToyCollectionTableLoader::loader()},
                                                                   {"ScrollBar", ScrollBarLoader::loader()},
                                                                   {"NewMarkLabel", NewMarkLabelLoader::loader()},
                                                                   {"NewMarkLabelRepeat", NewMarkLabelRepeatLoader::loader()}});
    if (!screen) return nullptr;
    // The names are crossed: m_scrollThumb is the ScrollBar object that does the work, and
    // m_scrollBar is the body it is given.
    if (ScrollBar* bar = screen->m_scrollThumb) {
        bar->setAnimationManager(LayoutFile::animationManagerOf(bar));
        bar->setBody(screen->m_scrollBar);
        if (ToyCollectionTable* table = screen->m_tableLayer) {
            // The bar follows the list through this call. It asks for the table view at each
            // scroll instead of capturing it, while bar and table are captured as plain pointers
            // and have to live as long as the callback.
            table->setOnDidScroll(engine::CallFunc::create([bar, table] { bar->onDidScroll(table->getTableView()); }));
        }
    }
    // The badge's manager is needed before refreshNewCnt can play its timeline.
    if (screen->m_newCntSetbook) screen->m_newCntSetbook->setAnimationManager(LayoutFile::animationManagerOf(screen->m_newCntSetbook));
    return screen;
}

// Opens the screen on the row of one set, reusing a screen that is already in the town. Null when
// there is no town or the town does not take the new screen.
ToyCollectionUI* ToyCollectionUI::showSetBook(int collectionId) {
    StageTown* stage = StageTown::instance();
    if (!stage) return nullptr;
    auto* screen = dynamic_cast<ToyCollectionUI*>(stage->getChildByTag(StageTag::kToyCollection));
    if (!screen) {
        screen = createByCCB();
        if (!stage->addScreen(screen, ZLayer::kShopScreen, StageTag::kToyCollection)) return nullptr;
        // The tab is chosen before open, whose story and refresh read m_tab. The set book is thus
        // drawn at the first attempt, and the switchTab call inside setScrollCellPosition finds
        // nothing to change.
        screen->setTab(TAB_SET_BOOK);
        screen->open();
    }
    // A screen that was already there may be on the toy book; this call switches it first and then
    // scrolls.
    screen->setScrollCellPosition(TAB_SET_BOOK, collectionId);
    stage->closeWelcomeMissionUI();
    return screen;
}

ToyCollectionUI::~ToyCollectionUI() {
    // Covers a screen that is destroyed without close. After a normal close this is a second
    // withdrawal of the same pointer.
    if (Books* data = books()) data->withdrawToyCollectionUI(this);
}

bool ToyCollectionUI::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "btn_toybook", m_btnToybook)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_setbook", m_btnSetbook)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_search1", m_btnSearch1)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_search2", m_btnSearch2)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "node_search", m_nodeSearch)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_tab1_on", m_lblTab1On)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_tab1_off", m_lblTab1Off)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_tab2_on", m_lblTab2On)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_tab2_off", m_lblTab2Off)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_cur_count", m_lblCurCount)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_total_count", m_lblTotalCount)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_cur_count1", m_lblCurCount1)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_total_count1", m_lblTotalCount1)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "img_all_on", m_imgAllOn)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "img_own_on", m_imgOwnOn)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "img_not_own_on", m_imgNotOwnOn)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "tx_all_on", m_txAllOn)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "tx_own_on", m_txOwnOn)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "tx_not_own_on", m_txNotOwnOn)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "tx_own_off", m_txOwnOff)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "tx_not_own_off", m_txNotOwnOff)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "tx_guest_own_on", m_txGuestOwnOn)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_search", m_btnSearch)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_all", m_btnAll)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_owned", m_btnOwned)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_not_owned", m_btnNotOwned)) return true;
    // The plain body node; the ScrollBar object is bound below under "scrollThumb".
    if (UI_BIND_MEMBER(target, memberName, node, "scrollBar", m_scrollBar)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "table_layer", m_tableLayer)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "scrollThumb", m_scrollThumb)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "node_selectedFilter", m_nodeSelectedFilter)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_selectedFilterColor", m_spSelectedFilterColor)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "node_selectedFilter1", m_nodeSelectedFilter1)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_selectedFilterColor1", m_spSelectedFilterColor1)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "new_cnt_setbook", m_newCntSetbook)) return true;
    // Names not claimed above go on to the modal base, which may have nodes of its own.
    return UILayerModal::onAssignCCBMemberVariable(target, memberName, node);
}

engine::SEL_MenuHandler ToyCollectionUI::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onClose", menu_selector(ToyCollectionUI::onClose)},
                                                         {"onTabSetbook", menu_selector(ToyCollectionUI::onTabSetbook)},
                                                         {"onTabToyBook", menu_selector(ToyCollectionUI::onTabToyBook)},
                                                         {"onSearch", menu_selector(ToyCollectionUI::onSearch)},
                                                         {"onAll", menu_selector(ToyCollectionUI::onAll)},
                                                         {"onOwned", menu_selector(ToyCollectionUI::onOwned)},
                                                         {"onNotOwned", menu_selector(ToyCollectionUI::onNotOwned)},
                                                         {"onInfo", menu_selector(ToyCollectionUI::onInfo)}});
}

void ToyCollectionUI::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // The same two words serve the on and off labels of the filter buttons, and the first also the
    // guest label. They are set once per load, and later calls change just the visibility.
    const char* acquired = STR::getUIText("ACQUIREMENT");
    const char* unacquired = STR::getUIText("UNACQUIRED");
    CommonUtil::setString(m_txOwnOn, acquired);
    CommonUtil::setString(m_txOwnOff, acquired);
    CommonUtil::setString(m_txGuestOwnOn, acquired);
    CommonUtil::setString(m_txNotOwnOn, unacquired);
    CommonUtil::setString(m_txNotOwnOff, unacquired);
}

// --- open, close, refresh --------------------------------------------------------------------------------

bool ToyCollectionUI::open() {
    if (!UILayerModal::open()) return false;
    Books* data = books();
    if (!data) return false;
    // Comes before refresh, so a first visit to the tab starts its story even though switchTab was
    // not involved.
    runTabStory(m_tab);
    // Hidden until refreshNewCnt finds something to claim. At home that happens within refresh
    // below; on a visit the badge stays hidden.
    CommonUtil::setVisible(m_newCntSetbook, false);
    const bool home = atHome();
    changeAnimation(home ? "open_normal" : "open_guest");
    // Set before refresh, which passes the filter to the table and marks its button.
    if (!home) m_filter = Books::SORT_OWNED;
    // True skips the tab's own timeline, which would otherwise start 0.1 s later and cut into the
    // opening timeline just begun.
    refresh(true);
    // The whole toy book, whatever the filter, until the first change.
    setCounters(data->getMyToyOwnCount(), data->getCollectionSize(true));
    // The colour marks themselves are switched on but their parent nodes are off, so nothing shows
    // until selectToyballAttribute turns the nodes on.
    CommonUtil::setVisible(m_spSelectedFilterColor, true);
    CommonUtil::setVisible(m_spSelectedFilterColor1, true);
    CommonUtil::setVisible(m_nodeSelectedFilter, false);
    CommonUtil::setVisible(m_nodeSelectedFilter1, false);
    StageTown* stage = StageTown::instance();
    if (home) {
        // Asks for set book data at home alone; a visitor gets the list from the records already
        // there.
        data->reqGetInfoSetBookOnly();
        if (StageTownMoneyHud* money = stage ? stage->getMoneyHud() : nullptr) {
            money->showView(StageTownMoneyHud::NO_EXP);
            money->refresh(false);
        }
    } else if (stage) {
        stage->hideHud(StageTown::HUD_MONEY);
    }
    // From here on the data manager can reach the screen with its answers. The pointer is plain,
    // so each way out of the screen has to withdraw it.
    data->setToyCollectionUI(this);
    AdjustCaller::instance()->sendGameEvent(kCollectionOpenedGameEvent);
    return true;
}

bool ToyCollectionUI::close() {
    // Gone before the modal destroys it: no later answer may reach it.
    if (Books* data = books()) data->withdrawToyCollectionUI(this);
    // Fetched into a local because the screen may be gone once the modal has closed; nothing after
    // that call may touch a member.
    StageTown* stage = StageTown::instance();
    if (!UILayerModal::close()) return false;
    // Brings back the town's own display, which open had changed or partly hidden.
    if (stage) stage->showHomeHUD();
    return true;
}

// Redraws the screen from m_tab, m_filter and m_colour, so these have to be set before the call.
// With skipSequence false it also replays the tab's timeline after a short delay.
void ToyCollectionUI::refresh(bool skipSequence) {
    Books* data = books();
    if (!data) return;
    if (!skipSequence) {
        // Chosen now and captured by value, as the local is gone when the delayed call runs. The
        // set book uses one timeline for home and visit, while the toy book has a guest version.
        const std::string sequence = m_tab == TAB_SET_BOOK ? "setbook" : atHome() ? "default" : "default_guest";
        runAction(engine::Sequence::create(engine::DelayTime::create(kTabSequenceDelay),
                                           engine::CallFunc::create([this, sequence] { changeAnimation(sequence); }), nullptr));
    }
    if (m_tableLayer) {
        // The table is reloaded before its count is read, since getCellDetaCount gives the total
        // for the new choice.
        m_tableLayer->reloadData(m_tab == TAB_TOY_BOOK, m_filter, m_colour);
        // Despite the name this is a number of entries, not of table rows: 40 toys give 40, though
        // they fill six rows of seven. With 25 of them owned, the counters read 25 and 40.
        const int rows = m_tableLayer->getCellDetaCount();
        // The set book counts its completed sets over its sets.
        setCounters(m_tab == TAB_SET_BOOK ? data->getCompletedSetCount() : data->getMyToyOwnCount(m_filter, m_colour), rows);
    }
    changeTabMenu();
    changeSortMenu();
    if (atHome()) refreshNewCnt();
}

// The layout has two pairs of counter labels, and both get the same numbers so that they agree
// whichever pair a timeline shows.
void ToyCollectionUI::setCounters(int owned, int total) {
    const std::string ownedText = make_string::formatNumber(owned);
    const std::string totalText = make_string::formatNumber(total);
    CommonUtil::setString(m_lblCurCount, ownedText);
    CommonUtil::setString(m_lblCurCount1, ownedText);
    CommonUtil::setString(m_lblTotalCount, totalText);
    CommonUtil::setString(m_lblTotalCount1, totalText);
}

void ToyCollectionUI::changeAnimation(const std::string& name) {
    // An empty name leaves the running timeline alone.
    if (!name.empty()) runTimeline(name);
}

// The current tab shows its "on" label and has its button disabled, so the button that can be
// tapped is the one for the other tab.
void ToyCollectionUI::changeTabMenu() {
    CommonUtil::setVisible(m_lblTab1On, m_tab == TAB_TOY_BOOK);
    CommonUtil::setVisible(m_lblTab1Off, m_tab != TAB_TOY_BOOK);
    CommonUtil::setVisible(m_lblTab2On, m_tab == TAB_SET_BOOK);
    CommonUtil::setVisible(m_lblTab2Off, m_tab != TAB_SET_BOOK);
    CommonUtil::setEnableButton(m_btnToybook, m_tab == TAB_SET_BOOK);
    CommonUtil::setEnableButton(m_btnSetbook, m_tab == TAB_TOY_BOOK);
}

// Works like the tab menu: the chosen filter is lit and its button disabled. The "off" texts are
// not switched here.
void ToyCollectionUI::changeSortMenu() {
    CommonUtil::setVisible(m_imgAllOn, m_filter == Books::SORT_ALL);
    CommonUtil::setVisible(m_txAllOn, m_filter == Books::SORT_ALL);
    CommonUtil::setVisible(m_imgOwnOn, m_filter == Books::SORT_OWNED);
    CommonUtil::setVisible(m_txOwnOn, m_filter == Books::SORT_OWNED);
    CommonUtil::setVisible(m_imgNotOwnOn, m_filter == Books::SORT_NOT_OWNED);
    CommonUtil::setVisible(m_txNotOwnOn, m_filter == Books::SORT_NOT_OWNED);
    CommonUtil::setEnableButton(m_btnAll, m_filter != Books::SORT_ALL);
    CommonUtil::setEnableButton(m_btnOwned, m_filter != Books::SORT_OWNED);
    CommonUtil::setEnableButton(m_btnNotOwned, m_filter != Books::SORT_NOT_OWNED);
}

void ToyCollectionUI::refreshNewCnt() {
    Books* data = books();
    // The badge is optional in the layout and the data manager may be absent; in both cases the
    // badge is left as it is.
    if (!m_newCntSetbook || !data) return;
    const int claimable = data->getSetBookRewardCount();
    if (claimable > 0) {
        m_newCntSetbook->setVisible(true);
        // The count is set before the timeline starts, so the badge does not open on an old
        // number.
        m_newCntSetbook->setCount(claimable);
        m_newCntSetbook->runAnimation();
    } else {
        m_newCntSetbook->setVisible(false);
    }
}

void ToyCollectionUI::receivedRewardSetCell(int collectionId) {
    // The row plays its change if it is in view; the badge is then counted again, because a
    // claimed set no longer waits for its reward.
    if (m_tableLayer) m_tableLayer->receivedRewardSetCell(collectionId);
    refreshNewCnt();
}

// --- tabs, filters, colours ------------------------------------------------------------------------------

void ToyCollectionUI::runTabStory(TabMenu tab) {
    TutorialMgr* tutorial = TutorialMgr::instance();
    const int story = tab == TAB_SET_BOOK ? kSetBookStory : kToyBookStory;
    // Nothing starts before the opening tutorial is done, or once the tab's story has been
    // cleared.
    if (!tutorial->isOpeningCompleted() || tutorial->isClearStory(story)) return;
    // The story ends in the guide popup. onInfo reads m_tab when the callback runs, not when the
    // story starts.
    tutorial->excuteStory(story, engine::CallFunc::create([this] { onInfo(nullptr); }));
}

void ToyCollectionUI::switchTab(TabMenu tab) {
    // A tap on the current tab starts neither a story nor a reload, and showSetBook relies on this
    // after opening.
    if (tab == m_tab) return;
    runTabStory(tab);
    m_tab = tab;
    refresh(false);
}

// Does not compare with the old filter; changeSortMenu keeps the current filter's button disabled.
// The value outlives a switch to the set book, whose list ignores it, and applies again on the way
// back.
void ToyCollectionUI::setFilter(Books::SortType filter) {
    m_filter = filter;
    refresh(false);
}

void ToyCollectionUI::setScrollCellPosition(TabMenu tab, int collectionId) {
    // The switch has to come first: it reloads the table, and both the index and the row height
    // used below belong to the book then shown. An unknown id gives index 0, the top of the list.
    switchTab(tab);
    if (m_tableLayer) m_tableLayer->setCellPositionOnTop(m_tableLayer->getIndexForId(collectionId), false);
}

void ToyCollectionUI::showToyballAttributePopup() {
    // The popup is looked up by tag, so once made it is opened again rather than built anew.
    auto* popup = dynamic_cast<ToyCollectionAttributePopup*>(getChildByTag(kAttributePopupTag));
    if (popup) {
        popup->open();
    } else {
        popup = ToyCollectionAttributePopup::createByCCB();
        if (!popup) return;
        // Added before it is placed, as the conversion from world to node space needs the popup's
        // place in the tree. A reopened popup keeps the position from the first time.
        addChild(popup, 0, kAttributePopupTag);
        if (m_nodeSearch && m_nodeSearch->getParent()) popup->setBgPostion(NodeUtil::worldPositionOf(m_nodeSearch));
        popup->open();
    }
    // The callback holds the screen as a plain pointer; the popup is its child.
    popup->addSelectCallback([this](COLOR_TYPE colour) { selectToyballAttribute(colour); });
}

void ToyCollectionUI::selectToyballAttribute(COLOR_TYPE colour) {
    m_colour = colour;
    CommonUtil::setVisible(m_spSelectedFilterColor, true);
    CommonUtil::setVisible(m_spSelectedFilterColor1, true);
    // COLOR_ALL means no colour filter, so the marker nodes are hidden and the old texture is left
    // in place unseen.
    const bool chosen = colour != COLOR_ALL;
    CommonUtil::setVisible(m_nodeSelectedFilter, chosen);
    CommonUtil::setVisible(m_nodeSelectedFilter1, chosen);
    if (chosen) {
        // One image serves both markers, in the same way as the doubled counters.
        const std::string mark = IconUtil::getColorAttributeFromType(colour, false, false);
        CommonUtil::setTexture(m_spSelectedFilterColor, mark);
        CommonUtil::setTexture(m_spSelectedFilterColor1, mark);
    }
    // Reloads the list in the new colour for either tab; in the toy book the filter still applies
    // on top.
    refresh(false);
}

// --- buttons ---------------------------------------------------------------------------------------------

void ToyCollectionUI::onClose(engine::Ref*) { close(); }
// Both tab handlers go through switchTab, which leaves the current tab untouched.
void ToyCollectionUI::onTabToyBook(engine::Ref*) { switchTab(TAB_TOY_BOOK); }
void ToyCollectionUI::onTabSetbook(engine::Ref*) { switchTab(TAB_SET_BOOK); }
void ToyCollectionUI::onSearch(engine::Ref*) { showToyballAttributePopup(); }
// The three filter handlers differ in the sort value alone; setFilter stores it and reloads.
void ToyCollectionUI::onAll(engine::Ref*) { setFilter(Books::SORT_ALL); }
void ToyCollectionUI::onOwned(engine::Ref*) { setFilter(Books::SORT_OWNED); }
void ToyCollectionUI::onNotOwned(engine::Ref*) { setFilter(Books::SORT_NOT_OWNED); }

void ToyCollectionUI::onInfo(engine::Ref*) {
    // Picks the guide of the tab shown. The sender is not used, which is why runTabStory can call
    // this handler with null.
    CommonGuidePopup::openOverTown(m_tab == TAB_SET_BOOK ? "tutorial_set_book_info_popup.ccbi"
                                                         : "tutorial_toy_book_info_popup.ccbi");
}
