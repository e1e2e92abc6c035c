#pragma once
// A byte buffer that owns its bytes: file contents, decoded streams, encoded images.
#include <cstddef>
#include <string>

namespace engine {

class Data {
public:
    static const Data Null;

    Data() = default;
    Data(const Data& other);
    Data(Data&& other) noexcept;
    Data& operator=(const Data& other);
    Data& operator=(Data&& other) noexcept;
    ~Data();

    unsigned char* getBytes() const { return _bytes; }
    std::size_t getSize() const { return _size; }
    // Null until bytes are set; an empty file reads as a non-null buffer of size 0.
    bool isNull() const { return _bytes == nullptr; }

    // Copies `size` bytes.
    void copy(const unsigned char* bytes, std::size_t size);
    // Takes ownership of a buffer that came from malloc; it is released with free.
    void fastSet(unsigned char* bytes, std::size_t size);
    void clear();

    std::string toString() const;

private:
    unsigned char* _bytes = nullptr;
    std::size_t _size = 0;
};

}  // namespace engine
