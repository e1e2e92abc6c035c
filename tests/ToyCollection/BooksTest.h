#pragma once
// A fresh game with the collection data manager, as the singleton manager would make it.
#include <json/value.h>

#include "Frame/SafeJson.h"
#include "ToyCollection/ToyCollectionDataManager.h"
#include "tests/support/GameTest.h"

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

    static Json::Value json(const char* text) {
        Json::Value value;
        SafeJson::parse(text, value);
        return value;
    }

    ToyCollectionDataManager* books = nullptr;
};

}  // namespace toy_collection_test
