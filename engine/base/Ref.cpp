#include "engine/base/Ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <typeinfo>
#include <unordered_set>

#include "engine/base/AutoreleasePool.h"

namespace engine {
namespace {

struct LiveRegistry {
    std::mutex mutex;  // Refs may be made on worker threads (decoded images)
    std::unordered_set<const Ref*> live;
};

LiveRegistry& registry() {
    static LiveRegistry* instance = new LiveRegistry();  // outlives static destructors
    return *instance;
}

}  // namespace

Ref::Ref() {
    auto& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.live.insert(this);
}

Ref::~Ref() {
    auto& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.live.erase(this);
}

void Ref::retain() { ++_referenceCount; }

void Ref::release() {
    if (_referenceCount == 0) return;
    if (--_referenceCount == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::getInstance()->addObject(this);
    return this;
}

namespace debug {

std::size_t liveRefCount() {
    auto& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    return r.live.size();
}

std::map<std::string, std::size_t> liveRefsByClass() {
    auto& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    std::map<std::string, std::size_t> out;
    for (const Ref* ref : r.live) ++out[classNameOf(*ref)];
    return out;
}

std::string classNameOf(const Ref& object) {
    const char* name = typeid(object).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
    return status == 0 && out ? std::string(out.get()) : std::string(name);
}

}  // namespace debug
}  // namespace engine
