#pragma once
// The store behind the activity's billing methods: a scripted catalogue and purchase outcome. It
// answers a product-details request with one response per known id, in the order asked, and then
// the completion, or with one error; a purchase with exactly one of success, cancel and error.
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

// The six texts of a product-details answer, in the order the native receives them.
struct ProductDetails {
    std::string productId;
    std::string title;
    std::string currencyCode;
    std::string currencySign;
    std::string price;
    std::string description;
};

enum class PurchaseOutcome { Success, Cancel, Error, NoAnswer };

class FakeStore {
public:
    struct DetailsAnswer {
        bool failed = false;
        std::string errorMessage;
        std::vector<ProductDetails> products;
    };
    struct PurchaseAnswer {
        PurchaseOutcome outcome = PurchaseOutcome::Success;
        std::string message;
    };

    // What the store's back end tells the game's server of a paid purchase, before the game hears of it.
    using PurchaseBook = std::function<void(const std::string& productId, const std::string& orderId)>;

    // A product already there under the same id is replaced.
    void addProduct(const ProductDetails& product);
    // Adds the products of a catalogue file ({"products": [{"product_id", "title", "currency_code",
    // "currency_sign", "price", "description"}]}); false (and nothing added) when it is missing or unreadable.
    bool loadCatalogue(const std::string& path);
    void clearCatalogue();
    // While set, every product-details request fails with the message.
    void setProductDetailsFailure(bool fails, const std::string& message = "");
    // For a known product; an unknown one always answers an error.
    void setPurchaseOutcome(PurchaseOutcome outcome, const std::string& message = "");

    // What the store answers, decided when the request is made.
    DetailsAnswer answerProductDetails(const std::vector<std::string>& productIds) const;
    PurchaseAnswer answerPurchase(const std::string& productId) const;
    void setPurchaseBook(PurchaseBook book);
    // Tells the book of a purchase that succeeds.
    void bookPurchase(const PurchaseAnswer& answer, const std::string& productId, const std::string& orderId) const;

    // Deliver an answer through the AppCallback natives on the calling thread.
    static void deliver(const DetailsAnswer& answer);
    static void deliver(const PurchaseAnswer& answer);

private:
    mutable std::mutex _mutex;  // guards everything below
    std::map<std::string, ProductDetails> _catalogue;
    bool _detailsFail = false;
    std::string _detailsFailureMessage;
    PurchaseAnswer _purchase;
    PurchaseBook _book;
};

}  // namespace platform
