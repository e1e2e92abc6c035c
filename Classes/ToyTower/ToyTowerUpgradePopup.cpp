// The toy tower's upgrade offer, opened by the tower's edit bar.
#include "ToyTower/ToyTowerUpgradePopup.h"

#include <algorithm>
#include <string>
#include <utility>

#include "Building/Building.h"
#include "Data/DataMgr.h"
#include "Data/TbObject.h"
#include "Data/TbObjectRecords.h"
#include "Data/TbTownRecords.h"
#include "Frame/STR.h"
#include "Toy/ToyMgr.h"
#include "Town/StageTown.h"
#include "UI/IconUtil.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/LayoutScreen.h"
#include "Util/CommonUtil.h"
#include "Util/make_string.h"
#include "engine/label/Label.h"
#include "engine/menu/MenuItem.h"
#include "engine/sprites/Sprite.h"

namespace {

// The next level's colours, each as often as it is asked for; a colour of -1 asks nothing.
std::vector<COLOR_TYPE> requiredColours(const tbToyTower& next) {
    // The size of the result is the number of toys asked for. Counts of 2 and 1 with the third
    // colour unset give three entries: the first colour twice, then the second. A count of 0 adds
    // nothing.
    std::vector<COLOR_TYPE> colours;
    const std::pair<COLOR_TYPE, int> entries[] = {
        {next.color1, next.colorCount1}, {next.color2, next.colorCount2}, {next.color3, next.colorCount3}};
    for (const auto& entry : entries) {
        if (entry.first == COLOR_ALL) continue;
        for (int i = 0; i < entry.second; ++i) colours.push_back(entry.first);
    }
    return colours;
}

void setY(engine::Node* node, float y) {
    if (node) node->setPositionY(y);
}

}  // namespace

// The edit bar keeps the result, and after a null it tries to create the popup again at the next
// press.
ToyTowerUpgradePopup* ToyTowerUpgradePopup::createByCCB() {
    auto* popup = LayoutFile::read<ToyTowerUpgradePopup>(
        kLayoutFile, {{kClassName, ToyTowerUpgradePopupLoader::loader()}});
    if (!popup) LayoutScreen::reportLoadingFailed(kClassName);
    return popup;
}

bool ToyTowerUpgradePopup::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "curLevel", m_curLevel)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "nextLevel", m_nextLevel)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "toyCurLevel", m_toyCurLevel)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "toyNextLevel", m_toyNextLevel)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "upgradeCondition1", m_upgradeCondition1)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "upgradeCondition2", m_upgradeCondition2)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_rapidup_lock_price", m_lblRapidUpLockPrice)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_upgrade_lock_price", m_lblUpgradeLockPrice)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "str_caution", m_strCaution)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "tx_level_limit", m_txLevelLimit)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "tx_upgradeCondition", m_txUpgradeCondition)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "iconColor", m_iconColor)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btnUpgrade", m_btnUpgrade)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btnFlashUpgrade", m_btnFlashUpgrade)) return true;
    return BuildingUpgradePopup::onAssignCCBMemberVariable(target, memberName, node);
}

void ToyTowerUpgradePopup::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // Cleared first, so a repeated load does not append a second set of groups.
    m_upgradeIcons.clear();
    for (int k = 1; k <= kIconGroupCount; ++k) {
        UpgradeIcon group;
        // For k = 2 this looks up "upgrade_icon_2_node" and the sprites "upgrade_icon_2_1" and
        // "upgrade_icon_2_2". A group is stored even if its node is not found, which keeps group k
        // at index k - 1, as setUpgradeIcon expects.
        group.group = CommonUtil::findNodeByNameRecursive(this, make_string::format("upgrade_icon_%d_node", k));
        for (int m = 1; m <= k; ++m)
            group.icons.push_back(
                CommonUtil::getChildByName<engine::Sprite>(this, make_string::format("upgrade_icon_%d_%d", k, m)));
        m_upgradeIcons.push_back(group);
    }
    CommonUtil::setString(m_strCaution, STR::getUIText("UPGRADE_ESSENTIAL_MESSAGE"));
    CommonUtil::setString(m_txLevelLimit, STR::getUIText("TOWER_UPGRADE_TOY_LEVEL_UNLOCK_TEXT"));
    CommonUtil::setString(m_txUpgradeCondition, STR::getUIText("TOWER_UPGRADE_CONDITIONS_TEXT"));
    // The heights are taken here, as the layout set them; restoreConditionRow puts them back on
    // later redraws.
    if (m_iconColor) m_iconColorY = m_iconColor->getPositionY();
    if (m_upgradeCondition1) m_condition1Y = m_upgradeCondition1->getPositionY();
    if (m_upgradeCondition2) m_condition2Y = m_upgradeCondition2->getPositionY();
}

void ToyTowerUpgradePopup::setMapObject(MapObject* object) {
    if (!object) return;
    // Stored before the refresh, which reads the tower from this member.
    m_mapObject = object;
    refresh();
}

bool ToyTowerUpgradePopup::open() {
    if (!BuildingUpgradePopup::open()) return false;
    Building* tower = getBuilding();
    // The move is undone only after the offer has really opened; a refused open leaves the tower
    // as it was.
    if (tower && tower->isMovable()) tower->revertMovable();
    return true;
}

bool ToyTowerUpgradePopup::close() {
    StageTown* stage = StageTown::instance();
    // Calls the modal layer's close directly, so anything BuildingUpgradePopup adds to closing
    // does not run. The HUD comes back only if the popup did close.
    if (!UILayerModal::close()) return false;
    if (stage) stage->showHomeHUD();
    return true;
}

void ToyTowerUpgradePopup::refresh() {
    // The cast gives null for a missing object too, so a refresh before setMapObject changes
    // nothing.
    auto* tower = dynamic_cast<Building*>(m_mapObject);
    if (!tower || !tower->getTbObject()) return;
    // The popup never stays open for a tower at its last level.
    Step step;
    if (!readStep(tower, step)) {
        close();
        return;
    }
    DataMgr* data = DataMgr::instance();
    const int objectId = step.record->getId();
    // Two kinds of row are in play. step.next is the building upgrade row with the prices and the
    // new level; cur and next are the tower's own rows, with the colour, the toy level limits and
    // the condition.
    const tbToyTower* cur = data->getTbToyTowerList(objectId, step.level);
    const tbToyTower* next = data->getTbToyTowerList(objectId, step.level + 1);
    if (!cur || !next) {
        close();
        return;
    }
    showStep(step);
    setColorAttribute(m_iconColor, cur->towerProperty);
    CommonUtil::setString(m_lblRapidUpLockPrice, make_string::formatNumber(step.next->flashUpgradeGem));
    CommonUtil::setString(m_lblUpgradeLockPrice, make_string::formatNumber(step.next->price.value));
    // The picture is that of the tower after the upgrade, hence level + 1.
    CommonUtil::setTexture(getIcon(), IconUtil::getObjectFromResourceCode(step.record->getResourceCode(), step.level + 1));

    // The toy level comes from the next row but the colour from the current one. The next row's
    // colours decide how many toys are asked for and which icons are drawn, not which toys are
    // counted.
    const int owned = ToyMgr::instance()->getToyCount(next->toyLevel, cur->towerProperty);
    // Draws the icons and also yields the number that the texts and the buttons below depend on.
    // If 3 are asked and 2 owned, two icons are lit, the label reads "(2/3)" and both buttons are
    // off.
    const int required = setUpgradeIcon(next, owned);
    // Both texts come with the language tables: a format that does not fit stays as it is.
    CommonUtil::setString(m_upgradeCondition1,
                          make_string::format(STR::getUIText("TOWER_UPGRADE_CONDITIONS_DETAIL1"), next->toyLevel) +
                              " " +
                              make_string::format(STR::getUIText("TOWER_UPGRADE_CONDITIONS_DETAIL2"), required));
    CommonUtil::setString(m_upgradeCondition2, make_string::format("(%d/%d)", owned, required));
    // Centred after both texts are set, because the width of the row depends on them.
    CommonUtil::setAlignNodesToCenter({m_upgradeCondition1, m_upgradeCondition2}, kConditionCenterX);

    CommonUtil::setString(m_curLevel, make_string::format("Lv.%d >", step.level));
    CommonUtil::setString(m_nextLevel, make_string::format(" Lv.%d", step.next->objectLevel));
    CommonUtil::setString(m_toyCurLevel, make_string::format("Lv.%d >", cur->toyLimitLevel));
    CommonUtil::setString(m_toyNextLevel, make_string::format("Lv.%d", next->toyLimitLevel));
    // Owning more than asked is fine: "(5/3)" enables both buttons. A row that asks for no colours
    // gives 0, which any count meets.
    const bool met = owned >= required;
    CommonUtil::setEnableButton(m_btnUpgrade, met);
    CommonUtil::setEnableButton(m_btnFlashUpgrade, met);
}

int ToyTowerUpgradePopup::setUpgradeIcon(const tbToyTower* next, int owned) {
    if (!next) return 0;
    // All groups are hidden first, so the one drawn for an earlier level does not stay beside the
    // new one.
    for (const UpgradeIcon& group : m_upgradeIcons) CommonUtil::setVisible(group.group, false);
    const std::vector<COLOR_TYPE> colours = requiredColours(*next);
    const int required = static_cast<int>(colours.size());
    // Leaves before the index below is worked out: with a size of 0, subtracting 1 from the
    // unsigned value would wrap round to a huge index.
    if (required == 0 || m_upgradeIcons.empty()) return required;
    // Three colours pick index 2, the group of three icons. Seven would pick index 4 and draw five
    // icons, while the number returned stays 7. The group never has more icons than there are
    // colours, so colours[j] stays in range.
    const UpgradeIcon& shown = m_upgradeIcons[std::min<std::size_t>(colours.size(), m_upgradeIcons.size()) - 1];
    CommonUtil::setVisible(shown.group, true);
    // owned is one count for the whole row, so icons light by position and not by their own
    // colour: with 2 owned, the first two are lit and the rest are off.
    for (std::size_t j = 0; j < shown.icons.size(); ++j)
        setColorAttribute(shown.icons[j], colours[j], static_cast<int>(j) + 1 <= owned);
    restoreConditionRow();
    return required;
}

void ToyTowerUpgradePopup::restoreConditionRow() {
    setY(m_iconColor, m_iconColorY);
    setY(m_upgradeCondition1, m_condition1Y);
    setY(m_upgradeCondition2, m_condition2Y);
}

void ToyTowerUpgradePopup::setColorAttribute(engine::Sprite* sprite, COLOR_TYPE colour) {
    // An icon the layout lacks is stored as null and passed over here, so the others are still
    // drawn.
    if (!sprite) return;
    sprite->setVisible(true);
    CommonUtil::setTexture(sprite, IconUtil::getColorAttributeFromType(colour, false, false));
}

// Used for the condition's icons, where the picture depends on whether that place in the row is
// covered by an owned toy.
void ToyTowerUpgradePopup::setColorAttribute(engine::Sprite* sprite, COLOR_TYPE colour, bool on) {
    if (!sprite) return;
    sprite->setVisible(true);
    CommonUtil::setTexture(sprite, IconUtil::getColorAttributeOnOffFromType(colour, on));
}
