#pragma once
// The activity's small device services, each one call of a static method of the activity.
#include <string>

#include "engine/base/Ref.h"

class ApiCaller : public engine::Ref {
public:
    static ApiCaller* getInstance();
    // Goes with the engine when the test kit resets it.
    static void destroyInstance();

    // The activity answers later through its permission callbacks.
    void requestPermission();
    // False when the activity cannot be asked.
    bool isNetworkAvailable();
    // The advertising id; empty when the activity cannot be asked.
    std::string getIdfaGaid();
    void initGoogleAds(const std::string& text);
    // Not implemented on this platform: always true.
    bool osVersionGreaterThan(long major, long minor);

private:
    ApiCaller() = default;
};
