#pragma once
// The base of the buildings on the map: a building bought in this run stands under its scaffold until its
// openable time and opens on the next tap; its construction can be finished at once for gems.
#include <cstdint>
#include <string>

#include "Town/MapObject.h"

class UnderConstruction;

class Building : public MapObject {
public:
    MAP_OBJECT_CREATE_FUNC(Building)
    ~Building() override;

    // --- map object ----------------------------------------------------------------------------------------
    // Its textures smooth once it is on the scene (once per building).
    void onEnter() override;
    // While it stands under its scaffold, the scaffold's pixels alone decide.
    bool isSelected(const engine::Vec2& point) override;
    // Not opened: the scaffold's click, the construction sound and move mode while building, the opening
    // once built. Opened: the touch sound and move mode.
    void onTouched(engine::Touch* touch) override;
    // A bought building starts its construction; a road or a fence stands opened at once.
    void onCreated() override;
    // Taken from storage: opened now, without a scaffold.
    void onPoll() override;
    // The scaffold's click timeline while there is one.
    void bounce() override;
    void setFlip(bool flip) override;
    // Null while the scaffold stands.
    engine::Node* getUiPosNode() override;
    // Seconds left of the construction; 0 once it is done.
    int64_t getRemainTime() const override;
    // The finish-now price: the record's "flash_gem" less the share of the build time already passed.
    int getFlashGem() override;

    // --- construction --------------------------------------------------------------------------------------
    // The openable time is set and the server time has reached it.
    virtual bool isConstructionDone() const;
    virtual bool isOpened() const { return m_isOpen; }
    // An upgrade runs or waits for its completion.
    bool isUpgrading() const { return m_isUpgrade; }
    virtual int64_t getOpenableTime() { return m_openableTime; }
    // Server time at which the running upgrade ends.
    virtual int64_t getUpgradableTime() const { return m_upgradableTime; }
    // The image step of the next level's upgrade row; 0 without a record or that row.
    int getNextImgStep() const;
    // The record's build time; 0, a failed check, without a record.
    virtual int64_t getTotalTime();
    // Ends the construction now; paid with gems, the finish-now request and its attribution event go out.
    virtual void unlock(bool send, int gems);
    virtual void doCommObjectOpen();
    virtual void doCommObjectUnlock(int gems);
    // The server confirmed the running upgrade; the base does nothing.
    virtual void resCommObjectUpgradeFinish() {}
    // Finish the construction now for that gem price; the base does nothing.
    virtual void openFinishCost(int) {}
    // Finish the running upgrade now at the building's own gem price; the base does nothing.
    virtual void upgradeFinishCost() {}
    // The scaffold shown ("build_new" when new, else "complete_change") or hidden, the building's own
    // pictures the other way.
    void setVisibleUnderConstruction(bool show, bool asNew);
    // The scaffold's completion timeline ended: it goes and the building shows.
    void openBuilding();
    // The per-second step: a construction that is done plays its completion once.
    void update(float dt) override;

protected:
    Building() = default;
    void createUnderConstruction();
    void removeUnderConstruction();
    // The opening burst over the footprint, larger side first.
    void showOpenEffect();

private:
    void scheduleStep();
    void runOnScaffold(const char* timeline, bool mirrored);
    void showOwnPictures(bool show);

    // The server's construction fields are read with the rest of the building's state once that comes;
    // until then a building not bought in this run stands opened.
    bool m_isOpen = true;
    bool m_completeShown = false;
    bool m_isUpgrade = false;
    int64_t m_openableTime = 0;
    int64_t m_openedTime = 0;
    int64_t m_upgradableTime = 0;
    UnderConstruction* m_underConstruction = nullptr;  // a child while it stands
    std::string m_scaffoldTimeline;
};
