#pragma once
// The base of the timed buildings on the map: a bought building stands under its scaffold until its
// openable time and opens on the next tap; an upgrade runs on a timer (or ends at once for gems) and is
// taken from its reward balloon. Both can be finished early for gems; every change is local first.
#include <cstdint>
#include <string>

#include "Town/MapObject.h"

class ObjectBalloon;
struct TbObjectUpgrade;
class UnderConstruction;

class Building : public MapObject {
public:
    MAP_OBJECT_CREATE_FUNC(Building)
    ~Building() override;

    // --- map object ----------------------------------------------------------------------------------------
    // Its textures smooth once it is on the scene (once per building).
    void onEnter() override;
    // While it stands under its scaffold, the scaffold's pixels alone decide; else its reward balloon too.
    bool isSelected(const engine::Vec2& point) override;
    // A tap on the visible reward balloon completes the upgrade.
    bool quonTouchEnded(engine::Touch* touch) override;
    // Not opened: the scaffold's click, the construction sound and move mode while building, the opening
    // once built. Opened: the touch sound and move mode.
    void onTouched(engine::Touch* touch) override;
    // A bought building starts its construction; a road or a fence stands opened at once.
    void onCreated() override;
    // Taken from storage: opened now, without a scaffold.
    void onPoll() override;
    // The server's construction and upgrade fields, then the state they give.
    bool deserialize(const Json::Value& value) override;
    // A plain building makes no touch sound.
    void playTouchSound() override {}
    // Effects start at the "output_pos" member when the layout has one.
    engine::Vec2 getOutputPos() override;
    // The scaffold's click timeline while there is one.
    void bounce() override;
    void setFlip(bool flip) override;
    // Null while the scaffold stands.
    engine::Node* getUiPosNode() override;
    // While the scaffold stands its batch glows, stepped before the building's own sprites; else the map
    // object's glow.
    void startBling() override;
    void stopBling() override;
    void onBling(float dt) override;
    // Seconds left of the construction; 0 once it is done.
    int64_t getRemainTime() const override;
    // The finish-now price: the record's "flash_gem" less the share of the build time already passed.
    int getFlashGem() override;
    // The upgrade's finish-now gems: "flash_currency_value" of the next level less the share passed.
    int getUpgradeFlashGem() const;

    // --- construction --------------------------------------------------------------------------------------
    // The openable time is set and the server time has reached it.
    virtual bool isConstructionDone() const;
    virtual bool isOpened() const { return m_isOpen; }
    // An upgrade runs or waits for its completion.
    bool isUpgrading() const { return m_isUpgrade; }
    bool isUpgradeComplete() const;
    virtual int64_t getOpenableTime() { return m_openableTime; }
    // Server time at which the running upgrade ends.
    virtual int64_t getUpgradableTime() const { return m_upgradableTime; }
    // Server time at which the last upgrade completed.
    int64_t getUpgradedTime() const { return m_upgradedTime; }
    // The image step of this level's and of the next level's upgrade row; 0 without a record or that row.
    int getImgStep() const;
    int getNextImgStep() const;
    // The running upgrade's time, else the record's build time; 0, a failed check, without a record.
    virtual int64_t getTotalTime();
    // The construction counts as done from now on; the client action id.
    int64_t setOpenable();
    // Ends the construction now; paid with gems, the finish-now request and its attribution event go out.
    virtual void unlock(bool send, int gems);
    virtual void doCommObjectOpen();
    virtual void doCommObjectUnlock(int gems);
    virtual void doCommObjectUpgrade(bool now, int gems);
    virtual void doCommObjectUpgradeFinish();
    // The server confirmed the upgrade's completion; the base does nothing.
    virtual void resCommObjectUpgradeFinish() {}
    // Starts the next level's upgrade, timed or at once for gems; false (nothing sent or paid) without
    // its row, below its unlock level or short of the price (the top-up prompt then offers the shortfall).
    virtual bool upgrade(bool now);
    // Hooks: a timed upgrade started; the upgrade time is over or was skipped (once per upgrade).
    virtual void upgradeStart() {}
    virtual void upgradeEnd() {}
    // Toy slots of the holding buildings; a plain building has none.
    virtual bool isEmpty() const { return false; }
    virtual bool isFull() const { return false; }
    virtual void showToyPicture() {}
    virtual void hideToyPicture() {}
    // Finish the construction now for that gem price; the base does nothing.
    virtual void openFinishCost(int) {}
    // Finish the running upgrade now at the building's own gem price; the base does nothing.
    virtual void upgradeFinishCost() {}
    // The scaffold of a completed upgrade is gone; the base does nothing.
    virtual void hideConstruction() {}
    // The opening has no cut scene: it goes straight on. The path keeps one placeholder for its user.
    bool isOpenCutsceneDone() const { return true; }
    void showOpenCutscene() {}
    std::string getOpenCutscenePath() const;
    // The scaffold shown ("build_new" when new, else "complete_change") or hidden, the building's own
    // pictures the other way.
    void setVisibleUnderConstruction(bool show, bool asNew);
    // The scaffold's completion timeline ended: it goes and the building shows.
    void openBuilding();
    // The per-second step: a construction that is done plays its completion once; a completed upgrade
    // shows its balloon.
    void update(float dt) override;

    // --- upgrade -------------------------------------------------------------------------------------------
    // The reward balloon over a completed upgrade (none visiting or at the maximum player level).
    void setUpgradeReward();
    // The upgrade's experience flies in and the balloon hides.
    void getUpgradeReward();
    // The reward taken: one level up, the completion sent.
    void upgradeDone();
    // A running upgrade finished now (by a subclass, for gems).
    void setUpgradeComplete();
    ObjectBalloon* getRewardBalloon() const { return m_rewardBalloon; }

protected:
    Building() = default;
    void createUnderConstruction();
    void removeUnderConstruction();
    // The opening burst over the footprint, larger side first.
    void showOpenEffect();
    // Subclasses that play their own upgrade effect turn the opening burst off.
    void setUpgradeEffect(bool play) { m_upgradeEffect = play; }
    // The construction finished now for the gems (the subclasses' openFinishCost): paid, the finish-now
    // request sent (with its attribution event when `attributed`), the scaffold in "complete_change"; short
    // of gems the building goes back from move mode and the shortfall is offered. Nothing without the stage.
    void finishConstructionWithGems(int gems, bool attributed);

    // The running upgrade finished now for the gems (the subclasses' upgradeFinishCost): ended, sent, paid;
    // short of gems the shortfall is offered and nothing changes. Nothing without the stage.
    void finishUpgradeWithGems(int gems);
    // A "resident_reward" balloon under "ui_pos", or at (0, 80) on the building without it; null (a failed
    // check) when its layout gives none.
    ObjectBalloon* addResidentBalloon();
    // The building's own timeline, its "_r" form when flipped and the layout has it; one already running
    // goes on, a name the layout lacks changes nothing. False when nothing was started.
    bool runOwnTimeline(const std::string& name);
    // The manager's named timeline unless it is the running one or the layout lacks it.
    static bool runIfNotRunning(engine::AnimationManager* manager, const std::string& name);

    // The per-second step, (re)started.
    void scheduleStep();

private:
    void runOnScaffold(const char* timeline, bool mirrored);
    void showOwnPictures(bool show);
    const TbObjectUpgrade* nextUpgrade() const;
    bool rewardBalloonShown() const;
    void endUpgradeTime();

    bool m_isOpen = false;
    bool m_completeShown = false;
    bool m_isUpgrade = false;
    int64_t m_openableTime = 0;
    int64_t m_openedTime = 0;
    int64_t m_upgradableTime = 0;
    int64_t m_upgradedTime = 0;
    UnderConstruction* m_underConstruction = nullptr;  // a child while it stands
    std::string m_scaffoldTimeline;
    ObjectBalloon* m_rewardBalloon = nullptr;  // a child of "ui_pos" or of the building once made
    bool m_upgradeEffect = true;
    // The upgrade-end hook ran for the current completed upgrade.
    bool m_upgradeEnded = false;
};
