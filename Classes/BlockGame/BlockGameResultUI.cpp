/*
 * Fills the end screen from the result held by the manager and hands its buttons on to the game
 * layer. The plain layer open calls refresh, which reads that one result for achievements, blocks
 * and rewards, and the "open" timeline starts afterwards, so the result must be stored before the
 * screen opens. Widgets are looked up by a name ending in a number counted from 1, so the limits
 * in the class and the names in the layout must agree. Restart and exit work only while the screen
 * is a direct child of the game layer.
 */
#include "BlockGame/BlockGameResultUI.h"

#include <string>

#include "BlockGame/BlockGameLayer.h"
#include "BlockGame/BlockGameMgr.h"
#include "BlockGame/BlockGameRewardUI.h"
#include "Data/CurrencyType.h"
#include "UI/IconUtil.h"
#include "Frame/STR.h"
#include "Ranking/RankingUI.h"
#include "Town/StageTown.h"
#include "UI/LayoutScreen.h"
#include "Util/CommonUtil.h"
#include "Util/make_string.h"

namespace {

std::string numbered(const char* name, int n) { return name + std::to_string(n); }

// The text of the reached crane level inside its achievement line; empty for any other name.
std::string craneLevelText(const std::string& craneLevel) {
    // An unknown name gives an empty text rather than a failure, so the achievement line would
    // still show, just without a level.
    if (craneLevel == "BRONZE") return STR::getUIText("BLOCK_GAME_CENTER_CRANE_RESULT_ESTIMATION_05");
    if (craneLevel == "SILVER") return STR::getUIText("BLOCK_GAME_CENTER_CRANE_RESULT_ESTIMATION_06");
    if (craneLevel == "GOLD") return STR::getUIText("BLOCK_GAME_CENTER_CRANE_RESULT_ESTIMATION_07");
    return "";
}

bool isGoldTicket(const BlockGame::BlockGameResult::Reward& reward) {
    return reward.price.typeId == CURRENCY_BLOCK_GOLD_TICKET;
}

}  // namespace

BlockGameResultUI* BlockGameResultUI::createByCCB() { return LayoutScreen::read<BlockGameResultUI, BlockGameResultUILoader>(); }

bool BlockGameResultUI::open() {
    // The qualified call goes straight to the plain layer's open and passes over any open of
    // UILayerModal, which keeps this screen off the modal stack. When it fails, no timeline runs.
    if (!UILayer::open()) return false;
    runTimeline("open");
    return true;
}

void BlockGameResultUI::refresh() {
    fillAchievements();
    fillBlocks();
    fillRewards();
}

// Null when there is no parent or the parent is another kind of node; the restart and exit
// handlers then do nothing.
BlockGameLayer* BlockGameResultUI::gameLayer() const { return dynamic_cast<BlockGameLayer*>(getParent()); }

void BlockGameResultUI::fillAchievements() {
    const BlockGame::BlockGameResult& result = BlockGameMgr::instance()->getGameResult();
    // Hiding all lines first lets the code below show only those that apply, and clears what an
    // earlier fill left visible.
    for (int n = 1; n <= kAchieveLines; ++n) CommonUtil::setVisibleByName(this, numbered("node_achieve_", n), false);
    int slot = 1;
    auto showLine = [this, &slot](const std::string& text) {
        if (slot > kAchieveLines) return;
        CommonUtil::setVisibleByName(this, numbered("node_achieve_", slot), true);
        CommonUtil::setStringByName(this, numbered("lbl_achieve_", slot), text);
    };
    if (result.missionCount >= 1) {
        showLine(make_string::format(STR::getUIText("BLOCK_GAME_CENTER_CRANE_RESULT_ESTIMATION_01"), result.missionCount));
        ++slot;
    }
    if (result.comboCount >= 1) {
        showLine(make_string::format(STR::getUIText("BLOCK_GAME_CENTER_CRANE_RESULT_ESTIMATION_02"), result.comboCount));
        ++slot;
    }
    if (result.craneLevel != "NORMAL") {
        showLine(make_string::format(STR::getUIText("BLOCK_GAME_CENTER_CRANE_RESULT_ESTIMATION_03"),
                                     craneLevelText(result.craneLevel)));
        ++slot;
    }
    // Several gold tickets share one line.
    for (std::size_t i = 0; i < result.rewardList.size() && i < static_cast<std::size_t>(kShownRewards); ++i) {
        // slot is left alone here, so a second ticket rewrites the same line with the same text.
        // With the three lines above all in use, slot is 4, the last line there is.
        if (isGoldTicket(result.rewardList[i])) showLine(STR::getUIText("BLOCK_GAME_CENTER_CRANE_RESULT_ESTIMATION_04"));
    }
    CommonUtil::setStringByName(this, "lbl_score", make_string::formatNumber(result.score));
    CommonUtil::setStringByName(
        this, "lbl_rank", make_string::format(STR::getUIText("BLOCK_GAME_CENTER_CRANE_RESULT_RANK_COUNT"), result.ranking.myRanking.ranking));
}

void BlockGameResultUI::fillBlocks() {
    const std::vector<BlockGame::RewardBlock>& blocks = BlockGameMgr::instance()->getGameResult().blockList;
    for (int n = 1; n <= kShownBlocks; ++n) {
        // Compares the 1-based n with the list size: for two blocks, n = 2 is shown from index 1
        // and n = 3 is hidden. Blocks past the third are ignored.
        const bool shown = static_cast<std::size_t>(n) <= blocks.size();
        CommonUtil::setVisibleByName(this, numbered("node_block_", n), shown);
        if (!shown) continue;
        const BlockGame::RewardBlock& block = blocks[static_cast<std::size_t>(n - 1)];
        const COLOR_TYPE color = CommonUtil::getColorTypeFromString(block.blockType);
        CommonUtil::setTextureByName(this, numbered("sp_block_", n), IconUtil::getToyBlockImageFromType(color, 1, false));
        CommonUtil::setStringByName(this, numbered("lbl_block_name_", n), block.blockType);
        CommonUtil::setStringByName(this, numbered("lbl_block_cnt_", n), "x" + std::to_string(block.count));
    }
}

void BlockGameResultUI::fillRewards() {
    const std::vector<BlockGame::BlockGameResult::Reward>& rewards = BlockGameMgr::instance()->getGameResult().rewardList;
    for (int n = 1; n <= kShownRewards; ++n) {
        if (static_cast<std::size_t>(n) > rewards.size()) {
            CommonUtil::setVisibleByName(this, numbered("node_reward_", n), false);
            continue;
        }
        const BlockGame::BlockGameResult::Reward& reward = rewards[static_cast<std::size_t>(n - 1)];
        // Each filling of the screen adds a popup for each ticket among the shown rewards, so a
        // further refresh would announce them again.
        if (isGoldTicket(reward)) showRewardUI();
        // The price is set only for currency rewards, so this test has to come before typeId is
        // turned into a currency for the icon and the name.
        if (!reward.isCurrency()) continue;
        const auto currency = CURRENCY_TYPE(reward.price.typeId);
        CommonUtil::setTextureByName(this, numbered("sp_reward_", n), IconUtil::getTypeForCurreny(currency, true, false));
        CommonUtil::setVisibleByName(this, numbered("node_reward_", n), true);
        CommonUtil::setStringByName(this, numbered("lbl_reward_cnt_", n), "x" + std::to_string(reward.price.value));
        CommonUtil::setStringByName(this, numbered("lbl_reward_name_", n), STR::getCurrencyText(currency));
    }
}

// Each popup goes over the ones before it: the gold tickets are announced one by one, a tap each.
void BlockGameResultUI::showRewardUI() {
    BlockGameRewardUI* popup = BlockGameRewardUI::createByCCB();
    if (!popup) return;
    popup->open();
    // As a child of this screen, the popup also goes away with it.
    addChild(popup);
}

// --- handlers ------------------------------------------------------------------------------------------------------

void BlockGameResultUI::onRestart(engine::Ref*) {
    if (BlockGameLayer* layer = gameLayer()) layer->backToLobby();
}

void BlockGameResultUI::onExit(engine::Ref*) {
    if (BlockGameLayer* layer = gameLayer()) layer->backToMain();
}

void BlockGameResultUI::onRanking(engine::Ref*) {
    if (StageTown* stage = StageTown::instance()) stage->openRankingUI(RANKING_BLOCK_GAME, 0);
}

engine::SEL_MenuHandler BlockGameResultUI::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    // These names must match the selector names in the layout, or the buttons find no handler.
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onRestart", menu_selector(BlockGameResultUI::onRestart)},
                                                         {"onExit", menu_selector(BlockGameResultUI::onExit)},
                                                         {"onRanking", menu_selector(BlockGameResultUI::onRanking)}});
}
