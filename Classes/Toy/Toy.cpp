/*
 * Drives one toy on the town map or in a showcase: walking, animations, touches, train links,
 * level and coins. Movement is a queue of steps that name actions registered at set-up; a closing
 * "move" step picks the next walk and fills the queue again, which keeps the toy going. Whether
 * m_showcase is set decides if path entries are tiles or plain points, and which speed, depth and
 * facing rules hold. The level picks the animation grade, and through it the lengths used as
 * delays. Coins grow from a start time that gathering sets to the present.
 */
#include "Toy/Toy.h"

#include <algorithm>
#include <climits>

#include "Adjust/TDManager.h"
#include "Comm/Comm.h"
#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Data/TbFactor.h"
#include "Data/TbObject.h"
#include "Data/TbToy.h"
#include "Frame/EnvMgr.h"
#include "Frame/GameLog.h"
#include "Frame/SafeJson.h"
#include "Frame/SoundMgr.h"
#include "Showcase/Showcase.h"
#include "Town/ObjectBalloon.h"
#include "Town/ObjectTalkbox.h"
#include "Town/StageTown.h"
#include "Town/TownMapLayer.h"
#include "UI/LayoutFile.h"
#include "UI/SingleEffect.h"
#include "UI/SingleEffectLabel.h"
#include "Toy/ToyAutogenProgress.h"
#include "Toy/ToyMgr.h"
#include "ToyBuilding/ToyBuilding.h"
#include "UI/IconUtil.h"
#include "UI/LayersAndTags.h"
#include "Util/CommonUtil.h"
#include "Util/GameRandom.h"
#include "Util/GameReset.h"
#include "Util/NodeUtil.h"
#include "Util/make_string.h"
#include "engine/actions/ActionComposite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/events/Touch.h"
#include "engine/layout/AnimationManager.h"
#include "engine/platform/FileUtils.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace {

// The balloon and the pay-out meet this hour differently: with a start time of 1000,
// gatherAutogenCoin pays from 4600 on, while updatePos shows the balloon from 4601.
constexpr int64_t kHourSeconds = 3600;
// Speeds of a toy without a table record, on the map and in a showcase.
constexpr float kDefaultSpeed = 30.f;
constexpr float kDefaultBuildingSpeed = 15.f;
// A toy that stands on tile (0, 0) is out of place: it is put back on the map here.
constexpr int kRescueTileX = 22;
constexpr int kRescueTileY = 100;
constexpr int kMaxLineLength = 5;
constexpr int kMaxTrainLength = 5;
// A touch on a tile further off never selects the toy, whatever it covers there.
constexpr float kTouchReach = 10.f;

// Null while no stage stands, so callers have to check the result before they use it.
TownMapLayer* stageMapLayer() {
    StageTown* stage = StageTown::instance();
    return stage ? stage->getTownMapLayer() : nullptr;
}

}  // namespace

// Doubling a draw from 0 to 3 gives 0, 2, 4 or 6, so a new toy looks along every other one of the
// eight directions.
Toy::Toy() : m_direction(static_cast<IsometricMapUtil::DIRECTION>(GameRandom::between(0, 3) * 2)) {}

Toy::~Toy() { unschedule(schedule_selector(Toy::updatePos)); }

// --- set-up and the per-frame update -------------------------------------------------------------------------

bool Toy::initWithTopNode(engine::Node* node) {
    ActionLayer::initWithTopNode(node);
    // Queued steps refer to their action by these strings. A name handed to queue, drawIdle's
    // "idle1" and "idle2" included, has to be registered here, or its step has nothing to run.
    insertAction("open", calling([this] { animateOpen(); }));
    insertAction("idle1", calling([this] { animateIdle1(); }));
    insertAction("idle2", calling([this] { animateIdle2(); }));
    insertAction("click", calling([this] { animateClick(); }));
    insertAction("walk", calling([this] { animateWalk(); }));
    insertAction("move", calling([this] { moveToRandomPos(); }));
    insertAction("done", calling([this] { erasePath(); }));
    insertAction("poll", calling([this] { poll(); }));
    insertAction("line", calling([this] { animateLine(); }));
    insertAction("display", calling([this] { animateRandomDisplay(nullptr); }));
    insertAction("talk", calling([this] { showTalkbox(); }));
    setContentSize(engine::Size(100.f, 70.f));
    setSchedule(true);
    return true;
}

void Toy::setSchedule(bool on) {
    if (on) schedule(schedule_selector(Toy::updatePos));
    else unschedule(schedule_selector(Toy::updatePos));
}

// updatePos reads this copy and not the node, so a move has to come through here for the depth to
// follow it.
void Toy::setPosition(const engine::Vec2& position) {
    Actor::setPosition(position);
    m_position = position;
}

void Toy::updatePos(float) {
    if (m_showcase) {
        // Lower on the screen means nearer to the viewer: a toy at y 80 gets depth -80 and is
        // drawn over one at y 120 with -120.
        const int depth = -static_cast<int>(m_position.y);
        setLocalZOrder(depth);
        // Nothing else sets the skeleton's depth: it is visited again only when the depth changes.
        if (depth != m_skeletonDepth && getSkeleton()) {
            getSkeleton()->setLocalZOrder(depth);
            m_skeletonDepth = depth;
        }
        // Showcase toys leave here, so the tile depth and the coin balloon below concern toys
        // outside a showcase.
        return;
    }
    TownMapLayer* map = stageMapLayer();
    // A toy standing on the map keeps its depth (the map's geometry never changes): no look-up per frame.
    const bool sameSpot = map && m_position == m_depthPosition;
    const int z = sameSpot ? m_lastZOrder : calcZOrder();
    // Without a map the remembered spot becomes (-1, -1), which makes the depth be worked out
    // afresh once a map is there, even if the toy has not moved.
    m_depthPosition = map ? m_position : engine::Vec2(-1.f, -1.f);
    if (z != m_lastZOrder) {
        m_lastZOrder = z;
        // A toy shown in a screen keeps the screen's order: only the map node's children are reordered.
        if (map && getParent() && getParent() == map->getMapNode()) getParent()->reorderChild(this, z);
    }
    // Runs each frame, so a visible balloon ends the work before the clock is read. A start time
    // of 0 means the toy is not earning and brings up no balloon.
    if (m_coinBalloon && m_coinBalloon->isVisible()) return;
    if (m_autogenStartTime > 0 && m_autogenStartTime + kHourSeconds < EnvMgr::instance()->getCurrentTime())
        showAutogenCoinBalloon();
}

void Toy::onExit() {
    // The talk box is a child of the map node, not of the toy, so it would stay on the map after
    // the toy has left.
    hideTalkbox();
    closeProgress();
    Actor::onExit();
}

// --- walking ---------------------------------------------------------------------------------------------------

engine::Vec2 Toy::tileCentre(int x, int y) {
    TownMapLayer* map = stageMapLayer();
    if (!map) return engine::Vec2::ZERO;
    // The tile size is divided by the content scale factor before it is added to a position: a
    // tile of 128 x 64 at a factor of 2 adds (32, 16).
    const engine::Size tile = map->aTileSize();
    const float scale = engine::Director::getInstance()->getContentScaleFactor();
    return map->positionAt(static_cast<float>(x), static_cast<float>(y)) +
           engine::Vec2(tile.width * 0.5f / scale, tile.height * 0.5f / scale);
}

void Toy::setPositionWithTile(int x, int y) {
    if (!stageMapLayer()) return;
    const engine::Vec2 centre = tileCentre(x, y);
    setPosition(centre);
    GameLog::info("setPositionWithTile ToyPos = %d, %d", static_cast<int>(centre.x), static_cast<int>(centre.y));
}

// Reverses tileCentre. The half-tile offset is the same for every tile, so it is measured on tile
// (0, 0) and taken off the position before the look-up. The result is (0, 0) without a map, the
// same value that moveToRandomPos takes for a toy out of place.
std::pair<float, float> Toy::getTilePosition() const {
    TownMapLayer* map = stageMapLayer();
    if (!map) return {0.f, 0.f};
    const engine::Vec2 offset = tileCentre(0, 0) - map->positionAt(0.f, 0.f);
    const engine::Vec2 tile = map->tileAt(getPosition() - offset);
    return {tile.x, tile.y};
}

float Toy::walkSpeed() const {
    const TbToy* record = DataMgr::instance()->getTbToy(m_toyId);
    const float listed = record ? (m_showcase ? record->getBuildingSpeed() : record->getSpeed()) : 0.f;
    // A record without a speed would leave the toy stuck on its first step for good.
    if (listed > 0.f) return listed;
    return m_showcase ? kDefaultBuildingSpeed : kDefaultSpeed;
}

// Returns the action name and, through the reference, how long that idle lasts, so that the caller
// can delay a later step by the length of the idle really drawn.
const char* Toy::drawIdle(float& length) {
    const bool first = GameRandom::between(0, 1) == 0;
    length = first ? m_idle1Duration : m_idle2Duration;
    return first ? "idle1" : "idle2";
}

// The speed is looked up when the step is queued. A toy that enters or leaves a showcase keeps the
// old speed for steps already waiting.
void Toy::queue(const char* action, const engine::Vec2& target, float delay) {
    queueStep(action, target, walkSpeed(), delay);
}

void Toy::startMoving() {
    float wait = 0.f;
    const engine::TrackEntry* entry = getSkeleton() ? getSkeleton()->getCurrent(0) : nullptr;
    engine::AnimationManager* manager = getAnimationManager();
    const char* running = manager ? manager->getRunningSequenceName() : nullptr;
    // Something is still playing, so an idle goes in before the move. With a delay of 1.2 and an
    // idle of 2 seconds, the idle is queued with 1.2 and "move" with 3.2. The skeleton's track has
    // precedence over the timeline; the manager is read only when there is no track, and then a
    // running name proves that it exists. If nothing plays, "move" is queued without a wait.
    if (entry || running) {
        const float delay = entry ? entry->trackTime : static_cast<float>(manager->getSequenceDuration(running));
        float idle = 0.f;
        queue(drawIdle(idle), getPosition(), delay);
        wait = delay + idle;
    }
    queue("move", getPosition(), wait);
    startPath();
}

// Dropping the path also drops the waiting "move" step, so the toy stands in a looping idle until
// a new path is queued, for instance by resumeMoving.
void Toy::stopMoving() {
    removeAllPath();
    play("idle", false, "_idle1", Play::ReplaceLooping);
}

void Toy::resumeMoving() {
    removeAllPath();
    startMoving();
}

// The "move" step, where a walk is chosen. A follower returns at once because its path comes from
// the toy ahead through moveTo; a toy waiting for its hello stays put until sayHello clears the
// flag. A hidden toy stays as well, so whoever hides one must show it before this step runs.
void Toy::moveToRandomPos() {
    if (!isVisible() || m_waitHello || m_trainLeader) return;
    std::pair<float, float> tile = getTilePosition();
    if (tile.first == 0.f && tile.second == 0.f) {
        GameLog::info("Toy tilePos is ZERO.");
        setPositionWithTile(kRescueTileX, kRescueTileY);
    }
    TilePath path;
    TownMapLayer* map = stageMapLayer();
    if (m_showcase) {
        // Two draws in ten, 0 and 1, look for a new spot in the showcase. These pairs hold points,
        // not tiles, and moveTo reads them that way while m_showcase is set. Getting the present
        // position back leaves the path empty, which counts as staying.
        if (GameRandom::between(0, 9) < 2) {
            const engine::Vec2 target = m_showcase->getRandomPos(this);
            if (target != getPosition()) path.emplace_back(static_cast<int>(target.x), static_cast<int>(target.y));
        }
    } else if (map) {
        // Read again because the rescue above may have moved the toy since the first look-up.
        tile = getTilePosition();
        const engine::Vec2 from(tile.first, tile.second);
        MapObject* under = map->getMapObject(from, true);
        const engine::Vec2 next = map->getNextAllowableTilePos("toy", static_cast<int>(from.x),
                                                               static_cast<int>(from.y), m_direction, under);
        // No free neighbour: no search over the grid.
        if (next.x >= 0.f && next.y >= 0.f) map->findPath(from, next, path);
        // The engine log only, not the screen's: a replayed run is compared by where its toys went.
        if (!path.empty()) {
            engine::log("toy %lld walks to tile (%d, %d)", static_cast<long long>(m_clientActionId),
                        static_cast<int>(next.x), static_cast<int>(next.y));
        }
    }
    // Nowhere to go, or the showcase draw said stay. The toy idles on the spot and startMoving
    // queues another "move", so a blocked toy keeps trying. It also drops out of its train, since
    // toys behind it would otherwise wait for a path that does not come.
    if (path.empty()) {
        removeAllPath();
        hideTalkbox();
        cutTrainPlay();
        if (GameRandom::between(0, 1) == 0) animateIdle2();
        else animateIdle1();
        startMoving();
        return;
    }
    float pause = 0.f;
    // sayHello sets this flag so that the first walk after the hello goes on without a stop; it is
    // used up here. Other walks by a toy outside a train have a chance of 10 in 100 to end in a
    // pause of 0 to 19 seconds.
    if (m_skipPause) {
        m_skipPause = false;
    } else if (GameRandom::between(0, 99) <= 9 && !m_trainLeader && !m_trainFollower) {
        pause = static_cast<float>(GameRandom::between(0, 19));
    }
    moveTo(path, 0.f, pause, false);
}

// Queues a whole walk for this toy and then passes it down the train. The caller's path is changed
// when there is a follower: this toy's tile is put in front. A leader on (5, 5) sent to (6, 5)
// hands on (5, 5), (6, 5), so the follower first comes to where the leader stood. The recursion
// ends at the toy without a follower and relies on joinTrainPlay keeping trains free of rings.
void Toy::moveTo(TilePath& path, float startDelay, float endPause, bool withTalk) {
    if (path.empty()) return;
    hideTalkbox();
    removeAllPath();
    // Copied before the follower's extra tile goes in. Each "walk" below is paired with a "done"
    // that takes one entry off the front, so m_path lists the tiles still to be reached.
    m_path = path;
    engine::Vec2 last = getPosition();
    float extra = 0.f;
    if (startDelay > 0.f || endPause > 0.f) queue(drawIdle(extra), last, 0.f);
    bool first = true;
    for (const std::pair<int, int>& tile : path) {
        const engine::Vec2 target = m_showcase ? engine::Vec2(static_cast<float>(tile.first), static_cast<float>(tile.second))
                                               : tileCentre(tile.first, tile.second);
        queue("walk", target, (first ? startDelay : 0.f) + extra);
        first = false;
        last = target;
        queue("done", last, 0.f);
    }
    if (endPause > 0.f) {
        float idle = 0.f;
        queue(drawIdle(idle), last, 0.f);
        extra += idle;
    }
    // A talk box needs a long stop: an endPause of 10 queues none, one of 11 does if withTalk is
    // set.
    if (endPause > 10.f && withTalk) queue("talk", last, 0.f);
    queue("move", last, extra + endPause);
    startPath();
    if (!m_trainFollower) return;
    const std::pair<float, float> here = getTilePosition();
    path.insert(path.begin(), {static_cast<int>(here.first), static_cast<int>(here.second)});
    // Two toys on one tile would walk as one picture, so the follower starts 1.66 seconds later.
    // The delay adds up along the train: a third toy on its leader's tile gets 3.32 when the
    // leader started with 0.
    if (m_trainFollower->getTilePosition() == here) startDelay += 1.66f;
    m_trainFollower->moveTo(path, startDelay, extra + endPause, false);
}

// Sends the toy to a given tile and leaves it idling there: no "move" is queued, so it does not
// wander off by itself. Without a path it is set down on the tile directly and opens, and the idle
// is queued with the length of the opening as its delay. m_path is not filled here, which is why
// no "done" steps follow the walks.
void Toy::moveTo(int x, int y) {
    removeAllPath();
    TilePath path;
    if (TownMapLayer* map = stageMapLayer()) {
        const std::pair<float, float> here = getTilePosition();
        map->findPath(engine::Vec2(here.first, here.second), engine::Vec2(static_cast<float>(x), static_cast<float>(y)), path);
    }
    float idle = 0.f;
    if (path.empty()) {
        setPositionWithTile(x, y);
        queue("open", getPosition(), 0.f);
        queue(drawIdle(idle), getPosition(), m_openDuration);
    } else {
        engine::Vec2 last = getPosition();
        for (const std::pair<int, int>& tile : path) {
            last = tileCentre(tile.first, tile.second);
            queue("walk", last, 0.f);
        }
        queue(drawIdle(idle), last, 0.f);
    }
    startPath();
}

// Looks for one tile per toy, five at most, starting with this toy's own: with 3 toys the line has
// 3 tiles, with 8 it has 5. ToyMgr gets the line only when the full length was found.
void Toy::animateLine() {
    const std::pair<float, float> here = getTilePosition();
    const std::pair<int, int> tile(static_cast<int>(here.first), static_cast<int>(here.second));
    TilePath line{tile};
    const int count = std::min(ToyMgr::instance()->getToyCount(), kMaxLineLength);
    if (setLinePos(count, tile, IsometricMapUtil::UP_RIGHT, line)) ToyMgr::instance()->makeLine(m_clientActionId, line);
}

// Depth-first search with backtracking. The first try keeps the present direction, so the line
// runs straight while it can; then the directions follow in turn, from 6 on to 7, 0, 1 and so on.
// A tile already in the line is passed over, so the line does not use a tile twice. When a branch
// fails its tile is taken off again, so a false result leaves the line as it was handed in. `line`
// must already hold the starting tile.
bool Toy::setLinePos(int count, const std::pair<int, int>& tile, IsometricMapUtil::DIRECTION dir, TilePath& line) {
    if (count == 0) return false;
    if (static_cast<int>(line.size()) >= count) return true;
    TownMapLayer* map = stageMapLayer();
    for (int turn = 0; turn < 8; ++turn) {
        const auto direction = static_cast<IsometricMapUtil::DIRECTION>((dir + turn) % 8);
        const engine::Vec2 next = IsometricMapUtil::getNextTilePos(
            engine::Vec2(static_cast<float>(tile.first), static_cast<float>(tile.second)), direction);
        const std::pair<int, int> step(static_cast<int>(next.x), static_cast<int>(next.y));
        if (std::find(line.begin(), line.end(), step) != line.end()) continue;
        if (!map || !map->isAllowableTilePos("toy", step.first, step.second, nullptr)) continue;
        line.push_back(step);
        if (setLinePos(count, step, direction, line)) return true;
        line.pop_back();
    }
    return false;
}

// Runs as the "done" step behind each walk step of a path, when the front entry is the tile just
// reached.
void Toy::erasePath() {
    if (m_path.empty()) {
        GAME_FAILED_CHECK("erasePath is called without path.");
        return;
    }
    m_path.erase(m_path.begin());
}

// Ends the wait during which moveToRandomPos refuses to walk. A second call finds the flag
// cleared, returns false and leaves the queue alone.
bool Toy::sayHello(float delay, bool withPoll) {
    if (!m_waitHello) return false;
    m_waitHello = false;
    removeAllPath();
    if (withPoll) {
        // Hidden until the "poll" step shows it again. That step has to stand before "move", which
        // does nothing for a hidden toy.
        setVisible(false);
        queue("poll", getPosition(), delay);
    }
    // With a delay of 2 and a click of 0.8 seconds, "move" is queued with 2.8 after a poll and
    // with 2 without one.
    queue("move", getPosition(), delay + (withPoll ? m_clickDuration : 0.f));
    updatePos(0.f);
    startPath();
    m_skipPause = true;
    return true;
}

// For toys with a table record a positive scale faces left and a negative one right. A toy at x
// 100 with scale 1 and a step to 140 gets kRight; a step to 60 needs no turn, nor does one
// straight up or down, where x stays the same.
PathStepAction::Turn Toy::calcReverse(const ActionInPath& step) const {
    if (!DataMgr::instance()->getTbToy(m_toyId)) return ActionLayer::calcReverse(step);
    const float x = getPositionX();
    const float scale = m_topNode->getScaleX();
    if (step.m_position.x < x && scale < 0.f) return PathStepAction::Turn::kLeft;
    if (step.m_position.x > x && scale > 0.f) return PathStepAction::Turn::kRight;
    return PathStepAction::Turn::kNone;
}

void Toy::reverseScaleToLeft() {
    if (!DataMgr::instance()->getTbToy(m_toyId)) {
        ActionLayer::reverseScaleToLeft();
        return;
    }
    // Flips only a negative scale, so a repeated call does not turn the toy round again. Negating
    // keeps the size: -0.8 becomes 0.8.
    if (!m_topNode || !(m_topNode->getScaleX() < 0.f)) return;
    m_topNode->setScaleX(-m_topNode->getScaleX());
    engine::log("toy %lld faces left", static_cast<long long>(m_clientActionId));
}

void Toy::reverseScaleToRight() {
    if (!DataMgr::instance()->getTbToy(m_toyId)) {
        ActionLayer::reverseScaleToRight();
        return;
    }
    if (!m_topNode || !(m_topNode->getScaleX() > 0.f)) return;
    m_topNode->setScaleX(-m_topNode->getScaleX());
    engine::log("toy %lld faces right", static_cast<long long>(m_clientActionId));
}

// --- animations, talk box and effects -----------------------------------------------------------------------------

bool Toy::facesOtherWay() const {
    // Without a top node the scale reads as 0, which is neither above nor below zero and so counts
    // as the usual way, flipped showcase or not.
    const float scale = m_topNode ? m_topNode->getScaleX() : 0.f;
    // A flipped showcase mirrors its toys: there a positive scale is the other way.
    if (m_showcase) return m_showcase->isFlipped() ? scale > 0.f : scale < 0.f;
    return scale < 0.f;
}

// Some animations have a version of their own for the other side, named with "_r". "walk" becomes
// "walk_r" when the toy faces the other way and either the timelines or the skeleton hold that
// name; otherwise the plain name stays and the flipped scale alone does the mirroring.
std::string Toy::checkSeq(const std::string& name) const {
    if (!facesOtherWay()) return name;
    const std::string mirrored = name + "_r";
    const engine::AnimationManager* manager = getAnimationManager();
    if (manager && manager->getSequenceId(mirrored) != engine::Timeline::NO_TIMELINE) return mirrored;
    const engine::SkeletonAnimation* skeleton = getSkeleton();
    if (skeleton && skeleton->findAnimation(mirrored)) return mirrored;
    return name;
}

const std::string& Toy::gradeAnimation(const char* suffix) const { return facingName(suffix, true); }

// Remembers the names checkSeq finds, because building and looking them up for each animation
// would repeat the same work. At level 5, "_walk" with graded set gives "grade2_walk", or
// "grade2_walk_r" for the other side if there is one. The facing is part of the key, as it changes
// while the toy walks. A new step, animation manager or skeleton empties the list, since the known
// names may no longer fit. The reference returned points into that list, so it must not be kept
// past such a change.
const std::string& Toy::facingName(const char* name, bool graded) const {
    const int step = getStep();
    const std::pair<const void*, const void*> files(getAnimationManager(), getSkeleton());
    if (step != m_facingNamesStep || files != m_facingNamesOf) {
        m_facingNames.clear();
        m_facingNamesStep = step;
        m_facingNamesOf = files;
    }
    const bool otherWay = facesOtherWay();
    for (const FacingName& known : m_facingNames) {
        if (known.graded == graded && known.otherWay == otherWay && known.asked == name) return known.name;
    }
    std::string made = graded ? checkSeq(make_string() << "grade" << step << name) : checkSeq(name);
    m_facingNames.push_back({name, graded, otherWay, std::move(made)});
    return m_facingNames.back().name;
}

// A toy may have a timeline, a skeleton or both, and each is driven if present. `fast` concerns
// the timeline alone and cuts its blend to 0 seconds.
void Toy::play(const char* timeline, bool fast, const char* suffix, Play how) {
    if (engine::AnimationManager* manager = getAnimationManager()) {
        if (fast) manager->runAnimationsForSequenceNamedTweenDuration(facingName(timeline, false), 0.f);
        else manager->runAnimationsForSequenceNamed(facingName(timeline, false));
    }
    engine::SkeletonAnimation* skeleton = getSkeleton();
    if (!skeleton) return;
    const std::string& name = gradeAnimation(suffix);
    // Queue puts a looping animation behind the current one, so a click is seen to its end before
    // the idle takes over. The two other modes break off what is running.
    if (how == Play::Queue) skeleton->addAnimation(0, name, true, 0.f);
    else skeleton->setAnimation(0, name, how == Play::ReplaceLooping);
}

void Toy::animateOpen() {
    setVisible(true);
    play("open", false, "_open", Play::Replace);
}

void Toy::poll() {
    setVisible(true);
    play("click", false, "_click", Play::Replace);
}

void Toy::animateIdle1() { play("idle", false, "_idle1", Play::Queue); }

void Toy::animateIdle2() { play("idle", false, "_idle2", Play::Queue); }

void Toy::animateRandomIdle() { play("idle", false, GameRandom::between(0, 1) == 0 ? "_idle1" : "_idle2", Play::Queue); }

void Toy::animateClick() { play("click", false, "_click", Play::Replace); }

void Toy::animateJump() { play("jump", false, "_jump", Play::Replace); }

void Toy::animateDisplay() { play("display", false, "_display", Play::ReplaceLooping); }

void Toy::animateDisplayGet() { play("display_get", false, "_display_get", Play::ReplaceLooping); }

void Toy::animateIdle1Fast() { play("click", true, "_idle1", Play::Replace); }

void Toy::animateIdle2Fast() { play("click", true, "_idle2", Play::Replace); }

void Toy::animateClickFast() { play("click", true, "_click", Play::Replace); }

void Toy::animateJumpFast() { play("jump", true, "_jump", Play::Replace); }

void Toy::animateWalk() {
    TownMapLayer* map = stageMapLayer();
    if (map && getParent() && getParent() == map->getMapNode()) {
        // Storing the new depth here keeps updatePos from reordering the toy a second time for the
        // same value.
        m_lastZOrder = calcZOrder();
        getParent()->reorderChild(this, m_lastZOrder);
    }
    if (engine::AnimationManager* manager = getAnimationManager()) {
        const std::string& walk = facingName("walk", false);
        const char* running = manager->getRunningSequenceName();
        // This runs anew for each tile of a path. A walk already playing is left alone, or its
        // cycle would jump back to the start at each tile; the skeleton's check below serves the
        // same end.
        if (!running || walk != running) manager->runAnimationsForSequenceNamed(walk);
    }
    engine::SkeletonAnimation* skeleton = getSkeleton();
    if (!skeleton) return;
    const std::string& walk = gradeAnimation("_walk");
    const engine::TrackEntry* current = skeleton->getCurrent(0);
    if (current && (current->animationName.empty() || current->animationName == walk)) return;
    skeleton->setAnimation(0, walk, true);
}

// Starts or continues an endless show of random poses. A null entry is the start and sets the
// listener; a finished entry comes from that listener and asks for the next pose. The poses do not
// loop, so each one completes and brings the next call.
void Toy::animateRandomDisplay(engine::TrackEntry* entry) {
    engine::SkeletonAnimation* skeleton = getSkeleton();
    if (!skeleton) return;
    if (!entry) {
        m_displayWalkAgain = false;
        // One listener for the whole loop: a listener replaced while it runs would end under its own call.
        skeleton->setCompleteListener([this](engine::TrackEntry* done) {
            if (m_displayWalkAgain) animateWalkThenRandomDisplay(done);
            else animateRandomDisplay(done);
        });
    }
    int pose = 0;
    const std::string* name = nullptr;
    // Draws again while the pose equals the one just finished: after "grade1_click" another click
    // is refused, and idle, second idle or walk comes next.
    do {
        pose = GameRandom::between(1, 4);
        name = &gradeAnimation(pose == 4 ? "_walk" : pose == 3 ? "_click" : pose == 2 ? "_idle2" : "_idle1");
    } while (entry && !entry->animationName.empty() && entry->animationName == *name);
    // A walk is too short a pose by itself and is played twice: the listener sees this flag, goes
    // to animateWalkThenRandomDisplay, and that clears it so the following pose is random again.
    m_displayWalkAgain = pose == 4;
    skeleton->setAnimation(0, *name, false);
}

void Toy::animateWalkThenRandomDisplay(engine::TrackEntry*) {
    engine::SkeletonAnimation* skeleton = getSkeleton();
    if (!skeleton) return;
    m_displayWalkAgain = false;
    skeleton->setAnimation(0, gradeAnimation("_walk"), false);
}

void Toy::startSequence(const char* second, float delay, bool thenMove) {
    removeAllPath();
    const engine::Vec2 here = getPosition();
    queue("click", here, 0.f);
    float idle = 0.f;
    queue(second ? second : drawIdle(idle), here, delay);
    if (thenMove) queue("move", here, delay + idle);
    startPath();
}

void Toy::animateClickToIdle() { startSequence(nullptr, m_clickDuration, false); }

void Toy::animateClickToDisplay() { startSequence("display", m_clickDuration, false); }

void Toy::animateClickToMove() { startSequence(nullptr, m_clickDuration, true); }

void Toy::playVoice() {
    SoundMgr* sound = SoundMgr::instance();
    // An id of 0 means nothing has been played yet. While the toy's last voice still sounds, quick
    // touches do not stack another on top.
    if (m_voiceId != 0 && sound->isEffPlaying(m_voiceId)) return;
    const TbToy* record = DataMgr::instance()->getTbToy(m_toyId);
    if (!record) return;
    // The name comes from the tables: only a plain file name is looked up; any other plays the common voice.
    const std::string& own = record->getSound();
    const std::string voice = CommonUtil::getSoundName(CommonUtil::isPlainName(own) ? own : std::string());
    m_voiceId = sound->playEff(voice.c_str(), false);
    engine::log("toy %lld says %s", static_cast<long long>(m_clientActionId), voice.c_str());
}

void Toy::checkTouchVoiceCount() {
    // A negative count means "not counted yet", so the files are looked for once. The count is set
    // to 0 before the record is read, so a toy without one is not tried again.
    if (m_touchVoiceCount >= 0) return;
    m_touchVoiceCount = 0;
    const TbToy* record = DataMgr::instance()->getTbToy(m_toyId);
    if (!record) return;
    const std::string name = record->getName();
    const engine::FileUtils* files = engine::FileUtils::getInstance();
    // Counts from 01 up to the first gap, with 10 as the limit: files 01, 02 and 04 give 2.
    while (m_touchVoiceCount <= 9 &&
           files->isFileExist(make_string::format("%s_touch_voice%02d.mp3", name.c_str(), m_touchVoiceCount + 1))) {
        ++m_touchVoiceCount;
    }
}

float Toy::animationLength(const char* suffix, float fallback) const {
    const engine::SkeletonAnimation* skeleton = getSkeleton();
    const engine::SkeletonAnimationInfo* found = skeleton ? skeleton->findAnimation(gradeAnimation(suffix)) : nullptr;
    return found ? found->duration : fallback;
}

float Toy::timelineLength(const char* timeline, float fallback) const {
    const engine::AnimationManager* manager = getAnimationManager();
    return manager ? static_cast<float>(manager->getSequenceDuration(timeline)) : fallback;
}

// Fills the lengths that the queues use as delays. Timelines come first and skeleton animations
// second, so the skeleton wins: an "open" timeline of 1.0 and a "grade1_open" of 1.4 give 1.4.
// Each look-up falls back on the value already there, so a toy with neither keeps its old lengths.
void Toy::setupDelay() {
    m_openDuration = timelineLength("open", m_openDuration);
    m_clickDuration = timelineLength("click", m_clickDuration);
    m_idle1Duration = timelineLength("idle", m_idle1Duration);
    m_idle2Duration = timelineLength("idle", m_idle2Duration);
    m_openDuration = animationLength("_open", m_openDuration);
    m_clickDuration = animationLength("_click", m_clickDuration);
    m_idle1Duration = animationLength("_idle1", m_idle1Duration);
    m_idle2Duration = animationLength("_idle2", m_idle2Duration);
}

void Toy::showTalkbox() {
    const std::string text = getCurrentTalk();
    if (text.empty()) return;
    TownMapLayer* map = stageMapLayer();
    engine::Node* mapNode = map ? map->getMapNode() : nullptr;
    if (!mapNode) return;
    if (!m_talkbox) {
        m_talkbox = ObjectTalkbox::createByCCB("resident_talkbox.ccbi");
        if (!m_talkbox) {
            GameLog::info("ObjectTalkbox creation failure.");
            return;
        }
    }
    // A new stage brings a new map node: the box moves over to it.
    if (m_talkbox->getParent() != mapNode) {
        m_talkbox->removeFromParent();
        // Far above the usual depths, and still ordered among the talk boxes: a toy at y 300 gives
        // 9,999,700, which lies over one at y 400 with 9,999,600. The depth is set when the box is
        // added, not at later showings.
        mapNode->addChild(m_talkbox.get(), static_cast<int>(10000000.f - getPositionY()));
    }
    // The toy's parent need not be the map node, so the position goes through world space before
    // it is used on the map.
    const engine::Vec2 world = getParent() ? getParent()->convertToWorldSpace(getPosition()) : getPosition();
    const engine::Vec2 onMap = mapNode->convertToNodeSpace(world);
    m_talkbox->setPosition(onMap.x - 82.f, onMap.y + 10.f);
    m_talkbox->setVisible(true);
    m_talkbox->show(text.c_str());
}

void Toy::hideTalkbox() {
    m_talkboxShown = false;
    if (m_talkbox) m_talkbox->setVisible(false);
}

engine::Vec2 Toy::getUIPos() const {
    const engine::SkeletonAnimation* skeleton = getSkeleton();
    return skeleton ? engine::Vec2(0.f, skeleton->getBoundingBox().getMaxY()) : engine::Vec2::ZERO;
}

// A layout with a node for such additions decides their place itself; otherwise they go to the top
// of the skeleton's box, or to the toy's origin without a skeleton.
void Toy::addOverToy(engine::Node* node) {
    if (engine::Node* anchor = getUiPosNode()) {
        anchor->addChild(node);
    } else {
        node->setPosition(getUIPos());
        addChild(node);
    }
}

void Toy::showAutogenCoinBalloon() {
    // On a neighbour's town the balloon stays away, since the coins there are not the player's to
    // collect. updatePos asks again each frame, so this test comes before anything is created.
    if (EnvMgr::instance()->amINeighborHome()) return;
    if (!m_coinBalloon) {
        m_coinBalloon = ObjectBalloon::createByCCB<ObjectBalloon>("ResidentReward", "resident_reward.ccbi");
        if (!m_coinBalloon) return;
        m_coinBalloon->playByImageName(IconUtil::getTypeForCurreny(CURRENCY_COIN, false, false));
        addOverToy(m_coinBalloon);
    }
    m_coinBalloon->setVisible(true);
}

void Toy::hideAutogenCoinBalloon() {
    if (m_coinBalloon) m_coinBalloon->setVisible(false);
}

void Toy::showPollEffect() {
    if (!m_pollEffect) {
        m_pollEffect = SingleEffect::createByCCB("SingleEffect", "eff_toy_place.ccbi");
        if (!m_pollEffect) return;
        addChild(m_pollEffect);
    }
    m_pollEffect->runAnimation("levelup", nullptr);
    SoundMgr::instance()->playEff("toy_map_place.mp3", false);
}

void Toy::showCollectedPointEffect(int points) {
    if (!m_collectPointEffect) {
        m_collectPointEffect = SingleEffectLabel::createByCCB("SingleEffectLabel", "toy_collect_point_reward_ani.ccbi");
        if (!m_collectPointEffect) return;
        addOverToy(m_collectPointEffect);
    }
    // Passed on at each showing, as the toy may stand in another showcase, or the same one turned
    // round, since the effect was made.
    if (m_showcase) m_collectPointEffect->setFlip(m_showcase->isFlipped());
    m_collectPointEffect->setLabel(make_string::formatNumber(points));
    m_collectPointEffect->runAnimation("normal", nullptr);
}

// Builds a new effect for each level-up, which removes itself when its timeline ends. The tag lets
// setBuildingFlip find it as long as it plays.
void Toy::showLevelUpEffect() {
    auto* effect = LayoutFile::readWithEngineLoaders<engine::Layer>("toy_field_upgrade_effect.ccbi", {});
    engine::AnimationManager* manager = LayoutFile::animationManagerOf(effect);
    if (!effect || !manager) {
        GAME_FAILED_CHECK("Failed to load animationLayer.");
        return;
    }
    manager->runAnimationsForSequenceNamed(checkSeq("level_up"));
    // The manager calls last, so the effect may go with it.
    manager->setAnimationCompletedCallback(effect, callfunc_selector(engine::Node::removeFromParent));
    effect->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    effect->setPosition(engine::Vec2::ZERO);
    effect->setVisible(true);
    addChild(effect, 0, kLevelUpEffectTag);
    if (TownMapLayer* map = stageMapLayer()) {
        // Zoom first: it shifts where the toy appears, so the world position to centre on has to
        // be taken afterwards.
        map->setZoom(0.5f, 0.f);
        const engine::Vec2 world = getParent() ? getParent()->convertToWorldSpace(getPosition()) : getPosition();
        map->centerToNode(world, engine::Vec2(0.f, -50.f), 0.f, 0.3f);
    }
    // A flipped showcase mirrors its children; a scale of -1 mirrors the effect once more, so that
    // it reads the right way round.
    if (m_showcase) effect->setScaleX(m_showcase->isFlipped() ? -1.f : 1.f);
}

void Toy::setBuildingFlip(bool flipped) {
    if (auto* effect = dynamic_cast<engine::Layer*>(getChildByTag(kLevelUpEffectTag))) effect->setScaleX(flipped ? -1.f : 1.f);
}

// --- touches ---------------------------------------------------------------------------------------------------------

bool Toy::isSelected(const engine::Vec2& location) {
    // Toys in a showcase take no touch of their own. On the map the tile distance is tested first,
    // and the balloon and the box matter only within reach.
    if (m_showcase) return false;
    StageTown* stage = StageTown::instance();
    const engine::Vec2 touched = stage ? stage->getTouchedTilePos() : engine::Vec2::ZERO;
    const std::pair<float, float> tile = getTilePosition();
    if (IsometricMapUtil::getTouchReach(touched, engine::Vec2(tile.first, tile.second)) > kTouchReach) return false;
    return balloonOrBoxHolds(m_coinBalloon, location);
}

bool Toy::balloonOrBoxHolds(ObjectBalloon* balloon, const engine::Vec2& location) const {
    // The balloon may stand out of the toy's box.
    if (balloon && balloon->isSelected(location)) return true;
    engine::Node* bound = getBoundNode();
    return bound && NodeUtil::boxHolds(bound, location);
}

// The hit is tested anew at each stage of a touch, so a finger lifted away from the toy has no
// effect.
bool Toy::quonTouchBegan(engine::Touch* touch) { return isSelected(touch->getLocation()); }

bool Toy::quonTouchMoved(engine::Touch* touch) { return isSelected(touch->getLocation()); }

bool Toy::quonTouchEnded(engine::Touch* touch) {
    if (!isSelected(touch->getLocation())) return false;
    // A talk box the last touch showed stands for the voice this time.
    const bool talkWasShown = m_talkboxShown && m_talkbox && m_talkbox->isVisible();
    hideTalkbox();
    cutTrainPlay();
    if (!talkWasShown) playVoice();
    const EnvMgr* env = EnvMgr::instance();
    if (env->amINeighborHome()) {
        onOtherHomeTouched();
    } else if (env->amIHome()) {
        claim();
    } else {
        // Neither town: no coins are given and nothing is sent.
        GAME_FAILED_CHECK("processing my home from here");
    }
    return false;
}

bool Toy::quonTouchCancelled(engine::Touch*) { return false; }

void Toy::onTouchLost() {}

// The answer to a touch in the player's own town. A visible balloon is collected, otherwise the
// progress panel opens; in both cases the toy clicks and then walks on.
void Toy::claim() {
    if (m_coinBalloon && m_coinBalloon->isVisible()) {
        gatherAutogenCoin(true);
    } else {
        if (!ms_progress) {
            StageTown* stage = StageTown::instance();
            ms_progress = stage ? ToyAutogenProgress::createByCCB() : nullptr;
            if (ms_progress) {
                stage->addScreen(ms_progress, ZLayer::kPopup);
                // A stage that goes with the engine, uncleared, must not leave it behind.
                GameReset::atReset(&Toy::releaseProgress);
            }
        }
        if (ms_progress) {
            // One panel serves whichever toy was touched last, so it is pointed at this toy before
            // it opens.
            ms_progress->setToy(this);
            ms_progress->open();
        }
    }
    animateClickToMove();
}

void Toy::onOtherHomeTouched() {
    if (!EnvMgr::instance()->amINeighborHome()) GAME_FAILED_CHECK("processing the other's home from here");
    showTalkbox();
    // Taken from the box itself because showTalkbox may show nothing, for example when there is no
    // text. The next touch reads this flag and leaves out the voice.
    m_talkboxShown = m_talkbox && m_talkbox->isVisible();
    animateClickToMove();
}

// --- train play ------------------------------------------------------------------------------------------------------

void Toy::walkAnew() {
    // Put off through an action instead of called directly: moveToRandomPos can cut trains itself,
    // and callers here are still going through the links or the toy list.
    runAction(engine::CallFunc::create([this] { moveToRandomPos(); }));
}

void Toy::leaveTrain() {
    // Noted before the links go. A toy that was in no train keeps its present walk; one that was
    // sets out on its own.
    const bool linked = m_trainLeader || m_trainFollower;
    m_trainLeader.reset();
    m_trainFollower.reset();
    if (linked) walkAnew();
}

// Hooks this toy on behind `ahead`, which must be the tail of its train, as a toy has one follower
// at most. Neither may be showing a talk box.
void Toy::joinTrainPlay(Toy* ahead) {
    if (!ToyMgr::instance()->isTrainPlayMode()) return;
    const auto talking = [](const Toy* toy) { return toy->m_talkbox && toy->m_talkbox->isVisible(); };
    if (talking(this) || !ahead || ahead->m_trainFollower || talking(ahead)) return;
    // Walks from `ahead` up to the head and counts. Behind a train of 4 this toy may join, behind
    // one of 5 it may not. The loop also finds the head, the toy that plans the walks.
    int length = 0;
    Toy* head = ahead;
    for (Toy* toy = ahead; toy; toy = toy->m_trainLeader.get()) {
        // Joining a train that this toy is in would close it into a ring.
        if (toy == this) return;
        ++length;
        head = toy;
    }
    if (length >= kMaxTrainLength) return;
    // Both ends of the link are set together, then the head walks anew so that its path reaches
    // the new follower through moveTo.
    m_trainLeader = ahead;
    ahead->m_trainFollower = this;
    head->walkAnew();
}

// Cuts the train in front of this toy. In A-B-C-D a cut at C leaves A-B together, while C and D
// lose their links and walk alone.
void Toy::cutTrainPlay() {
    ToyMgr* toys = ToyMgr::instance();
    if (!toys->isTrainPlayMode()) return;
    for (Toy* toy : toys->getToys()) {
        if (toy->m_trainFollower.get() != this) continue;
        toy->m_trainFollower.reset();
        break;
    }
    // Held along the chain: dropping a link may let go of the toy behind it.
    for (engine::RefPtr<Toy> toy(this); toy;) {
        engine::RefPtr<Toy> next = toy->m_trainFollower;
        toy->leaveTrain();
        toy = std::move(next);
    }
}

// Does not ask for the train play mode, so it can still undo links after the mode has been
// switched off, when cutTrainPlay would return at once.
void Toy::dismissTrainPlay() {
    for (Toy* toy : ToyMgr::instance()->getToys()) toy->leaveTrain();
}

// --- the record ------------------------------------------------------------------------------------------------------

void Toy::setAddData(const Json::Value& record) {
    m_locked = SafeJson::getBool(record, "is_locked");
    m_mapObjectType = SafeJson::getString(record, "map_object_type");
    m_inLab = SafeJson::getString(record, "status") == "COMPOSITE";
}

// --- level and experience ----------------------------------------------------------------------------------------

void Toy::setLevel(int level) {
    m_level = level;
    m_coinRateDirty = true;
    // Comes after the new level is stored, because the lengths are read from the animations of its
    // grade: going from 3 to 4 changes from "grade1" to "grade2" names.
    setupDelay();
}

void Toy::levelUp() { setLevel(m_level + 1); }

// Levels up to 3 are step 1, levels 4 to 9 step 2, and 10 upwards step 3. The number goes straight
// into the animation names as their grade.
int Toy::getStep() const { return m_level < 4 ? 1 : m_level < 10 ? 2 : 3; }

void Toy::addExp(int amount) {
    m_exp += amount;
    checkLevel();
}

// Gives the candy listed for the next level. At the top level that amount is 0, so nothing is
// added.
void Toy::addExp() { addExp(getRequiredCandy()); }

// Compares the total experience with the total each level asks for, so one large gift can pass
// several levels. With totals of 100 for level 2 and 250 for level 3, a toy of level 1 with 260
// ends at level 3. levelUp raises m_level, which the next look-up uses, and a level without a
// record ends the climb.
void Toy::checkLevel() {
    const TbFactor* factor = DataMgr::instance()->getTbFactor();
    if (!factor) return;
    for (const TbRequiredCandy* next = factor->getRequiredCandy(m_level + 1);
         next && m_exp >= next->requiredTotalCandy; next = factor->getRequiredCandy(m_level + 1)) {
        levelUp();
    }
}

int Toy::getRequiredCandy() const {
    // Asked first, because a toy at the top has no next record and would otherwise raise the
    // failed check below.
    if (ToyMgr::instance()->isMaxLevel(m_clientActionId)) return 0;
    const TbFactor* factor = DataMgr::instance()->getTbFactor();
    const TbRequiredCandy* next = factor ? factor->getRequiredCandy(m_level + 1) : nullptr;
    if (!next) {
        GAME_FAILED_CHECK("can't find this level data in requiredCandyByToyLevelMap");
        return 0;
    }
    return next->requiredCandy;
}

// A fraction, not a number out of 100: with 175 experience, 100 needed for the present level and a
// section of 150, it gives 0.5. Experience below the level's total counts as 0; there is no upper
// limit.
float Toy::getExpPercent() const {
    const TbFactor* factor = DataMgr::instance()->getTbFactor();
    const TbRequiredCandy* current = factor ? factor->getRequiredCandy(m_level) : nullptr;
    const TbRequiredCandy* next = factor ? factor->getRequiredCandy(m_level + 1) : nullptr;
    if (!current || !next) {
        GAME_FAILED_CHECK("can't find this level data in requiredCandyByToyLevelMap");
        return 0.f;
    }
    // A section of 0 candy would divide by zero: it counts as no progress.
    if (next->requiredSectionCandy <= 0) return 0.f;
    const int inLevel = std::max(0, m_exp - current->requiredTotalCandy);
    return static_cast<float>(inLevel) / static_cast<float>(next->requiredSectionCandy);
}

bool Toy::isCrossAvailable() const {
    const TbFactor* factor = DataMgr::instance()->getTbFactor();
    return factor && m_level >= factor->toyCrossMinLevel && getBuildingObjectType() != TbObject::TOY_BOX;
}

bool Toy::isBusy() const {
    const int type = getBuildingObjectType();
    return type != TbObject::SHOWCASE && type != TbObject::TOWN_HALL && type != TbObject::TOY_BOX;
}

// --- holding building ----------------------------------------------------------------------------------------------

void Toy::setBuilding(ToyBuilding* building) {
    // The cast gives null for other buildings, and that null is what sends movement, speed and
    // facing back to the rules of the map. Steps already queued are not touched.
    m_building = building;
    m_showcase = dynamic_cast<Showcase*>(building);
}

int Toy::getBuildingObjectType() const {
    const TbObject* record = m_building ? m_building->getTbObject() : nullptr;
    return record ? record->getType() : TbObject::INVALID;
}

// --- coins ---------------------------------------------------------------------------------------------------------

float Toy::calcAutogenCoinPerHour() {
    // The rate is kept until setLevel marks it as out of date. Without a table record the last
    // known rate stays in use.
    if (!m_coinRateDirty) return m_coinsPerHour;
    m_coinRateDirty = false;
    const TbToy* record = DataMgr::instance()->getTbToy(m_toyId);
    if (!record) return m_coinsPerHour;
    m_coinsPerHour = TbToy::calcAutogenCoinPerHour(record, m_level);
    return m_coinsPerHour;
}

// Coins earned so far at a steady rate: 120 an hour gives 60 after 1800 seconds, and 3 after 100
// seconds, where the exact value is 3.33. A `now` before the start gives a negative count.
int Toy::calcCurAutogenCoin(int64_t now) {
    // A start of 0 means not earning (in the lab, or not yet placed), not earning since 1970.
    if (m_autogenStartTime == 0) return 0;
    const float coins = calcAutogenCoinPerHour() / 3600.f * static_cast<float>(now - m_autogenStartTime);
    // Truncated toward zero; a float past the int range would make the cast undefined.
    return static_cast<int>(std::clamp<double>(coins, INT_MIN, INT_MAX));
}

// Takes whatever has been earned, part of an hour included, and starts again from `now`. The
// fraction of a coin cut off by the rounding is lost, and a start time of 0 becomes a real one.
int Toy::gatherCurAutogenCoin(int64_t now) {
    const int coins = calcCurAutogenCoin(now);
    m_autogenStartTime = now;
    return coins;
}

// Pays one hour's coins however long the toy has waited: at 120 an hour, five hours still give
// 120. The tests that can fail stand before the first change, so a false result leaves the start
// time and the balloon as they were.
bool Toy::gatherAutogenCoin(bool report) {
    const int64_t now = EnvMgr::instance()->getCurrentTime();
    if (now - m_autogenStartTime < kHourSeconds) return false;
    const int coins = static_cast<int>(calcAutogenCoinPerHour());
    if (coins <= 0) return false;
    // The coins travel only with their fly-in: without the map there is nothing to give, so the hour stays.
    StageTown* stage = StageTown::instance();
    TownMapLayer* map = stage ? stage->getTownMapLayer() : nullptr;
    if (!map) return false;

    if (m_coinBalloon && m_coinBalloon->isVisible() && m_coinBalloon->getAniMgr()) {
        // The balloon is hidden after its closing timeline has run its length; hiding it at once
        // would cut that off.
        const float closing = static_cast<float>(m_coinBalloon->getAniMgr()->getSequenceDuration("close"));
        m_coinBalloon->playAni("close");
        m_coinBalloon->runAction(engine::Sequence::create(engine::DelayTime::create(closing), engine::Hide::create(), nullptr));
    } else {
        hideAutogenCoinBalloon();
    }
    stage->showCoinEffect(map->convertMapPosToLayerPos(getPosition()), coins, 0.f, true);
    m_autogenStartTime = now;
    // The type comes from the building's record, so TOWN_HALL also proves that m_building is set.
    // For toys elsewhere the coins are given without this message.
    if (report && getBuildingObjectType() == TbObject::TOWN_HALL) {
        Comm::instance()->tbToyTownHallCoinAutogen(m_clientActionId, m_building->getClientActionId(), coins, now);
    }
    TDManager::ResourceChangeInfo change;
    change.itemId = CommonUtil::replaceCurrencyType2Str(CURRENCY_COIN);
    change.changeNum = coins;
    change.afterNum = InventoryMgr::instance()->getCurrency(CURRENCY_COIN);  // the coins credited above
    TDManager::instance()->trackResourceChange(TDManager::RESOURCE_GET, TDManager::REASON_TOWN_HALL_TOY_COINS, {change});
    return true;
}
