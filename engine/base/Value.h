#pragma once
// A variant value with list and map forms (TMX properties, object attributes). Conversions never throw:
// a value that does not convert gives the neutral result (0, false, "", an empty list or map).
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::unordered_map<std::string, Value>;

class Value {
public:
    enum class Type { NONE, INTEGER, FLOAT, DOUBLE, BOOLEAN, STRING, VECTOR, MAP };

    static const Value Null;

    Value() = default;
    explicit Value(int v);
    explicit Value(float v);
    explicit Value(double v);
    explicit Value(bool v);
    explicit Value(const char* v);
    explicit Value(const std::string& v);
    explicit Value(const ValueVector& v);
    explicit Value(const ValueMap& v);
    Value(const Value& other);
    Value(Value&& other) noexcept;
    ~Value();
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    bool operator==(const Value& other) const;
    bool operator!=(const Value& other) const { return !(*this == other); }

    Type getType() const { return _type; }
    bool isNull() const { return _type == Type::NONE; }

    // Numbers convert among themselves; text is parsed ("12", "1.5", "true"); bool gives 0 or 1.
    int asInt() const;
    float asFloat() const;
    double asDouble() const;
    // Numbers are true when non-zero; text is true unless "", "0" or "false".
    bool asBool() const;
    std::string asString() const;
    // An empty list or map for other types.
    const ValueVector& asValueVector() const;
    const ValueMap& asValueMap() const;
    // Turn the value into an empty list or map first when it is of another type.
    ValueVector& asValueVector();
    ValueMap& asValueMap();

private:
    void reset();
    void copyFrom(const Value& other);
    double numberOrZero() const;

    Type _type = Type::NONE;
    double _number = 0.0;  // INTEGER, FLOAT, DOUBLE and BOOLEAN
    std::string _string;
    std::unique_ptr<ValueVector> _vector;
    std::unique_ptr<ValueMap> _map;
};

}  // namespace engine
