#pragma once
// Reference counting: a new object has count 1; create() functions autorelease it once more.
#include <cstddef>
#include <map>
#include <string>

namespace engine {

class Ref {
public:
    virtual ~Ref();

    // Inline: holders take and drop references on every action and node they step.
    void retain() { ++_referenceCount; }
    // Release to zero deletes the object at once.
    void release() {
        if (_referenceCount == 0) return;
        if (--_referenceCount == 0) delete this;
    }
    // Hands one release to the current autorelease pool (drained at the end of every frame).
    Ref* autorelease();
    unsigned int getReferenceCount() const { return _referenceCount; }

protected:
    Ref();

private:
    unsigned int _referenceCount = 1;
};

// Live Ref objects, counted for leak checks; the test kit expects none after a reset.
namespace debug {
std::size_t liveRefCount();
// Class name (demangled) -> live count.
std::map<std::string, std::size_t> liveRefsByClass();
// The object's class as the program names it ("engine::Sprite"); the name stays valid for the process.
const std::string& classNameOf(const Ref& object);
}  // namespace debug

}  // namespace engine

// The create pattern: construct without throwing, init, autorelease; on init failure delete and give null.
#define ENGINE_CREATE_FUNC(Type)                            \
    static Type* create() {                                 \
        Type* object = new (std::nothrow) Type();           \
        if (object && object->init()) {                     \
            object->autorelease();                          \
            return object;                                  \
        }                                                   \
        delete object;                                      \
        return nullptr;                                     \
    }
