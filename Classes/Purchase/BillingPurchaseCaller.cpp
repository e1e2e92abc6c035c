/*
 * Hands the game's store requests to static methods of the activity over JNI. Calls that pass only
 * texts go through AppActivityCall; the two that need a Java object look the method up, build a
 * Locale or an ArrayList, call, and then delete their local references. The calls are void, so no
 * result of the store comes back through them.
 */
#include "Purchase/BillingPurchaseCaller.h"

#include "Adjust/AppActivityCall.h"
#include "Frame/STR.h"
#include "platform/jni/JniHelper.h"

namespace {

// On true the caller owns info.classID, a local reference, and has to delete it after the call; on
// false the callers return without using info.
bool lookUp(engine::JniMethodInfo& info, const char* method, const char* signature) {
    return engine::JniHelper::getStaticMethodInfo(info, AppActivityCall::activityClass(), method, signature);
}

// A new java/util/Locale, or null.
jobject newLocale(JNIEnv* env, const std::string& language, const std::string& country) {
    jclass localeClass = env->FindClass("java/util/Locale");
    if (!localeClass) return nullptr;
    jmethodID constructor = env->GetMethodID(localeClass, "<init>", "(Ljava/lang/String;Ljava/lang/String;)V");
    jstring javaLanguage = env->NewStringUTF(language.c_str());
    jstring javaCountry = env->NewStringUTF(country.c_str());
    // A missing constructor gives null here rather than an early return, so the three references
    // below are still deleted.
    jobject locale = constructor ? env->NewObject(localeClass, constructor, javaLanguage, javaCountry) : nullptr;
    env->DeleteLocalRef(javaLanguage);
    env->DeleteLocalRef(javaCountry);
    env->DeleteLocalRef(localeClass);
    return locale;
}

// A new java/util/ArrayList of the texts, in order, or null.
jobject newTextList(JNIEnv* env, const std::vector<std::string>& texts) {
    jclass listClass = env->FindClass("java/util/ArrayList");
    if (!listClass) return nullptr;
    jmethodID constructor = env->GetMethodID(listClass, "<init>", "()V");
    // Java erases the list's element type, so add takes an Object; its boolean result is why
    // CallBooleanMethod is used.
    jmethodID add = env->GetMethodID(listClass, "add", "(Ljava/lang/Object;)Z");
    jobject list = constructor && add ? env->NewObject(listClass, constructor) : nullptr;
    for (const std::string& text : texts) {
        if (!list) break;
        jstring javaText = env->NewStringUTF(text.c_str());
        env->CallBooleanMethod(list, add, javaText);
        // Deleted inside the loop, since local references otherwise pile up with the number of
        // ids, and the table that holds them is limited.
        env->DeleteLocalRef(javaText);
    }
    env->DeleteLocalRef(listClass);
    return list;
}

}  // namespace

// Matches the whole code, case included: "zh-tw" gives zh TW, while "zh" alone falls through to en
// US.
std::pair<std::string, std::string> BillingPurchaseCaller::localeOf(const std::string& languageCode) {
    if (languageCode == "ja") return {"ja", "JP"};
    if (languageCode == "ko") return {"ko", "KR"};
    if (languageCode == "zh-tw") return {"zh", "TW"};
    if (languageCode == "th") return {"th", "TH"};
    return {"en", "US"};
}

void BillingPurchaseCaller::settingPurchase() { AppActivityCall::callVoid("setupBilling"); }

void BillingPurchaseCaller::setupLocale() {
    engine::JniMethodInfo info;
    if (!lookUp(info, "setupBillingLocale", "(Ljava/util/Locale;)V")) return;
    const auto [language, country] = localeOf(STR::g_locale);
    jobject locale = newLocale(info.env, language, country);
    info.env->CallStaticVoidMethod(info.classID, info.methodID, locale);
    if (locale) info.env->DeleteLocalRef(locale);
    info.env->DeleteLocalRef(info.classID);
}

void BillingPurchaseCaller::requestProductData(const std::vector<std::string>& productIds) {
    engine::JniMethodInfo info;
    if (!lookUp(info, "getProductDetails", "(Ljava/util/List;)V")) return;
    jobject list = newTextList(info.env, productIds);
    info.env->CallStaticVoidMethod(info.classID, info.methodID, list);
    if (list) info.env->DeleteLocalRef(list);
    info.env->DeleteLocalRef(info.classID);
}

void BillingPurchaseCaller::purchase(const std::string& productId, const std::string&, const std::string&, double,
                                     const std::string& orderId) {
    // The two texts go over by position: product id first, order id second.
    AppActivityCall::callVoid("getPurchase", std::vector<std::string>{productId, orderId});
}
