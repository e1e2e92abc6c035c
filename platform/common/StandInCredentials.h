#pragma once
// The credentials the SDK stand-ins hand out, as a device's SDKs would: non-empty and shaped like the
// real ones, so that a test can look for them where they must never appear (the logs). The build may
// supply others as compile definitions.
#include <string>

#ifndef PELLMOOR_STANDIN_GAMEPOT_TOKEN
#define PELLMOOR_STANDIN_GAMEPOT_TOKEN "gpat.7Qm2vX9cLr4TzW8bNk3hYd6Fs1JpE5uA0oGi"
#endif

#ifndef PELLMOOR_STANDIN_GAMEPOT_MEMBER_ID
#define PELLMOOR_STANDIN_GAMEPOT_MEMBER_ID "5f3c9a2e-81d4-4b7a-9e6f-0c2d7b1a4e93"
#endif

#ifndef PELLMOOR_STANDIN_PUSH_TOKEN
#define PELLMOOR_STANDIN_PUSH_TOKEN "fK3q9ZtR0xM:APA91bH3kQ2v7T1mZ9xL4pR8wN6cY0sD5fJ2gK7hU3eW"
#endif

#ifndef PELLMOOR_STANDIN_PENNANT_ACCESS_TOKEN
#define PELLMOOR_STANDIN_PENNANT_ACCESS_TOKEN "pnt.eyJzdWIiOiJaTDgzOTIwNDc1In0.Q2m9Vt4Lr7Xc1Bz8Hs5Nw"
#endif

#ifndef PELLMOOR_STANDIN_PENNANT_USER_KEY
#define PELLMOOR_STANDIN_PENNANT_USER_KEY "ZL83920475610"
#endif

namespace platform {

struct StandInCredentials {
    std::string gamePotToken;        // a successful game-backend login issues it
    std::string gamePotMemberId;     // the first successful game-backend login issues it
    std::string pushToken;           // the device's push-message token
    std::string pennantAccessToken;  // a messenger sign-in issues it
    std::string pennantUserKey;      // and this key
};

inline const StandInCredentials& standInCredentials() {
    static const StandInCredentials credentials{PELLMOOR_STANDIN_GAMEPOT_TOKEN, PELLMOOR_STANDIN_GAMEPOT_MEMBER_ID,
                                                PELLMOOR_STANDIN_PUSH_TOKEN, PELLMOOR_STANDIN_PENNANT_ACCESS_TOKEN,
                                                PELLMOOR_STANDIN_PENNANT_USER_KEY};
    return credentials;
}

}  // namespace platform
