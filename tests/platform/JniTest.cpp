#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/android/log.h"
#include "platform/jni/BuiltInClasses.h"
#include "platform/jni/JavaRegistry.h"
#include "platform/jni/JniHelper.h"
#include "platform/jni/JniRuntime.h"
#include "platform/jni/LocalRefs.h"
#include "platform/jni/MethodSignature.h"
#include "tests/platform/PlatformTest.h"

namespace {

using platform::jni::JavaCall;
using platform::jni::JavaRegistry;

class Jni : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        refsBefore = platform::jni::localRefCount();
    }

    void TearDown() override {
        EXPECT_EQ(platform::jni::localRefCount(), refsBefore) << "a local reference was not deleted";
        EXPECT_EQ(platform::jni::outstandingUtfChars(), 0) << "a UTF copy was not released";
        EXPECT_FALSE(env->ExceptionCheck());
        PlatformTest::TearDown();
    }

    // Looks the static method up as the game does and hands the env, class and id to call.
    void callStatic(const char* className, const char* method, const char* signature,
                    const std::function<void(const engine::JniMethodInfo&)>& call) {
        engine::JniMethodInfo info;
        ASSERT_TRUE(engine::JniHelper::getStaticMethodInfo(info, className, method, signature));
        call(info);
        info.env->DeleteLocalRef(info.classID);
    }

    JNIEnv* env = engine::JniHelper::getEnv();
    std::size_t refsBefore = 0;
};

TEST_F(Jni, StringsRoundTripAndEveryReferenceIsCounted) {
    for (const std::string text : {"", "plain", "\xed\x95\x9c\xea\xb8\x80 \xe6\x97\xa5\xe6\x9c\xac"}) {
        jstring string = env->NewStringUTF(text.c_str());
        EXPECT_EQ(platform::jni::localRefCount(), refsBefore + 1);
        const char* chars = env->GetStringUTFChars(string, nullptr);
        env->DeleteLocalRef(string);
        // The copy outlives the string's reference until it is released.
        EXPECT_EQ(std::string(chars), text);
        env->ReleaseStringUTFChars(string, chars);
        EXPECT_EQ(engine::JniHelper::jstring2string(nullptr), "");
    }
}

TEST_F(Jni, DeletingAReferenceTwiceIsRefusedAndLogged) {
    jstring string = env->NewStringUTF("once");
    EXPECT_TRUE(platform::jni::deleteLocalRef(string));
    EXPECT_FALSE(platform::jni::deleteLocalRef(string));
    env->DeleteLocalRef(string);
    EXPECT_TRUE(platform::androidLog().contains("DeleteLocalRef of a reference this thread does not hold"));
}

TEST_F(Jni, ALocalFrameDeletesWhatWasMadeInsideIt) {
    jstring kept = env->NewStringUTF("kept");
    {
        platform::jni::LocalFrame frame;
        env->NewStringUTF("left behind");
        env->NewStringUTF("left behind too");
        EXPECT_EQ(platform::jni::localRefCount(), refsBefore + 3);
    }
    EXPECT_EQ(platform::jni::localRefCount(), refsBefore + 1);
    env->DeleteLocalRef(kept);
}

TEST_F(Jni, StaticCallsDecodeEveryArgumentKindBySignature) {
    std::vector<std::string> decoded;
    JavaRegistry::instance().addStaticMethod("test/Echo", "all", "(ZBCSIJFDLjava/lang/String;[I)V",
                                             [&decoded](const JavaCall& call) {
                                                 // The float and double sit between the long and the string: misreading
                                                 // them shifts the rest.
                                                 decoded = {std::to_string(call.booleanArgument(0)),
                                                            std::to_string(call.intArgument(1)),
                                                            std::to_string(call.intArgument(2)),
                                                            std::to_string(call.intArgument(3)),
                                                            std::to_string(call.intArgument(4)),
                                                            std::to_string(call.longArgument(5)),
                                                            call.stringArgument(8),
                                                            call.objectArgument(9) ? "object" : "null"};
                                                 return platform::jni::javaVoid();
                                             });
    callStatic("test/Echo", "all", "(ZBCSIJFDLjava/lang/String;[I)V", [](const engine::JniMethodInfo& info) {
        jstring text = info.env->NewStringUTF("text");
        info.env->CallStaticVoidMethod(info.classID, info.methodID, jboolean(JNI_TRUE), jbyte(-3), jchar(65),
                                       jshort(-300), jint(123456), jlong(1) << 40, 1.5f, 2.25, text, nullptr);
        info.env->DeleteLocalRef(text);
    });
    EXPECT_EQ(decoded, (std::vector<std::string>{"1", "-3", "65", "-300", "123456", "1099511627776", "text", "null"}));
}

TEST_F(Jni, StaticCallsAnswerEveryResultKind) {
    auto& registry = JavaRegistry::instance();
    int voidCalls = 0;
    registry.addStaticMethod("test/Echo", "touch", "()V", [&voidCalls](const JavaCall&) {
        ++voidCalls;
        return platform::jni::javaVoid();
    });
    registry.addStaticMethod("test/Echo", "flag", "(Z)Z",
                             [](const JavaCall& c) { return platform::jni::javaBoolean(!c.booleanArgument(0)); });
    registry.addStaticMethod("test/Echo", "count", "(I)I",
                             [](const JavaCall& c) { return platform::jni::javaInt(c.intArgument(0) * 2); });
    registry.addStaticMethod("test/Echo", "name", "(Ljava/lang/String;)Ljava/lang/String;",
                             [](const JavaCall& c) { return platform::jni::javaString(c.stringArgument(0) + "!"); });

    callStatic("test/Echo", "touch", "()V",
               [](const engine::JniMethodInfo& i) { i.env->CallStaticVoidMethod(i.classID, i.methodID); });
    EXPECT_EQ(voidCalls, 1);
    callStatic("test/Echo", "flag", "(Z)Z", [](const engine::JniMethodInfo& i) {
        EXPECT_EQ(i.env->CallStaticBooleanMethod(i.classID, i.methodID, jboolean(JNI_FALSE)), JNI_TRUE);
    });
    callStatic("test/Echo", "count", "(I)I", [](const engine::JniMethodInfo& i) {
        EXPECT_EQ(i.env->CallStaticIntMethod(i.classID, i.methodID, jint(21)), 42);
    });
    callStatic("test/Echo", "name", "(Ljava/lang/String;)Ljava/lang/String;", [](const engine::JniMethodInfo& i) {
        jstring argument = i.env->NewStringUTF("pellmoor");
        auto result = static_cast<jstring>(i.env->CallStaticObjectMethod(i.classID, i.methodID, argument));
        EXPECT_EQ(engine::JniHelper::jstring2string(result), "pellmoor!");
        i.env->DeleteLocalRef(result);
        i.env->DeleteLocalRef(argument);
    });
}

TEST_F(Jni, AMissingClassOrMethodFailsTheLookupAndLeavesNothingBehind) {
    JavaRegistry::instance().addStaticMethod("test/Echo", "count", "()I",
                                             [](const JavaCall&) { return platform::jni::javaInt(1); });
    struct Case {
        const char* className;
        const char* method;
        const char* signature;
        const char* logged;
    };
    const Case cases[] = {
        {"test/Nowhere", "count", "()I", "Failed to find class test/Nowhere"},
        {"test/Echo", "missing", "()I", "Failed to find static method id of missing"},
        {"test/Echo", "count", "()Z", "Failed to find static method id of count"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.className) + "." + c.method + c.signature);
        engine::JniMethodInfo info;
        EXPECT_FALSE(engine::JniHelper::getStaticMethodInfo(info, c.className, c.method, c.signature));
        EXPECT_EQ(info.classID, nullptr);
        EXPECT_FALSE(env->ExceptionCheck());
        EXPECT_TRUE(platform::androidLog().contains(c.logged));
    }
    // Without the helper the VM's own pending exception is there to check and clear.
    jclass echo = env->FindClass("test/Echo");
    EXPECT_EQ(env->GetMethodID(echo, "count", "()I"), nullptr) << "a static method is no instance method";
    EXPECT_TRUE(env->ExceptionCheck());
    EXPECT_EQ(platform::jni::pendingException(), "java/lang/NoSuchMethodError: test/Echo.count()I");
    env->ExceptionClear();
    env->DeleteLocalRef(echo);
}

TEST_F(Jni, CallsThatMatchNoPresentMethodAnswerZero) {
    auto& registry = JavaRegistry::instance();
    registry.addStaticMethod("test/Echo", "count", "()I", [](const JavaCall&) { return platform::jni::javaInt(7); });
    registry.addStaticMethod("test/Echo", "other", "()I", [](const JavaCall&) { return platform::jni::javaInt(8); });
    jclass echo = env->FindClass("test/Echo");
    jmethodID count = env->GetStaticMethodID(echo, "count", "()I");
    EXPECT_EQ(env->CallStaticBooleanMethod(echo, count), JNI_FALSE) << "a result kind other than the signature's";
    EXPECT_EQ(env->CallStaticIntMethod(echo, nullptr), 0);
    registry.removeMethod("test/Echo", "count");
    EXPECT_EQ(env->CallStaticIntMethod(echo, count), 0) << "an id kept after its method went";
    EXPECT_EQ(env->GetStaticMethodID(echo, "count", "()I"), nullptr);
    env->ExceptionClear();
    EXPECT_EQ(env->CallStaticIntMethod(echo, env->GetStaticMethodID(echo, "other", "()I")), 8);
    env->DeleteLocalRef(echo);
    EXPECT_TRUE(platform::androidLog().contains("Call through a null method id"));
    EXPECT_TRUE(platform::androidLog().contains("Call of test/Echo.count()I does not match a present method"));
}

TEST_F(Jni, AnArrayListKeepsTheStringsAddedInOrder) {
    jclass listClass = env->FindClass("java/util/ArrayList");
    jmethodID constructor = env->GetMethodID(listClass, "<init>", "()V");
    jmethodID add = env->GetMethodID(listClass, "add", "(Ljava/lang/Object;)Z");
    jobject list = env->NewObject(listClass, constructor);
    for (const char* id : {"gem_100", "gem_500", "package_1"}) {
        jstring item = env->NewStringUTF(id);
        EXPECT_EQ(env->CallBooleanMethod(list, add, item), JNI_TRUE);
        env->DeleteLocalRef(item);
    }
    const auto contents = platform::jni::objectAs<platform::jni::JavaArrayList>(list);
    ASSERT_NE(contents, nullptr);
    EXPECT_EQ(contents->strings(), (std::vector<std::string>{"gem_100", "gem_500", "package_1"}));
    env->DeleteLocalRef(list);
    env->DeleteLocalRef(listClass);
}

TEST_F(Jni, ALocaleKeepsItsLanguageAndCountry) {
    jclass localeClass = env->FindClass("java/util/Locale");
    jmethodID constructor = env->GetMethodID(localeClass, "<init>", "(Ljava/lang/String;Ljava/lang/String;)V");
    jstring language = env->NewStringUTF("zh");
    jstring country = env->NewStringUTF("TW");
    jobject locale = env->NewObject(localeClass, constructor, language, country);
    const auto contents = platform::jni::objectAs<platform::jni::JavaLocale>(locale);
    ASSERT_NE(contents, nullptr);
    EXPECT_EQ(contents->language(), "zh");
    EXPECT_EQ(contents->country(), "TW");
    for (jobject reference : {static_cast<jobject>(locale), static_cast<jobject>(language),
                              static_cast<jobject>(country), static_cast<jobject>(localeClass)}) {
        env->DeleteLocalRef(reference);
    }
}

TEST(JniSignature, ReadsValueKindsAndRefusesMalformedText) {
    using platform::jni::JavaType;
    struct Case {
        const char* signature;
        bool valid;
        std::vector<JavaType> arguments;
        JavaType result;
    };
    const Case cases[] = {
        {"()V", true, {}, JavaType::Void},
        {"(ZZ)V", true, {JavaType::Boolean, JavaType::Boolean}, JavaType::Void},
        {"()Ljava/lang/String;", true, {}, JavaType::Object},
        {"(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;IZ)V",
         true,
         {JavaType::Object, JavaType::Object, JavaType::Object, JavaType::Int, JavaType::Boolean},
         JavaType::Void},
        {"([[Ljava/lang/Object;J)[B", true, {JavaType::Object, JavaType::Long}, JavaType::Object},
        {"", false, {}, JavaType::Void},
        {"V", false, {}, JavaType::Void},
        {"(V)V", false, {}, JavaType::Void},
        {"(Ljava/lang/String)V", false, {}, JavaType::Void},
        {"(I", false, {}, JavaType::Void},
        {"()", false, {}, JavaType::Void},
        {"()VV", false, {}, JavaType::Void},
        {"(L;)V", false, {}, JavaType::Void},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.signature);
        const auto parsed = platform::jni::parseSignature(c.signature);
        ASSERT_EQ(parsed.has_value(), c.valid);
        if (!parsed) continue;
        EXPECT_EQ(parsed->arguments, c.arguments);
        EXPECT_EQ(parsed->result, c.result);
    }
}

TEST(JniThread, AnyThreadGetsTheEnvAndDetachingIsHarmless) {
    jint attach = JNI_ERR;
    jint detach = JNI_ERR;
    jint detachNeverAttached = JNI_ERR;
    JNIEnv* attached = nullptr;
    bool otherThreadsReferenceRefused = false;
    jstring mine = platform::jni::env()->NewStringUTF("mine");
    std::thread worker([&] {
        JavaVM* vm = engine::JniHelper::getJavaVM();
        detachNeverAttached = vm->DetachCurrentThread();
        attach = vm->AttachCurrentThread(&attached, nullptr);
        otherThreadsReferenceRefused = !platform::jni::deleteLocalRef(mine);
        detach = vm->DetachCurrentThread();
    });
    worker.join();
    EXPECT_EQ(detachNeverAttached, JNI_OK);
    EXPECT_EQ(attach, JNI_OK);
    EXPECT_EQ(detach, JNI_OK);
    EXPECT_EQ(attached, engine::JniHelper::getEnv());
    EXPECT_TRUE(otherThreadsReferenceRefused);
    EXPECT_TRUE(platform::jni::deleteLocalRef(mine));
}

}  // namespace
