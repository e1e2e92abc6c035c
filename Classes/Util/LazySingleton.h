#pragma once
// The form of every game manager made on first use: `instance()` (or `getInstance()`) makes it and
// registers its teardown in the game reset, `destroyInstance()` ends it early. A manager that is made or
// ended in its own way declares `static T* createInstance()` or `static void deleteInstance(T*)`, which
// hide the defaults below. Made and ended on the main thread; another thread may use one that exists (the
// pointer is atomic, as the log and the login values are read from the server client's worker).
//
//     class EnvMgr : public LazySingleton<EnvMgr> {
//         friend class LazySingleton<EnvMgr>;
//         EnvMgr();
//     public:
//         ...
//     };
//
// (The data managers that SingletonManager makes and ends are the other form, `Singleton<T>`.)
#include <atomic>
#include <type_traits>

#include "Util/GameReset.h"
#include "engine/base/Ref.h"

template <class T>
class LazySingleton {
public:
    static T* instance() {
        if (T* existing = ms_instance.load(std::memory_order_acquire)) return existing;
        T* made = T::createInstance();
        ms_instance.store(made, std::memory_order_release);
        GameReset::atReset(&LazySingleton::destroyInstance);
        return made;
    }
    static T* getInstance() { return instance(); }
    // The one that exists, or null: for callers that must not make it (another thread, a teardown).
    static T* existingInstance() { return ms_instance.load(std::memory_order_acquire); }
    static bool hasInstance() { return existingInstance() != nullptr; }
    // Ends it, if it exists; the next instance() makes a fresh one.
    static void destroyInstance() {
        // Whatever the ending one calls sees it gone.
        T* ending = ms_instance.exchange(nullptr, std::memory_order_acq_rel);
        if (!ending) return;
        T::deleteInstance(ending);
    }

protected:
    LazySingleton() = default;
    ~LazySingleton() = default;
    static T* createInstance() { return new T(); }
    // An engine object goes with its reference, which others (a parent) may still hold.
    static void deleteInstance(T* ending) {
        if constexpr (std::is_base_of_v<engine::Ref, T>)
            ending->release();
        else
            delete ending;
    }

private:
    static inline std::atomic<T*> ms_instance{nullptr};
};
