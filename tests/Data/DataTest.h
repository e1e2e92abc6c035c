#pragma once
// The static-table suites' fixture: tables written by the test as JSON text, and the data and inventory
// managers gone after every test.
#include <json/value.h>

#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Frame/SafeJson.h"
#include "tests/support/GameTest.h"
#include "tests/support/JsonText.h"

class DataTest : public testkit::GameTest {
protected:
    static constexpr auto json = &testkit::json;
    static DataMgr* data() { return DataMgr::instance(); }
    static InventoryMgr* inv() { return InventoryMgr::instance(); }
};
