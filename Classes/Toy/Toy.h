#pragma once
// One of the player's toys: a figure of the town built around its skeleton (Actor::loadSpine<Toy>) and
// the record the server answers and the coin actions need. It walks the map as a resident of the town
// hall, stands in a showcase, waits in the toy box or off the map. The registry owns it.
#include <climits>
#include <cstdint>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include <json/value.h>

#include "Town/Actor.h"
#include "Town/IsometricMapUtil.h"
#include "engine/base/RefPtr.h"

namespace engine {
struct TrackEntry;
}
class ObjectBalloon;
class ObjectTalkbox;
class Showcase;
class SingleEffect;
class SingleEffectLabel;
class ToyAutogenProgress;
class ToyBuilding;

class Toy : public Actor {
public:
    using TilePath = std::vector<std::pair<int, int>>;

    ENGINE_CREATE_FUNC(Toy)
    ~Toy() override;

    // --- set-up and the per-frame update ----------------------------------------------------------------
    // Registers the named actions its path steps play, sizes the toy and starts its per-frame update.
    bool initWithTopNode(engine::Node* node) override;
    // The per-frame update (depth on the map node, coin balloon) on or off.
    void setSchedule(bool on);
    // Depth among the map node's children (reordered only there and only on a change); in a showcase the
    // local depth; the coin balloon once the hour has passed.
    virtual void updatePos(float dt);
    // Leaving the scene: the talk box hides and the shared count-down closes.
    void onExit() override;
    // Also kept beside what updatePos reads, which then reads no other line of the node.
    void setPosition(const engine::Vec2& position) override;
    using Actor::setPosition;

    // --- walking ------------------------------------------------------------------------------------------
    // On the centre of the map tile; nothing without the stage's map layer.
    void setPositionWithTile(int x, int y);
    // The map tile under the toy; (0, 0) without the stage's map layer.
    std::pair<float, float> getTilePosition() const;
    // An idle (after the animation that plays) and then the next walk.
    void startMoving();
    // Every step dropped; the idle loops.
    void stopMoving();
    void resumeMoving();
    // The "move" action: picks the next walk towards the tile it faces.
    void moveToRandomPos();
    // Walks the tiles (in a showcase: points), optionally idling before and after.
    void moveTo(TilePath& path, float startDelay, float endPause, bool withTalk);
    // One toy of a line-up: to the tile along a found path, or there at once with its open animation.
    void moveTo(int x, int y);
    // The "line" action: the toys line up behind this one (at most five).
    void animateLine();
    // A chain of `count` neighbouring tiles toys may stand on, from the tile on, trying the directions
    // from `dir` round; false when none.
    bool setLinePos(int count, const std::pair<int, int>& tile, IsometricMapUtil::DIRECTION dir, TilePath& line);
    // The "done" action: the first tile of the walk is behind the toy.
    void erasePath();
    // The greeting on being put down: false, nothing queued, when it does not wait to greet.
    bool sayHello(float delay, bool withPoll);
    void setWaitHello(bool wait) { m_waitHello = wait; }
    bool isWaitHello() const { return m_waitHello; }
    // Faces left (art faces left at a positive body scale) or right.
    void reverseScaleToLeft() override;
    void reverseScaleToRight() override;
    const TilePath& getPath() const { return m_path; }

    // --- animations, talk box and effects -----------------------------------------------------------------
    // The name, or its "_r" variant when the toy faces the other way and the variant exists.
    std::string checkSeq(const std::string& name) const;
    // Each plays its layout timeline and its step's skeleton animation, both mirrored by checkSeq.
    void animateOpen();
    // The "poll" action: a greeting toy shows itself with its click animation.
    void poll();
    // The idles queue behind the current animation, looping.
    void animateIdle1();
    void animateIdle2();
    void animateRandomIdle();
    void animateClick();
    void animateJump();
    void animateDisplay();
    void animateDisplayGet();
    // Jump straight to their pose.
    void animateIdle1Fast();
    void animateIdle2Fast();
    void animateClickFast();
    void animateJumpFast();
    // Loops the walk unless it already plays; on the map node the toy takes its depth first.
    void animateWalk();
    // Endless random poses in screens: walk (twice), click or an idle, never the finished pose again;
    // null starts the loop.
    void animateRandomDisplay(engine::TrackEntry* entry);
    void animateWalkThenRandomDisplay(engine::TrackEntry* entry);
    // Short sequences other screens ask for, played as path steps where the toy stands.
    void animateClickToIdle();
    void animateClickToDisplay();
    void animateClickToMove();
    // The voice of its toy record ("character_touch.mp3" for a record without a voice file of its own),
    // unless the last one still plays.
    void playVoice();
    // Counts its touch voice files once (0 to 10).
    void checkTouchVoiceCount();
    int getTouchVoiceCount() const { return m_touchVoiceCount; }
    // The lengths of the open, click and idle animations of its step.
    void setupDelay();
    float getOpenDuration() const { return m_openDuration; }
    float getClickDuration() const { return m_clickDuration; }
    float getIdle1Duration() const { return m_idle1Duration; }
    float getIdle2Duration() const { return m_idle2Duration; }
    // The "talk" action: the text of getCurrentTalk in a bubble on the map node; nothing for empty text.
    void showTalkbox();
    void hideTalkbox();
    ObjectTalkbox* getTalkbox() const { return m_talkbox.get(); }
    virtual std::string getCurrentTalk() { return std::string(); }
    // The coin balloon over the toy (not in a friend's town); hidden again by the gather.
    void showAutogenCoinBalloon();
    void hideAutogenCoinBalloon();
    ObjectBalloon* getCoinBalloon() const { return m_coinBalloon; }
    // (0, top of the skeleton's box): where bubbles sit without a "ui_pos" node.
    engine::Vec2 getUIPos() const;
    // The placement burst and its sound.
    void showPollEffect();
    // The collected points rising over the toy.
    void showCollectedPointEffect(int points);
    SingleEffectLabel* getCollectPointEffect() const { return m_collectPointEffect; }
    // The level-up effect (tag kLevelUpEffectTag) with the camera on the toy.
    void showLevelUpEffect();
    // Mirrors a running level-up effect with the building.
    void setBuildingFlip(bool flipped);
    static constexpr int kLevelUpEffectTag = 1000;

    // --- touches: a tap gives the hour's coins or the count-down at home, only a reaction elsewhere ------------
    // Never in a showcase nor from a touched tile more than 10 away; then the visible coin balloon, else the
    // "bound" node's unscaled box.
    bool isSelected(const engine::Vec2& location) override;
    bool quonTouchBegan(engine::Touch* touch) override;
    bool quonTouchMoved(engine::Touch* touch) override;
    // The tap's reaction when the touch is on the toy; always false.
    bool quonTouchEnded(engine::Touch* touch) override;
    bool quonTouchCancelled(engine::Touch* touch) override;
    void onTouchLost() override;
    // At home: the hour's coins when the balloon shows, else the shared count-down over the toy; then
    // click, idle and walk.
    void claim();
    // In a friend's town: the talk box (when there is text) and click, idle and walk; nothing else.
    void onOtherHomeTouched();

    // --- train play ---------------------------------------------------------------------------------------
    // Joins the train behind `ahead` (at most five toys) while train play is on; any unmet condition
    // changes nothing. The head then starts a new walk, which reaches every follower.
    void joinTrainPlay(Toy* ahead);
    // Leaves its train and breaks it up behind this toy; nothing while train play is off.
    void cutTrainPlay();
    // Breaks up every train of the registry, train play on or off.
    static void dismissTrainPlay();
    Toy* getTrainLeader() const { return m_trainLeader.get(); }
    Toy* getTrainFollower() const { return m_trainFollower.get(); }

    // --- the record ---------------------------------------------------------------------------------------
    // "is_locked", "map_object_type" and "status" ("COMPOSITE": the toy is in the toy lab).
    void setAddData(const Json::Value& record);
    virtual Json::Value serialize() { return Json::Value(); }
    virtual void deserialize(const Json::Value&) {}

    int64_t getClientActionId() const { return m_clientActionId; }
    void setClientActionId(int64_t id) { m_clientActionId = id; }
    int getId() const { return m_toyId; }
    void setId(int toyId) { m_toyId = toyId; }
    int64_t getRegTime() const { return m_regTime; }
    void setRegTime(int64_t time) { m_regTime = time; }
    int getSlot() const { return m_slot; }
    void setSlot(int slot) { m_slot = slot; }
    bool isNew() const { return m_isNew; }
    void setNew(bool isNew) { m_isNew = isNew; }
    int getLineIndex() const { return m_lineIndex; }
    void setLineIndex(int index) { m_lineIndex = index; }
    int64_t getAutogenStartTime() const { return m_autogenStartTime; }
    void setAutogenStartTime(int64_t time) { m_autogenStartTime = time; }
    bool isInToyLab() const { return m_inLab; }
    void setInToyLab(bool inLab) { m_inLab = inLab; }
    bool isLock() const { return m_locked; }
    void setLock(bool locked) { m_locked = locked; }
    const std::string& getMapObjectType() const { return m_mapObjectType; }
    void setMapObjectType(const std::string& type) { m_mapObjectType = type; }

    // --- level and experience -----------------------------------------------------------------------------
    int getLevel() const { return m_level; }
    // The animation set follows the level's step, the coin rate the level.
    void setLevel(int level);
    void levelUp();
    // 1 below level 4, 2 below level 10, else 3.
    int getStep() const;
    int getExp() const { return m_exp; }
    void setExp(int exp) { m_exp = exp; }
    void addExp(int amount);
    // One feeding.
    void addExp();
    // Levels up while the experience reaches the next level's total.
    void checkLevel();
    // Candy of one feeding towards the next level; 0 at the maximum level.
    int getRequiredCandy() const;
    // Progress inside the current level, 0..1.
    float getExpPercent() const;
    bool isCrossAvailable() const;
    bool isBusy() const;

    // --- holding building ---------------------------------------------------------------------------------
    ToyBuilding* getBuilding() const { return m_building; }
    // Also the showcase link when the building is one.
    void setBuilding(ToyBuilding* building);
    Showcase* getShowcase() const { return m_showcase; }
    // A showcase's toy walks within the showcase and leaves it only when taken out.
    bool staysInItsObject() const override { return m_showcase != nullptr; }
    int getBuildingPos() const { return m_buildingPos; }
    void setBuildingPos(int pos) { m_buildingPos = pos; }
    // The object type of the building the toy stands in; 0 in none, or in one without a record.
    int getBuildingObjectType() const;

    // --- coins --------------------------------------------------------------------------------------------
    // The hourly rate, recomputed after a level change.
    float calcAutogenCoinPerHour();
    // Coins generated from the hour's start up to now.
    int calcCurAutogenCoin(int64_t now);
    // The same, and the hour starts again at now.
    int gatherCurAutogenCoin(int64_t now);
    // One hour of coins once an hour has passed; a town-hall toy tells the server when asked to.
    bool gatherAutogenCoin(bool report);

    // --- the coin progress bubble every toy shares (a child of the stage; null until first opened) ---------
    static ToyAutogenProgress* ms_progress;
    // Closes the bubble when there is one.
    static void closeProgress();
    // Forgets the bubble without closing it, as the stage clears the town.
    static void releaseProgress();

protected:
    Toy();
    // The art faces left at a positive body scale: the turn before a step is the other way round from the
    // base's, and the base's for a toy without a table record.
    PathStepAction::Turn calcReverse(const ActionInPath& step) const override;
    // Bubbles and effects sit on the "ui_pos" node, else on the toy at getUIPos.
    void addOverToy(engine::Node* node);
    // A hit on the visible balloon over the toy, else in the skeleton's box (touch nodes' own scale undone).
    bool balloonOrBoxHolds(ObjectBalloon* balloon, const engine::Vec2& location) const;

private:
    enum class Play { Replace, ReplaceLooping, Queue };
    // The timeline (tween 0 when `fast`) and the skeleton animation of the suffix, both through checkSeq.
    void play(const char* timeline, bool fast, const char* suffix, Play how);
    // "grade", the step of its level and the suffix, through checkSeq: the skeleton's animation of the step.
    const std::string& gradeAnimation(const char* suffix) const;
    // The name through checkSeq (after "grade" and the step when graded), made once per facing while the
    // step and the toy's files stay: toys play one every few frames each.
    const std::string& facingName(const char* name, bool graded) const;
    float animationLength(const char* suffix, float fallback) const;
    float timelineLength(const char* timeline, float fallback) const;
    bool facesOtherWay() const;
    // A display pose: the path steps dropped, the steps queued where the toy stands and started.
    void startSequence(const char* second, float delay, bool thenMove);
    float walkSpeed() const;
    // A tile's centre on the map node; (0, 0) without the stage's map layer.
    static engine::Vec2 tileCentre(int x, int y);
    // "idle1" or "idle2", 1 in 2, and its length.
    const char* drawIdle(float& length);
    void queue(const char* action, const engine::Vec2& target, float delay);
    // A new random walk on the next frame (the "move" action run on the toy).
    void walkAnew();
    // Both train links dropped; a toy that had one walks anew.
    void leaveTrain();

    // What the every-frame updatePos reads, together in one cache line.
    alignas(64) Showcase* m_showcase = nullptr;
    ObjectBalloon* m_coinBalloon = nullptr;  // a child
    int64_t m_autogenStartTime = 0;
    int m_lastZOrder = -1;
    engine::Vec2 m_depthPosition{-1.f, -1.f};  // where m_lastZOrder was taken
    engine::Vec2 m_position;                   // the node's position
    int m_skeletonDepth = INT_MIN;              // what the showcase's depth last set on the skeleton

    int64_t m_clientActionId = 0;
    int m_toyId = 0;
    int64_t m_regTime = 0;
    int m_slot = -1;
    bool m_waitHello = true;
    bool m_isNew = false;
    bool m_skipPause = false;
    int m_lineIndex = -1;
    bool m_inLab = false;
    bool m_locked = false;
    std::string m_mapObjectType;
    int m_level = 0;
    int m_exp = 0;
    bool m_coinRateDirty = true;
    // The map node's child; held, as the toy outlives a map node when the stage changes.
    engine::RefPtr<ObjectTalkbox> m_talkbox;
    bool m_talkboxShown = false;
    int m_touchVoiceCount = -1;
    unsigned int m_voiceId = 0;
    SingleEffect* m_pollEffect = nullptr;               // a child
    SingleEffectLabel* m_collectPointEffect = nullptr;  // a child
    TilePath m_path;
    engine::RefPtr<Toy> m_trainLeader;
    engine::RefPtr<Toy> m_trainFollower;
    IsometricMapUtil::DIRECTION m_direction;
    ToyBuilding* m_building = nullptr;  // a map node; the toy does not own it
    int m_buildingPos = 0;
    float m_coinsPerHour = 0.f;
    float m_openDuration = 0.f;
    float m_clickDuration = 0.f;
    float m_idle1Duration = 0.f;
    float m_idle2Duration = 0.f;
    bool m_displayWalkAgain = false;  // the walk pose plays twice
    struct FacingName {
        std::string asked;
        bool graded;
        bool otherWay;
        std::string name;
    };
    // Of m_facingNamesStep and the files of m_facingNamesOf; a deque keeps the names given out in place.
    mutable std::deque<FacingName> m_facingNames;
    mutable int m_facingNamesStep = -1;
    mutable std::pair<const void*, const void*> m_facingNamesOf{nullptr, nullptr};
};
