#pragma once
// Builds the answer envelope for posted actions: one result element per action, from the
// scripts, else the action's fixture (or that of the user it asks about, or a new player's home; its time
// marks filled in), else an accepted "result_list"; a home element is followed by the
// home's toys ("tb_toy_all_get"), which have no request of their own. Every client action id posted or
// answered is noted for the toys that gathering makes.
#include <json/json.h>

#include <atomic>
#include <cstdint>

#include <string>
#include <vector>

#include "devserver/BlockAnswers.h"

namespace devserver {

class ClientActionIds;
class FixtureFolder;
class ScriptBook;
class ServerClock;
class StorePurchaseBook;
struct ScriptedReply;

struct PostedAction {
    std::string name;    // the result name: the action's "name", or the path's for single entries
    Json::Value action;  // the posted object
};

class ActionAnswerer {
public:
    // A new player's own home comes from its "_new_player" fixture until the opening's completion is accepted.
    ActionAnswerer(const FixtureFolder& fixtures, const ScriptBook& scripts, const ServerClock& clock,
                   ClientActionIds& ids, const StorePurchaseBook& storePurchases, bool newPlayer);

    Json::Value answer(const std::string& path, const std::vector<PostedAction>& actions) const;
    // A whole-answer error; "result" is there (empty) so that the client reads the code.
    static Json::Value errorAnswer(int code);

private:
    Json::Value element(const PostedAction& posted, const ScriptedReply* reply) const;
    Json::Value defaultData(const PostedAction& posted) const;
    // The fixture an action is answered from: the asked user's, the new player's home, else its own.
    std::string fixtureOf(const PostedAction& posted) const;
    // An accepted "initial_tutorial_complete" ends the new player's home.
    void noteOpeningEnd(const PostedAction& posted, const Json::Value& element) const;
    // "tb_map_toy_open": each slot's toy keeps the slot's id, not new, no set events.
    Json::Value toyOpenData(const PostedAction& posted) const;
    // "tb_map_toy_gather": each gathered toy the next id after every one seen since the login.
    Json::Value toyGatherData(const PostedAction& posted) const;
    // "toy_composite": each cross echoes its lab and toys (their toy ids from the home's toys) and ends
    // 20 s on, into ball 501.
    Json::Value toyCompositeData(const PostedAction& posted) const;
    // "tb_block_combine" and "tb_block_exchange" from what was posted, the inventory fixture's blocks, the
    // base data's recipes and the own home's items.
    Json::Value blockData(const PostedAction& posted) const;
    // "tb_gemshop_get" from its fixture, each entry's "user_count" raised by its product's booked purchases.
    void countStorePurchases(Json::Value& data) const;
    // The "tb_toy_all_get" element that follows every home element (its script, else the fixture of the
    // town asked for).
    Json::Value homeToys(const std::string& path, int64_t town) const;

    const FixtureFolder& _fixtures;
    const ScriptBook& _scripts;
    const ServerClock& _clock;
    ClientActionIds& _ids;
    const StorePurchaseBook& _storePurchases;
    mutable std::atomic<bool> _newPlayer;
    mutable BlockBook _blocks;  // the player's blocks since the last login  // batches may be answered on several server threads
};

}  // namespace devserver
