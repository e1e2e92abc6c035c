#pragma once
#include <cstddef>
#include <vector>

namespace engine {

class Ref;

// The one pool of the engine thread. Objects added while it drains go to the next drain.
class AutoreleasePool {
public:
    static AutoreleasePool* getInstance();

    void addObject(Ref* object);
    // Releases every object added before this call, once per time it was added.
    void clear();
    bool contains(const Ref* object) const;
    std::size_t size() const { return _objects.size(); }
    bool isClearing() const { return _clearing; }

private:
    AutoreleasePool() = default;
    std::vector<Ref*> _objects;
    bool _clearing = false;
};

}  // namespace engine
