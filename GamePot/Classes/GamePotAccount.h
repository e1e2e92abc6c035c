#pragma once
// What the server client's login reads of the game-backend SDK's stored account, asked of the activity
// each time: the access token, the member id, the country and the login kind's name.
#include <string>

namespace GamePotAccount {

std::string getToken();
std::string getMemberId();
std::string getCountry();
// "GUEST", "GOOGLE", "APPLE", "THIRDPARTYSDK"; empty for any other kind.
std::string getLoginTypeString(int loginType);
// Asks the SDK to log out; its answer comes back through the SDK callbacks.
void logout();

}  // namespace GamePotAccount
