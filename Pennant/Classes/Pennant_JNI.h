#pragma once
// The object that receives the platform SDK's Java callbacks; the library entry makes one for the
// process's life.

class Pennant_JNI {
public:
    Pennant_JNI() = default;
};
