#pragma once
// A map of engine objects by key that retains what it holds: retain on insert, release on erase, on
// replacement, clear and destruction. A copy holds references of its own.
#include <cstddef>
#include <unordered_map>
#include <vector>

namespace engine {

template <class K, class V>
class Map {
public:
    using const_iterator = typename std::unordered_map<K, V>::const_iterator;

    Map() = default;
    Map(const Map& other) : _data(other._data) { for (auto& entry : _data) entry.second->retain(); }
    Map(Map&& other) noexcept : _data(std::move(other._data)) { other._data.clear(); }
    ~Map() { clear(); }

    Map& operator=(const Map& other) {
        if (this != &other) {
            Map copy(other);
            _data.swap(copy._data);
        }
        return *this;
    }
    Map& operator=(Map&& other) noexcept {
        if (this != &other) {
            clear();
            _data.swap(other._data);
        }
        return *this;
    }

    // --- reading ----------------------------------------------------------------------------------
    std::size_t size() const { return _data.size(); }
    bool empty() const { return _data.empty(); }
    // Null when absent.
    V at(const K& key) const {
        const auto it = _data.find(key);
        return it == _data.end() ? nullptr : it->second;
    }
    bool contains(const K& key) const { return _data.count(key) != 0; }
    std::vector<K> keys() const {
        std::vector<K> out;
        out.reserve(_data.size());
        for (const auto& entry : _data) out.push_back(entry.first);
        return out;
    }
    const_iterator begin() const { return _data.begin(); }
    const_iterator end() const { return _data.end(); }

    // --- writing (a null object is ignored) -------------------------------------------------------------
    // Replaces and releases an object held under the key.
    void insert(const K& key, V object) {
        if (!object) return;
        object->retain();
        auto it = _data.find(key);
        if (it == _data.end()) {
            _data.emplace(key, object);
            return;
        }
        V old = it->second;
        it->second = object;
        old->release();
    }
    void erase(const K& key) {
        auto it = _data.find(key);
        if (it == _data.end()) return;
        V old = it->second;
        _data.erase(it);
        old->release();
    }
    void clear() {
        std::unordered_map<K, V> old;
        old.swap(_data);
        for (auto& entry : old) entry.second->release();
    }

private:
    std::unordered_map<K, V> _data;
};

}  // namespace engine
