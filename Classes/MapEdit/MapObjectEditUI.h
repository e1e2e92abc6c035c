#pragma once
// The edit bar over the town while one map object is selected: OK, cancel and flip while it is placed or
// moved; keep (into storage) and sell, each after a message box, for a placed decoration; the remaining
// time and the gem button of a building under construction. The stage builds it once, keeps it hidden
// and points it at each selected object. The bars of the other families derive from it and replace only
// the steps in which they differ (the protected hooks and the form).
#include <string>

#include "Town/MapObject.h"
#include "UI/IndicatorNode.h"
#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "UI/LayoutScreen.h"
#include "UI/LayoutSelectorBinding.h"
#include "engine/base/Geometry.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class Label;
class Scale9Sprite;
class Sprite;
}  // namespace engine
class Building;
class JellButton;
class TbObject;

// Where the bars of the families differ in form rather than in steps.
struct EditBarForm {
    const char* timeBarMember = "time_gauge";
    // Seconds between countdown steps; 0 steps every frame.
    float countdownInterval = 0.03f;
    // A closed bar keeps its object until another is set (or it is kept or sold).
    bool keepsObjectOnClose = false;
    // The class the delete button's log line names.
    const char* logName = "MapObjectEditUI";
};

class MapObjectEditUI : public engine::Layer,
                        public engine::MemberVariableAssigner,
                        public LayoutSelectorResolver,
                        public engine::NodeLoaderListener,
                        public LayoutAnimated {
public:
    static constexpr const char* kLayoutFile = "deco_edit_message.ccbi";
    static constexpr const char* kClassName = "TownObjectEdit";

    ENGINE_CREATE_FUNC(MapObjectEditUI)
    // The bar, hidden nowhere yet; null when its layout cannot be read as this class.
    static MapObjectEditUI* createByCCB();

    // --- what the stage drives ------------------------------------------------------------------------------
    // Holds the object (one reference) in place of the previous one.
    void setMapObject(MapObject* object);
    MapObject* getMapObject() const { return _mapObject.get(); }
    // Fills the bar for the held object and plays its timeline; hides the bar without one.
    void refresh();
    virtual void open();
    void close();
    // Closes what the bar opened over the stage: the finish-now offer.
    virtual void hideUI();
    // The look of an object being dragged, once per showing.
    void showMoveEdit();
    // OK enabled exactly while the place is free.
    void confirmMovable(bool valid);
    // OK when it is enabled, cancel otherwise.
    void curStatusAction();
    // The tutorial's gem step: the gem button's offer.
    virtual void buildingCost();
    bool getRegMode() const { return _regMode; }
    // The dragging look showed since the bar was opened.
    bool isMoveEditShown() const { return _moveSequenceShown; }
    // The countdown, while a construction (or an upgrade) is shown.
    void update(float dt) override;
    void setRemainTime(int64_t remaining);
    // The time bar grows from its least width to its full width as the time runs out.
    void setGauge(int64_t remaining);

    // --- buttons --------------------------------------------------------------------------------------------
    void onOk(engine::Ref* sender);
    void onCancel(engine::Ref* sender);
    void onInventory(engine::Ref* sender);
    void onKeep(engine::Ref* sender);
    void onFlip(engine::Ref* sender);
    void onDelete(engine::Ref* sender);
    void onGem(engine::Ref* sender);
    // The facility information of the object at its level, then cancel.
    void onInfo(engine::Ref* sender);
    // The OK callbacks of the keep and sell message boxes.
    void doKeep();
    void sellObject();

    // --- layout ---------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    // The bar takes every touch on it.
    virtual bool isBoardTouched(engine::Touch* touch);

protected:
    MapObjectEditUI() = default;
    explicit MapObjectEditUI(const EditBarForm& form) : _form(form) {}

    // --- the family's own steps -----------------------------------------------------------------------------
    // The state part of `refresh`, after the place, modes and price were read.
    virtual void showState(MapObject* object, const TbObject* record);
    // The dragging look.
    virtual void showMoveLook();
    // What the bar and its keep message call the object.
    virtual std::string objectName(const TbObject& record) const;
    // The countdown reached 0.
    virtual void onCountdownOver();
    // Whether the record (and the object's state) allow storing, respectively selling, the object.
    virtual bool mayKeep(const TbObject& record) const;
    virtual bool maySell(const TbObject& record) const;
    // The sale's confirmation, its refusal for an object that may not be sold, and its request.
    virtual void offerSale(const TbObject& record);
    virtual void refuseSale();
    virtual void sendSale(MapObject& object);
    // The object is about to be stored or sold: what it still owes the player is settled first.
    virtual void beforeLeaving(MapObject&) {}
    // The kept or sold object has left the map.
    virtual void forgetObject(MapObject&) {}
    // The remaining-time row shown or hidden; the "time" label by default.
    virtual void showTimeRow(bool shown);

    // The table name on one line, " Lv." and the object's level.
    std::string nameWithLevel(const TbObject& record) const;
    // A building's sale through the toy-building sale popup, `sellObject` on its confirmation.
    void offerSaleInPopup(Building* building);
    // The stage's message box with the text of "ERROR_OCCURRED".
    static void showErrorMessage();
    // A toast with the text of `key` just above the object.
    static void showToast(MapObject& object, const char* key);

    // Counts down to `endTime` (server seconds) over `totalTime`, one step now.
    void startCountdown(int64_t endTime, int64_t totalTime);
    // Counts down the building's running upgrade (over its "upgrade_time") or construction (over its
    // build time); without the next level's row the total stays as it was.
    void startBuildingCountdown(Building* building, const TbObject& record);
    // `update` runs at the form's interval from now on.
    void startTicking();
    // A building under construction: its finish price, the timeline, the price centred on the gem button
    // and the countdown to its opening.
    void showConstruction(Building* building, const char* timeline);
    // The layout has a timeline of that name.
    bool hasTimeline(const char* name) const;
    void hideGrade();
    engine::Label* getNameLabel() const { return _name; }
    int64_t getTotalTime() const { return _totalTime; }
    // The object being placed is paid in gems: its dragging look warns.
    bool isGemPriced() const { return _gemPriced; }
    // The selected object as a building; not held: kept across close for the gem button.
    Building* _building = nullptr;
    // A bar of the same form from its own layout (its kLayoutFile, its root under its kClassName), with the
    // bars' indicator.
    template <class Bar, class Loader>
    static Bar* readBar();
    // The world position of the OK and gem buttons; (0, 0) when unbound.
    engine::Vec2 okButtonWorldPos() const;
    engine::Vec2 gemButtonWorldPos() const;

private:
    // The dragging look's timeline, warned when the price is in gems.
    std::string moveTimeline(bool road) const;
    void showBuildingState(Building* building, const TbObject* record);
    // The flags' own timeline of a decoration.
    static const char* decorationTimeline(const TbObject* record);
    void setGemCount(int gems);
    // Logs the button; the held object's record when the record allows the step, else null (after
    // `refuse` when the record forbids it).
    const TbObject* recordToStoreOrSell(const std::string& logText, bool (MapObjectEditUI::*allowed)(const TbObject&) const,
                                        void (MapObjectEditUI::*refuse)());
    void refuseKeep();
    // The bar's object leaves the map with its guide and price; the bar lets it go.
    void takeObjectOffTheMap();

    EditBarForm _form;
    engine::RefPtr<MapObject> _mapObject;
    engine::Label* _grade = nullptr;
    engine::Label* _point = nullptr;
    engine::Label* _decoPoint = nullptr;
    engine::Label* _name = nullptr;
    engine::Label* _time = nullptr;
    engine::Scale9Sprite* _timeGauge = nullptr;
    engine::Label* _costGemCount = nullptr;
    engine::Node* _priceNode = nullptr;
    engine::Sprite* _priceIcon = nullptr;
    JellButton* _costBtn = nullptr;
    JellButton* _okBtn = nullptr;
    bool _moveSequenceShown = false;
    bool _regMode = false;
    bool _buyMode = false;
    bool _gemPriced = false;
    int64_t _endTime = 0;
    int64_t _totalTime = 0;
    engine::Size _fullGaugeSize;
};

// Makes the layout class "TownObjectEdit".
using MapObjectEditUILoader = LayoutLoader<MapObjectEditUI, engine::LayerLoader>;

template <class Bar, class Loader>
Bar* MapObjectEditUI::readBar() {
    return LayoutScreen::read<Bar, Loader>({{"IndicatorNode", IndicatorNodeLoader::loader()}});
}
