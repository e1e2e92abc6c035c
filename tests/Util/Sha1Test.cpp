#include <gtest/gtest.h>

#include <string>

#include "Util/Sha1.h"

namespace {

// The standard vectors: the empty text, one block, the padding spilling into a second block, many blocks.
TEST(Sha1, KnownDigestsInUpperCaseHex) {
    struct Case {
        std::string text;
        const char* digest;
    };
    const Case cases[] = {
        {"", "DA39A3EE5E6B4B0D3255BFEF95601890AFD80709"},
        {"abc", "A9993E364706816ABA3E25717850C26C9CD0D89D"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", "84983E441C3BD26EBAAE4AA1F95129E5E54670F1"},
        {std::string(1000000, 'a'), "34AA973CD4C4DAA4F61EEB2BDBAD27316534016F"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 16));
        EXPECT_EQ(Sha1::hexUpper(c.text), c.digest);
    }
}

}  // namespace
