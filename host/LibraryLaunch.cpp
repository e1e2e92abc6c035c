/*
 * Control runs one way: the caller looks up the entry and passes it in, the entry runs before the
 * application is asked for, and a refusal at one step logs its reason and skips the later ones.
 */
#include "host/LibraryLaunch.h"

#include <dlfcn.h>

#include "engine/app/Application.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "host/HostLog.h"
#include "platform/jni/JniRuntime.h"

namespace host {
namespace {

LaunchOutcome runBlankScene() {
    __android_log_print(ANDROID_LOG_INFO, kLogTag, "the library has no JNI_OnLoad: running a blank scene");
    engine::Director::getInstance()->runWithScene(engine::Scene::create());
    return LaunchOutcome::BlankScene;
}

LaunchOutcome failed(const char* reason) {
    __android_log_print(ANDROID_LOG_ERROR, kLogTag, "the game did not start: %s", reason);
    return LaunchOutcome::Failed;
}

}  // namespace

// RTLD_DEFAULT searches what the process has already loaded and opens nothing, so the library must
// be loaded before this call.
LibraryEntry findLibraryEntry() { return reinterpret_cast<LibraryEntry>(dlsym(RTLD_DEFAULT, "JNI_OnLoad")); }

LaunchOutcome launchLibrary(LibraryEntry entry) {
    if (!entry) return runBlankScene();
    const jint version = entry(&platform::jni::javaVM(), nullptr);
    // JNI_OnLoad returns the JNI version it needs: 0x10006 passes, while JNI_ERR, which is -1,
    // stops here.
    if (version < 0) return failed("JNI_OnLoad refused");
    engine::Application* application = engine::Application::getInstance();
    if (!application) return failed("JNI_OnLoad made no application");
    if (!application->applicationDidFinishLaunching()) return failed("the launch did not finish");
    __android_log_print(ANDROID_LOG_INFO, kLogTag, "the game has launched (JNI version 0x%x)",
                        static_cast<unsigned>(version));
    return LaunchOutcome::Game;
}

}  // namespace host
