#pragma once
// The natives of AppCallback and PennantCallback, exported by this test executable as the game's
// library exports them; each records what it received and on which thread.
#include <string>
#include <thread>
#include <vector>

#include "platform/common/Recorder.h"
#include "platform/jni/NativeCall.h"
#include "platform/jni/jni.h"

struct ReceivedNative {
    std::string name;
    // Strings as they came, booleans as their raw value ("1", "0", "2").
    std::vector<std::string> arguments;
    std::thread::id thread;
};

platform::Recorder<ReceivedNative>& receivedNatives();
std::vector<std::string> receivedNames();

extern "C" JNIEXPORT void JNICALL PELLMOOR_JNI_FUNCTION(AppCallback, nativeReceiveLogin)(JNIEnv*, jclass);
