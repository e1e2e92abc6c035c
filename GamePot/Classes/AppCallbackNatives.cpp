// The activity's AppCallback natives of the game-backend SDK, the store and the device. They run on the
// activity's thread: each copies its arguments and re-posts the work, in arrival order, to the engine thread.
#include <functional>
#include <string>

#include "AppDelegate.h"
#include "GamePot/Classes/GamePotManager.h"
#include "Purchase/PurchaseManager.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "platform/jni/JniHelper.h"
#include "platform/android/log.h"
#include "platform/jni/NativeCall.h"
#include "platform/jni/jni.h"

namespace {

// Dropped while the engine is being reset (no scheduler then): nothing is left to answer to.
void onEngineThread(std::function<void()> work) {
    // The scheduler keeps its own function object, because the native call has usually returned to
    // Java by the time the work runs.
    if (engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler())
        scheduler->performFunctionInMainThread(std::move(work));
}

// The manager is fetched inside the posted work, so instance() is called on the engine thread and
// not on the activity's. The operation is captured by value, since the parameter is gone once this
// function returns.
void toManager(std::function<void(GamePotManager*)> operation) {
    onEngineThread([operation] { operation(GamePotManager::instance()); });
}

// Looked up on the engine thread: without a delegate there is nobody to tell.
void toDelegate(std::function<void(AppDelegate&)> operation) {
    onEngineThread([operation] {
        if (AppDelegate* app = AppDelegate::instance()) operation(*app);
    });
}

// Looks the purchase manager up at the same late moment as toManager() does its own, which keeps
// its use on the engine thread.
void toPurchases(std::function<void(PurchaseManager*)> operation) {
    onEngineThread([operation] { operation(PurchaseManager::instance()); });
}

// The text goes in as an argument to a fixed "%s", so a percent sign in it is printed and not read
// as a format. It is written on the calling thread before the work is posted, so the record
// appears even if that work is later dropped.
void debugRecord(const char* text) { __android_log_print(ANDROID_LOG_DEBUG, "main", "%s", text); }

}  // namespace

extern "C" {

// Java finds a native like this by its exported symbol, which is built from the class and method
// names given to the macro. Renaming either side alone makes the call fail with an
// UnsatisfiedLinkError. The jclass argument shows that the Java method is static.
JNIEXPORT void JNICALL PELLMOOR_JNI_FUNCTION(AppCallback, nativeReceiveLogin)(JNIEnv*, jclass) {
    toManager([](GamePotManager* manager) { manager->receiveLogin(); });
}

JNIEXPORT void JNICALL PELLMOOR_JNI_FUNCTION(AppCallback, nativeReceiveLoginCancel)(JNIEnv*, jclass) {
    toManager([](GamePotManager* manager) { manager->receiveLoginCancel(); });
}

JNIEXPORT void JNICALL PELLMOOR_JNI_FUNCTION(AppCallback, nativeReceiveLoginError)(JNIEnv*, jclass, jstring message) {
    // A jstring is a local reference, valid only on this thread and until this call returns. The
    // text must therefore be turned into a std::string here; converting it inside the posted work
    // would use a dead reference.
    const std::string text = engine::JniHelper::jstring2string(message);
    toManager([text](GamePotManager* manager) { manager->receiveLoginError(text); });
}

JNIEXPORT void JNICALL PELLMOOR_JNI_FUNCTION(AppCallback, nativeReceiveTerms)(JNIEnv*, jclass, jboolean first,
                                                                                jboolean second, jboolean third) {
    // A jboolean is an unsigned byte, so each one is reduced to a plain bool before it is
    // captured. The order of the three must match the Java declaration, because the compiler can't
    // tell them apart.
    const bool accepted = first != 0, other = second != 0, last = third != 0;
    toManager([accepted, other, last](GamePotManager* manager) { manager->receiveTerms(accepted, other, last); });
}

JNIEXPORT void JNICALL PELLMOOR_JNI_FUNCTION(AppCallback, nativeReceiveTermsError)(JNIEnv*, jclass, jstring message) {
    const std::string text = engine::JniHelper::jstring2string(message);
    toManager([text](GamePotManager* manager) { manager->receiveTermsError(text); });
}

JNIEXPORT void JNICALL PELLMOOR_JNI_FUNCTION(AppCallback, nativeReceiveLogout)(JNIEnv*, jclass) {
    toManager([](GamePotManager* manager) { manager->receiveLogout(); });
}

JNIEXPORT void JNICALL PELLMOOR_JNI_FUNCTION(AppCallback, nativeReceiveLogoutError)(JNIEnv*, jclass, jstring message) {
    const std::string text = engine::JniHelper::jstring2string(message);
    toManager([text](GamePotManager* manager) { manager->receiveLogoutError(text); });
}

JNIEXPORT void JNICALL PELLMOOR_JNI_FUNCTION(AppCallback, nativeReceiveDeleteAccount)(JNIEnv*, jclass) {
    toManager([](GamePotManager* manager) { manager->receiveDeleteAccount(); });
}

JNIEXPORT void JNICALL PELLMOOR_JNI_FUNCTION(AppCallback, nativeReceiveDeleteAccountError)(JNIEnv*, jclass,
                                                                                             jstring message) {
    const std::string text = engine::JniHelper::jstring2string(message);
    toManager([text](GamePotManager* manager) { manager->receiveDeleteAccountError(text); });
}

// Carries no data: the manager is only told to start its own new login, again on the engine
// thread.
JNIEXPORT void JNICALL PELLMOOR_JNI_FUNCTION(AppCallback, nativeReceiveReLogin)(JNIEnv*, jclass) {
    toManager([](GamePotManager* manager) { manager->gameReLogin(); });
}

JNIEXPORT void JNICALL PELLMOOR_JNI_FUNCTION(AppCallback, restart)(JNIEnv*, jclass) {
    debugRecord("restart called.");
    // Posted rather than called directly, so the restart runs from the engine's own loop and not
    // in the middle of whatever the engine thread is doing when Java calls.
    toDelegate([](AppDelegate& app) { app.restart(); });
}

JNIEXPORT void JNICALL PELLMOOR_JNI_FUNCTION(AppCallback, quit)(JNIEnv*, jclass) {
    debugRecord("quit called.");
    toDelegate([](AppDelegate& app) { app.quit(); });
}

JNIEXPORT void JNICALL PELLMOOR_JNI_FUNCTION(AppCallback, showPermissionNeed)(JNIEnv*, jclass, jboolean okOnly) {
    debugRecord("showPermissionNeed called.");
    // Only the exact value 1, which is JNI_TRUE, counts as true here; the terms callback above
    // accepts any non-zero value.
    const bool onlyOk = okOnly == 1;
    toDelegate([onlyOk](AppDelegate& app) { app.showPermissionNeed(onlyOk); });
}

JNIEXPORT void JNICALL PELLMOOR_JNI_FUNCTION(AppCallback, setPermissionAllGranted)(JNIEnv*, jclass) {
    debugRecord("setPermissionAllGranted called.");
    toDelegate([](AppDelegate& app) { app.setPermissionAllGranted(); });
}

JNIEXPORT void JNICALL PELLMOOR_JNI_FUNCTION(AppCallback, nativeOnProductDetailsResponse)(
    JNIEnv*, jclass, jstring productId, jstring text2, jstring currencyCode, jstring currencySign, jstring price,
    jstring text6) {
    // One call describes one product. The strings are kept as they come, except the price, which
    // priceOf() converts from its text; that conversion and the copying are finished before
    // anything is posted.
    ProductInfo product;
    product.product_id = engine::JniHelper::jstring2string(productId);
    product.store_text_2 = engine::JniHelper::jstring2string(text2);
    product.currency_code = engine::JniHelper::jstring2string(currencyCode);
    product.currency_sign = engine::JniHelper::jstring2string(currencySign);
    product.price = ProductInfo::priceOf(engine::JniHelper::jstring2string(price));
    product.store_text_6 = engine::JniHelper::jstring2string(text6);
    // The whole record is captured by value, because the local one is destroyed when this call
    // returns, possibly before the engine thread gets to it.
    toPurchases([product](PurchaseManager* purchases) { purchases->setProductInfo(product); });
}

JNIEXPORT void JNICALL PELLMOOR_JNI_FUNCTION(AppCallback, nativeOnProductDetailsComplete)(JNIEnv*, jclass) {
    // Work runs in the order it was posted, so products reported before this call have been stored
    // by the time the manager hears that the list is complete.
    toPurchases([](PurchaseManager* purchases) { purchases->loadCompleteProductInfo(); });
}

// The error's argument is not read.
JNIEXPORT void JNICALL PELLMOOR_JNI_FUNCTION(AppCallback, nativeOnProductDetailsError)(JNIEnv*, jclass, jstring) {
    // A failed query ends the same way as a finished one, so the manager's loading step is closed
    // in both cases, with whatever products were reported before the error.
    toPurchases([](PurchaseManager* purchases) { purchases->loadCompleteProductInfo(); });
}

JNIEXPORT void JNICALL PELLMOOR_JNI_FUNCTION(AppCallback, nativeGetPurchaseResponse)(JNIEnv*, jclass) {
    // Takes nothing from Java, so the purchase manager gets only the signal that a response has
    // come.
    toPurchases([](PurchaseManager* purchases) { purchases->resPurchase(); });
}

JNIEXPORT void JNICALL PELLMOOR_JNI_FUNCTION(AppCallback, nativeGetPurchaseCancel)(JNIEnv*, jclass, jstring message) {
    // Cancelling and failing reach the purchase manager through separate methods, each with its
    // message, so it can treat a player's change of mind differently from an error.
    const std::string text = engine::JniHelper::jstring2string(message);
    toPurchases([text](PurchaseManager* purchases) { purchases->cancelPurchase(text); });
}

JNIEXPORT void JNICALL PELLMOOR_JNI_FUNCTION(AppCallback, nativeGetPurchaseError)(JNIEnv*, jclass, jstring message) {
    const std::string text = engine::JniHelper::jstring2string(message);
    toPurchases([text](PurchaseManager* purchases) { purchases->errorPurchase(text); });
}

}  // extern "C"

// Referenced by the tests so that this object, and with it the natives, is linked.
void appCallbackNativesLinked() {}
