#pragma once
// An accepted game-backend login handed to the application delegate, which keeps the server addresses
// and the account facts in EnvMgr and launches the town stage, whose start sends the game-server login.
#include <string>

namespace LoginHandoff {

struct LoginFacts {
    std::string serverDomain;
    std::string cdnAddress;
    std::string userKey;
    std::string loginName;
    std::string extra;
    std::string country;
    std::string language;
};

void loggedIn(const LoginFacts& facts);

}  // namespace LoginHandoff
