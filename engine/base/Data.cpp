/*
 * Manages one malloc buffer with a single owner. Copies duplicate the bytes, moves leave the
 * source null, and replacing or clearing the buffer goes through fastSet, which frees the old one.
 */
#include "engine/base/Data.h"

#include <cstdlib>
#include <cstring>
#include <utility>

namespace engine {

const Data Data::Null;

Data::Data(const Data& other) {
    // Copying a null source would allocate an empty buffer and lose the difference between null
    // and empty.
    if (!other.isNull()) copy(other._bytes, other._size);
}

Data::Data(Data&& other) noexcept
    : _bytes(std::exchange(other._bytes, nullptr)), _size(std::exchange(other._size, 0)) {}

Data& Data::operator=(const Data& other) {
    if (this == &other) return *this;
    if (other.isNull()) {
        clear();
    } else {
        copy(other._bytes, other._size);
    }
    return *this;
}

Data& Data::operator=(Data&& other) noexcept {
    if (this != &other) fastSet(std::exchange(other._bytes, nullptr), std::exchange(other._size, 0));
    return *this;
}

Data::~Data() { clear(); }

void Data::copy(const unsigned char* bytes, std::size_t size) {
    // One spare byte so that a zero-length copy still gives a non-null (empty) buffer.
    auto* buffer = static_cast<unsigned char*>(std::malloc(size + 1));
    // On failed allocation the old contents are dropped too, so callers can detect it with isNull.
    if (!buffer) {
        clear();
        return;
    }
    if (size > 0) std::memcpy(buffer, bytes, size);
    fastSet(buffer, size);
}

void Data::fastSet(unsigned char* bytes, std::size_t size) {
    // Handing back the buffer already held must not free it; only the size changes.
    if (bytes == _bytes) {
        _size = size;
        return;
    }
    std::free(_bytes);
    _bytes = bytes;
    _size = bytes ? size : 0;
}

void Data::clear() { fastSet(nullptr, 0); }

std::string Data::toString() const {
    return isNull() ? std::string() : std::string(reinterpret_cast<const char*>(_bytes), _size);
}

}  // namespace engine
