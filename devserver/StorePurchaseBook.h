#pragma once
// The store purchases the store's back end reported, by product: what the gem shop list counts as the
// player's purchases of each product ("user_count"). Kept over restarts, like the sessions. Any thread.
#include <map>
#include <mutex>
#include <set>
#include <string>

namespace devserver {

class StorePurchaseBook {
public:
    // An order already booked is not counted again.
    void record(const std::string& productId, const std::string& orderId);
    int countOf(const std::string& productId) const;

private:
    mutable std::mutex _mutex;  // guards both members
    std::map<std::string, int> _counts;
    std::set<std::string> _orders;
};

}  // namespace devserver
