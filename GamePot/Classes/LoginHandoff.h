#pragma once
// What the application does with an accepted game-backend login: it keeps the server addresses and the
// account facts in EnvMgr and moves to the town stage, whose launch sends the game-server login.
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
