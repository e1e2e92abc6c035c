/*
 * Walks the start of a game through numbered steps while a gauge fills. One timer starts a step
 * when the previous one is finished and the gauge has caught up; a second timer moves the gauge.
 * Steps 0 to 2 send requests and are finished by nextLoadingProcess, which the game layer calls
 * when an answer arrives. Steps 3 and 4 open screens and are finished by the gauge itself, after
 * which the screen closes.
 */
#include "BlockGame/BlockGameLoading.h"

#include <algorithm>
#include <vector>

#include "BlockGame/BlockGameLayer.h"
#include "BlockGame/BlockGameMgr.h"
#include "Comm/Comm.h"
#include "Data/DataMgr.h"
#include "Data/GameCycleLobbyInfo.h"
#include "Data/InventoryMgr.h"
#include "Frame/GameLog.h"
#include "Town/StageInterface.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/LayoutScreen.h"
#include "engine/sprites/Scale9Sprite.h"

namespace {

// Texts of the message shown when the game cannot start.
const char* const kNoMachineText = "BLOCK_GAME_CENTER_CRANE_UNAVAILABLE";
const char* const kEnergyLackText = "BLOCK_GAME_CENTER_CRANE_ENERGY_LACK";

}  // namespace

BlockGameLoading* BlockGameLoading::createByCCB() { return LayoutScreen::read<BlockGameLoading, BlockGameLoadingLoader>(); }

bool BlockGameLoading::open() {
    if (!UILayerModal::open()) return false;
    runTimeline("loading");
    schedule(schedule_selector(BlockGameLoading::updateLoadingProcess), kStepInterval);
    return true;
}

bool BlockGameLoading::close() {
    BlockGameLayer* layer = gameLayer();
    return layer && layer->closeGameLoading();
}

// Looked up at each use, since the screen is opened before it is added to the layer.
BlockGameLayer* BlockGameLoading::gameLayer() const { return dynamic_cast<BlockGameLayer*>(getParent()); }

// --- steps -----------------------------------------------------------------------------------------------------

void BlockGameLoading::updateLoadingProcess(float) {
    // The timer keeps ticking during a step; these two flags make the extra ticks do nothing.
    if (_stepBusy || _waitingForGauge) return;
    // Set before the step runs: an answer arriving inside the call clears the flag, and setting it
    // afterwards would block the next step.
    _stepBusy = true;
    runStep();
}

void BlockGameLoading::runStep() {
    BlockGameLayer* layer = gameLayer();
    switch (_step) {
        case 0:
            // A refused start has taken the layer, and this screen with it, off the stage.
            if (!startGame()) return;
            break;
        case 1:
            Comm::instance()->tbCraneGameInfo();
            break;
        case 2:
            Comm::instance()->tbMiniGameToyInfo(true);
            break;
        case 3:
            if (layer) layer->openGameUI();
            break;
        case 4:
            if (layer) layer->openClapperBoard(true);
            break;
        default:
            // Reached at step 5. The timer stops before close removes the screen, and the return
            // skips the gauge wait.
            unschedule(schedule_selector(BlockGameLoading::updateLoadingProcess));
            close();
            return;
    }
    waitForGauge();
}

bool BlockGameLoading::startGame() {
    BlockGameLayer* layer = gameLayer();
    const GameCycleLobbyInfo* machine = DataMgr::instance()->getGameCycleLobbyInfoByType(GameCycleLobbyInfo::GC_BLOCK_MACHINE);
    const char* refusal = nullptr;
    // The row is tested first because the energy check reads its cost. Having exactly the cost is
    // enough: 10 energy for a cost of 10 starts and leaves 0.
    if (!machine) {
        refusal = kNoMachineText;
    } else if (InventoryMgr::instance()->getCurrency(CURRENCY_ENERGY) < machine->gameUseEnergy) {
        refusal = kEnergyLackText;
    }
    if (refusal) {
        GameLog::error("The block game cannot start: %s", refusal);
        // The timer is stopped first, as refuseGameStart takes the layer off the stage.
        unschedule(schedule_selector(BlockGameLoading::updateLoadingProcess));
        if (layer) layer->refuseGameStart(refusal);
        return false;
    }
    InventoryMgr::instance()->addCurrency(CURRENCY_ENERGY, -machine->gameUseEnergy, 0);
    if (StageInterface* stage = StageInterface::instance()) stage->refreshHUD(false);
    BlockGameMgr* manager = BlockGameMgr::instance();
    std::vector<int64_t> team;
    // The list has one entry per lobby slot, in slot order, with no slot skipped.
    for (int slot = 0; slot < BlockGameMgr::kLobbySlotCount; ++slot) team.push_back(manager->getLobbySlotToyActionId(slot));
    Comm::instance()->tbCraneGameStart(machine->gameUseEnergy, team);
    return true;
}

void BlockGameLoading::waitForGauge() {
    _waitingForGauge = true;
    schedule(schedule_selector(BlockGameLoading::updateLoadingGaugeAction), kGaugeInterval);
}

void BlockGameLoading::nextLoadingProcess() {
    _stepBusy = false;
    ++_step;
}

void BlockGameLoading::updateLoadingGaugeAction(float dt) {
    // The target is a quarter per step, 0.5 at step 2. If the answer arrives while the gauge
    // moves, _step rises to 3 and the target becomes 0.75 in the same run.
    const float quarter = static_cast<float>(_step) / 4.0f;
    if (_progress <= quarter) {
        _progress += dt;
        // The last addition can pass the target: 0.98 plus 0.05 gives 1.03, drawn as 1.
        if (_gauge) _gauge->setScaleX(std::min(_progress, 1.0f));
        return;
    }
    _waitingForGauge = false;
    unschedule(schedule_selector(BlockGameLoading::updateLoadingGaugeAction));
    // _stepBusy tells a step that ran from one merely reached: when the answer to step 2 has
    // raised _step to 3 during the gauge run, the flag is false and step 3 is not skipped before
    // it has opened the game screen.
    if ((_step == 3 || _step == 4) && _stepBusy) nextLoadingProcess();
}

// --- layout ----------------------------------------------------------------------------------------------------

bool BlockGameLoading::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "gauge", _gauge)) {
        _gauge->setName("gauge");
        return true;
    }
    return UILayerModal::onAssignCCBMemberVariable(target, memberName, node);
}

void BlockGameLoading::onNodeLoaded(engine::Node*, engine::NodeLoader*) {}
