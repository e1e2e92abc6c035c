#include "Hud/StageTownMoneyHud.h"

#include <algorithm>

#include "Data/InventoryMgr.h"
#include "Frame/GameLog.h"
#include "Hud/HudIconTimer.h"
#include "UI/BypassMenu.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "Util/CommonUtil.h"
#include "Util/GameRandom.h"
#include "Util/make_string.h"
#include "engine/label/Label.h"
#include "engine/menu/MenuItem.h"

namespace {

const char* const kViewTimelines[] = {
    "home",       "home_in",          "gacha_shop",  "deco_shop",   "gem_shop",  "resident_edit",
    "deco_upgrade_popup", "inventory", "other_town_visit", "no_exp", "energy_shop", "block_main",
    "toy_admin",  "block_game_select", "block_gacha", "block_exchanger",
};
constexpr int kCoinCap = 999999999;
constexpr int kGemCap = 9999999;

// The next queued total (the current one once the queue is empty), capped; drained first when asked.
template <class Empty, class Take>
void showQueued(engine::Label* label, bool drain, Empty empty, Take take, int cap) {
    if (!label) return;
    if (drain) {
        while (!empty()) take();
    }
    CommonUtil::setString(label, make_string::formatNumber(std::min(take(), cap)).c_str());
}

}  // namespace

StageTownMoneyHud* StageTownMoneyHud::createByCCB() {
    StageTownMoneyHud* hud = LayoutFile::read<StageTownMoneyHud>(
        kLayoutFile, {{"StageTownMoneyHud", StageTownMoneyHudLoader::loader()}, {"BypassMenu", BypassMenuLoader::loader()}});
    if (!hud) GAME_FAILED_CHECK("Failed to load StageTownMoneyHud ui.");
    return hud;
}

void StageTownMoneyHud::showView(int view) {
    if (!getAnimationManager()) return;
    m_viewType = view;
    if (view < HOME || view > BLOCK_EXCHANGER) {
        GAME_FAILED_CHECK("Add to View Type.");
    } else {
        runTimeline(kViewTimelines[view - HOME]);
    }
    refresh(false);
}

void StageTownMoneyHud::hideView() { runTimeline("home_out"); }

void StageTownMoneyHud::runIntro() { runTimeline("home_in"); }

// The shine effects themselves come with the HUD's effect nodes; their timer chain runs already.
void StageTownMoneyHud::runIconEffect() {
    const float delay = kIconCycleSeconds - static_cast<float>(GameRandom::between(0, 2));
    armHudIconTimer(delay, kIconTimer, &StageTown::getMoneyHud, &StageTownMoneyHud::runIconEffect);
}

void StageTownMoneyHud::setEnableMenu(bool enable) {
    for (engine::MenuItem* button : {_coinBtn, _gemBtn, _candyBtn, _optionBtn}) CommonUtil::setEnableButton(button, enable);
}

void StageTownMoneyHud::refresh(bool drainQueues) {
    InventoryMgr* inventory = InventoryMgr::instance();
    showQueued(
        _coin, drainQueues, [inventory] { return inventory->isCoinQueueEmpty(); },
        [inventory] { return inventory->getCoinFromQueue(); }, kCoinCap);
    showQueued(
        _gem, drainQueues, [inventory] { return inventory->isGemQueueEmpty(); },
        [inventory] { return inventory->getGemFromQueue(); }, kGemCap);
    showQueued(
        _candy, drainQueues, [inventory] { return inventory->isCandyQueueEmpty(); },
        [inventory] { return inventory->getCandyFromQueue(); }, kCoinCap);
}

bool StageTownMoneyHud::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "coin", _coin)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "gem", _gem)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "candy", _candy)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "coin_btn", _coinBtn)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "gem_btn", _gemBtn)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "candy_btn", _candyBtn)) return true;
    return UI_BIND_MEMBER(target, memberName, node, "option_btn", _optionBtn);
}
