#pragma once
// The test kit's reset of the platform stand-ins: the Java side back to its built-in classes, the
// platform SDK signed out and uninitialised, every recorder and script emptied.
namespace platform {

void resetPlatform();

}  // namespace platform
