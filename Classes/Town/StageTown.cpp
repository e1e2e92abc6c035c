#include "Town/StageTown.h"

#include <functional>

#include "Comm/Comm.h"
#include "Ddr/DdrMgr.h"
#include "Frame/EnvMgr.h"
#include "Frame/FileMgr.h"
#include "Frame/GameLog.h"
#include "Frame/STR.h"
#include "Loading/LoadingLayer.h"
#include "Toy/ToyMgr.h"
#include "Town/MapObject.h"
#include "Town/TownMapLayer.h"
#include "UI/LayersAndTags.h"
#include "UI/LayoutFile.h"
#include "UI/UILayerMgr.h"
#include "Util/make_string.h"
#include "engine/actions/ActionComposite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"

StageTown* StageTown::g_stageTown = nullptr;
std::atomic<bool> StageTown::g_refreshPortraitFlag{false};

namespace {

// A downloaded text used as the format of two whole numbers; empty or unusable gives the fall-back.
std::string progressTitle(const char* key, int current, int count, const char* fallback) {
    const char* format = STR::getUIText(key);
    if (!format || !*format) return fallback;
    return make_string::format(format, current, count);
}

// After the home arrives: the loading bar fills, then the loading screen goes for good.
constexpr float kHomeLoadingFullSeconds = 0.33f;
constexpr float kHomeLoadingHideSeconds = 2.33f;

// The call waits on the running scene, which outlives the stage's own clearing; on the node itself when no
// scene runs.
void runOnSceneLater(engine::Node* node, float seconds, const std::function<void()>& call) {
    engine::Node* runner = engine::Director::getInstance()->getRunningScene();
    if (!runner) {
        GameLog::error("StageTown: no running scene; the stage runs its own delayed call.");
        runner = node;
    }
    runner->runAction(
        engine::Sequence::create(engine::DelayTime::create(seconds), engine::CallFunc::create(call), nullptr));
}

}  // namespace

engine::Scene* StageTown::scene() {
    // Any root makes the scene; only a stage root becomes the current stage.
    engine::Node* root = LayoutFile::read<engine::Node>(kLayoutFile, {{"StageTown", StageTownLoader::loader()}});
    engine::Scene* scene = root ? engine::Scene::create() : nullptr;
    if (!scene) {
        GAME_FAILED_CHECK("StageTown creation failure!");
        return nullptr;
    }
    scene->addChild(root);
    if (auto* stage = dynamic_cast<StageTown*>(root)) {
        stage->makeCurrent();
        UILayerMgr::instance()->uiLayerModalQueueClean();
    }
    return scene;
}

StageTown* StageTown::instance() { return g_stageTown; }

StageTown::StageTown() { GameLog::info("StageTown"); }

bool StageTown::init() {
    GameLog::info("StageTown init start.");
    if (!StageInterface::init()) return false;
    makeCurrent();
    GameLog::info("StageTown init end.");
    return true;
}

// The base forgets the current stage itself.
StageTown::~StageTown() {
    if (g_stageTown == this) g_stageTown = nullptr;
}

void StageTown::makeCurrent() {
    g_stageTown = this;
    setInterface(this);
}

// --- layout ----------------------------------------------------------------------------------------------

bool StageTown::onAssignCCBMemberVariable(engine::Ref*, const char*, engine::Node*) { return false; }

void StageTown::onNodeLoaded(engine::Node*, engine::NodeLoader*) { GameLog::info("StageTown::onNodeLoaded"); }

// --- start-up road ---------------------------------------------------------------------------------------

bool StageTown::onUserLoggedIn() {
    if (!StageInterface::onUserLoggedIn()) return false;
    showLoading(false);
    return true;
}

bool StageTown::onDdrDownloading() {
    const DdrStatus status = getDdrStatus();
    const bool downloading = status.state == DdrMgr::STATE_DOWNLOADING;
    if (downloading) {
        setLoadingTitle(progressTitle("DDR_DOWNLOAD", status.currentArchive, status.archiveCount, "downloading").c_str());
        const char* tip = STR::getUIText("DOWNLOAD_TIP");
        forEachLoadingLayer([tip](LoadingLayer& layer) { layer.setTip(tip); });
        const float percent = status.total == 0 ? 0.f : static_cast<float>(status.current) * 100.0f / status.total;
        setLoadingPercent(static_cast<int>(percent));
    }
    if (!StageInterface::onDdrDownloading()) return false;
    if (downloading) forEachLoadingLayer([](LoadingLayer& layer) { layer.refreshTip(); });
    return true;
}

bool StageTown::onDdrDownloaded() {
    const DdrStatus status = getDdrStatus();
    if (status.state == DdrMgr::STATE_EXTRACTING) {
        setLoadingTitle(progressTitle("DDR_EXTRACT", status.currentArchive, status.archiveCount, "extracting").c_str());
        setLoadingPercent(status.total == 0 ? 0 : status.current * 100 / status.total);
    }
    return StageInterface::onDdrDownloaded();
}

bool StageTown::onDdrExtracted() {
    if (!StageInterface::onDdrExtracted()) return false;
    FileMgr::removeZeroFilesInFolder("ddr/");
    initMap();
    getTown();
    return true;
}

// --- map and home ----------------------------------------------------------------------------------------

void StageTown::initMap() {
    if (getChildByTag(StageTag::kMapLayer)) removeChildByTag(StageTag::kMapLayer, true);
    m_mapLayer = TownMapLayer::create();
    if (!m_mapLayer) {
        GAME_FAILED_CHECK("m_mapLayer is nullptr.");
        return;
    }
    addChild(m_mapLayer, ZLayer::kMap, StageTag::kMapLayer);
}

void StageTown::getTown() {
    schedule(schedule_selector(StageTown::updatePortrait), kPortraitPollSeconds);
    Comm::instance()->profileImageList();
    EnvMgr* env = EnvMgr::instance();
    const long shownUser = env->getUserId() > 0 ? env->getUserId() : env->getLoginId();
    Comm::instance()->getUserHome(shownUser, false);
}

void StageTown::updatePortrait(float) {
    if (!g_refreshPortraitFlag.exchange(false)) return;
    refreshHUD(false);
    unschedule(schedule_selector(StageTown::updatePortrait));
}

void StageTown::onGetUserHome() {
    ++_homeArrivals;
    GameLog::info("StageTown::onGetUserHome");
    // The holder keeps the stage for the calls even if it leaves the scene before they come.
    engine::RefPtr<StageTown> stage(this);
    runOnSceneLater(this, kHomeLoadingFullSeconds, [stage]() { stage->setLoadingPercent(100); });
    runOnSceneLater(this, kHomeLoadingHideSeconds, [stage]() { stage->hideLoading(true); });
}

// --- stage contract --------------------------------------------------------------------------------------

void StageTown::clear() {
    if (m_mapLayer) m_mapLayer->removeAllMapObjects();
    resetLinkMemory();
    stopAllActions();
    unscheduleAllCallbacks();
    ToyMgr::instance()->clear();
}

void StageTown::onCloseUI(UILayer* layer) {
    if (layer && getCurUI() == layer) setCurUI(nullptr);
}

// The town's HUD and the gem shortage screen are not on this stage yet.
void StageTown::refreshHUD(bool) {}

void StageTown::openInsufficientDiaUI() {}

// --- touches ---------------------------------------------------------------------------------------------

bool StageTown::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    if (m_allTouchLocked) {
        GameLog::info("All touch is locked.");
        return false;
    }
    return StageInterface::onTouchBegan(touch, event);
}

LayerTouch* StageTown::getMapTouchLayer() const { return m_mapLayer; }

bool StageTown::isInMoveMode(LayerTouch* target) const {
    auto* object = dynamic_cast<MapObject*>(target);
    return object && object->inMovable();
}

void StageTown::unselectMovingObject(LayerTouch* target) {
    if (auto* object = dynamic_cast<MapObject*>(target)) object->setSelected(false);
}
