#include "engine/base/Ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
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

namespace {

std::string demangled(const char* name) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
    return status == 0 && out ? std::string(out.get()) : std::string(name);
}

const std::string& sharedNameOf(const std::type_info& type) {
    static std::mutex mutex;
    static auto* names = new std::unordered_map<std::type_index, std::string>();  // outlives static destructors
    std::lock_guard<std::mutex> lock(mutex);
    auto [at, added] = names->try_emplace(std::type_index(type));
    if (added) at->second = demangled(type.name());
    return at->second;
}

}  // namespace

// Demangling costs thousands of instructions and the host asks for the class of the nodes it passes, so each
// type is demangled once.
const std::string& classNameOf(const Ref& object) { return sharedNameOf(typeid(object)); }

}  // namespace debug
}  // namespace engine
