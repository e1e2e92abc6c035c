/*
 * Lists the slots of the box that ToyBoxUI currently shows, reveals them one after another and
 * opens a popup for a tapped slot. reloadData takes a snapshot of the box (toy indices, free
 * slots, whether a slot can be bought), from which the table view's questions about row count,
 * heights and cells are then answered. Each row passes its share on to six items, and an item
 * chooses its timelines by what it was last given. The box itself is not stored here but fetched
 * from ToyBoxUI at each use, and a changed box needs another reloadData.
 */
#include "ToyBox/ToyBoxTable.h"

#include <algorithm>
#include <new>

#include "Data/DataMgr.h"
#include "Data/TbObject.h"
#include "Data/TbObjectRecords.h"
#include "Data/TbToy.h"
#include "Frame/GameLog.h"
#include "Toy/Toy.h"
#include "ToyBox/ToyBox.h"
#include "ToyBox/ToyBoxSlotExpandPopup.h"
#include "ToyBox/ToyBoxUI.h"
#include "ToyBuilding/ToyBuildingSlotExpand.h"
#include "ToyBuilding/ToyBuildingToyPopup.h"
#include "Town/StageTown.h"
#include "UI/IconUtil.h"
#include "UI/JellButton.h"
#include "UI/LayersAndTags.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "Util/CommonUtil.h"
#include "Util/NodeUtil.h"
#include "Util/make_string.h"
#include "engine/actions/ActionInstant.h"
#include "engine/core/Director.h"
#include "engine/extensions/TableViewCell.h"
#include "engine/label/Label.h"
#include "engine/menu/MenuItem.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/Sprite.h"

namespace {

constexpr int kColumns = ToyBoxCell::kColumns;
constexpr int kNameLines = 2;

}  // namespace

// --- the view --------------------------------------------------------------------------------------------

ToyBoxTableView* ToyBoxTableView::create(engine::TableViewDataSource* dataSource, const engine::Size& viewSize) {
    return createView(new (std::nothrow) ToyBoxTableView(), dataSource, viewSize, nullptr);
}

// --- the table -------------------------------------------------------------------------------------------

void ToyBoxTableLayer::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // The view is built once: a second call finds m_tableView set and leaves it alone.
    if (m_tableView || !canShowList()) return;
    m_tableView = showList(ToyBoxTableView::create(this, getContentSize()));
}

void ToyBoxTableLayer::reloadData() {
    ToyBox* box = ToyBoxUI::getToyBox();
    if (!box || !m_tableView) return;
    // The index list, the buy flag and the free count must all be settled before the view reloads,
    // because its callbacks read them to count and fill the rows.
    sortAttribute();
    // Without the box's record the flag keeps the value of the previous reload.
    if (box->getTbObject()) m_purchasableSlot = ToyBuildingSlotExpand::nextSlotPrice(box) != nullptr;
    // A box loaded over its slots (the server's count) has no free slot, never a negative count of them.
    m_emptySlotCount = std::max(0, box->getSlotCount() - static_cast<int>(box->getToys().size()));
    m_tableView->reloadData();
}

// Stores positions in the box's toy list, not pointers, so the list is valid only until the box's
// toys change. With a colour chosen, a box whose toys 0, 2 and 5 have that colour gives {0, 2, 5};
// a toy of several colours is listed under each of them.
void ToyBoxTableLayer::sortAttribute() {
    ToyBox* box = ToyBoxUI::getToyBox();
    if (!box) return;
    m_toyIndexList.clear();
    const int count = static_cast<int>(box->getToys().size());
    for (int i = 0; i < count; ++i) {
        if (m_selectColor != COLOR_ALL) {
            const Toy* toy = box->getToy(i);
            const TbToy* record = toy ? DataMgr::instance()->getTbToy(toy->getId()) : nullptr;
            // A toy without a record has no known colours, so a colour filter drops it, while
            // COLOR_ALL still lists it.
            if (!record) continue;
            const std::vector<COLOR_TYPE>& colours = record->getColors();
            if (std::find(colours.begin(), colours.end(), m_selectColor) == colours.end()) continue;
        }
        m_toyIndexList.push_back(i);
    }
}

int ToyBoxTableLayer::shownSlots() const {
    // The filter shortens only the toy part, since the free slots are counted from all toys of the
    // box. With 20 slots, 15 toys and 4 of the chosen colour, this gives 4 + 5 free + 1 to buy =
    // 10.
    return static_cast<int>(m_toyIndexList.size()) + m_emptySlotCount + (m_purchasableSlot ? 1 : 0);
}

ssize_t ToyBoxTableLayer::numberOfCellsInTableView(engine::TableView*) { return rowCountWithEnd(shownSlots(), kColumns); }

engine::Size ToyBoxTableLayer::tableCellSizeForIndex(engine::TableView* table, ssize_t idx) {
    // The first row is tested before the last, so a table of a single row gets the first row's
    // height of 120.
    if (idx == 0) return engine::Size(kRowWidth, kFirstRowHeight);
    if (idx == numberOfCellsInTableView(table) - 1) return engine::Size(kRowWidth, kLastRowHeight);
    return engine::Size(kRowWidth, kRowHeight);
}

engine::TableViewCell* ToyBoxTableLayer::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    ToyBoxCell* row = nullptr;
    engine::TableViewCell* cell = cellWithRow(table, kRowTag, row);
    if (!row) {
        GAME_FAILED_CHECK("check cell.");
        return cell;
    }
    ToyBox* box = ToyBoxUI::getToyBox();
    if (!box) return cell;
    const int listed = static_cast<int>(m_toyIndexList.size());
    // From here on positions run through the whole table: toys below `listed`, free slots below
    // `free`, the slot to buy exactly at `free`, hidden slots after it. With 8 toys, 3 free slots
    // and one to buy, row 1 covers positions 6 to 11: two toys, three free slots and, at 11, the
    // slot to buy.
    const int free = listed + m_emptySlotCount;
    for (int column = 0; column < kColumns; ++column) {
        const int position = static_cast<int>(idx) * kColumns + column;
        if (position >= free) {
            // Slots past the end are still set, as hidden ones, so that a row used before for
            // other positions shows nothing old.
            const bool purchasable = m_purchasableSlot && position == free;
            row->setToy(column, purchasable, nullptr, purchasable);
        } else if (position < listed) {
            row->setToy(column, true, box->getToy(static_cast<int>(m_toyIndexList[position])), false);
        } else {
            row->setToy(column, true, nullptr, false);
        }
    }
    return cell;
}

void ToyBoxTableLayer::setCellPositionOnTop(int row, bool animated) {
    if (!m_tableView) return;
    const float height = tableCellSizeForIndex(m_tableView, row).height;
    // The offset is lowest at the top of the list and rises by the row heights as it scrolls down;
    // 0 is the bottom and the cap. With a minimum of -400 and rows of 110, row 2 gives -180, while
    // row 5 would give 150 and stays at 0.
    const float y = std::min(0.f, m_tableView->minContainerOffset().y + height * static_cast<float>(row));
    m_tableView->setContentOffset(engine::Vec2(m_tableView->getContentOffset().x, y), animated);
}

// --- the opening ---------------------------------------------------------------------------------------------

void ToyBoxTableLayer::runOpenAction() {
    revealRows<ToyBoxCell>(
        m_tableView, kRowTag,
        [this](engine::Node* row, int order, bool carriesEnd) { startRunAction(row, order, carriesEnd); },
        [this] { callback_action_complete(); });
}

void ToyBoxTableLayer::startRunAction(engine::Node* row, int order, bool carriesEnd) {
    // carriesEnd marks the row whose end also ends the opening; the callback then lifts the touch
    // lock.
    startRowReveal<ToyBoxCell>(m_tableView, row, order, carriesEnd, [this] { callback_action_complete(); });
}

void ToyBoxTableLayer::callback_action_complete() {
    if (m_tableView) m_tableView->setOpenAnimationLock(false);
}

// --- a row -----------------------------------------------------------------------------------------------

ToyBoxCell* ToyBoxCell::createByCCB() {
    auto* row = LayoutFile::read<ToyBoxCell>(kLayoutFile, {{"ToyBoxCell", ToyBoxCellLoader::loader()},
                                                           {"ToyBoxItem", ToyBoxItemLoader::loader()}});
    if (!row) {
        GAME_FAILED_CHECK("Failed to load ToyBoxCell.");
        return nullptr;
    }
    // Every slot plays timelines of its own, so each item needs the animation manager of its own
    // nested layout before setToy first runs one.
    for (ToyBoxItem* item : row->m_items)
        if (item) item->setAnimationManager(LayoutFile::animationManagerOf(item));
    return row;
}

bool ToyBoxCell::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    static const char* const kNames[kColumns] = {"item1", "item2", "item3", "item4", "item5", "item6"};
    for (int column = 0; column < kColumns; ++column) {
        if (UI_BIND_MEMBER(target, memberName, node, kNames[column], m_items[column])) {
            // The slot also takes its member name as node name, so it can be found by name among
            // the row's children.
            node->setName(kNames[column]);
            return true;
        }
    }
    return false;
}

void ToyBoxCell::onNodeLoaded(engine::Node*, engine::NodeLoader*) { NodeUtil::setCascadeOpacityRecursive(this); }

ToyBoxItem* ToyBoxCell::getToy(int column) const { return column >= 0 && column < kColumns ? m_items[column] : nullptr; }

void ToyBoxCell::setToy(int column, bool visible, Toy* toy, bool purchasable) {
    ToyBoxItem* item = getToy(column);
    if (!item) return;
    item->setVisible(visible);
    // A hidden slot forgets its toy too: the toy may be sold before the slot shows again.
    item->setToy(visible ? toy : nullptr, visible && purchasable);
}

double ToyBoxCell::revealEnd(int order) const {
    // Slots are numbered through all rows, so a row's first slot has the number order * 6. The row
    // of order 2 starts at slot 12, which is 12 * 0.02 = 0.24 s into the opening. startRunAction
    // has to use the same numbering, or the end computed here would not match what is seen.
    return ListReveal::revealEnd(m_items, kColumns, order * kColumns, kRevealStep);
}

void ToyBoxCell::startRunAction(int order, const std::function<void()>& completion) {
    ListReveal::revealCards(m_items, kColumns, order * kColumns, kRevealStep, nullptr,
                            completion ? engine::CallFunc::create(completion) : nullptr);
}

// --- a slot ----------------------------------------------------------------------------------------------

bool ToyBoxItem::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    // The order matters: the index is the grade that showToy compares with the record's, so 0 is
    // "bg_d" and 4 is "bg_s".
    static const char* const kGradeBgs[] = {"bg_d", "bg_c", "bg_b", "bg_a", "bg_s"};
    for (int grade = 0; grade < 5; ++grade)
        if (UI_BIND_MEMBER(target, memberName, node, kGradeBgs[grade], m_gradeBgs[grade])) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "img", m_img)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_toyballColor_1", m_colors[0])) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_toyballColor_2", m_colors[1])) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_toyballColor_3", m_colors[2])) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_name", m_lblName)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_lv", m_lblLv)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_price", m_lblPrice)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "icon_price", m_iconPrice)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "occupied_rank", m_occupiedRank)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btnProfile", m_btnProfile)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btnEmpty", m_btnEmpty)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btnExpand", m_btnExpand)) return true;
    return false;
}

engine::SEL_MenuHandler ToyBoxItem::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName,
                                  {{"onClick", menu_selector(ToyBoxItem::onBtn)},
                                   {"onExpand", menu_selector(ToyBoxItem::onExpandBtn)},
                                   {"onEmpty", menu_selector(ToyBoxItem::onEmptyBtn)}});
}

void ToyBoxItem::setToy(Toy* toy, bool purchasable) {
    // The same item is filled again and again, so the button's scale is put back before it shows
    // something else.
    if (m_btnProfile) m_btnProfile->revertScale();
    m_toy = toy;
    m_purchasable = purchasable;
    // The slot to buy comes before a toy: with `purchasable` set, a toy passed along is not drawn.
    if (purchasable) {
        showPrice();
        runTimeline("toy_slot");
    } else if (toy) {
        // The timeline runs only when the toy could be drawn, so a toy without a record does not
        // switch the slot to the toy look.
        if (showToy(toy)) runTimeline("toy_profile");
    } else {
        runTimeline("toy_add");
    }
}

void ToyBoxItem::showPrice() {
    // The price is looked up again at each showing, as it belongs to the box's next slot and
    // changes with each purchase. The slot has no text label, hence the null.
    if (const TbObjectSlotPrice* price = ToyBuildingSlotExpand::nextSlotPrice(ToyBoxUI::getToyBox()))
        ToyBuildingSlotExpand::showPrice(*price, nullptr, m_iconPrice, m_lblPrice);
}

bool ToyBoxItem::showToy(Toy* toy) {
    const TbToy* record = DataMgr::instance()->getTbToy(toy->getId());
    if (!record) return false;
    engine::TextureCache* textures = engine::Director::getInstance()->getTextureCache();
    if (m_img && textures)
        CommonUtil::setTexture(
            m_img, textures->addImage(IconUtil::getToyProfileFromResourceCode(record->getResourceCode(), toy->getLevel())));
    CommonUtil::setString(m_lblName, record->getName(), true, 0.f, kNameLines);
    CommonUtil::setString(m_lblLv, make_string::format("Lv.%d", toy->getLevel()));
    IconUtil::setColorAttributes(m_colors, kMaxColors, record->getColors(), true, kColorCentre, kColorGap);
    CommonUtil::setTexture(m_occupiedRank, IconUtil::getToyBoxGradeIconFromType(record->getGrade()));
    // Exactly the background whose index equals the grade shows: grade 3 shows "bg_a" and hides
    // the other four.
    for (int grade = 0; grade < 5; ++grade) CommonUtil::setVisible(m_gradeBgs[grade], record->getGrade() == grade);
    return true;
}

// Goes by what the last setToy stored, so the slot must be filled before its opening plays.
// `newlyBought` matters only for a free slot, which is what the slot to buy turns into once paid
// for.
void ToyBoxItem::runOpenAnimation(bool newlyBought) {
    if (m_purchasable) {
        runTimeline("open_toy_slot");
    } else if (m_toy) {
        runTimeline("open_toy_profile");
    } else {
        runTimeline(newlyBought ? "open_toy_expand" : "open_toy_add");
    }
}

void ToyBoxItem::onBtn(engine::Ref*) {
    GameLog::info("ToyBoxItem::onBtn");
    ToyBuildingToyPopup* popup = ToyBuildingToyPopup::createByCCB();
    StageTown* stage = StageTown::instance();
    // All three are checked before anything is set up, so a slot without a toy or a town without
    // its stage opens nothing.
    if (!popup || !m_toy || !stage) return;
    popup->setSelector(ToyBuildingToyPopup::showGuideArrowsCall(m_toy), nullptr);
    popup->setObject(ToyBoxUI::getToyBox(), m_toy);
    stage->addScreen(popup, ZLayer::kPopup, StageTag::kToyBuildingToy);
    popup->open();
}

void ToyBoxItem::onExpandBtn(engine::Ref*) {
    GameLog::info("ToyBoxItem::onExpandBtn");
    ToyBoxSlotExpandPopup* popup = ToyBoxSlotExpandPopup::createByCCB();
    StageTown* stage = StageTown::instance();
    if (!popup || !stage) return;
    // The box has to be set before open, which returns false without one.
    popup->setToyBox(ToyBoxUI::getToyBox());
    stage->addScreen(popup, ZLayer::kPopup);
    popup->open();
}

void ToyBoxItem::onEmptyBtn(engine::Ref*) {
    CommonToySelectPopup* picker = CommonToySelectPopup::createByCCB();
    StageTown* stage = StageTown::instance();
    if (!picker || !stage) return;
    // The building is set on the picker's class, not on this picker, and before it opens, so that
    // the choice is made for this box.
    CommonToySelectPopup::setBuilding(ToyBoxUI::getToyBox());
    stage->addScreen(picker, ZLayer::kPopup, StageTag::kCommonToySelect);
    picker->open();
}
