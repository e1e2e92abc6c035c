#pragma once
// A minimal JNI of our own: the types, constants and env/VM calls the game uses, backed by an
// in-process "Java side" (platform/jni/JavaRegistry.h) instead of a virtual machine.
#include <cstdint>
#include <memory>

typedef uint8_t jboolean;
typedef int8_t jbyte;
typedef uint16_t jchar;
typedef int16_t jshort;
typedef int32_t jint;
typedef int64_t jlong;
typedef float jfloat;
typedef double jdouble;
typedef jint jsize;

namespace platform::jni {
class JavaObject;
}

// A reference to a Java object. Local references are counted per thread (platform/jni/LocalRefs.h).
class _jobject {
public:
    explicit _jobject(std::shared_ptr<platform::jni::JavaObject> target);
    virtual ~_jobject();
    _jobject(const _jobject&) = delete;
    _jobject& operator=(const _jobject&) = delete;

    const std::shared_ptr<platform::jni::JavaObject>& target() const { return _target; }

private:
    std::shared_ptr<platform::jni::JavaObject> _target;
};
class _jclass : public _jobject {
    using _jobject::_jobject;
};
class _jstring : public _jobject {
    using _jobject::_jobject;
};
class _jarray : public _jobject {
    using _jobject::_jobject;
};
class _jbyteArray : public _jarray {
    using _jarray::_jarray;
};
class _jobjectArray : public _jarray {
    using _jarray::_jarray;
};
class _jthrowable : public _jobject {
    using _jobject::_jobject;
};

typedef _jobject* jobject;
typedef _jclass* jclass;
typedef _jstring* jstring;
typedef _jarray* jarray;
typedef _jbyteArray* jbyteArray;
typedef _jobjectArray* jobjectArray;
typedef _jthrowable* jthrowable;

struct _jmethodID;
typedef _jmethodID* jmethodID;
struct _jfieldID;
typedef _jfieldID* jfieldID;

union jvalue {
    jboolean z;
    jbyte b;
    jchar c;
    jshort s;
    jint i;
    jlong j;
    jfloat f;
    jdouble d;
    jobject l;
};

#define JNI_FALSE 0
#define JNI_TRUE 1

#define JNI_OK 0
#define JNI_ERR (-1)
#define JNI_EDETACHED (-2)
#define JNI_EVERSION (-3)

#define JNI_VERSION_1_6 0x00010006

#define JNIEXPORT __attribute__((visibility("default")))
#define JNICALL

// One env serves every thread: what is per thread (local references, the pending exception) is kept
// by the stand-in itself.
struct _JNIEnv {
    jclass FindClass(const char* name);
    jmethodID GetStaticMethodID(jclass clazz, const char* name, const char* signature);
    jmethodID GetMethodID(jclass clazz, const char* name, const char* signature);

    void CallStaticVoidMethod(jclass clazz, jmethodID method, ...);
    jint CallStaticIntMethod(jclass clazz, jmethodID method, ...);
    jboolean CallStaticBooleanMethod(jclass clazz, jmethodID method, ...);
    jobject CallStaticObjectMethod(jclass clazz, jmethodID method, ...);

    jobject NewObject(jclass clazz, jmethodID constructor, ...);
    jboolean CallBooleanMethod(jobject object, jmethodID method, ...);

    jstring NewStringUTF(const char* text);
    // The copy stays valid until ReleaseStringUTFChars, whatever happens to the string meanwhile.
    const char* GetStringUTFChars(jstring string, jboolean* isCopy);
    void ReleaseStringUTFChars(jstring string, const char* chars);

    void DeleteLocalRef(jobject object);

    jboolean ExceptionCheck();
    void ExceptionClear();
};
typedef _JNIEnv JNIEnv;

// Attaching and detaching succeed and change nothing; every thread gets the same env.
struct _JavaVM {
    jint AttachCurrentThread(JNIEnv** env, void* args);
    jint DetachCurrentThread();
    jint GetEnv(void** env, jint version);
};
typedef _JavaVM JavaVM;

// The library entry; the game defines it and the host calls it once with the stand-in VM.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* reserved);
