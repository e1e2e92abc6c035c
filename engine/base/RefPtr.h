/*
 * Owns one reference on the object it points to, or none when null. Copies and raw pointers go
 * through a retain, while moves hand the existing reference over and leave the count alone.
 */
#pragma once
// RAII holder of a reference on an engine object: retains on take, releases on drop.
#include <utility>

namespace engine {

template <class T>
class RefPtr {
public:
    RefPtr() = default;
    // A new object already has count 1 and goes to 2 here, so the creator's own reference must
    // still be released or autoreleased.
    RefPtr(T* object) : _object(object) { if (_object) _object->retain(); }  // NOLINT: implicit by design
    RefPtr(const RefPtr& other) : RefPtr(other._object) {}
    RefPtr(RefPtr&& other) noexcept : _object(std::exchange(other._object, nullptr)) {}
    ~RefPtr() { reset(); }

    RefPtr& operator=(const RefPtr& other) { reset(other._object); return *this; }
    RefPtr& operator=(RefPtr&& other) noexcept {
        // Without the self check, reset() would drop the reference and leave the holder null.
        if (this != &other) { reset(); _object = std::exchange(other._object, nullptr); }
        return *this;
    }
    RefPtr& operator=(T* object) { reset(object); return *this; }

    // Retaining comes first so that resetting to the object already held is harmless: a count of 1
    // goes to 2 and back, where releasing first would delete it. The member is changed before the
    // release, because that may run a destructor which reaches this holder again.
    void reset(T* object = nullptr) {
        if (object) object->retain();
        T* old = std::exchange(_object, object);
        if (old) old->release();
    }

    T* get() const { return _object; }
    T* operator->() const { return _object; }
    T& operator*() const { return *_object; }
    explicit operator bool() const { return _object != nullptr; }
    bool operator==(const T* other) const { return _object == other; }
    bool operator!=(const T* other) const { return _object != other; }

private:
    T* _object = nullptr;
};

}  // namespace engine
