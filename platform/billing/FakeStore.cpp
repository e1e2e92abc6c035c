#include "platform/billing/FakeStore.h"

#include <fstream>
#include <sstream>

#include <json/value.h>

#include "platform/common/JsonParse.h"
#include "platform/jni/NativeCall.h"

namespace platform {

void FakeStore::addProduct(const ProductDetails& product) {
    std::lock_guard<std::mutex> lock(_mutex);
    _catalogue[product.productId] = product;
}

bool FakeStore::loadCatalogue(const std::string& path) {
    std::ifstream file(path);
    if (!file) return false;
    std::stringstream text;
    text << file.rdbuf();
    Json::Value root;
    if (!parseJson(text.str(), root) || !root.isObject() || !root["products"].isArray()) return false;
    const auto textOf = [](const Json::Value& product, const char* key) {
        const Json::Value& value = product[key];
        return value.isString() ? value.asString() : std::string();
    };
    std::vector<ProductDetails> products;
    for (const Json::Value& product : root["products"]) {
        if (!product.isObject()) return false;
        products.push_back(ProductDetails{textOf(product, "product_id"), textOf(product, "title"),
                                          textOf(product, "currency_code"), textOf(product, "currency_sign"),
                                          textOf(product, "price"), textOf(product, "description")});
    }
    for (const auto& product : products) addProduct(product);
    return true;
}

void FakeStore::clearCatalogue() {
    std::lock_guard<std::mutex> lock(_mutex);
    _catalogue.clear();
}

void FakeStore::setProductDetailsFailure(bool fails, const std::string& message) {
    std::lock_guard<std::mutex> lock(_mutex);
    _detailsFail = fails;
    _detailsFailureMessage = message;
}

void FakeStore::setPurchaseOutcome(PurchaseOutcome outcome, const std::string& message) {
    std::lock_guard<std::mutex> lock(_mutex);
    _purchase = PurchaseAnswer{outcome, message};
}

FakeStore::DetailsAnswer FakeStore::answerProductDetails(const std::vector<std::string>& productIds) const {
    std::lock_guard<std::mutex> lock(_mutex);
    DetailsAnswer answer;
    if (_detailsFail) {
        answer.failed = true;
        answer.errorMessage = _detailsFailureMessage;
        return answer;
    }
    for (const auto& id : productIds) {
        const auto found = _catalogue.find(id);
        if (found != _catalogue.end()) answer.products.push_back(found->second);
    }
    return answer;
}

FakeStore::PurchaseAnswer FakeStore::answerPurchase(const std::string& productId) const {
    std::lock_guard<std::mutex> lock(_mutex);
    if (_catalogue.count(productId) == 0) {
        return PurchaseAnswer{PurchaseOutcome::Error, "Item unavailable: " + productId};
    }
    return _purchase;
}

void FakeStore::setPurchaseBook(PurchaseBook book) {
    std::lock_guard<std::mutex> lock(_mutex);
    _book = std::move(book);
}

void FakeStore::bookPurchase(const PurchaseAnswer& answer, const std::string& productId,
                             const std::string& orderId) const {
    if (answer.outcome != PurchaseOutcome::Success) return;
    PurchaseBook book;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        book = _book;
    }
    if (book) book(productId, orderId);
}

void FakeStore::deliver(const DetailsAnswer& answer) {
    if (answer.failed) {
        jni::callNative("AppCallback", "nativeOnProductDetailsError", answer.errorMessage);
        return;
    }
    for (const auto& product : answer.products) {
        jni::callNative("AppCallback", "nativeOnProductDetailsResponse", product.productId, product.title,
                        product.currencyCode, product.currencySign, product.price, product.description);
    }
    jni::callNative("AppCallback", "nativeOnProductDetailsComplete");
}

void FakeStore::deliver(const PurchaseAnswer& answer) {
    switch (answer.outcome) {
        case PurchaseOutcome::Success: jni::callNative("AppCallback", "nativeGetPurchaseResponse"); break;
        case PurchaseOutcome::Cancel: jni::callNative("AppCallback", "nativeGetPurchaseCancel", answer.message); break;
        case PurchaseOutcome::Error: jni::callNative("AppCallback", "nativeGetPurchaseError", answer.message); break;
        case PurchaseOutcome::NoAnswer: break;
    }
}

}  // namespace platform
