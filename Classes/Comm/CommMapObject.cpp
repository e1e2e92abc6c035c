// Answers of the map-object actions (their builders are in CommMapObjectActions.cpp). The client has
// applied every change before it sends it, so a confirmation has nothing to apply; the first refused
// record restarts the game.
#include "Comm/CommMapObject.h"

#include "Building/Building.h"
#include "Comm/Comm.h"
#include "Comm/CommResponse.h"
#include "Frame/GameLog.h"
#include "Frame/SafeJson.h"
#include "Town/StageTown.h"
#include "Town/TownMapLayer.h"

// Shared by every handler of this table except processTbObjectUpgradeFinish, which has work to do
// on success. The handler text labels the logged data and failureText goes to the walk for a
// refused record. A null successText means accepted records leave no line in the log. The callers
// pass string literals, so the pointer the lambda copies stays valid however long the step is
// kept.
void Comm::confirmMapObjects(Json::Value& data, const char* handler, const char* failureText,
                             const char* successText) {
    // Logged before the walk, so the answer is in the log even when a refused record restarts the
    // game.
    CommResponse::logData(handler, data);
    CommResponse::walk(CommResponse::Shape::STANDARD, failureText, data, [successText](Json::Value&) {
        // The text goes through "%s", so a percent sign in it would be printed and not read as a
        // format.
        if (successText) GameLog::info("%s", successText);
    });
}

// Typical of the handlers below: the null last argument makes an accepted answer silent, and only
// a refusal has a text.
void Comm::processTbObjectMake(Json::Value& data) {
    confirmMapObjects(data, "processTbObjectMake", "TbObjectMake failure.", nullptr);
}
void Comm::processTbObjectDiscountMake(Json::Value& data) {
    confirmMapObjects(data, "processTbObjectDiscountMake", "TbObjectDiscountMake failure.", nullptr);
}
// Answers the name that buildObjectMake picks when addTownTutorial accepts the record. Its failure
// text carries the "process" prefix, unlike the others here, so a search of the log for the whole
// text must include it.
void Comm::processTbTutorialObjectMake(Json::Value& data) {
    confirmMapObjects(data, "processTbTutorialObjectMake", "processTbTutorialObjectMake failure.", nullptr);
}
// Paid with gems on the device before sending, so acceptance only leaves a success line.
void Comm::processTbObjectUnlockBuildTimeCost(Json::Value& data) {
    confirmMapObjects(data, "processTbObjectUnlockBuildTimeCost", "TbObjectUnlockBuildTimeCost failure.",
                      "TbObjectUnlockBuildTimeCost success.");
}
void Comm::processTbObjectOpen(Json::Value& data) {
    confirmMapObjects(data, "processTbObjectOpen", "TbObjectOpen failure.", "TbObjectOpen success.");
}
void Comm::processTbObjectPoll(Json::Value& data) {
    confirmMapObjects(data, "processTbObjectPoll", "TbObjectPoll failure.", nullptr);
}
void Comm::processTbObjectKeep(Json::Value& data) {
    confirmMapObjects(data, "processTbObjectKeep", "TbObjectKeep failure.", nullptr);
}
void Comm::processTbObjectMove(Json::Value& data) {
    confirmMapObjects(data, "processTbObjectMove", "TbObjectMove failure.", nullptr);
}
// One answer may cover several deleted objects, since queueObjectDeletes puts all its pairs in one
// action.
void Comm::processTbObjectDelete(Json::Value& data) {
    confirmMapObjects(data, "processTbObjectDelete", "TbObjectDelete failure.", "TbObjectDelete success.");
}
void Comm::processTbObjectDeleteCost(Json::Value& data) {
    confirmMapObjects(data, "processTbObjectDeleteCost", "TbObjectDeleteCost failure.", "TbObjectDeleteCost success.");
}
void Comm::processTbObjectUpgrade(Json::Value& data) {
    confirmMapObjects(data, "processTbObjectUpgrade", "TbObjectUpgrade failure.", nullptr);
}
void Comm::processTbObjectUpgradeCost(Json::Value& data) {
    confirmMapObjects(data, "processTbObjectUpgradeCost", "TbObjectUpgradeCost failure.", nullptr);
}
void Comm::processTbObjectSlotExtend(Json::Value& data) {
    confirmMapObjects(data, "processTbObjectSlotExtend", "TbObjectSlotExtend failure.", nullptr);
}
void Comm::processTbObjectSell(Json::Value& data) {
    confirmMapObjects(data, "processTbObjectSell", "TbObjectSell failure.", nullptr);
}
void Comm::processTbInventoryObjectSell(Json::Value& data) {
    confirmMapObjects(data, "processTbInventoryObjectSell", "TbInventoryObjectSell failure.", nullptr);
}
void Comm::processTbInventoryDecoObjectSell(Json::Value& data) {
    confirmMapObjects(data, "processTbInventoryDecoObjectSell", "TbInventoryDecoObjectSell failure.", nullptr);
}
// From here the method names say ObjectDeco while the constants in the table say DecoObject:
// processTbObjectDecoMake is the row of kTbDecoObjectMake. Match the pairs through table(), not by
// spelling.
void Comm::processTbObjectDecoMake(Json::Value& data) {
    confirmMapObjects(data, "processTbObjectDecoMake", "TbObjectDecoMake failure.", nullptr);
}
void Comm::processTbObjectDecoDiscountMake(Json::Value& data) {
    confirmMapObjects(data, "processTbObjectDecoDiscountMake", "TbObjectDecoDiscountMake failure.", nullptr);
}
void Comm::processTbObjectDecoMakeCost(Json::Value& data) {
    confirmMapObjects(data, "processTbObjectDecoMakeCost", "TbObjectDecoMakeCost failure.", nullptr);
}
void Comm::processTbObjectDecoMove(Json::Value& data) {
    confirmMapObjects(data, "processTbObjectDecoMove", "TbObjectDecoMove failure.", nullptr);
}
void Comm::processTbObjectDecoPoll(Json::Value& data) {
    confirmMapObjects(data, "processTbObjectDecoPoll", "TbObjectDecoPoll failure.", nullptr);
}
void Comm::processTbObjectDecoKeep(Json::Value& data) {
    confirmMapObjects(data, "processTbObjectDecoKeep", "TbObjectDecoKeep failure.", nullptr);
}
void Comm::processTbObjectDecoUnlockBuildTimeCost(Json::Value& data) {
    confirmMapObjects(data, "processTbObjectDecoUnlockBuildTimeCost", "TbObjectDecoUnlockBuildTimeCost failure.",
                      "TbObjectDecoUnlockBuildTimeCost success.");
}
void Comm::processTbObjectDecoOpen(Json::Value& data) {
    confirmMapObjects(data, "processTbObjectDecoOpen", "TbObjectDecoOpen failure.", "TbObjectDecoOpen success.");
}
void Comm::processTbObjectDecoSell(Json::Value& data) {
    confirmMapObjects(data, "processTbObjectDecoSell", "TbObjectDecoSell failure.", "TbObjectDecoSell success.");
}

// The one handler here that acts on an accepted record. It finds the building by the
// "client_action_id" the server sends back and tells it that its upgrade is confirmed. Since that
// call can send a new request, the walk is given the limit maxAnswerElements from the settings.
void Comm::processTbObjectUpgradeFinish(Json::Value& data) {
    // A confirmed building may ask the server again (the toy tower does).
    CommResponse::walkBounded(CommResponse::Shape::STANDARD, "TbObjectUpgradeFinish failure.", data,
                              getSettings().maxAnswerElements, "processTbObjectUpgradeFinish", [](Json::Value& entry) {
        // The answer can arrive when no town stage is up; the map is then null and the record is
        // passed over without an error.
        StageTown* stage = StageTown::instance();
        TownMapLayer* map = stage ? stage->getTownMapLayer() : nullptr;
        if (!map) return;
        // The cast gives null both when the lookup finds nothing and when the object is not a
        // Building, so one test covers an object that has left the map and one of another kind.
        auto* building = dynamic_cast<Building*>(map->getMapObject(SafeJson::getInt64(entry, "client_action_id")));
        // Called once for each entry the walk hands over, so an entry that repeats an id reaches
        // the same building again.
        if (building) building->resCommObjectUpgradeFinish();
    });
}

// Pairs each of the 26 action names of the header with the handler of its answer. A new action
// needs its constant, its builder and a row here.
const CommFeatureTable& CommMapObject::table() {
    // Built on the first call and kept until the program ends. The language makes this
    // initialisation happen once, even if two threads call at the same time. The second, empty
    // list is the table's other member, which this feature does not fill.
    static const CommFeatureTable kTable{
        {
            {kTbObjectMake, &Comm::processTbObjectMake},
            {kTbObjectDiscountMake, &Comm::processTbObjectDiscountMake},
            {kTbTutorialObjectMake, &Comm::processTbTutorialObjectMake},
            {kTbObjectUnlockBuildTimeCost, &Comm::processTbObjectUnlockBuildTimeCost},
            {kTbObjectOpen, &Comm::processTbObjectOpen},
            {kTbObjectPoll, &Comm::processTbObjectPoll},
            {kTbObjectKeep, &Comm::processTbObjectKeep},
            {kTbObjectMove, &Comm::processTbObjectMove},
            {kTbObjectDelete, &Comm::processTbObjectDelete},
            {kTbObjectDeleteCost, &Comm::processTbObjectDeleteCost},
            {kTbObjectUpgrade, &Comm::processTbObjectUpgrade},
            {kTbObjectUpgradeCost, &Comm::processTbObjectUpgradeCost},
            {kTbObjectUpgradeFinish, &Comm::processTbObjectUpgradeFinish},
            {kTbObjectSlotExtend, &Comm::processTbObjectSlotExtend},
            {kTbObjectSell, &Comm::processTbObjectSell},
            {kTbInventoryObjectSell, &Comm::processTbInventoryObjectSell},
            {kTbInventoryDecoObjectSell, &Comm::processTbInventoryDecoObjectSell},
            {kTbDecoObjectMake, &Comm::processTbObjectDecoMake},
            {kTbDecoObjectDiscountMake, &Comm::processTbObjectDecoDiscountMake},
            {kTbDecoObjectMakeCost, &Comm::processTbObjectDecoMakeCost},
            {kTbDecoObjectMove, &Comm::processTbObjectDecoMove},
            {kTbDecoObjectPoll, &Comm::processTbObjectDecoPoll},
            {kTbDecoObjectKeep, &Comm::processTbObjectDecoKeep},
            {kTbDecoObjectUnlockBuildTimeCost, &Comm::processTbObjectDecoUnlockBuildTimeCost},
            {kTbDecoObjectOpen, &Comm::processTbObjectDecoOpen},
            {kTbDecoObjectSell, &Comm::processTbObjectDecoSell},
        },
        {},
    };
    // Returns a reference to the static table, so a caller may hold it without copying.
    return kTable;
}
