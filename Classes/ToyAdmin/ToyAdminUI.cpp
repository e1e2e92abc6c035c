/*
 * Drives a modal screen that shows a filtered list of toys beside a detail panel for the selected
 * one. Tab, sort and colour decide what is listed: a handler changes one of them and calls
 * refresh, which picks a timeline for a filled or empty list, reloads the table with all three and
 * redraws the tab and sort marks. The selection is kept as a client action id, and the toy is
 * looked up in the data manager whenever it is needed. The screen is registered with that manager
 * on opening and withdrawn by close or the destructor. Lock changes go out as requests through the
 * manager.
 */
#include "ToyAdmin/ToyAdminUI.h"

#include <algorithm>

#include "Adjust/AdjustCaller.h"
#include "Building/Building.h"
#include "Data/DataMgr.h"
#include "Data/TbObject.h"
#include "Data/TbToy.h"
#include "Frame/GameLog.h"
#include "Frame/STR.h"
#include "Hud/StageTownMoneyHud.h"
#include "Toy/Toy.h"
#include "Toy/ToyFigure.h"
#include "ToyAdmin/ToyAdminTable.h"
#include "ToyBuilding/ToyBuilding.h"
#include "ToyBuilding/ToyBuildingToyPopup.h"
#include "Town/StageTown.h"
#include "UI/CommonToyballAttributePopup.h"
#include "UI/IconUtil.h"
#include "UI/LayersAndTags.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/ScrollBar.h"
#include "Util/CommonUtil.h"
#include "Util/make_string.h"
#include "engine/actions/ActionInstant.h"
#include "engine/label/Label.h"
#include "engine/menu/MenuItem.h"
#include "engine/sprites/Sprite.h"

namespace {

using Data = ToyAdminDataManager;

// Attribution: the toy admin screen was opened.
constexpr int kToyAdminOpenedGameEvent = 19;
// How long onGo lets the map take to centre on the toy's building.
constexpr float kCenterSeconds = 0.3f;

// Null while the data manager does not exist, so each caller checks the result. The destructor
// comes through here too, by way of detach, and can therefore run without a manager.
Data* data() { return Data::checkInstance() ? Data::instance() : nullptr; }

}  // namespace

// --- reading -------------------------------------------------------------------------------------------------

ToyAdminUI::ToyAdminUI()
    : m_showcaseTabLabels(kTabLabels, nullptr), m_townhallTabLabels(kTabLabels, nullptr), m_toyboxTabLabels(kTabLabels, nullptr) {
    setCloseOnBackground(true);
}

// Null when the layout cannot be read. The loaders given here make the custom classes named in the
// layout; the scroll bar and the table are then joined by hand, because each is loaded without
// knowing the other.
ToyAdminUI* ToyAdminUI::createByCCB() {
    auto* screen = LayoutFile::read<ToyAdminUI>(kLayoutFile, {{kClassName, ToyAdminUILoader::loader()},
                                                              {"ToyAdminTable", ToyAdminTableLoader::loader()},
                                                              {"ScrollBar", ScrollBarLoader::loader()}});
    if (!screen) return nullptr;
    if (ScrollBar* bar = screen->m_scrollThumb) {
        bar->setAnimationManager(LayoutFile::animationManagerOf(bar));
        bar->setBody(screen->m_scrollBar);
        if (ToyAdminTable* table = screen->m_tableLayer) {
            // The call holds bare pointers, so it relies on the bar and the table living together
            // in this screen's layout. The table view is asked for at each scroll and not
            // captured, so the call follows whatever view the table has then.
            table->setOnDidScroll(engine::CallFunc::create([bar, table] { bar->onDidScroll(table->getTableView()); }));
        }
    }
    return screen;
}

ToyAdminUI::~ToyAdminUI() { detach(); }

// Withdraws the screen only if the manager still points to this one, so a late destructor cannot
// wipe out another screen registered since. Running it twice, from close and then from the
// destructor, does no harm: the second time the pointer no longer matches.
void ToyAdminUI::detach() {
    Data* admin = data();
    if (admin && admin->getToyAdminUI() == this) admin->setToyAdminUI(nullptr);
}

// Each line claims one layout name and ends the search on a match; a name that none claims goes to
// the base class. Numbered names count from 1 and the arrays from 0, so "sp_toyballColor_3" lands
// in slot 2. The tab label slots must exist before the layout is read, which is why the
// constructor sizes them.
bool ToyAdminUI::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "table_layer", m_tableLayer)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_all", m_btnAll)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "img_on_all", m_imgOnAll)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_showcase", m_btnShowcase)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "img_on_showcase", m_imgOnShowcase)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_townhall", m_btnTownhall)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "img_on_townhall", m_imgOnTownhall)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_toybox", m_btnToybox)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "img_on_toybox", m_imgOnToybox)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_align", m_btnAlign)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "tx_align_type", m_txAlignType)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "tx_toy_name", m_txToyName)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "img_toy_bg", m_imgToyBg)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "img_grade", m_imgGrade)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "img_lock_bg", m_imgLockBg)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_toy_unlock", m_btnToyUnlock)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_toy_lock", m_btnToyLock)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "tx_toy_level", m_txToyLevel)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_toyballColor_1", m_spToyballColor[0])) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_toyballColor_2", m_spToyballColor[1])) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_toyballColor_3", m_spToyballColor[2])) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "node_toy", m_nodeToy)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "tx_location", m_txLocation)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "tx_coin", m_txCoin)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "tx_coin_per_hour", m_txCoinPerHour)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "tx_empty", m_txEmpty)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_view", m_btnView)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_go", m_btnGo)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "scrollBar", m_scrollBar)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "scrollThumb", m_scrollThumb)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "node_selectedFilter", m_nodeSelectedFilter)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_selectedFilterColor", m_spSelectedFilterColor)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "tx_view", m_txView)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "tx_go", m_txGo)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "tx_showcase1", m_showcaseTabLabels[0])) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "tx_showcase2", m_showcaseTabLabels[1])) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "tx_townhall1", m_townhallTabLabels[0])) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "tx_townhall2", m_townhallTabLabels[1])) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "tx_toybox1", m_toyboxTabLabels[0])) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "tx_toybox2", m_toyboxTabLabels[1])) return true;
    return UILayerModal::onAssignCCBMemberVariable(target, memberName, node);
}

// The left-hand names are the layout's and must match it letter for letter. They need not match
// the method: "onFind" leads to onSearch.
engine::SEL_MenuHandler ToyAdminUI::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onClose", menu_selector(ToyAdminUI::onClose)},
                                                         {"onAll", menu_selector(ToyAdminUI::onAll)},
                                                         {"onShowcase", menu_selector(ToyAdminUI::onShowcase)},
                                                         {"onTownhall", menu_selector(ToyAdminUI::onTownhall)},
                                                         {"onToyBox", menu_selector(ToyAdminUI::onToyBox)},
                                                         {"onAlign", menu_selector(ToyAdminUI::onAlign)},
                                                         {"onFind", menu_selector(ToyAdminUI::onSearch)},
                                                         {"onToyUnlock", menu_selector(ToyAdminUI::onToyUnlock)},
                                                         {"onToyLock", menu_selector(ToyAdminUI::onToyLock)},
                                                         {"onView", menu_selector(ToyAdminUI::onView)},
                                                         {"onGo", menu_selector(ToyAdminUI::onGo)}});
}

// Fills the texts that stay the same while the screen lives. Each tab caption has two labels, and
// both get the same text. The texts that depend on the tab, the sort or the toy are set by the
// redrawing methods instead.
void ToyAdminUI::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    for (engine::Label* label : m_showcaseTabLabels) CommonUtil::setString(label, STR::getUIText("SHOWCASE"));
    for (engine::Label* label : m_townhallTabLabels) CommonUtil::setString(label, STR::getUIText("TOWNHALL"));
    for (engine::Label* label : m_toyboxTabLabels) CommonUtil::setString(label, STR::getUIText("TOYBOX"));
    CommonUtil::setString(m_txView, STR::getUIText("VIEW_DETAIL"));
    CommonUtil::setString(m_txGo, STR::getUIText("GO_LOCATION"));
    CommonUtil::setString(m_txCoinPerHour, "/ " + make_string::format(STR::getUIText("TIME_STYLE_H"), 1));
}

// --- open and close ------------------------------------------------------------------------------------------

bool ToyAdminUI::open() {
    Data* admin = data();
    if (!UILayerModal::open() || !admin) return false;
    admin->setToyAdminUI(this);
    // Selecting comes before the timeline because its result chooses between "open" and
    // "open_empty". The table has no parent yet at this point, so selectFirstOfAll fills the panel
    // itself as well as telling the table.
    const bool any = selectFirstOfAll();
    changeAnimation(any ? "open" : "open_empty");
    if (m_tableLayer) m_tableLayer->setParent(this);
    // True skips the "default" timelines, as an opening timeline was started just above.
    refresh(true);
    changeSortMenu();
    CommonUtil::setVisible(m_spSelectedFilterColor, true);
    CommonUtil::setVisible(m_nodeSelectedFilter, false);
    StageTown* stage = StageTown::instance();
    if (StageTownMoneyHud* money = stage ? stage->getMoneyHud() : nullptr) {
        // Switches the money display to this screen's view; close brings the home display back.
        money->showView(StageTownMoneyHud::TOY_ADMIN);
        money->refresh(false);
    }
    AdjustCaller::instance()->sendGameEvent(kToyAdminOpenedGameEvent);
    return true;
}

// Detached first: a closed screen is destroyed.
bool ToyAdminUI::close() {
    // A second close ends here, for example when the popup's call arrives after the screen was
    // already closed.
    if (!isOpen()) return false;
    detach();
    StageTown* stage = StageTown::instance();
    if (!UILayerModal::close()) return false;
    // Uses only the local pointer taken earlier; no member may be touched once the base class has
    // closed the screen.
    if (stage) stage->showHomeHUD();
    return true;
}

// Looks at the tab of all toys whatever tab is current, but with the current sort and colour.
// False means that nothing was selected, and the earlier selection then stays as it was.
bool ToyAdminUI::selectFirstOfAll() {
    Data* admin = data();
    const std::vector<Toy*> toys = admin ? admin->getToy(Data::TAB_ALL, m_sortType, m_colorType) : std::vector<Toy*>();
    if (toys.empty() || !toys.front()) return false;
    const int64_t first = toys.front()->getClientActionId();
    selectedToy(first, true);
    if (m_tableLayer) m_tableLayer->selectedToy(first);
    return true;
}

// --- redrawing -----------------------------------------------------------------------------------------------

void ToyAdminUI::refresh(bool skipAnimation) {
    Data* admin = data();
    if (!admin) return;
    // Counts with the same tab, sort and colour as the reload below, so the timeline and the list
    // agree: 0 toys run "default_empty", 1 or more run "default".
    if (!skipAnimation) changeAnimation(admin->getToyCnt(m_curTab, m_sortType, m_colorType) < 1 ? "default_empty" : "default");
    // the reload selects the first toy of the new view, which fills the detail panel
    if (m_tableLayer) m_tableLayer->reloadData(m_curTab, m_sortType, m_colorType, false);
    changeTabMenu();
    changeSortMenu();
}

// The buttons are indexed by the tab's value, so their order must follow the enum from TAB_ALL, as
// 0, to TAB_TOY_BOX; a new tab needs a button in the same place. The current tab shows its
// button's children and cannot be pressed, the others are the reverse. If one button is missing
// from the layout, nothing is changed, not even the empty text.
void ToyAdminUI::changeTabMenu() {
    engine::MenuItem* const buttons[] = {m_btnAll, m_btnShowcase, m_btnTownhall, m_btnToybox};
    if (std::find(std::begin(buttons), std::end(buttons), nullptr) != std::end(buttons)) return;
    for (int tab = Data::TAB_ALL; tab <= Data::TAB_TOY_BOX; ++tab) {
        const bool current = tab == m_curTab;
        for (engine::Node* child : buttons[tab]->getChildren()) child->setVisible(current);
        CommonUtil::setEnableButton(buttons[tab], !current);
    }
    setEmptyString();
}

// Each tab has its own text for an empty list; TAB_ALL takes the general one through the default
// case.
void ToyAdminUI::setEmptyString() {
    const char* key = "TOY_MANAGEMENT_EMPTY";
    switch (m_curTab) {
        case Data::TAB_SHOWCASE: key = "TOY_MANAGEMENT_SHOWCASE_EMPTY"; break;
        case Data::TAB_TOWN_HALL: key = "TOY_MANAGEMENT_TOWNHALL_EMPTY"; break;
        case Data::TAB_TOY_BOX: key = "TOY_MANAGEMENT_TOYBOX_EMPTY"; break;
        default: break;
    }
    CommonUtil::setString(m_txEmpty, STR::getUIText(key));
}

// Names the sort in force. A value outside the two known sorts reports a failed check and leaves
// the old text standing.
void ToyAdminUI::changeSortMenu() {
    if (!m_txAlignType) return;
    switch (m_sortType) {
        case Data::SORT_LEVEL: CommonUtil::setString(m_txAlignType, STR::getUIText("LEVEL")); break;
        case Data::SORT_GRADE: CommonUtil::setString(m_txAlignType, STR::getUIText("RANK")); break;
        default: GAME_FAILED_CHECK("undefined value."); break;
    }
}

// Choosing the current tab again does nothing, which spares a reload that would move the selection
// to the first toy. The tab is stored before the refresh because the refresh reads it.
void ToyAdminUI::setCurTab(Data::TabMenu tab) {
    if (tab == m_curTab) return;
    m_curTab = tab;
    refresh(false);
}

void ToyAdminUI::changeAnimation(const std::string& name) {
    if (!name.empty()) runTimeline(name);
}

// --- the selected toy ----------------------------------------------------------------------------------------

void ToyAdminUI::selectedToy(int64_t clientActionId, bool silent) {
    // The id must be stored first, since setDetilInfo finds its toy through it. The silent flag is
    // only passed along and ends up in the drawing of the lock.
    m_selectedClientActionId = clientActionId;
    setDetilInfo(silent);
}

// Looks the toy up anew on each call, so no toy pointer is kept between events. Null without a
// manager, and callers must check for it.
Toy* ToyAdminUI::selectedToyOrNull() const {
    Data* admin = data();
    return admin ? admin->getToy(m_selectedClientActionId) : nullptr;
}

// Fills the panel from two sources: the toy gives what is its own, such as level, lock and
// building, and its record gives name, grade, colours and whether it can be sold. Without a toy or
// a record it returns before changing anything.
void ToyAdminUI::setDetilInfo(bool silent) {
    Toy* toy = selectedToyOrNull();
    const TbToy* record = toy ? DataMgr::instance()->getTbToy(toy->getId()) : nullptr;
    if (!record) return;
    // Kept for the lock requests, which send the toy's id along with the client action id.
    m_selectedToyId = toy->getId();
    CommonUtil::setString(m_txToyLevel, make_string::format("Lv.%d", toy->getLevel()));
    // A separate figure is built for display from the record and level; the listed toy itself is
    // not moved into the panel. The old figure is removed first, so that the node holds one at a
    // time.
    if (Toy* figure = ToyFigure::create(*record, toy->getLevel())) {
        if (m_nodeToy) {
            m_nodeToy->removeAllChildrenWithCleanup(true);
            m_nodeToy->addChild(figure, 0);
        }
    }
    CommonUtil::setString(m_txToyName, record->getName(), true, 0.f, 2);
    CommonUtil::setTexture(m_imgGrade, IconUtil::getToyGradeIconFromType(record->getGrade(), false));
    CommonUtil::setString(m_txCoin, make_string::formatNumber(static_cast<int>(toy->calcAutogenCoinPerHour())));

    // the last mark is filled first, so that fewer colours keep to the first sprites
    for (engine::Sprite* sprite : m_spToyballColor) CommonUtil::setVisible(sprite, false);
    const std::vector<COLOR_TYPE>& colors = record->getColors();
    // There are three sprites, so a fourth colour and any after it would not be shown.
    const int shown = std::min<int>(3, static_cast<int>(colors.size()));
    // With two colours, shown is 2: the first colour goes to sprite 1, the second to sprite 0, and
    // sprite 2 stays hidden. With three, the first goes to sprite 2 and the last to sprite 0.
    for (int i = 0; i < shown; ++i) setColorAttribute(m_spToyballColor[shown - 1 - i], colors[static_cast<std::size_t>(i)]);

    // Only a toy that can be sold has a lock to show. For the others both buttons are hidden
    // explicitly, because the toy selected before may have left one of them visible.
    const bool sellable = record->isSellable();
    CommonUtil::setVisible(m_imgLockBg, sellable);
    if (sellable) {
        refreshLock(toy->isLock(), silent);
    } else {
        CommonUtil::setVisible(m_btnToyUnlock, false);
        CommonUtil::setVisible(m_btnToyLock, false);
    }
    ToyBuilding* building = toy->getBuilding();
    if (TbObject* object = building ? building->getTbObject() : nullptr) CommonUtil::setString(m_txLocation, object->getName(), true, 0.f, 1);
}

// The lock is drawn by the toy popup's shared routine, which is handed this screen to work on.
void ToyAdminUI::refreshLock(bool locked, bool silent) { ToyBuildingToyPopup::showLock(this, locked, silent); }

// Whether anything is left is judged over all toys of the chosen colour, not over the current tab,
// so a tab that is empty by itself still reaches the reload.
void ToyAdminUI::refreshReload() {
    Data* admin = data();
    if (!admin) return;
    if (admin->getToy(Data::TAB_ALL, m_sortType, m_colorType).empty()) {
        changeAnimation("open_empty");
        return;
    }
    selectFirstOfAll();
    // its own last step selects the first toy of the current tab's view
    if (m_tableLayer) m_tableLayer->reloadData(m_curTab, m_sortType, m_colorType, false);
}

// Called by the popup that onView opens, after a level-up. Level text and figure are built from
// the toy's level, so the toy is selected again after the reload to draw them anew.
void ToyAdminUI::refreshLevel() {
    if (!m_tableLayer) return;
    m_tableLayer->reloadAndFocusSelcetedToy();
    m_tableLayer->selectedToy(m_selectedClientActionId);
}

// --- colour filter -------------------------------------------------------------------------------------------

void ToyAdminUI::showToyballAttributePopup() {
    // The popup stays a child under its tag and is found again on later calls; it is created only
    // when no such child exists.
    auto* popup = dynamic_cast<CommonToyballAttributePopup*>(getChildByTag(kAttributePopupTag));
    if (popup) {
        popup->open();
    } else {
        popup = CommonToyballAttributePopup::createByCCB();
        if (!popup) return;
        addChild(popup, 0, kAttributePopupTag);
        popup->open();
    }
    popup->addSelectCallback([this](COLOR_TYPE color) { selectToyballAttribute(color); });
}

// The colour is stored before the refresh, which counts and reloads with it; tab and sort are
// kept. COLOR_ALL means no filter: the filter node is hidden and the mark's texture is left alone,
// since there is no single colour to show.
void ToyAdminUI::selectToyballAttribute(COLOR_TYPE color) {
    m_colorType = color;
    CommonUtil::setVisible(m_spSelectedFilterColor, true);
    const bool chosen = color != COLOR_ALL;
    CommonUtil::setVisible(m_nodeSelectedFilter, chosen);
    if (chosen) CommonUtil::setTexture(m_spSelectedFilterColor, IconUtil::getColorAttributeFromType(color, false, false));
    refresh(false);
}

void ToyAdminUI::setColorAttribute(engine::Sprite* sprite, COLOR_TYPE color) { IconUtil::setColorAttribute(sprite, color, true); }

// --- handlers ------------------------------------------------------------------------------------------------

void ToyAdminUI::onClose(engine::Ref*) { close(); }
void ToyAdminUI::onAll(engine::Ref*) { setCurTab(Data::TAB_ALL); }
void ToyAdminUI::onShowcase(engine::Ref*) { setCurTab(Data::TAB_SHOWCASE); }
void ToyAdminUI::onTownhall(engine::Ref*) { setCurTab(Data::TAB_TOWN_HALL); }
void ToyAdminUI::onToyBox(engine::Ref*) { setCurTab(Data::TAB_TOY_BOX); }
void ToyAdminUI::onSearch(engine::Ref*) { showToyballAttributePopup(); }

// Switches between the two sorts, level to grade and back, and reloads the current tab in the new
// order.
void ToyAdminUI::onAlign(engine::Ref*) {
    m_sortType = m_sortType == Data::SORT_LEVEL ? Data::SORT_GRADE : Data::SORT_LEVEL;
    refresh(false);
}

void ToyAdminUI::onToyUnlock(engine::Ref*) {
    if (Data* admin = data()) admin->reqToyLock(m_selectedClientActionId, m_selectedToyId, true);
}

void ToyAdminUI::onToyLock(engine::Ref*) {
    if (Data* admin = data()) admin->reqToyLock(m_selectedClientActionId, m_selectedToyId, false);
}

void ToyAdminUI::onView(engine::Ref*) {
    Toy* toy = selectedToyOrNull();
    if (!toy) return;
    ToyBuildingToyPopup* popup = ToyBuildingToyPopup::createByCCB();
    StageTown* stage = StageTown::instance();
    // Both are checked before anything is wired up, so a failure leaves this screen open and
    // unchanged.
    if (!popup || !stage) return;
    // Held by the calls: a screen gone before the popup closes is closed no more.
    const engine::RefPtr<ToyAdminUI> self(this);
    popup->setSelector(ToyBuildingToyPopup::showGuideArrowsCall(toy), engine::CallFunc::create([self] { self->close(); }));
    popup->setObject(toy->getBuilding(), toy);
    // Keeps the list behind the popup in step with a level-up made in it.
    popup->setLevelupCallFunc([self] { self->refreshLevel(); });
    // The popup is added to the stage and not to this screen, because one of its calls closes this
    // screen and a child would go with it.
    stage->addScreen(popup, ZLayer::kPopup, StageTag::kToyBuildingToy);
    popup->open();
}

void ToyAdminUI::onGo(engine::Ref*) {
    Toy* toy = selectedToyOrNull();
    ToyBuilding* building = toy ? toy->getBuilding() : nullptr;
    StageTown* stage = StageTown::instance();
    if (building && stage) {
        // A building under upgrade is neither made movable nor asked for its toy picture, but the
        // map still moves to it and it still takes the focus.
        if (!building->isUpgrading()) {
            building->setMovable();
            if (!building->isEmpty()) building->showToyPicture();
        }
        building->playTouchSound();
        stage->centerMapPos(building, engine::Vec2(0.f, 0.f), kCenterSeconds);
        stage->setFocusedLayer(building);
    }
    // Runs even when the toy has no building, so the button always leaves the screen. It stays
    // last because closing may destroy the screen.
    close();
}
