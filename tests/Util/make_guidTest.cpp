/*
 * Checks the form and the distinctness of a hundred generated identifiers.
 */
#include "Util/make_guid.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>

namespace {

TEST(make_guid, RandomVersionFourIdentifiers) {
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) {
        const std::string id = make_guid::getGuid();
        ASSERT_EQ(id.size(), 36u) << id;
        for (std::size_t at = 0; at < id.size(); ++at) {
            if (at == 8 || at == 13 || at == 18 || at == 23) {
                EXPECT_EQ(id[at], '-') << id;
            } else {
                EXPECT_TRUE(std::isxdigit(static_cast<unsigned char>(id[at])) && !std::isupper(id[at])) << id;
            }
        }
        // Index 14 holds the version digit. Index 19 holds the variant, whose top two bits are 1
        // and 0, so binary 1000 to 1011: 8, 9, a or b.
        EXPECT_EQ(id[14], '4') << id;
        EXPECT_NE(std::string("89ab").find(id[19]), std::string::npos) << id;
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 100u);
}

}  // namespace
