#pragma once
// A fresh game with the collection data manager, as the singleton manager would make it.
#include <json/value.h>

#include "Frame/SafeJson.h"
#include "ToyCollection/ToyCollectionDataManager.h"
#include "tests/support/GameTest.h"
#include "tests/support/JsonText.h"

namespace toy_collection_test {

class BooksTest : public testkit::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Singleton<ToyCollectionDataManager>::construct<ToyCollectionDataManager>();
        books = ToyCollectionDataManager::instance();
    }
    void TearDown() override {
        Singleton<ToyCollectionDataManager>::destruct();
        GameTest::TearDown();
    }

    static constexpr auto json = &testkit::json;

    ToyCollectionDataManager* books = nullptr;
};

}  // namespace toy_collection_test
