/*
 * Computes a SHA-1 digest by feeding 64-byte blocks into a running five-word state, then printing
 * that state. Whole blocks are read straight from the input; the remainder is padded in a local
 * buffer.
 */
#include "Util/Sha1.h"

#include <cstdint>
#include <cstdio>

namespace {

// The count must lie between 1 and 31, as a shift by 32 is undefined.
uint32_t rotateLeft(uint32_t value, int bits) { return (value << bits) | (value >> (32 - bits)); }

struct State {
    uint32_t h[5] = {0x67452301u, 0xEFCDAB89u, 0x98BADCFEu, 0x10325476u, 0xC3D2E1F0u};

    void block(const unsigned char* data) {
        uint32_t w[80];
        // Words are assembled high byte first, so the result does not depend on the machine's byte
        // order.
        for (int i = 0; i < 16; ++i) {
            w[i] = uint32_t(data[4 * i]) << 24 | uint32_t(data[4 * i + 1]) << 16 | uint32_t(data[4 * i + 2]) << 8 |
                   uint32_t(data[4 * i + 3]);
        }
        for (int i = 16; i < 80; ++i) w[i] = rotateLeft(w[i - 3] ^ w[i - 8] ^ w[i - 14] ^ w[i - 16], 1);
        uint32_t a = h[0], b = h[1], c = h[2], d = h[3], e = h[4];
        for (int i = 0; i < 80; ++i) {
            uint32_t f, k;
            if (i < 20) {
                f = (b & c) | (~b & d);
                k = 0x5A827999u;
            } else if (i < 40) {
                f = b ^ c ^ d;
                k = 0x6ED9EBA1u;
            } else if (i < 60) {
                f = (b & c) | (b & d) | (c & d);
                k = 0x8F1BBCDCu;
            } else {
                f = b ^ c ^ d;
                k = 0xCA62C1D6u;
            }
            const uint32_t next = rotateLeft(a, 5) + f + e + k + w[i];
            e = d;
            d = c;
            c = rotateLeft(b, 30);
            b = a;
            a = next;
        }
        // The rounds' outcome is added to the earlier state, modulo 2^32, which chains each block
        // to those before it.
        h[0] += a;
        h[1] += b;
        h[2] += c;
        h[3] += d;
        h[4] += e;
    }
};

}  // namespace

std::string Sha1::hexUpper(const std::string& bytes) {
    State state;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t size = bytes.size();
    std::size_t done = 0;
    for (; done + 64 <= size; done += 64) state.block(data + done);
    // The padding: a one bit, zeros, the length in bits; one or two blocks.
    unsigned char tail[128] = {};
    const std::size_t rest = size - done;
    for (std::size_t i = 0; i < rest; ++i) tail[i] = data[done + i];
    tail[rest] = 0x80;
    // The marker byte and the length need 9 bytes: a remainder of 55 fits one block, 56 needs two.
    const std::size_t tailSize = rest + 9 <= 64 ? 64 : 128;
    const uint64_t bits = uint64_t(size) * 8;
    // The length fills the last 8 bytes, lowest byte at the end.
    for (int i = 0; i < 8; ++i) tail[tailSize - 1 - i] = static_cast<unsigned char>(bits >> (8 * i));
    for (std::size_t at = 0; at < tailSize; at += 64) state.block(tail + at);
    char hex[41];
    // Each call writes 8 digits and a terminator, which the next call overwrites; the last one
    // lands in hex[40].
    for (int i = 0; i < 5; ++i) std::snprintf(hex + 8 * i, 9, "%08X", state.h[i]);
    return std::string(hex, 40);
}
