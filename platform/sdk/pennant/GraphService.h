#pragma once
// The platform SDK's friend graph (stand-in): the profiles and friends PennantStandIn::setGraph
// scripts. Callbacks come on the SDK thread.
#include <string>
#include <vector>

#include "platform/sdk/pennant/PennantSDK.h"
#include "platform/sdk/pennant/PennantTypes.h"

namespace zelocorp::pennant {

class GraphService : public PennantService {
public:
    // Profiles of the given keys among the player, game friends and other friends.
    void getUserProfiles(const std::vector<std::string>& userKeys, ProfilesCallback callback);
    void getProfile(ProfileCallback callback);
    // Game friends among the given keys.
    void getGameFriends(const std::vector<std::string>& userKeys, ProfilesCallback callback);
    // Pages of friends: the entries from offset on, at most limit of them.
    void getGameFriends(int offset, int limit, ProfilesCallback callback);
    void getNonGameFriends(int offset, int limit, ProfilesCallback callback);
    void getGameFriendUserKeys(int offset, int limit, UserKeysCallback callback);
    void sendMessage(const std::vector<std::string>& receivers, const std::string& message, ResultCallback callback);
};

}  // namespace zelocorp::pennant
