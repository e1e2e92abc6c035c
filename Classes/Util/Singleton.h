#pragma once
// The data managers' singleton: the instance lives in a class-wide pointer and is made only by
// construct(), never on access, so callers test checkInstance() wherever the manager may be absent.
// Main thread only.
#include "Frame/GameLog.h"

template <class T>
class Singleton {
public:
    // Makes a U (T or a type derived from it) unless an instance exists.
    template <class U>
    static void construct() {
        if (!ms_pInstance) new U();
    }
    // Deletes the instance, if any.
    static void destruct() { delete ms_pInstance; }
    // Null until constructed; never creates.
    static T* instance() { return static_cast<T*>(ms_pInstance); }
    static bool checkInstance() { return ms_pInstance != nullptr; }

    virtual ~Singleton() {
        if (ms_pInstance != this) {
            GAME_FAILED_CHECK("[ERR]The singleton instance is invalid.");
            return;  // a replaced instance going away leaves the live one registered
        }
        ms_pInstance = nullptr;
    }

protected:
    Singleton() {
        if (ms_pInstance) GAME_FAILED_CHECK("[ERR]The singleton instance is invalid.");
        ms_pInstance = this;
    }

private:
    // Kept as the base so that registering from the base constructor needs no downcast of a half-built T.
    static inline Singleton<T>* ms_pInstance = nullptr;
};
