/*
 * Turns the lobby's toys into the team's list of distinct colours and a gauge sum per colour, then
 * answers the game's questions from these. The layout binds the toys, icons and counters first;
 * initUI must run after that and before the colour queries give useful answers. A colour's place
 * in the list is also the index of its icon and counter, which the count display and the world
 * position rely on. The crane bonus is kept apart from the gauge sums, so a new level replaces the
 * former one.
 */
#include "BlockGame/BlockGameSupportToyArea.h"

#include <algorithm>
#include <string>

#include "BlockGame/BlockGameMgr.h"
#include "BlockGame/BlockGameRandom.h"
#include "BlockGame/BlockGameSupportToy.h"
#include "Data/DataMgr.h"
#include "Data/TbToy.h"
#include "Frame/GameLog.h"
#include "UI/IconUtil.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "Util/CommonUtil.h"
#include "Util/make_string.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"

namespace {

bool isTeamColor(COLOR_TYPE color) { return color >= COLOR_RED && color <= COLOR_VIOLET; }

// The member name of slot `index` (0-based) in the layout's 1-based numbering.
std::string numbered(const char* prefix, int index) { return prefix + std::to_string(index + 1); }

const char* openTimeline(std::size_t colors) {
    static const char* const kTimelines[] = {"open_1item", "open_2item", "open_3item"};
    // Needs at least one colour, as 0 would wrap below the first entry; initUI returns early for
    // an empty list. Two colours give index 1, "open_2item".
    return kTimelines[std::min<std::size_t>(colors, 3) - 1];
}

}  // namespace

bool BlockGameSupportToyArea::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName,
                                                        engine::Node* node) {
    for (int i = 0; i < kSlots; ++i) {
        if (UI_BIND_MEMBER(target, memberName, node, numbered("ccb_support_toy_", i).c_str(), m_supportToys[i])) {
            // The toy needs its own animation manager before initUI, whose setActive call runs a
            // timeline on it.
            m_supportToys[i]->setAnimationManager(LayoutFile::animationManagerOf(m_supportToys[i]));
            return true;
        }
        if (UI_BIND_MEMBER(target, memberName, node, numbered("sp_block_", i).c_str(), m_blockIcons[i])) return true;
        if (UI_BIND_MEMBER(target, memberName, node, numbered("lbl_cnt_", i).c_str(), m_blockCounts[i])) return true;
    }
    return false;
}

void BlockGameSupportToyArea::initUI() {
    // Both are emptied so that a second call starts afresh instead of adding the gauges again.
    m_colorBlockTypes.clear();
    m_colorBonusGauge.fill(0);
    BlockGameMgr* manager = BlockGameMgr::instance();
    for (int slot = 0; slot < kSlots; ++slot) {
        BlockGameSupportToy* shown = m_supportToys[slot];
        if (!shown) continue;
        const BlockGame::BlockToy* toy = manager->getLobbySlotBlockToy(slot);
        // An empty slot ends the fill, while a toy without a static record is merely skipped and
        // later slots still count.
        if (!toy) break;
        const TbToy* record = DataMgr::instance()->getTbToy(toy->toyId);
        if (!record) continue;
        const COLOR_TYPE color = record->getMainColor();
        if (std::find(m_colorBlockTypes.begin(), m_colorBlockTypes.end(), color) == m_colorBlockTypes.end()) {
            m_colorBlockTypes.push_back(color);
        }
        // Toys of one colour add up: gauges 10 and 15 in red give 25. The range test keeps the
        // colour a valid index into the seven sums.
        if (isTeamColor(color)) m_colorBonusGauge[color] += toy->bonusGauge;
        shown->setBlockToy(toy);
        shown->setActive(false);
    }
    if (m_colorBlockTypes.empty()) {
        GAME_FAILED_CHECK("m_colorBlockTypes is empty.");
        return;
    }
    runTimeline(openTimeline(m_colorBlockTypes.size()));
    for (std::size_t i = 0; i < m_colorBlockTypes.size() && i < kSlots; ++i) {
        CommonUtil::setTexture(m_blockIcons[i], IconUtil::getToyBlockImageFromType(m_colorBlockTypes[i], 1, false));
        CommonUtil::setString(m_blockCounts[i], "0");
    }
}

COLOR_TYPE BlockGameSupportToyArea::getRandomColorBlockType() const {
    if (m_colorBlockTypes.empty()) return COLOR_ALL;
    // Each colour stands in the list once, so two toys of the same colour do not give it two
    // entries in the draw.
    return m_colorBlockTypes[BlockGameRandom::below(static_cast<int>(m_colorBlockTypes.size()))];
}

float BlockGameSupportToyArea::getMissionBonusPercent(const COLOR_TYPE& color) const {
    if (!isTeamColor(color)) return 0.f;
    // The crane bonus counts once per colour, not once per toy: gauges 10 and 15 with a crane
    // bonus of 10 give 0.35, though the two toys' own labels read 20% and 25%.
    return static_cast<float>(m_colorBonusGauge[color] + m_craneBuffBonus) / 100.f;
}

void BlockGameSupportToyArea::setTakeBlockCnt(const COLOR_TYPE& color, int count) {
    for (std::size_t i = 0; i < m_colorBlockTypes.size() && i < kSlots; ++i) {
        if (m_colorBlockTypes[i] == color) CommonUtil::setString(m_blockCounts[i], make_string::formatNumber(count));
    }
}

void BlockGameSupportToyArea::setActiveSupportToyBonusEffect(const COLOR_TYPE& color) {
    for (BlockGameSupportToy* toy : m_supportToys) {
        // A colour that none of the toys has turns them all dark.
        if (toy) toy->setActive(toy->getBonusColorType() == color);
    }
}

void BlockGameSupportToyArea::setCraneBuffBonus(int bonus) {
    m_craneBuffBonus = bonus;
    for (BlockGameSupportToy* toy : m_supportToys) {
        if (toy) toy->setBuffBonus(bonus);
    }
}

engine::Vec2 BlockGameSupportToyArea::getBlockWorldPos(const COLOR_TYPE& color) const {
    const auto found = std::find(m_colorBlockTypes.begin(), m_colorBlockTypes.end(), color);
    const std::size_t index = static_cast<std::size_t>(found - m_colorBlockTypes.begin());
    if (found == m_colorBlockTypes.end() || index >= kSlots) return engine::Vec2(0.f, 0.f);
    const engine::Sprite* icon = m_blockIcons[index];
    if (!icon || !icon->getParent()) return engine::Vec2(0.f, 0.f);
    // The icon's position is relative to its parent, so the parent has to do the conversion.
    return icon->getParent()->convertToWorldSpace(icon->getPosition());
}
