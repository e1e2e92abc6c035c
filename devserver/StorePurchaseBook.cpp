/*
 * Counts purchases per product under one lock, using the order id to recognise repeated reports.
 */
#include "devserver/StorePurchaseBook.h"

namespace devserver {

void StorePurchaseBook::record(const std::string& productId, const std::string& orderId) {
    std::lock_guard<std::mutex> lock(_mutex);
    // A known order id stops here, whichever product it comes with.
    if (!_orders.insert(orderId).second) return;
    ++_counts[productId];
}

int StorePurchaseBook::countOf(const std::string& productId) const {
    std::lock_guard<std::mutex> lock(_mutex);
    const auto found = _counts.find(productId);
    return found == _counts.end() ? 0 : found->second;
}

}  // namespace devserver
