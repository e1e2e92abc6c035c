/*
 * Wraps a std::vector of object pointers and holds one reference for each slot, so an object
 * stored twice is retained twice. Null pointers are refused wherever objects are added, which lets
 * the other methods call retain and release without a check. Removal takes the pointer out of the
 * storage before releasing it, because a release may delete the object and its destructor may
 * reach this vector again.
 */
#pragma once
// A vector of engine objects that retains what it holds: retain on insert, release on erase, clear and
// destruction. A copy holds references of its own.
#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <vector>

namespace engine {

template <class T>
class Vector {
public:
    using const_iterator = typename std::vector<T>::const_iterator;

    Vector() = default;
    Vector(std::initializer_list<T> objects) { for (T object : objects) pushBack(object); }
    Vector(const Vector& other) : _data(other._data) { retainAll(); }
    // The references move along with the pointers; the source is emptied so that its destructor
    // does not release them a second time.
    Vector(Vector&& other) noexcept : _data(std::move(other._data)) { other._data.clear(); }
    ~Vector() { clear(); }

    Vector& operator=(const Vector& other) {
        if (this != &other) {
            // The copy takes its references before the old contents are let go, so objects present
            // in both vectors survive. The old ones are released when the copy goes out of scope.
            Vector copy(other);
            swap(copy);
        }
        return *this;
    }
    Vector& operator=(Vector&& other) noexcept {
        if (this != &other) {
            // Releases the old contents first, so the swap leaves the source empty.
            clear();
            _data.swap(other._data);
        }
        return *this;
    }
    void swap(Vector& other) noexcept { _data.swap(other._data); }

    // --- reading ----------------------------------------------------------------------------------
    std::size_t size() const { return _data.size(); }
    bool empty() const { return _data.empty(); }
    // Throws std::out_of_range for a bad index, while front() and back() need a vector that is not
    // empty. No reference is added for the caller, who must retain an object that has to outlive
    // its slot.
    T at(std::size_t index) const { return _data.at(index); }
    T front() const { return _data.front(); }
    T back() const { return _data.back(); }
    bool contains(const T object) const { return std::find(_data.begin(), _data.end(), object) != _data.end(); }
    // -1 when absent.
    long getIndex(const T object) const {
        const auto it = std::find(_data.begin(), _data.end(), object);
        return it == _data.end() ? -1 : static_cast<long>(it - _data.begin());
    }
    // As with std::vector, adding or removing objects can invalidate iterators, so don't change
    // the vector while looping over it.
    const_iterator begin() const { return _data.begin(); }
    const_iterator end() const { return _data.end(); }
    const std::vector<T>& data() const { return _data; }

    // --- writing (null objects are ignored) ---------------------------------------------------------
    void reserve(std::size_t capacity) { _data.reserve(capacity); }
    void pushBack(T object) {
        if (!object) return;
        object->retain();
        _data.push_back(object);
    }
    void pushBack(const Vector& other) { for (T object : other._data) pushBack(object); }
    void insert(std::size_t index, T object) {
        // An index equal to the size appends: with three objects, 0 to 3 are accepted and 4 is
        // ignored.
        if (!object || index > _data.size()) return;
        object->retain();
        _data.insert(_data.begin() + static_cast<long>(index), object);
    }
    void replace(std::size_t index, T object) {
        if (!object || index >= _data.size()) return;
        object->retain();
        // After the swap the parameter holds the old object, which is the one released. Putting
        // the same object back is harmless, as it was retained first.
        std::swap(_data[index], object);
        object->release();
    }
    void popBack() {
        if (_data.empty()) return;
        T last = _data.back();
        _data.pop_back();
        last->release();
    }
    void erase(std::size_t index) {
        if (index >= _data.size()) return;
        T object = _data[index];
        _data.erase(_data.begin() + static_cast<long>(index));
        object->release();
    }
    // The first occurrence, or every occurrence.
    void eraseObject(T object, bool removeAll = false) {
        // The index stays put after a removal because the next object slides into the slot.
        // Removing all A from [A, B, A] drops index 0, passes B at 0, then drops index 1 and
        // leaves [B].
        for (std::size_t i = 0; i < _data.size();) {
            if (_data[i] != object) {
                ++i;
                continue;
            }
            erase(i);
            if (!removeAll) return;
        }
    }
    void clear() {
        // The contents move to a local vector first, so destructors run by the releases see an
        // empty vector, and an object they add is kept.
        std::vector<T> old;
        old.swap(_data);
        for (T object : old) object->release();
    }

private:
    void retainAll() { for (T object : _data) object->retain(); }

    std::vector<T> _data;
};

}  // namespace engine
