#include "platform/billing/FakeStore.h"

#include "platform/jni/NativeCall.h"

namespace platform {

void FakeStore::addProduct(const ProductDetails& product) {
    std::lock_guard<std::mutex> lock(_mutex);
    _catalogue[product.productId] = product;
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
