// Every answer handler of the map-object actions restarts the game on a refused element.
#include <gtest/gtest.h>

#include <string>

#include "Comm/CommMapObject.h"
#include "tests/support/CommFixture.h"

namespace comm_test {
namespace {

class CommMapObjectRefusalThread : public CommFixture {};

TEST_F(CommMapObjectRefusalThread, EveryMapObjectHandlerRestartsOnARefusal) {
    const CommFeatureTable& table = CommMapObject::table();
    ASSERT_FALSE(table.rows.empty());
    for (const CommResultRow& row : table.rows) {
        SCOPED_TRACE(row.name);
        engine::engineLog().clear();
        makeStage();
        Json::Value data = json(R"({"result_list": [{"result": false, "message": "refused"}]})");
        (Comm::instance()->*row.handler)(data);
        EXPECT_TRUE(logged("ERRMSG CLIENT:"));
        EXPECT_TRUE(logged("ERRMSG SERVER:refused"));
        step(2);
    }
}

}  // namespace
}  // namespace comm_test
