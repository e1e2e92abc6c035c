#pragma once
// Starts what the library holds, as the activity and the engine do: the library entry (JNI_OnLoad) once
// with the stand-in VM, then the launch-finished slot of the application instance it made. A library
// without the entry gets a blank scene of the host's own.
#include "platform/jni/jni.h"

namespace host {

using LibraryEntry = jint (*)(JavaVM* vm, void* reserved);

enum class LaunchOutcome {
    Game,        // the application has finished launching
    BlankScene,  // there is no entry: the host runs an empty scene
    Failed,      // the entry or the launch refused, or no application was made
};

// The entry as the loaded process exports it; null when it has none.
LibraryEntry findLibraryEntry();
// The GL view must be set on the director before.
LaunchOutcome launchLibrary(LibraryEntry entry);

}  // namespace host
