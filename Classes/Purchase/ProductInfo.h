#pragma once
// One store product as the store's product details give it. A plain value.
#include <string>

struct ProductInfo {
    std::string product_id;    // the shop entry's "product_id"
    std::string store_text_2;  // kept, read by nothing here
    std::string currency_code;
    std::string currency_sign;
    double price = 0.0;
    std::string store_text_6;
    std::string order_id;  // set on the purchase under way only

    // The fifth text read as a decimal number; 0 for a text that is none.
    static double priceOf(const std::string& text);
};
