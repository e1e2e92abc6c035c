#include "platform/activity/ActivityBinding.h"

#include <functional>
#include <mutex>

#include "platform/android/log.h"
#include "platform/jni/BuiltInClasses.h"
#include "platform/jni/JavaRegistry.h"
#include "platform/jni/NativeCall.h"

namespace platform {
namespace {

using jni::JavaCall;

using Call = std::function<jvalue(AppActivity&, const JavaCall&)>;

struct Binding {
    const char* name;
    const char* signature;
    Call call;
};

// Adapters from the shapes the activity's methods share to a Java-side handler.
Call noResult(void (AppActivity::*method)()) {
    return [method](AppActivity& activity, const JavaCall&) {
        (activity.*method)();
        return jni::javaVoid();
    };
}

Call oneText(void (AppActivity::*method)(const std::string&)) {
    return [method](AppActivity& activity, const JavaCall& call) {
        (activity.*method)(call.stringArgument(0));
        return jni::javaVoid();
    };
}

Call twoTexts(void (AppActivity::*method)(const std::string&, const std::string&)) {
    return [method](AppActivity& activity, const JavaCall& call) {
        (activity.*method)(call.stringArgument(0), call.stringArgument(1));
        return jni::javaVoid();
    };
}

Call flagResult(bool (AppActivity::*method)()) {
    return [method](AppActivity& activity, const JavaCall&) { return jni::javaBoolean((activity.*method)()); };
}

Call textResult(std::string (AppActivity::*method)()) {
    return [method](AppActivity& activity, const JavaCall&) { return jni::javaString((activity.*method)()); };
}

std::vector<std::string> listTexts(jobject list) {
    const auto arrayList = jni::objectAs<jni::JavaArrayList>(list);
    return arrayList ? arrayList->strings() : std::vector<std::string>();
}

const std::vector<Binding>& bindings() {
    using A = AppActivity;
    static const std::vector<Binding> table = {
        // device
        {"requestPermission", "()V", noResult(&A::requestPermission)},
        {"isNetworkAvailable", "()Z", flagResult(&A::isNetworkAvailable)},
        {"triggerHapticFeedback", "()V", noResult(&A::triggerHapticFeedback)},
        {"getVersionCode", "()Ljava/lang/String;", textResult(&A::getVersionCode)},
        {"getGaid", "()Ljava/lang/String;", textResult(&A::getGaid)},
        {"sendToPastBoard", "(Ljava/lang/String;)V", oneText(&A::sendToPastBoard)},
        {"openWebPageURL", "(Ljava/lang/String;)V", oneText(&A::openWebPageURL)},
        {"openWebPageCookie", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
         [](A& activity, const JavaCall& call) {
             activity.openWebPageCookie(call.stringArgument(0), call.stringArgument(1), call.stringArgument(2));
             return jni::javaVoid();
         }},
        {"requestInitGoogleAds", "(Ljava/lang/String;)V", oneText(&A::requestInitGoogleAds)},
        // game backend
        {"guestLogin", "()V", noResult(&A::guestLogin)},
        {"googleLogin", "()V", noResult(&A::googleLogin)},
        {"appleLogin", "()V", noResult(&A::appleLogin)},
        {"thirdPartySDKLogin", "(Ljava/lang/String;)V", oneText(&A::thirdPartySDKLogin)},
        {"autoLogin", "()V", noResult(&A::autoLogin)},
        {"logout", "()V", noResult(&A::logout)},
        {"deleteAccount", "()V", noResult(&A::deleteAccount)},
        {"showTerms", "()V", noResult(&A::showTerms)},
        {"getGamePotToken", "()Ljava/lang/String;", textResult(&A::getGamePotToken)},
        {"getGamePotMemberId", "()Ljava/lang/String;", textResult(&A::getGamePotMemberId)},
        {"getGamePotCountry", "()Ljava/lang/String;", textResult(&A::getGamePotCountry)},
        {"getGamePotFCMToken", "()Ljava/lang/String;", textResult(&A::getGamePotFCMToken)},
        {"getGamePotLoginType", "()I",
         [](A& activity, const JavaCall&) { return jni::javaInt(activity.getGamePotLoginType()); }},
        {"setGamePotPushEnable", "(ZZ)V",
         [](A& activity, const JavaCall& call) {
             activity.setGamePotPushEnable(call.booleanArgument(0), call.booleanArgument(1));
             return jni::javaVoid();
         }},
        {"getGamePotPushEnable", "()Z", flagResult(&A::getGamePotPushEnable)},
        {"getGamePotNightPushEnable", "()Z", flagResult(&A::getGamePotNightPushEnable)},
        // platform SDK side
        {"getPennantPhase", "()Ljava/lang/String;", textResult(&A::getPennantPhase)},
        {"request3rdPartyLogout", "()V", noResult(&A::request3rdPartyLogout)},
        {"setPennantUserKey", "(Ljava/lang/String;)V", oneText(&A::setPennantUserKey)},
        {"request3rdPartyLogin", "()Z", flagResult(&A::request3rdPartyLogin)},
        {"requestIsAccessToken", "()Z", flagResult(&A::requestIsAccessToken)},
        {"requestGoogleLogin", "()V", noResult(&A::requestGoogleLogin)},
        {"showLanNotice", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;IZ)V",
         [](A& activity, const JavaCall& call) {
             activity.showLanNotice(call.stringArgument(0), call.stringArgument(1), call.stringArgument(2),
                                    call.intArgument(3), call.booleanArgument(4));
             return jni::javaVoid();
         }},
        // store
        {"setupBilling", "()V", noResult(&A::setupBilling)},
        {"setupBillingLocale", "(Ljava/util/Locale;)V",
         [](A& activity, const JavaCall& call) {
             const auto locale = jni::objectAs<jni::JavaLocale>(call.objectArgument(0));
             activity.setupBillingLocale(locale ? locale->language() : "", locale ? locale->country() : "");
             return jni::javaVoid();
         }},
        {"getProductDetails", "(Ljava/util/List;)V",
         [](A& activity, const JavaCall& call) {
             activity.getProductDetails(listTexts(call.objectArgument(0)));
             return jni::javaVoid();
         }},
        {"getPurchase", "(Ljava/lang/String;Ljava/lang/String;)V", twoTexts(&A::getPurchase)},
    };
    return table;
}

std::mutex g_boundMutex;
const AppActivity* g_bound = nullptr;  // guarded by g_boundMutex

bool isBound(const AppActivity& activity) {
    std::lock_guard<std::mutex> lock(g_boundMutex);
    return g_bound == &activity;
}

void bindOne(AppActivity& activity, const Binding& binding) {
    const Call call = binding.call;
    jni::JavaRegistry::instance().addStaticMethod(
        activityClassName(), binding.name, binding.signature,
        [&activity, call](const JavaCall& javaCall) { return call(activity, javaCall); });
}

}  // namespace

std::string activityClassName() { return jni::packageClassName("AppActivity"); }

std::vector<ActivityMethodInfo> activityMethods() {
    std::vector<ActivityMethodInfo> methods;
    for (const auto& binding : bindings()) methods.push_back({binding.name, binding.signature});
    return methods;
}

void bindActivity(AppActivity& activity) {
    {
        std::lock_guard<std::mutex> lock(g_boundMutex);
        g_bound = &activity;
    }
    jni::JavaRegistry::instance().removeClass(activityClassName());
    for (const auto& binding : bindings()) bindOne(activity, binding);
}

void setActivityMethodPresent(AppActivity& activity, const std::string& method, bool present) {
    if (!isBound(activity)) {
        __android_log_print(ANDROID_LOG_ERROR, "AppActivity", "Changing %s of an activity that is not bound",
                            method.c_str());
        return;
    }
    for (const auto& binding : bindings()) {
        if (method != binding.name) continue;
        if (present) {
            bindOne(activity, binding);
        } else {
            jni::JavaRegistry::instance().removeMethod(activityClassName(), method);
        }
        return;
    }
    __android_log_print(ANDROID_LOG_ERROR, "AppActivity", "The activity has no method %s", method.c_str());
}

void unbindActivity(const AppActivity& activity) {
    {
        std::lock_guard<std::mutex> lock(g_boundMutex);
        if (g_bound != &activity) return;
        g_bound = nullptr;
    }
    jni::JavaRegistry::instance().removeClass(activityClassName());
}

}  // namespace platform
