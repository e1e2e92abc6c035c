/*
 * Takes the town stage from login to teardown. The download and extraction steps paint the loading
 * screen, and the last of them builds an empty map and requests a home. While the answer is
 * awaited, the HUD layouts are parsed one a frame; its arrival runs onGetUserHome, which remakes
 * the terrain, builds the HUDs, queues the screens that are not visible yet and sets the delayed
 * calls that end the loading screen. The HUDs, bars and map layer are plain pointers to child
 * nodes, so their members have to change together with the children. Timers sit on the stage and
 * stop in clear, while state meant to survive it, such as the awaited portrait, is kept in flags.
 */
#include "Town/StageTown.h"

#include <functional>
#include <tuple>

#include "BlockGame/BlockGameMgr.h"
#include "CandyFactory/CandyFactoryDataManager.h"
#include "CandyFactory/CandyFactoryUI.h"
#include "Comm/Comm.h"
#include "CurrencyShop/CurrencyShopMgr.h"
#include "Data/DataMgr.h"
#include "Data/TbFactor.h"
#include "Ddr/DdrMgr.h"
#include "Frame/EnvMgr.h"
#include "Frame/FileMgr.h"
#include "Frame/GameLog.h"
#include "Frame/STR.h"
#include "Frame/SoundMgr.h"
#include "Gacha/GachaShop.h"
#include "Hud/HudEventIconBoxTableCell.h"
#include "Hud/HudGlobalMessage.h"
#include "Hud/StageTownHud.h"
#include "Hud/StageTownMoneyHud.h"
#include "Event/EventMgr.h"
#include "LoginStamp/LoginStampUI.h"
#include "Loading/LoadingLayer.h"
#include "Mission/MissionMgr.h"
#include "Mission/MissionToast.h"
#include "WelcomeMission/WelcomeMissionMgr.h"
#include "CandyFactory/CandyFactoryEditUI.h"
#include "MapEdit/MapObjectDeleteUI.h"
#include "MapEdit/MapObjectEditUI.h"
#include "Profile/PortraitEditUI.h"
#include "Shop/ShopUI.h"
#include "Showcase/ShowcaseEditUI.h"
#include "Showcase/ShowcaseInfoPopup.h"
#include "StorageBox/StorageBoxUI.h"
#include "TownHall/TownHallEditUI.h"
#include "TownHall/TownHallUI.h"
#include "ToyBox/ToyBoxEditUI.h"
#include "ToyBox/ToyBoxUI.h"
#include "ToyLab/ToyLabEditUI.h"
#include "ToyTower/ToyTowerEditUI.h"
#include "SingletonManager.h"
#include "Toy/Toy.h"
#include "Toy/ToyMgr.h"
#include "ToyCollection/ToyCollectionDataManager.h"
#include "ToyLab/ToyLab.h"
#include "Town/ActorLoader.h"
#include "Town/MapObject.h"
#include "Town/TownMapLayer.h"
#include "TownObject/Car.h"
#include "TownObject/Train.h"
#include "Tutorial/TutorialMgr.h"
#include "UI/LayersAndTags.h"
#include "UI/LayoutFile.h"
#include "UI/UILayerMgr.h"
#include "Util/SimpleTimer.h"
#include "Util/make_string.h"
#include "engine/actions/ActionComposite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/GLView.h"
#include "engine/label/Label.h"
#include "engine/layout/LayoutReader.h"
#include "engine/sprites/Sprite.h"

StageTown* StageTown::g_stageTown = nullptr;
std::atomic<bool> StageTown::g_refreshPortraitFlag{false};

namespace {

// Parsed one a frame while the home is on its way.
const char* const kHudLayouts[] = {StageTownHud::kLayoutFile, StageTownMoneyHud::kLayoutFile,
                                   HudEventIconBoxTableCell::kLayoutFile};
// What initUI leaves for the frames after the home, in the order they are built, one a frame.
void (StageTown::*const kHiddenScreenBuilds[])() = {&StageTown::createShopUI, &StageTown::createStorageBoxUI,
                                                   &StageTown::createMapObjectEditUI, &StageTown::createMapObjectDeleteUI};

// A downloaded text used as the format of two whole numbers; empty or unusable gives the fall-back.
std::string progressTitle(const char* key, int current, int count, const char* fallback) {
    const char* format = STR::getUIText(key);
    if (!format || !*format) return fallback;
    return make_string::format(format, current, count);
}

// After the home arrives: the loading bar fills, then the loading screen goes for good.
constexpr float kHomeLoadingFullSeconds = 0.33f;
// Counted from the home's arrival, like the value above, so the full bar stays in view for 2.33 -
// 0.33 = 2 seconds.
constexpr float kHomeLoadingHideSeconds = 2.33f;

// The call waits on the running scene, which outlives the stage's own clearing; on the node itself when no
// scene runs.
void runOnSceneLater(engine::Node* node, float seconds, const std::function<void()>& call) {
    engine::Node* runner = engine::Director::getInstance()->getRunningScene();
    if (!runner) {
        GameLog::error("StageTown: no running scene; the stage runs its own delayed call.");
        runner = node;
    }
    // The delay and the call form one sequence, closed by the null that ends the argument list.
    runner->runAction(
        engine::Sequence::create(engine::DelayTime::create(seconds), engine::CallFunc::create(call), nullptr));
}

// A bar built once, hidden, at the edit bars' depth.
template <class Bar>
void addEditBar(StageTown* stage, Bar*& member) {
    // A member that is set means the bar was already added, so building twice does nothing. After
    // clear has nulled it, the next home gets a new bar.
    if (member) return;
    member = Bar::createByCCB();
    // A failed load leaves the member null and adds no child; a later build tries again.
    if (!member) return;
    member->setVisible(false);
    stage->addScreen(member, ZLayer::kEditBar);
}

// The opening flow's town tutorials, in the order the first unfinished one is looked for.
constexpr char kTownTutorial[] = "TOWN";
constexpr int kFirstTownTutorial = 1;
// Both ends count: hideLoading looks at steps 1, 2 and so on up to and including 7.
constexpr int kLastTownTutorial = 7;
// The guide town's story for a visitor who has finished the opening.
constexpr int kGuideTownStory = 10008;

// The developer's read-outs over the map.
constexpr float kEditModeLabelX = 240.f;
constexpr float kEditModeFontSize = 12.f;

}  // namespace

engine::Scene* StageTown::scene() {
    // Any root makes the scene; only a stage root becomes the current stage.
    engine::Node* root = LayoutFile::read<engine::Node>(kLayoutFile, {{"StageTown", StageTownLoader::loader()}});
    // A layout that cannot be read makes no scene either, so the one check below covers both
    // failures.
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
    // A failed base init returns before makeCurrent, so a stage that was not set up does not
    // replace the current one here.
    if (!StageInterface::init()) return false;
    makeCurrent();
    GameLog::info("StageTown init end.");
    return true;
}

// The base forgets the current stage itself.
StageTown::~StageTown() {
    // A newer stage may have made itself current before this one is destroyed. The comparison
    // keeps the late destructor from clearing the newer stage's pointer.
    if (g_stageTown == this) g_stageTown = nullptr;
}

void StageTown::removeTagged(std::initializer_list<int> tags) {
    for (int tag : tags) {
        if (getChildByTag(tag)) removeChildByTag(tag, true);
    }
}

// Sets the town's own pointer and the base's interface together, so that both name the same stage.
// Called from init and again from scene.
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

// Paints title, tip and bar from the status, then lets the base take its step. The tip is
// refreshed last, and only when the base step returned true.
bool StageTown::onDdrDownloading() {
    // Read once, so that the title, the percentage and the test after the base step all speak of
    // the same moment, even if that step changes the state.
    const DdrStatus status = getDdrStatus();
    const bool downloading = status.state == DdrMgr::STATE_DOWNLOADING;
    if (downloading) {
        setLoadingTitle(progressTitle("DDR_DOWNLOAD", status.currentArchive, status.archiveCount, "downloading").c_str());
        const char* tip = STR::getUIText("DOWNLOAD_TIP");
        forEachLoadingLayer([tip](LoadingLayer& layer) { layer.setTip(tip); });
        // With 30 of 120 done this is 30 * 100 / 120 = 25. A total of 0, before any size is known,
        // gives 0 instead of a division by zero.
        const float percent = status.total == 0 ? 0.f : static_cast<float>(status.current) * 100.0f / status.total;
        // The cast drops the fraction: 199 of 200 is 99.5 and is shown as 99.
        setLoadingPercent(static_cast<int>(percent));
    }
    if (!StageInterface::onDdrDownloading()) return false;
    if (downloading) forEachLoadingLayer([](LoadingLayer& layer) { layer.refreshTip(); });
    return true;
}

// Shows the unpacking that follows the download, hence the test for the extracting state. In any
// other state the title and bar stay as they were, and the base step runs in either case.
bool StageTown::onDdrDownloaded() {
    const DdrStatus status = getDdrStatus();
    if (status.state == DdrMgr::STATE_EXTRACTING) {
        setLoadingTitle(progressTitle("DDR_EXTRACT", status.currentArchive, status.archiveCount, "extracting").c_str());
        setLoadingPercent(status.total == 0 ? 0 : status.current * 100 / status.total);
    }
    return StageInterface::onDdrDownloaded();
}

bool StageTown::onDdrExtracted() {
    // As long as the base step returns false, neither the map is built nor the home requested.
    if (!StageInterface::onDdrExtracted()) return false;
    FileMgr::removeZeroFilesInFolder("ddr/");
    // The map comes before the request, so that the layer is there when the home arrives.
    initMap();
    getTown();
    return true;
}

// --- map and home ----------------------------------------------------------------------------------------

void StageTown::initMap() {
    // The old layer goes before the member is overwritten, so one layer at most stands under the
    // tag.
    removeTagged({StageTag::kMapLayer});
    m_mapLayer = TownMapLayer::create();
    if (!m_mapLayer) {
        GAME_FAILED_CHECK("m_mapLayer is nullptr.");
        // The member is null from here on, which the stage's other methods test for before they
        // use the map.
        return;
    }
    addScreen(m_mapLayer, ZLayer::kMap, StageTag::kMapLayer);
    // The terrain of a map that has no home on it yet; onGetUserHome makes it again when the
    // objects are there.
    m_mapLayer->makeTerrain();
}

// Starts the work that fills the wait, the portrait poll and the layout parsing, before it sends
// the requests. The answer comes back through onGetUserHome.
void StageTown::getTown() {
    // Clear stops the poll's timer but leaves this flag alone, which is how onGetUserHome knows
    // that the poll has to start again.
    _portraitAwaited = true;
    startPortraitPoll();
    _hudLayoutsParsed = 0;
    // An interval of 0 runs the step once in every frame until it unschedules itself.
    schedule(schedule_selector(StageTown::parseNextHudLayout), 0.f);
    Comm::instance()->profileImageList();
    EnvMgr* env = EnvMgr::instance();
    // A user id above 0 names the town to show, otherwise it is the login's own. With user id 0
    // and login id 57, home 57 is requested; with user id 12, home 12.
    const long shownUser = env->getUserId() > 0 ? env->getUserId() : env->getLoginId();
    Comm::instance()->getUserHome(shownUser, false);
}

// While the home is on its way, behind the loading screen: its frame then only builds the HUDs.
void StageTown::parseNextHudLayout(float) {
    if (_hudLayoutsParsed < std::size(kHudLayouts)) engine::LayoutReader::parseAhead(kHudLayouts[_hudLayoutsParsed++]);
    // Reads the count already raised by the line above, so with three layouts the third frame
    // parses the last one and also stops the timer.
    if (_hudLayoutsParsed == std::size(kHudLayouts)) unschedule(schedule_selector(StageTown::parseNextHudLayout));
}

void StageTown::startPortraitPoll() { schedule(schedule_selector(StageTown::updatePortrait), kPortraitPollSeconds); }

void StageTown::updatePortrait(float) {
    // Reads and lowers the flag in one atomic step. With a separate read and write, a portrait
    // that became ready between the two would be lost.
    if (!g_refreshPortraitFlag.exchange(false)) return;
    // Without a HUD the flag is used up all the same; initUI refreshes the HUD when it makes one.
    if (m_hud) m_hud->refresh();
    _portraitAwaited = false;
    // One portrait ends the poll. It runs again after the next getTown.
    unschedule(schedule_selector(StageTown::updatePortrait));
}

void StageTown::onGetUserHome() {
    ++_homeArrivals;
    GameLog::info("StageTown::onGetUserHome");
    // The home's clearing stopped the poll getTown started.
    if (_portraitAwaited) startPortraitPoll();
    // Once for the whole load rather than per object, so that the loaded obstacles block walkers.
    if (m_mapLayer) m_mapLayer->makeTerrain();
    // Comes before the follow-up requests and the edit mode below, so the HUDs stand by the time
    // those run.
    initUI();
    // The holder keeps the stage for the calls even if it leaves the scene before they come.
    engine::RefPtr<StageTown> stage(this);
    runOnSceneLater(this, kHomeLoadingFullSeconds, [stage]() { stage->setLoadingPercent(100); });
    runOnSceneLater(this, kHomeLoadingHideSeconds, [stage]() { stage->hideLoading(true); });
    hideObstacleObject();
    hideExpandUnlockButton();
    EnvMgr* env = EnvMgr::instance();
    // A visit to another town sends none of these requests.
    if (env->amIHome()) {
        Comm* comm = Comm::instance();
        comm->mailGet();
        comm->tbEnergyGet();
        comm->tbMiniGameToyInfo(false);
        comm->tbUserEventAllGet();
        if (env->isFirstGettingHome()) {
            comm->activeShopCategoryGet();
            comm->tbAchieveGet();
            comm->tbDailyMissionGet();
        }
    }
    if (CandyFactoryDataManager::checkInstance()) CandyFactoryDataManager::instance()->init();
    if (ToyCollectionDataManager::checkInstance()) ToyCollectionDataManager::instance()->reqGetInfo();
    addMoveingObjects();
    if (m_mapLayer) m_mapLayer->checkExpandables();
    if (env->isEditMode()) onEditMode();
    // The reset raises the skip flag, so the direct call after it just starts the timer and sends
    // nothing. The first request goes out one interval later.
    resetGlobalMessage();
    getGlobalMessage(0.f);
}

// Replaces the HUDs of an earlier home, fills them, and leaves the shop, storage box and bars to
// buildNextHiddenScreen.
void StageTown::initUI() {
    // The old HUDs go by tag before their members are overwritten, otherwise two of a kind would
    // stand on the stage.
    removeTagged({StageTag::kHud, StageTag::kMoneyHud});
    m_hud = StageTownHud::createByCCB();
    if (m_hud) addScreen(m_hud, ZLayer::kHud, StageTag::kHud);
    m_moneyHud = StageTownMoneyHud::createByCCB();
    if (m_moneyHud) addScreen(m_moneyHud, ZLayer::kMoneyHud, StageTag::kMoneyHud);
    if (m_hud) {
        m_hud->refresh();
        m_hud->expIconEffect(false);
    }
    if (m_moneyHud) {
        m_moneyHud->showView(EnvMgr::instance()->amIHome() ? StageTownMoneyHud::HOME
                                                           : StageTownMoneyHud::OTHER_TOWN_VISIT);
        m_moneyHud->refresh(false);
        m_moneyHud->runIconEffect();
    }
    // The home's frame is the game's heaviest: what the player cannot see yet waits for the frames after it.
    _hiddenScreensBuilt = 0;
    // Both counts are 0 before the first home and again after clear. A getter that calls
    // finishHiddenScreens at such a time therefore builds nothing.
    _hiddenScreensToBuild = std::size(kHiddenScreenBuilds);
    schedule(schedule_selector(StageTown::buildNextHiddenScreen), 0.f);
    // While the loading screen is up the map is left alone here, because hideLoading centres it at
    // the end.
    if (m_mapLayer && !isLoading()) m_mapLayer->setMapPosToCenter(0.f);
    SoundMgr::instance()->playMainBGM(false);
    scheduleUpdate();
}

void StageTown::buildNextHiddenScreen(float) {
    // The count goes up before the builder runs. If a builder reaches a getter that calls
    // finishHiddenScreens, the work goes on with the next screen instead of starting the same one
    // again. The four builders take four frames.
    if (_hiddenScreensBuilt < _hiddenScreensToBuild) (this->*kHiddenScreenBuilds[_hiddenScreensBuilt++])();
    // Also reached from finishHiddenScreens, so screens built early stop the timer as well.
    if (_hiddenScreensBuilt == _hiddenScreensToBuild) unschedule(schedule_selector(StageTown::buildNextHiddenScreen));
}

// Runs the same step as the timer without waiting for frames. Each pass raises the count, so the
// loop ends; when nothing is left it costs one comparison.
void StageTown::finishHiddenScreens() {
    while (_hiddenScreensBuilt < _hiddenScreensToBuild) buildNextHiddenScreen(0.f);
}

// In the order in which a map tap settles them.
void StageTown::createMapObjectEditUI() {
    // The tuple holds references, so addEditBar sets the members themselves, with the bar class
    // deduced from each. The comma fold works from left to right and so keeps the order of
    // editBarMembers.
    std::apply([this](auto&... bar) { (addEditBar(this, bar), ...); }, editBarMembers());
}

void StageTown::createMapObjectDeleteUI() { addEditBar(this, m_mapObjectDeleteUI); }

void StageTown::hideObstacleObject() {
    if (m_mapLayer) m_mapLayer->hideObstacleObject();
}

void StageTown::hideExpandUnlockButton() {
    if (!m_mapLayer) return;
    m_mapLayer->sortMapExpandObjectList();
    m_mapLayer->hideObstacleUnlockButton();
}

// The cast gives null for objects of other classes, which are passed over along with labs that are
// not open.
void StageTown::refreshToyLab() {
    if (!m_mapLayer) return;
    for (MapObject* object : m_mapLayer->getMapObjects()) {
        auto* lab = dynamic_cast<ToyLab*>(object);
        if (lab && lab->isOpened()) lab->refresh();
    }
}

// The direction is empty because only the car branch of addMoveObject reads it.
void StageTown::addMoveingObjects() { addMoveObject("train", "map_bg_railroad_train.ccbi", "Train", ""); }

void StageTown::addMoveObject(const std::string& kind, const std::string& layoutFile, const std::string& loaderName,
                              const std::string& direction) {
    if (kind == "car") {
        Car* car = Actor::load<Car>(loaderName.c_str(), layoutFile.c_str());
        if (!car || !m_mapLayer) return;
        m_mapLayer->addObject(car);
        // The four directions are compared as exact text, so a caller has to pass the spelling
        // used here.
        if (direction == "BottonRight") car->bottom_right();
        if (direction == "BottonLeft") car->bottom_left();
        if (direction == "TopLeft") car->top_left();
        if (direction == "TopRight") car->top_right();
    } else if (kind == "train") {
        Train* train = Actor::load<Train>(loaderName.c_str(), layoutFile.c_str());
        if (!train || !m_mapLayer) return;
        m_mapLayer->addObject(train);
        train->walk();
    } else {
        return;
    }
    // Every way that adds nothing has returned by now, so this line in the log means that the
    // object is on the map.
    GameLog::info("StageTown::addMoveObject : %s from %s", kind.c_str(), layoutFile.c_str());
}

// Prepares what the player sees first: the map centred, a tutorial or story started where one is
// due, the HUD intros running. The base then takes the loading screen away.
void StageTown::hideLoading(bool remove) {
    if (m_mapLayer) m_mapLayer->setMapPosToCenter(0.f);
    EnvMgr* env = EnvMgr::instance();
    TutorialMgr* tutorial = TutorialMgr::instance();
    if (env->amIHome()) {
        for (int step = kFirstTownTutorial; step <= kLastTownTutorial; ++step) {
            // Starts the first unfinished step and no other: with 1 and 2 cleared it starts 3 and
            // leaves the loop. With all seven cleared nothing starts.
            if (tutorial->isClear(kTownTutorial, step)) continue;
            tutorial->excuteTutorial(kTownTutorial, step, nullptr);
            break;
        }
        if (m_hud) m_hud->runIntroAnimation(true);
        if (m_moneyHud) m_moneyHud->runIntro();
        // Asked after the loop, so a tutorial started just above holds the login stamp back too.
        if (!tutorial->isPlay()) {
            // The delay runs on the stage itself, unlike the loading-screen calls, so clear's
            // stopAllActions cancels it and the lambda can hold a plain this.
            runAction(engine::Sequence::create(engine::DelayTime::create(kLoginStampDelaySeconds),
                                               engine::CallFunc::create([this] { openLoginStampUI(); }), nullptr));
        }
    } else {
        if (m_hud) m_hud->runIntroAnimation(false);
        MissionMgr::instance()->onUpdateMission(MissionInfo::VISIT_FRIEND_TOWN_COUNT, 1, 0, false);
        // The story needs all three: the guide town on show, the opening finished and the story
        // not yet seen.
        if (env->amIGuideTownHome() && tutorial->isOpeningCompleted() && !tutorial->isClearStory(kGuideTownStory)) {
            tutorial->excuteStory(kGuideTownStory, nullptr);
        }
    }
    StageInterface::hideLoading(remove);
}

void StageTown::openLoginStampUI() {
    if (EventMgr::instance()->getValidLoginStampEvent()) {
        if (LoginStampUI* board = LoginStampUI::createByCCB()) {
            addScreen(board, ZLayer::kPopup);
            // An open board ends the method here; the notice step below is for the case that none
            // opened.
            if (board->open()) return;
            // The board was added before it was asked to open, so one that refuses has to be taken
            // off again or it would stay on the stage.
            board->removeFromParentAndCleanup(true);
        }
    }
    afterCloseLoginStampUI();
}

void StageTown::afterCloseLoginStampUI() {
    EnvMgr* env = EnvMgr::instance();
    // A running tutorial skips the notice without setting the flag, so a later call can still open
    // it.
    if (TutorialMgr::instance()->isPlay() || env->isNoticeOpen()) return;
    openNoticeUI(false);
    env->setIsNoticeOpen(true);
}

// --- timers ----------------------------------------------------------------------------------------------

void StageTown::update(float dt) {
    if (SingletonManager::checkInstance()) SingletonManager::instance()->update(dt);
}

void StageTown::resetGlobalMessage() {
    HudGlobalMessage::clearMsg();
    m_skipNextGlobalMessage = true;
}

// Each call sets up the next one and then sends its request, unless the skip flag is raised. With
// an interval of 60 the call at the home's arrival sends nothing, and those at 60 and 120 seconds
// do.
void StageTown::getGlobalMessage(float) {
    const TbFactor* factor = DataMgr::instance()->getTbFactor();
    const float interval = factor ? static_cast<float>(factor->globalMessageCallInterval) : 0.f;
    // A missing factor record counts as 0. Below one second nothing is rescheduled, so the poll
    // stays off until the next home calls this again.
    if (interval < 1.f) return;
    // Comes before the skip test; the other way round, a skipped turn would end the poll.
    scheduleOnce(schedule_selector(StageTown::getGlobalMessage), interval);
    if (m_skipNextGlobalMessage) {
        m_skipNextGlobalMessage = false;
        return;
    }
    Comm::instance()->getGlobalMessage();
}

void StageTown::onEditMode() {
    // The camera label stands for the whole set: when it exists, the other labels and the cross
    // hair are not made a second time.
    if (m_mapLayer && !m_cameraLabel) {
        m_cameraLabel = addEditModeLabel("Camera x:0, y:0", 12.f);
        m_mapPosLabel = addEditModeLabel("Map x:0, y:0", 30.f);
        if (auto* crossHair = engine::Sprite::create("cross_hair.png")) {
            const engine::Size design = engine::Director::getInstance()->getOpenGLView()->getDesignResolutionSize();
            // The middle of the design resolution: at 480 by 320 this is (240, 160).
            crossHair->setPosition(engine::Vec2(design.width / 2.f, design.height / 2.f));
            m_mapLayer->addChild(crossHair);
        }
        m_zoomLabel = addEditModeLabel("Zoom:0", 48.f);
    }
    // Outside the block above, because clear stops the timer and a later call has to start it even
    // when the labels exist.
    schedule(schedule_selector(StageTown::refreshMapPos), kEditModeRefreshSeconds);
}

// Uses m_mapLayer without a test, so the caller must have checked it, as onEditMode does. A label
// that cannot be made gives null, which refreshMapPos tests for.
engine::Label* StageTown::addEditModeLabel(const char* text, float y) {
    engine::Label* label = engine::Label::createWithSystemFont(text, "Helvetica", kEditModeFontSize);
    if (!label) return nullptr;
    label->enableOutline(engine::Color4B::BLACK, 1);
    label->setPosition(engine::Vec2(kEditModeLabelX, y));
    m_mapLayer->addChild(label);
    return label;
}

void StageTown::refreshMapPos(float) {
    if (!m_mapLayer) {
        GAME_FAILED_CHECK("m_mapLayer is nullptr.");
        return;
    }
    const engine::Vec2 position = m_mapLayer->getMapPosition();
    const engine::Size design = engine::Director::getInstance()->getOpenGLView()->getDesignResolutionSize();
    // The map point under the middle of the screen, shown as "Map" beside the map's own position,
    // shown as "Camera".
    const engine::Vec2 center = m_mapLayer->convertToMapSpace(engine::Vec2(design.width / 2.f, design.height / 2.f));
    if (m_cameraLabel) m_cameraLabel->setString(make_string::format("Camera x:%0.2f, y:%.2f", position.x, position.y));
    if (m_mapPosLabel) m_mapPosLabel->setString(make_string::format("Map x:%0.2f, y:%.2f", center.x, center.y));
    if (m_zoomLabel) m_zoomLabel->setString(make_string::format("Zoom:%0.2f", m_mapLayer->getMapScale()));
}

// --- background and foreground ---------------------------------------------------------------------------

void StageTown::enteredBackground() {
    GameLog::info("StageTown::enteredBackground");
    StageInterface::enteredBackground();
    // Not forced, so the bar of an object that is still being placed for the first time is left
    // alone while the app is away.
    closeMapObjectEditUIMapTouch(false);
    GameLog::info("StageTown::enteredBackground : closeMapObjectEditUIMapTouch()");
}

void StageTown::enteringForeground() {
    GameLog::info("StageTown::enteringForeground");
    StageInterface::enteringForeground();
    closeMapObjectEditUIMapTouch(false);
    GameLog::info("StageTown::enteringForeground : closeMapObjectEditUIMapTouch()");
}

// --- clearing --------------------------------------------------------------------------------------------

void StageTown::clear() {
    // Nothing of this town may be placed later, in this stage or the next.
    if (Comm::hasInstance()) Comm::instance()->cancelHomeLoad();
    // Follows the cancelled load, so that no late object is placed on a map already emptied.
    if (m_mapLayer) m_mapLayer->removeAllObject();
    // Kept for the next town, they must not stay open over it.
    for (UILayer* retained : {static_cast<UILayer*>(m_shopUI.get()), static_cast<UILayer*>(m_storageBoxUI.get())}) {
        if (retained && retained->isOpen()) retained->close();
    }
    // The bars stay children until the caller removes every child.
    std::apply([](auto&... bar) { ((bar = nullptr), ...); }, editBarMembers());
    m_mapObjectDeleteUI = nullptr;
    // This memory is static and outlives the stage. Left as it is, a fence or road run in the next
    // town could go on from an object of this one.
    resetLinkMemory();
    // Ends a login stamp still waiting for its delay. The loading-screen calls set by
    // runOnSceneLater run on the scene and are not stopped here.
    stopAllActions();
    // Stops the stage's timers together: portrait poll, layout parsing, hidden screens, global
    // messages, edit read-outs and the per-frame update.
    unscheduleAllCallbacks();
    if (m_portraitEditUI) m_portraitEditUI->close();
    _hiddenScreensBuilt = _hiddenScreensToBuild = 0;  // the next home builds them again
    removeTagged({StageTag::kOption, StageTag::kMigrationLogin, StageTag::kSocialList, StageTag::kSocialGift});
    for (engine::Node* hud : {static_cast<engine::Node*>(m_hud), static_cast<engine::Node*>(m_moneyHud)}) {
        // Removal comes before the members are nulled below, since these pointers are what the
        // HUDs are reached by here.
        if (hud) hud->removeFromParentAndCleanup(true);
    }
    // A hideLoading still pending on the scene may run after this; its null tests then skip both
    // HUDs.
    m_hud = nullptr;
    m_moneyHud = nullptr;
    SimpleTimer::instance()->clean();
    ToyMgr::instance()->clearAll();
    // The town's objects were removed above, so the screen must not keep a pointer to the old town
    // hall; the toy box below is let go in the same way.
    TownHallUI::setTownHall(nullptr);
    CurrencyShopMgr::instance()->clearPurchaseInfo();
    BlockGameMgr::instance()->clear();
    WelcomeMissionMgr::instance()->clear();
    // The toasts go with the stage's children, their turns with them.
    MissionToast::resetDelay();
    ToyBoxUI::setToyBox(nullptr);
    // The count-down goes with the stage's children; the next town makes its own.
    Toy::releaseProgress();
    ShowcaseInfoPopup::releaseCache();
    setCurUI(nullptr);
}

