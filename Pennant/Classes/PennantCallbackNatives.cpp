// The activity's PennantCallback natives. They run on the activity's thread: each writes its debug
// record, copies its texts and re-posts the operation, in arrival order, to the engine thread, where it
// runs only while the bridge object is installed.
#include <functional>
#include <string>

#include "Pennant/Classes/Pennant_JNI.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "platform/android/log.h"
#include "platform/jni/JniHelper.h"
#include "platform/jni/NativeCall.h"
#include "platform/jni/jni.h"

namespace {

void toBridge(const char* record, std::function<void(Pennant_JNI*)> operation) {
    __android_log_print(ANDROID_LOG_DEBUG, "main", "%s", record);
    // Dropped while the engine is being reset (no scheduler then): nothing is left to answer to.
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    if (!scheduler) return;
    scheduler->performFunctionInMainThread([operation] {
        if (Pennant_JNI* bridge = Pennant_JNI::instance()) operation(bridge);
    });
}

std::string text(jstring value) { return engine::JniHelper::jstring2string(value); }

}  // namespace

extern "C" {

JNIEXPORT void JNICALL PELLMOOR_JNI_FUNCTION(PennantCallback, GenericLogin)(JNIEnv*, jclass) {
    toBridge("GenericLogin called.", [](Pennant_JNI* bridge) { bridge->aosGenericLogin(); });
}

// The provider token is not even copied: nothing here may keep or log it.
JNIEXPORT void JNICALL PELLMOOR_JNI_FUNCTION(PennantCallback, NaverLogin)(JNIEnv*, jclass, jstring loginType,
                                                                          jstring providerType, jstring) {
    const std::string type = text(loginType), provider = text(providerType);
    toBridge("NaverLogin called.", [type, provider](Pennant_JNI* bridge) { bridge->naverLogin(type, provider); });
}

JNIEXPORT void JNICALL PELLMOOR_JNI_FUNCTION(PennantCallback, NaverkLoginError)(JNIEnv*, jclass, jstring message) {
    const std::string error = text(message);
    toBridge("NaverkLoginError called.", [error](Pennant_JNI* bridge) { bridge->naverLoginError(error); });
}

JNIEXPORT void JNICALL PELLMOOR_JNI_FUNCTION(PennantCallback, GoogleLogin)(JNIEnv*, jclass, jstring loginType,
                                                                           jstring providerType, jstring) {
    const std::string type = text(loginType), provider = text(providerType);
    toBridge("GoogleLogin called.", [type, provider](Pennant_JNI* bridge) { bridge->googleLogin(type, provider); });
}

JNIEXPORT void JNICALL PELLMOOR_JNI_FUNCTION(PennantCallback, GoogleLoginError)(JNIEnv*, jclass, jstring message) {
    const std::string error = text(message);
    toBridge("GoogleLoginError called.", [error](Pennant_JNI* bridge) { bridge->googleLoginError(error); });
}

JNIEXPORT void JNICALL PELLMOOR_JNI_FUNCTION(PennantCallback, LogoutSuccess)(JNIEnv*, jclass) {
    toBridge("LogoutSuccess called.", [](Pennant_JNI* bridge) { bridge->pennant3rdPartyLogout(); });
}

JNIEXPORT void JNICALL PELLMOOR_JNI_FUNCTION(PennantCallback, ShowLanNotice)(JNIEnv*, jclass) {
    toBridge("ShowLanNotice called.", [](Pennant_JNI* bridge) { bridge->pennantShowLanNotice(); });
}

}  // extern "C"

// Referenced by the tests so that this object, and with it the natives, is linked.
void pennantCallbackNativesLinked() {}
