#pragma once
// The form of every game manager made on first use: `instance()` (or `getInstance()`) makes it and
// registers its teardown in the game reset, `destroyInstance()` ends it early. A manager that is made or
// ended in its own way declares `static T* createInstance()` or `static void deleteInstance(T*)`, which
// hide the defaults below. Main thread only.
//
//     class EnvMgr : public LazySingleton<EnvMgr> {
//         friend class LazySingleton<EnvMgr>;
//         EnvMgr();
//     public:
//         ...
//     };
//
// (The data managers that SingletonManager makes and ends are the other form, `Singleton<T>`.)
#include "Util/GameReset.h"

template <class T>
class LazySingleton {
public:
    static T* instance() {
        if (!ms_instance) {
            ms_instance = T::createInstance();
            GameReset::atReset(&LazySingleton::destroyInstance);
        }
        return ms_instance;
    }
    static T* getInstance() { return instance(); }
    // Whether it exists, without making it.
    static bool hasInstance() { return ms_instance != nullptr; }
    // Ends it, if it exists; the next instance() makes a fresh one.
    static void destroyInstance() {
        T* ending = ms_instance;
        if (!ending) return;
        ms_instance = nullptr;  // whatever the ending one calls sees it gone
        T::deleteInstance(ending);
    }

protected:
    LazySingleton() = default;
    ~LazySingleton() = default;
    static T* createInstance() { return new T(); }
    static void deleteInstance(T* ending) { delete ending; }

private:
    static inline T* ms_instance = nullptr;
};
