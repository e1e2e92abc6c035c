// The platform SDK's friend graph: each answer is formatted into the graph result on the engine thread.
#include <regex>

#include "Frame/GameLog.h"
#include "Frame/SafeJson.h"
#include "Pennant/Classes/PennantManager.h"
#include "Util/make_string.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "platform/sdk/pennant/GraphService.h"
#include "platform/sdk/pennant/PennantSDK.h"

namespace pennant = zelocorp::pennant;

namespace {

using Profiles = std::vector<pennant::UserProfile>;

// Null when the SDK is not initialised or offers no graph.
std::shared_ptr<pennant::GraphService> graph() {
    pennant::PennantSDK* sdk = pennant::PennantSDK::getInstance();
    if (!sdk->isInitialized()) return nullptr;
    return std::dynamic_pointer_cast<pennant::GraphService>(sdk->getService(pennant::ServiceType::Graph));
}

// The non-empty parts of a text separated by ';'.
std::vector<std::string> listOf(const Json::Value& parameters, const char* key) {
    return make_string::split(SafeJson::getString(parameters, key), ';');
}

std::string describe(const Profiles& profiles) {
    std::string text;
    for (const pennant::UserProfile& profile : profiles) {
        text += "user key: " + profile.userKey + ", display name: " + profile.displayName +
                ", picture: " + profile.profileImageUrl + ", provider name: " + profile.providerName +
                ", provider key: " + profile.providerKey + "\n";
    }
    return text;
}

}  // namespace

void PennantManager::pennantGraphGetProfilesByUserKey(const Json::Value& parameters) {
    if (std::shared_ptr<pennant::GraphService> service = graph())
        service->getUserProfiles(listOf(parameters, "userkeys"), profilesAnswer());
}

void PennantManager::pennantGraphGetProfile() {
    std::shared_ptr<pennant::GraphService> service = graph();
    if (!service) return;
    service->getProfile([](bool success, const pennant::UserProfile& profile, const pennant::Error& error) {
        const std::string picture = profile.profileImageUrl;
        if (success) onEngineThread([picture] { GameLog::info("ZELO Profile url : %s", picture.c_str()); });
        postGraphAnswer(success, describe({profile}), error);
    });
}

void PennantManager::pennantGraphGetFriendsByUserKey(const Json::Value& parameters) {
    if (std::shared_ptr<pennant::GraphService> service = graph())
        service->getGameFriends(listOf(parameters, "userkeys"), profilesAnswer());
}

void PennantManager::pennantGetFriendsByPaginator(int offset, int limit) {
    if (std::shared_ptr<pennant::GraphService> service = graph()) service->getGameFriends(offset, limit, profilesAnswer());
}

void PennantManager::pennantGetNonGameFriends(int offset, int limit) {
    if (std::shared_ptr<pennant::GraphService> service = graph())
        service->getNonGameFriends(offset, limit, profilesAnswer());
}

void PennantManager::pennantGraphGetFriendsUserKeysByPaginator(int offset, int limit) {
    std::shared_ptr<pennant::GraphService> service = graph();
    if (!service) return;
    service->getGameFriendUserKeys(offset, limit, [](bool success, const std::vector<std::string>& userKeys,
                                                     const pennant::Error& error) {
        Profiles profiles;
        for (const std::string& userKey : userKeys) profiles.push_back(pennant::UserProfile{userKey, "", "", "", ""});
        postGraphAnswer(success, describe(profiles), error);
    });
}

void PennantManager::pennantGraphSendMessage(const Json::Value& parameters) {
    if (std::shared_ptr<pennant::GraphService> service = graph()) {
        service->sendMessage(listOf(parameters, "receivers"), SafeJson::getString(parameters, "json"),
                             [](bool success, const pennant::Error& error) { postGraphAnswer(success, "", error); });
    }
}

void PennantManager::pennantFilterFriendsListWithCustomizeFilter(const Json::Value&) {
    countFirstNonGameFriends([](const pennant::UserProfile& friendProfile, bool& matched) {
        matched = !friendProfile.profileImageUrl.empty();
        return true;
    });
}

void PennantManager::pennantFilterFriendsListWithRegex(const Json::Value& parameters) {
    const std::string pattern = SafeJson::getString(parameters, "regex");
    std::regex expression;
    // The pattern comes from the caller: a bad one, or one too costly to run, must not end the game.
    try {
        expression = std::regex(pattern);
    } catch (const std::regex_error&) {
        GameLog::error("Pennant friend filter: \"%s\" is no regular expression.", pattern.c_str());
        return;
    }
    countFirstNonGameFriends([expression, pattern](const pennant::UserProfile& friendProfile, bool& matched) {
        try {
            matched = std::regex_search(friendProfile.displayName, expression);
        } catch (const std::regex_error&) {
            GameLog::error("Pennant friend filter: \"%s\" could not be matched.", pattern.c_str());
            return false;
        }
        return true;
    });
}

// --- answers ---------------------------------------------------------------------------------------------

pennant::ProfilesCallback PennantManager::profilesAnswer() {
    return [](bool success, const Profiles& profiles, const pennant::Error& error) {
        postGraphAnswer(success, describe(profiles), error);
    };
}

void PennantManager::postGraphAnswer(bool success, const std::string& text, const pennant::Error& error) {
    const int code = error.getCode();
    const std::string message = error.getMessage();
    onEngineThread([success, text, code, message] {
        PennantManager::instance()->onGraphAnswer(success, text, code, message);
    });
}

void PennantManager::countFirstNonGameFriends(
    std::function<bool(const pennant::UserProfile& friendProfile, bool& matched)> matches) {
    std::shared_ptr<pennant::GraphService> service = graph();
    if (!service) return;
    service->getNonGameFriends(0, kFilterLimit, [matches](bool success, const Profiles& profiles,
                                                          const pennant::Error& error) {
        const int code = error.getCode();
        const std::string message = error.getMessage();
        onEngineThread([matches, success, profiles, code, message] {
            std::size_t count = 0;
            for (const pennant::UserProfile& friendProfile : profiles) {
                bool matched = false;
                if (!matches(friendProfile, matched)) return;
                count += matched ? 1 : 0;
            }
            PennantManager::instance()->onGraphAnswer(success, std::to_string(count), code, message);
        });
    });
}

void PennantManager::onGraphAnswer(bool success, const std::string& text, int code, const std::string& message) {
    if (!success) {
        GameLog::info("Pennant graph failed message:%s , errorCode:%d", message.c_str(), code);
        return;
    }
    Json::Value result(Json::objectValue);
    result["title"] = "Success";
    result["type"] = "success";
    result["text"] = text;
    _graphResult = result;
}
