#include "UI/LayersAndTags.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/Node.h"

namespace {

TEST(StageTags, NoTwoScreensShareATagAndNoneIsTheEnginesNoTag) {
    std::map<int, std::string> screenOfTag;
    for (const StageTag::Row& row : StageTag::kAll) {
        SCOPED_TRACE(row.name);
        // The engine's "no tag": a child added under it is never found by tag.
        EXPECT_NE(row.tag, engine::Node::INVALID_TAG);
        const auto [known, fresh] = screenOfTag.emplace(row.tag, row.screen);
        EXPECT_TRUE(fresh) << row.screen << " takes tag " << row.tag << " of " << known->second;
    }
}

}  // namespace
