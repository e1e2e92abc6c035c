/*
 * Draws one entry of the storage lists and carries out its buttons. The owner hands over a subject
 * through setItemInfo, which stores a pointer and a kind; refresh then branches on that kind to
 * one of three drawing routines, and the handlers branch on the same kind when a button is
 * pressed. A cell can be filled again with another subject, so much of the drawing switches nodes
 * both on and off instead of relying on the layout's first state. Clearing, setting and refreshing
 * belong in that order, since a draw reads what the last setter left behind.
 */
#include "StorageBox/StorageBoxTableItem.h"

#include <typeinfo>

#include "Adjust/TDManager.h"
#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Data/TbFactor.h"
#include "Data/TbInvenObject.h"
#include "Data/TbItem.h"
#include "Data/TbObject.h"
#include "Data/TbObjectRecords.h"
#include "Data/TbToy.h"
#include "Frame/GameLog.h"
#include "Frame/STR.h"
#include "StorageBox/StorageBoxResellPopup.h"
#include "StorageBox/StorageBoxUI.h"
#include "Toy/Toy.h"
#include "Toy/ToyFigure.h"
#include "Town/MapObject.h"
#include "Town/MapObjectFootprints.h"
#include "Town/StageTown.h"
#include "Town/TownMapLayer.h"
#include "UI/IconUtil.h"
#include "UI/JellButton.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/MsgBox.h"
#include "UI/NodeSortInfo.h"
#include "UI/NodeSortUtil.h"
#include "Util/CommonUtil.h"
#include "Util/make_string.h"
#include "engine/core/Director.h"
#include "engine/actions/ActionInstant.h"
#include "engine/core/Scene.h"
#include "engine/label/Label.h"
#include "engine/menu/MenuItem.h"
#include "engine/sprites/Scale9Sprite.h"
#include "engine/sprites/Sprite.h"

namespace {

constexpr int kNameLines = 2;

// Both types count as decorations. Below this means no level label, no info button and no limit on
// how many may stand on the map.
bool isDecoration(const TbObject& record) {
    return record.getType() == TbObject::DECORATION || record.getType() == TbObject::DECORATION_LINK;
}

void setNameText(engine::Label* label, const std::string& name) {
    if (label) CommonUtil::setString(label, name, true, label->getContentSize().width, kNameLines);
}

std::string levelText(int level) { return make_string::format("Lv.%d", level); }

}  // namespace

// --- layout ------------------------------------------------------------------------------------------------------

bool StorageBoxTableItem::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (UI_BIND_MEMBER(target, name, node, "btn_object", m_btnObject)) return true;
    if (UI_BIND_MEMBER(target, name, node, "btn_toyball", m_btnToyball)) return true;
    if (UI_BIND_MEMBER(target, name, node, "node_toy", m_nodeToy)) return true;
    if (UI_BIND_MEMBER(target, name, node, "lbl_toyballName", m_lblToyballName)) return true;
    if (UI_BIND_MEMBER(target, name, node, "sp_grade", m_spGrade)) return true;
    if (UI_BIND_MEMBER(target, name, node, "sp_grade_bg", m_spGradeBg)) return true;
    if (UI_BIND_MEMBER(target, name, node, "node_grade_s", m_nodeGradeS)) return true;
    if (UI_BIND_MEMBER(target, name, node, "node_light_eff", m_nodeLightEff)) return true;
    if (UI_BIND_MEMBER(target, name, node, "sp_toyballColor_1", m_spToyballColor[0])) return true;
    if (UI_BIND_MEMBER(target, name, node, "sp_toyballColor_2", m_spToyballColor[1])) return true;
    if (UI_BIND_MEMBER(target, name, node, "sp_toyballColor_3", m_spToyballColor[2])) return true;
    if (UI_BIND_MEMBER(target, name, node, "lbl_toyballCount", m_lblToyballCount)) return true;
    if (UI_BIND_MEMBER(target, name, node, "sp_toyballCountBg", m_spToyballCountBg)) return true;
    if (UI_BIND_MEMBER(target, name, node, "lbl_toyballUnlockLevel", m_lblToyballUnlockLevel)) return true;
    if (UI_BIND_MEMBER(target, name, node, "node_toyballLock", m_nodeToyballLock)) return true;
    if (UI_BIND_MEMBER(target, name, node, "node_toyballDisposition", m_nodeToyballDisposition)) return true;
    if (UI_BIND_MEMBER(target, name, node, "sp_object_icon", m_spObjectIcon)) return true;
    if (UI_BIND_MEMBER(target, name, node, "sp_item_icon", m_spItemIcon)) return true;
    if (UI_BIND_MEMBER(target, name, node, "lbl_objectName", m_lblObjectName)) return true;
    if (UI_BIND_MEMBER(target, name, node, "lbl_objectLevel", m_lblObjectLevel)) return true;
    if (UI_BIND_MEMBER(target, name, node, "lbl_obj_count", m_lblObjCount)) return true;
    if (UI_BIND_MEMBER(target, name, node, "sp_obj_count_bg", m_spObjCountBg)) return true;
    if (UI_BIND_MEMBER(target, name, node, "sp_objectColor", m_spObjectColor)) return true;
    if (UI_BIND_MEMBER(target, name, node, "lbl_tileSize", m_lblTileSize)) return true;
    if (UI_BIND_MEMBER(target, name, node, "sp_tile", m_spTile)) return true;
    if (UI_BIND_MEMBER(target, name, node, "btn_objectInfo", m_btnObjectInfo)) return true;
    if (UI_BIND_MEMBER(target, name, node, "sp_bgShowcase", m_spBgShowcase)) return true;
    if (UI_BIND_MEMBER(target, name, node, "lbl_objectUnlockLevel", m_lblObjectUnlockLevel)) return true;
    if (UI_BIND_MEMBER(target, name, node, "node_objectLock", m_nodeObjectLock)) return true;
    if (UI_BIND_MEMBER(target, name, node, "node_objectDisposition", m_nodeObjectDisposition)) return true;
    return false;
}

engine::SEL_MenuHandler StorageBoxTableItem::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name) {
    return UI_BIND_MENU_SELECTORS(target, name,
                                  {{"onSelect", menu_selector(StorageBoxTableItem::onSelect)},
                                   {"onSell", menu_selector(StorageBoxTableItem::onSell)},
                                   {"onInfo", menu_selector(StorageBoxTableItem::onInfo)},
                                   {"onTouched", menu_selector(StorageBoxTableItem::onTouched)}});
}

void StorageBoxTableItem::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // The middle mark's x is remembered now, while it still stands where the layout put it.
    // refreshToyball moves the marks later, so reading the position then could take a shifted
    // centre. Without that mark the centre stays 0.
    if (m_spToyballColor[1]) m_colorRowCenter = m_spToyballColor[1]->getPositionX();
}

engine::Rect StorageBoxTableItem::getItemRect() const {
    if (!m_btnObject) return engine::Rect();
    return engine::Rect(m_btnObject->getPosition(), m_btnObject->getContentSize());
}

// --- subject -------------------------------------------------------------------------------------------------------

void StorageBoxTableItem::setItemInfo(const TbItem* item) {
    if (!item) return;
    // The kind is set from the type only for the two types below. After clearSubject any other
    // type leaves KIND_NONE, so refresh draws nothing even though the item is stored.
    m_item = item;
    if (item->getType() == TbItem::ITEM_TOY_BALL) m_kind = KIND_TOYBALL;
    if (item->getType() == TbItem::ITEM_EXPANSION) m_kind = KIND_ETC;
}

void StorageBoxTableItem::setItemInfo(TbInvenObject* stored) {
    m_stored = stored;
    m_kind = KIND_OBJECT;
}

void StorageBoxTableItem::clearSubject() {
    m_kind = KIND_NONE;
    m_item = nullptr;
    m_stored = nullptr;
}

void StorageBoxTableItem::refresh(MapObjectFootprints* footprints) {
    switch (m_kind) {
        case KIND_TOYBALL: refreshToyball(); break;
        case KIND_ETC: refreshEtc(); break;
        case KIND_OBJECT: refreshObject(footprints); break;
        default: break;
    }
}

void StorageBoxTableItem::setCountText(engine::Label* label, engine::Scale9Sprite* badge, int count) {
    const std::string text = count > kCountShownUpTo ? "x" + std::to_string(kCountShownUpTo) + "+"
                                                     : "x" + make_string::formatNumber(count);
    CommonUtil::setString(label, text);
    if (label && badge) {
        // Measured after the new text is set, because the badge follows the label's width: a label
        // 40 wide gives a badge 50 wide. The height is kept.
        badge->setPreferredSize(
            engine::Size(label->getContentSize().width + kCountBadgePad, badge->getPreferredSize().height));
    }
}

void StorageBoxTableItem::setColorAttribute(engine::Sprite* mark, COLOR_TYPE colour) {
    if (colour == COLOR_ALL) {
        CommonUtil::setVisible(mark, false);
        return;
    }
    CommonUtil::setVisible(mark, true);
    CommonUtil::setTexture(mark, IconUtil::getColorAttributeFromType(colour, false, false));
}

// --- drawing -------------------------------------------------------------------------------------------------------

void StorageBoxTableItem::refreshToyball() {
    // Comes before the checks, so the button gets its scale back even when the item or its toy
    // record is missing.
    if (m_btnToyball) m_btnToyball->revertScale();
    if (!m_item) return;
    const TbToy* toy = DataMgr::instance()->getTbToyLinkItemId(m_item->getId());
    if (!toy) return;
    runTimeline(m_item->isSellable() ? "toy_2btn" : "toy_1btn");
    setNameText(m_lblToyballName, toy->getName());
    if (m_nodeToy) {
        // A refilled cell still holds the figure of its previous toy. It is removed by tag before
        // the new one takes the same tag; otherwise figures would pile up and onTouched could find
        // the old one. A child with this tag that is not a Toy is left in place.
        if (dynamic_cast<Toy*>(m_nodeToy->getChildByTag(kToyTag))) m_nodeToy->removeChildByTag(kToyTag, true);
        if (Toy* figure = ToyFigure::create(*toy, kShownToyLevel)) m_nodeToy->addChild(figure, 0, kToyTag);
    }
    const int count = InventoryMgr::instance()->getItemCount(m_item->getId());
    // A single toy ball shows no number: with 1 or 0 both label and badge are hidden, with 2 they
    // appear and read "x2".
    CommonUtil::setVisible(m_lblToyballCount, count >= 2);
    CommonUtil::setVisible(m_spToyballCountBg, count >= 2);
    if (count >= 2) setCountText(m_lblToyballCount, m_spToyballCountBg, count);

    // Grade S has its own node and light effect in place of the icon and card of the other grades.
    // Both groups are set each time, so a cell that goes from S to another grade drops the effect.
    const bool gradeS = toy->getGrade() == TbToy::GRADE_S;
    CommonUtil::setVisible(m_nodeGradeS, gradeS);
    CommonUtil::setVisible(m_nodeLightEff, gradeS);
    CommonUtil::setVisible(m_spGrade, !gradeS);
    CommonUtil::setVisible(m_spGradeBg, !gradeS);
    if (!gradeS) {
        CommonUtil::setTexture(m_spGrade, IconUtil::getToyGradeIconFromType(toy->getGrade(), true));
        CommonUtil::setTexture(m_spGradeBg, IconUtil::getToyGradeCardFromType(toy->getGrade()));
    }

    for (engine::Sprite* mark : m_spToyballColor) CommonUtil::setVisible(mark, false);
    NodeSortInfo row(NodeSortDir::Right);
    const auto& colours = toy->getColors();
    // Colours beyond the third have no mark and are skipped. For a toy with two colours, marks 0
    // and 1 are shown and put in the row, and mark 2 stays hidden from the loop above.
    for (std::size_t i = 0; i < colours.size() && i < static_cast<std::size_t>(kMaxColors); ++i) {
        setColorAttribute(m_spToyballColor[i], colours[i]);
        row.addNodeWithGap(m_spToyballColor[i], kColorGap);
    }
    // Centres on the x saved in onNodeLoaded, so one, two or three marks share the same middle
    // however often the cell is redrawn.
    NodeSortUtil::nodeSortToCenterWithGap(m_colorRowCenter, row);

    // Reaching the unlock level is enough: with an unlock level of 15, a player at 14 sees the
    // lock and "Lv.15", a player at 15 sees the disposition node.
    const bool unlocked = InventoryMgr::instance()->getLevel() >= m_item->getUnlockUserLevel();
    CommonUtil::setVisible(m_nodeToyballLock, !unlocked);
    CommonUtil::setVisible(m_nodeToyballDisposition, unlocked);
    if (!unlocked) CommonUtil::setString(m_lblToyballUnlockLevel, levelText(m_item->getUnlockUserLevel()));
}

void StorageBoxTableItem::refreshEtc() {
    if (!m_item) return;
    runTimeline(m_item->isSellable() ? "item_2btn" : "item_1btn");
    // These nodes are shared with refreshObject and may still be visible from a stored object.
    // Naming the list's element type lets labels, sprites and plain nodes go through one loop as
    // Node pointers.
    for (engine::Node* hidden : std::initializer_list<engine::Node*>{m_lblObjectLevel, m_lblTileSize, m_spTile,
                                                                     m_nodeObjectDisposition, m_spObjectIcon})
        CommonUtil::setVisible(hidden, false);
    CommonUtil::setVisible(m_spItemIcon, true);
    CommonUtil::setTexture(m_spItemIcon, IconUtil::getItemFromType(m_item->getType(), m_item->getId()));
    setNameText(m_lblObjectName, m_item->getName());
    CommonUtil::setVisible(m_lblObjCount, true);
    CommonUtil::setVisible(m_spObjCountBg, true);
    setCountText(m_lblObjCount, m_spObjCountBg, InventoryMgr::instance()->getItemCount(m_item->getId()));
}

void StorageBoxTableItem::refreshObject(MapObjectFootprints* footprints) {
    if (m_btnObject) m_btnObject->revertScale();
    const TbObject* record = m_stored ? m_stored->getObject() : nullptr;
    if (!record) return;
    const bool showcase = record->getType() == TbObject::SHOWCASE;
    // Two independent choices pick the timeline: sellable decides between two buttons and one, and
    // a showcase takes the variant with a colour. A showcase that cannot be sold runs
    // "item_color_1btn".
    if (record->isSellable()) {
        runTimeline(showcase ? "item_color_2btn" : "item_2btn");
    } else {
        runTimeline(showcase ? "item_color_1btn" : "item_1btn");
    }
    setNameText(m_lblObjectName, record->getName());
    CommonUtil::setVisible(m_spObjectIcon, true);
    CommonUtil::setVisible(m_spItemIcon, false);
    // The picture depends on the entry's level through its upgrade row. Where no row exists for
    // that id and level, image step 1 is used.
    const TbObjectUpgrade* upgrade = DataMgr::instance()->getTbObjectUpgrade(record->getId(), m_stored->getLevel());
    CommonUtil::setTexture(m_spObjectIcon,
                           IconUtil::getObjectFromResourceCode(record->getResourceCode(), upgrade ? upgrade->imageStep : 1));
    CommonUtil::setVisible(m_lblObjectLevel, !isDecoration(*record));
    if (!isDecoration(*record)) CommonUtil::setString(m_lblObjectLevel, levelText(m_stored->getLevel()));
    CommonUtil::setVisible(m_lblObjCount, true);
    CommonUtil::setVisible(m_spObjCountBg, true);
    setCountText(m_lblObjCount, m_spObjCountBg,
                 InventoryMgr::instance()->getObjectCountMappable(m_stored->getObjectUniqueId()));
    refreshFootprint(*record, footprints);
    if (const TbShowcase* row = DataMgr::instance()->getTbShowcase(record->getId()))
        setColorAttribute(m_spObjectColor, row->color);
    // onInfo opens nothing for decorations, so their button is hidden.
    CommonUtil::setVisible(m_btnObjectInfo, !isDecoration(*record));

    const bool locked = InventoryMgr::instance()->getLevel() < record->getUnlockLevel();
    CommonUtil::setVisible(m_nodeObjectLock, locked);
    CommonUtil::setVisible(m_nodeObjectDisposition, !locked);
    CommonUtil::setVisible(m_spBgShowcase, !locked && showcase);
    if (locked) CommonUtil::setString(m_lblObjectUnlockLevel, levelText(record->getUnlockLevel()));
}

// A showcase is always 3x3; any other kind is measured on an object of the record that is never placed.
void StorageBoxTableItem::refreshFootprint(const TbObject& record, MapObjectFootprints* footprints) {
    if (record.getType() == TbObject::SHOWCASE) {
        CommonUtil::setString(m_lblTileSize, "3x3");
        return;
    }
    // Stands in when the caller passes no shared helper. It lives for this call, so whatever it
    // measures is not kept for the next cell.
    MapObjectFootprints once;
    std::optional<engine::Vec2> tiles;
    // Two outcomes differ here: a false result leaves label and tile icon untouched, while a true
    // result without a size hides both.
    if (!(footprints ? footprints : &once)->measure(record, tiles)) return;
    CommonUtil::setVisible(m_lblTileSize, tiles.has_value());
    CommonUtil::setVisible(m_spTile, tiles.has_value());
    if (!tiles) return;
    CommonUtil::setString(m_lblTileSize,
                          make_string::format("%dx%d", static_cast<int>(tiles->x), static_cast<int>(tiles->y)));
}

// Works from the inventory's level and counts and the static tables, so it needs no cell and can
// be asked for any record. Null counts as not placeable, a decoration as placeable whatever the
// count.
bool StorageBoxTableItem::checkObjectMappable(const TbObject* record) {
    if (!record) return false;
    if (isDecoration(*record)) return true;
    const InventoryMgr* inventory = InventoryMgr::instance();
    const int level = inventory->getLevel();
    int mapped = 0;
    int limit = 0;
    // Showcases share one allowance across all their records, so placing one kind uses up room for
    // another. Other objects are counted per record id, with all their levels together.
    if (record->getType() == TbObject::SHOWCASE) {
        mapped = inventory->getAllShowcaseCountMapped();
        const TbFactor* factor = DataMgr::instance()->getTbFactor();
        // The limit is asked of a copy of the factor row. Without that row the limit becomes 0,
        // which the return below treats as no limit.
        limit = factor ? TbFactor(*factor).getShowcaseLimitCount(level) : 0;
    } else {
        mapped = inventory->getObjectCountMappedAllLevel(record->getId());
        limit = DataMgr::instance()->getTbObjectLimitCount(record->getId(), level);
    }
    // With a limit of 3, two placed objects give true and three give false; a limit of 0 gives
    // true for any number.
    return limit == 0 || mapped < limit;
}

// --- handlers ------------------------------------------------------------------------------------------------------

void StorageBoxTableItem::onSelect(engine::Ref*) {
    StageTown* stage = StageTown::instance();
    if (m_kind == KIND_TOYBALL && m_item && stage) {
        TDManager::instance()->setPreCalledClassName(typeid(StorageBoxTableItem*).name());
        // The id is copied out first, so the decrease below does not need m_item after makeToy has
        // run.
        const int itemId = m_item->getId();
        // One ball is used up only when makeToy reports success; a refused toy costs nothing.
        if (stage->makeToy(const_cast<TbItem*>(m_item), nullptr, true)) InventoryMgr::instance()->decreaseItemCount(itemId, 1);
        return;
    }
    if (m_kind != KIND_OBJECT || !m_stored || !m_stored->getObject()) return;
    // The limit is checked at the moment of the press, not when the cell was drawn, because
    // placing other objects in between changes the count.
    if (checkObjectMappable(m_stored->getObject())) {
        // placeObject closes the storage screen this cell belongs to, so nothing of the cell is
        // used after it.
        if (StorageBoxUI* screen = stage ? stage->getStorageBoxUI() : nullptr) screen->placeObject(m_stored);
        return;
    }
    MsgBox* box = MsgBox::createWithFormat(STR::getUIText("BUY_BUILD_COUNT_EXCEEDED"), MsgBox::TYPE_OK, "", "", "", false);
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!box || !scene) return;
    scene->addChild(box);
    box->open();
}

void StorageBoxTableItem::onSell(engine::Ref*) {
    StageTown* stage = StageTown::instance();
    StorageBoxUI* screen = stage ? stage->getStorageBoxUI() : nullptr;
    // The popup becomes a child of the storage screen, so without a screen there is no sale.
    if (!screen) return;
    StorageBoxResellPopup* popup = StorageBoxResellPopup::createByCCB();
    if (!popup) return;
    if (m_kind == KIND_TOYBALL || m_kind == KIND_ETC) popup->setItem(m_item);
    if (m_kind == KIND_OBJECT) popup->setInvenObject(m_stored);
    screen->addChild(popup);
    // A popup with nothing to sell would only stay hidden on the screen.
    if (!popup->open()) popup->removeFromParentAndCleanup(true);
}

void StorageBoxTableItem::onInfo(engine::Ref*) {
    GameLog::info("StorageBoxTableItem::onInfo");
    StageTown* stage = StageTown::instance();
    if (!stage) return;
    if (m_kind == KIND_TOYBALL && m_item) {
        stage->openCommonToyballInfoPopup(const_cast<TbItem*>(m_item), kToyballInfoStorageMode);
    } else if (m_kind == KIND_ETC && m_item && m_item->getType() == TbItem::ITEM_EXPANSION) {
        stage->openCommonItemInfoPopup(const_cast<TbItem*>(m_item));
    } else if (m_kind == KIND_OBJECT && m_stored && m_stored->getObject()) {
        auto* record = const_cast<TbObject*>(m_stored->getObject());
        const int level = m_stored->getLevel();
        switch (record->getType()) {
            case TbObject::SHOWCASE: stage->openShopShowcaseInfoPopup(record, level, level); break;
            case TbObject::TOY_FACTORY:
            case TbObject::CANDY_FACTORY:
            case TbObject::TOY_LABORATORY:
            case TbObject::TOY_BOX:
            case TbObject::TOWN_HALL:
            case TbObject::TOY_TOWER: stage->openCommonFacilityInfoPopup(record, level); break;
            // Types without a popup, decorations among them, open nothing.
            default: break;
        }
    }
}

void StorageBoxTableItem::onTouched(engine::Ref*) {
    if (m_kind != KIND_TOYBALL || !m_nodeToy || !m_item) return;
    const TbToy* toy = DataMgr::instance()->getTbToyLinkItemId(m_item->getId());
    // The figure is the one refreshToyball put under this tag. Until a toy ball has been drawn
    // there is none and the touch does nothing.
    auto* figure = dynamic_cast<Toy*>(m_nodeToy->getChildByTag(kToyTag));
    if (!toy || !figure) return;
    figure->setId(toy->getId());
    figure->animateClickToDisplay();
    figure->playVoice();
}
