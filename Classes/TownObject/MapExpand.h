#pragma once
// A locked area of the map, opened for its price: a touch within sight of its unlock level shows its panel
// with the removal bar; the confirmed purchase drops the item, plays the excavation and takes the plot
// off the map, showing the obstacles that stood inside. At most one plot at a time shows the notice bubble.
#include "TownObject/Obstacle.h"
#include "engine/base/Vector.h"

class MapExpandUI;

class MapExpand : public Obstacle {
public:
    MAP_OBJECT_CREATE_FUNC(MapExpand)
    static constexpr int kNoticeTag = 1;
    static constexpr const char* kNoticeFile = "map_expand_noti.ccbi";
    static constexpr const char* kNoticeLoader = "MapObjectReward";
    static constexpr const char* kTouchSound = "map_expand_touch.mp3";
    static constexpr const char* kFullScreenEffect = "map_expand_effect_full.ccbi";
    static constexpr float kRemoveDelaySeconds = 0.4f;
    static constexpr float kCompleteMessageDelaySeconds = 2.0f;

    // --- the node ------------------------------------------------------------------------------------------
    // The bubble's plot leaving the scene frees the bubble for another plot.
    void onExit() override;
    // The touched tile within reach of the plot's tile and one of its cells; no pixel test.
    bool isSelected(const engine::Vec2& point) override;
    // The batch node's texture is sampled unsmoothed.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    // Beyond the visibility range the unlock message; within it the plot is selected with its panel.
    void onTouched(engine::Touch* touch) override;
    // The selection ends: the panel goes (unless the removal runs), the bubble comes back.
    void stopBling() override;

    // --- panel and bubble ----------------------------------------------------------------------------------
    void showExpandItemUI();
    // Hidden at once, taken off in the next action step.
    void hideExpandItemUI();
    void showExpandableIcon();
    void hideExpandableIcon();
    MapExpandUI* getExpandUI() const { return m_expandUI; }
    // The plot that shows the notice bubble, or null.
    static MapExpand* getExpandableIconObject();

    // --- opening -------------------------------------------------------------------------------------------
    // Whether the player can pay for the plot now; `levelReached` (when given) whether the level is reached.
    bool checkUnlockable(bool* levelReached);
    // The removal bar's confirmation: the panel pays, then the removal runs with every touch locked; false,
    // nothing changed, when the panel refuses.
    bool deleteObject();
    void itemDrop();
    void excavators();
    void complete();
    void removeEnd();
    void showCompleteMessage();

protected:
    MapExpand() = default;

private:
    static void forgetExpandableIconObject();

    MapExpandUI* m_expandUI = nullptr;  // a child of m_itemNode while shown
    static engine::Vector<MapExpand*> m_expandableIconObject;
};
