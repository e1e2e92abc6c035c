/*
 * Serves friend and profile requests from the graph scripted in PennantStandIn. The methods record
 * their arguments, then pass answer() a function that picks the result; answer() takes the
 * scripted outcome at once and posts a task that runs the pick and the callback. Sending a message
 * has no result to pick, so it posts its own task.
 */
#include "platform/sdk/pennant/GraphService.h"

#include <algorithm>

#include "platform/sdk/pennant/PennantStandIn.h"

namespace zelocorp::pennant {
namespace {

platform::PennantStandIn& standIn() { return platform::PennantStandIn::instance(); }

// Packs a list into one recorded argument: "a" and "b" become "a;b", and an empty list becomes an
// empty text.
std::string joined(const std::vector<std::string>& texts) {
    std::string result;
    for (const auto& text : texts) result += (result.empty() ? "" : ";") + text;
    return result;
}

// Callers loop over profiles and test each one here, so results follow the graph's order and not
// the order of the keys, and a key given twice does not repeat a profile.
bool listed(const std::vector<std::string>& userKeys, const UserProfile& profile) {
    return std::find(userKeys.begin(), userKeys.end(), profile.userKey) != userKeys.end();
}

// With four profiles, offset 1 and limit 2 give the second and third. A negative offset counts as
// 0; an offset past the end, or a limit of 0 or less, gives an empty page.
std::vector<UserProfile> page(const std::vector<UserProfile>& profiles, int offset, int limit) {
    std::vector<UserProfile> result;
    // limit counts down the entries still wanted, so the loop ends at whichever comes first, the
    // end of the list or a full page.
    for (int index = std::max(offset, 0); index < static_cast<int>(profiles.size()) && limit > 0; ++index, --limit) {
        result.push_back(profiles[static_cast<std::size_t>(index)]);
    }
    return result;
}

// Answers with what select picks from the scripted graph, or the scripted failure and nothing.
template <class Result>
void answer(std::function<void(bool, const Result&, const Error&)> callback,
            std::function<Result(const platform::PennantGraph&)> select) {
    // The methods here all ask for the same Graph operation, so its script applies to profiles,
    // friends and messages alike.
    const Error outcome = standIn().takeOutcome(platform::PennantOperation::Graph);
    standIn().post([outcome, callback, select] {
        const bool succeeded = outcome.getCode() == 0;
        // The graph is read when the task runs, so one scripted after the request but before the
        // task is what gets used. On failure select is not called and the callback receives an
        // empty Result.
        const Result result = succeeded ? select(standIn().graph()) : Result();
        if (callback) callback(succeeded, result, outcome);
    });
}

}  // namespace

void GraphService::getUserProfiles(const std::vector<std::string>& userKeys, ProfilesCallback callback) {
    standIn().record("GraphService::getUserProfiles", {joined(userKeys)});
    // The result type is spelled out because it cannot be deduced from a lambda. The keys are
    // captured by copy, since the caller's list may be gone when the task runs.
    answer<std::vector<UserProfile>>(callback, [userKeys](const platform::PennantGraph& graph) {
        // The player comes first, then game friends, then the others, and the answer keeps that
        // order. Keys that match nobody are left out without an error, and a profile present in
        // both friend lists is returned twice.
        std::vector<UserProfile> everyone{graph.profile};
        everyone.insert(everyone.end(), graph.gameFriends.begin(), graph.gameFriends.end());
        everyone.insert(everyone.end(), graph.nonGameFriends.begin(), graph.nonGameFriends.end());
        std::vector<UserProfile> found;
        for (const auto& profile : everyone) {
            if (listed(userKeys, profile)) found.push_back(profile);
        }
        return found;
    });
}

void GraphService::getProfile(ProfileCallback callback) {
    standIn().record("GraphService::getProfile");
    answer<UserProfile>(callback, [](const platform::PennantGraph& graph) { return graph.profile; });
}

// Searches game friends only, so the player's own key or that of another friend finds nothing.
void GraphService::getGameFriends(const std::vector<std::string>& userKeys, ProfilesCallback callback) {
    standIn().record("GraphService::getGameFriends", {joined(userKeys)});
    answer<std::vector<UserProfile>>(callback, [userKeys](const platform::PennantGraph& graph) {
        std::vector<UserProfile> found;
        for (const auto& profile : graph.gameFriends) {
            if (listed(userKeys, profile)) found.push_back(profile);
        }
        return found;
    });
}

void GraphService::getGameFriends(int offset, int limit, ProfilesCallback callback) {
    // Has the same recorded name as the lookup by keys; the arguments tell them apart, two numbers
    // here against one joined text there.
    standIn().record("GraphService::getGameFriends", {std::to_string(offset), std::to_string(limit)});
    answer<std::vector<UserProfile>>(callback, [offset, limit](const platform::PennantGraph& graph) {
        return page(graph.gameFriends, offset, limit);
    });
}

void GraphService::getNonGameFriends(int offset, int limit, ProfilesCallback callback) {
    standIn().record("GraphService::getNonGameFriends", {std::to_string(offset), std::to_string(limit)});
    answer<std::vector<UserProfile>>(callback, [offset, limit](const platform::PennantGraph& graph) {
        return page(graph.nonGameFriends, offset, limit);
    });
}

void GraphService::getGameFriendUserKeys(int offset, int limit, UserKeysCallback callback) {
    standIn().record("GraphService::getGameFriendUserKeys", {std::to_string(offset), std::to_string(limit)});
    answer<std::vector<std::string>>(callback, [offset, limit](const platform::PennantGraph& graph) {
        std::vector<std::string> keys;
        // Pages the profiles first and then takes their keys, so the same offset and limit cover
        // the same friends as in getGameFriends().
        for (const auto& profile : page(graph.gameFriends, offset, limit)) keys.push_back(profile.userKey);
        return keys;
    });
}

// The message goes only into the record, and the receivers are not looked up in the graph; the
// scripted outcome alone decides success.
void GraphService::sendMessage(const std::vector<std::string>& receivers, const std::string& message,
                               ResultCallback callback) {
    standIn().record("GraphService::sendMessage", {joined(receivers), message});
    const Error outcome = standIn().takeOutcome(platform::PennantOperation::Graph);
    standIn().post([outcome, callback] {
        if (callback) callback(outcome.getCode() == 0, outcome);
    });
}

}  // namespace zelocorp::pennant
