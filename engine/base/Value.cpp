/*
 * Stores a variant as a type tag with separate members for a number, a string, a list and a map.
 * Numbers and booleans share one double, and the conversions switch on the tag to read the right
 * member. The tag and the pointers must agree: a VECTOR or MAP value has its list or map
 * allocated, which lets comparisons and accessors dereference it without a check. Copies are deep,
 * and a moved-from value becomes NONE to keep that rule.
 */
#include "engine/base/Value.h"

#include <cstdlib>
#include <sstream>

namespace engine {
namespace {

// One shared empty list lets the const accessor return a reference even when the value holds no
// list.
const ValueVector& emptyVector() {
    static const ValueVector empty;
    return empty;
}

const ValueMap& emptyMap() {
    static const ValueMap empty;
    return empty;
}

// strtod reads the longest numeric prefix, so "12abc" gives 12 and "false" gives 0; only "true"
// needs a case of its own.
double parseNumber(const std::string& text) {
    if (text == "true") return 1.0;
    return std::strtod(text.c_str(), nullptr);  // 0 when nothing parses
}

// The precision counts significant digits, not decimals: with 7, 0.1f prints as 0.1 and hides its
// rounding error, while 12345678 prints as 1.234568e+07.
std::string formatNumber(double number, int precision) {
    std::ostringstream out;
    out.precision(precision);
    out << number;
    return out.str();
}

}  // namespace

const Value Value::Null;

// A double holds every 32-bit integer exactly, so nothing is lost by sharing the number member.
Value::Value(int v) : _type(Type::INTEGER), _number(v) {}
Value::Value(float v) : _type(Type::FLOAT), _number(v) {}
Value::Value(double v) : _type(Type::DOUBLE), _number(v) {}
Value::Value(bool v) : _type(Type::BOOLEAN), _number(v ? 1.0 : 0.0) {}
Value::Value(const char* v) : _type(Type::STRING), _string(v ? v : "") {}
Value::Value(const std::string& v) : _type(Type::STRING), _string(v) {}
Value::Value(const ValueVector& v) : _type(Type::VECTOR), _vector(std::make_unique<ValueVector>(v)) {}
Value::Value(const ValueMap& v) : _type(Type::MAP), _map(std::make_unique<ValueMap>(v)) {}

Value::Value(const Value& other) { copyFrom(other); }

Value::Value(Value&& other) noexcept
    : _type(other._type),
      _number(other._number),
      _string(std::move(other._string)),
      _vector(std::move(other._vector)),
      _map(std::move(other._map)) {
    // The list or map pointer has just been taken, so a tag left at VECTOR or MAP would make the
    // next access dereference null.
    other._type = Type::NONE;
}

Value::~Value() = default;

Value& Value::operator=(const Value& other) {
    if (this != &other) {
        // The copy is finished before anything here is overwritten, so a value can be assigned
        // from an element of its own list, which the assignment destroys.
        Value copy(other);
        *this = std::move(copy);
    }
    return *this;
}

Value& Value::operator=(Value&& other) noexcept {
    if (this != &other) {
        _type = other._type;
        _number = other._number;
        _string = std::move(other._string);
        _vector = std::move(other._vector);
        _map = std::move(other._map);
        other._type = Type::NONE;
    }
    return *this;
}

void Value::copyFrom(const Value& other) {
    _type = other._type;
    _number = other._number;
    _string = other._string;
    // Copying the list or map copies each Value in it through this same method, so the two trees
    // share nothing afterwards.
    _vector = other._vector ? std::make_unique<ValueVector>(*other._vector) : nullptr;
    _map = other._map ? std::make_unique<ValueMap>(*other._map) : nullptr;
}

void Value::reset() {
    _type = Type::NONE;
    _number = 0.0;
    _string.clear();
    _vector.reset();
    _map.reset();
}

// The types must match before contents are compared, so Value(1) and Value(1.0) differ although
// both store 1.0. Lists and maps compare element by element, through this operator again.
bool Value::operator==(const Value& other) const {
    if (_type != other._type) return false;
    switch (_type) {
        case Type::NONE: return true;
        case Type::STRING: return _string == other._string;
        case Type::VECTOR: return *_vector == *other._vector;
        case Type::MAP: return *_map == *other._map;
        default: return _number == other._number;
    }
}

double Value::numberOrZero() const {
    switch (_type) {
        case Type::INTEGER:
        case Type::FLOAT:
        case Type::DOUBLE:
        case Type::BOOLEAN: return _number;
        case Type::STRING: return parseNumber(_string);
        default: return 0.0;
    }
}

// Clamps to the int range and otherwise cuts toward zero: 2.9 gives 2, -2.9 gives -2, and the text
// "3000000000" gives 2147483647.
int Value::asInt() const {
    const double number = numberOrZero();
    // Out-of-range doubles would be undefined as int.
    if (number >= 2147483647.0) return 2147483647;
    // Written as a subtraction because the literal 2147483648 does not fit an int before the minus
    // sign is applied.
    if (number <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int>(number);
}

float Value::asFloat() const { return static_cast<float>(numberOrZero()); }

double Value::asDouble() const { return numberOrZero(); }

bool Value::asBool() const {
    // Text is compared, not parsed: "0.0" and "no" are true here, although asInt() gives 0 for
    // both.
    if (_type == Type::STRING) return !(_string.empty() || _string == "0" || _string == "false");
    return numberOrZero() != 0.0;
}

std::string Value::asString() const {
    switch (_type) {
        case Type::STRING: return _string;
        case Type::INTEGER: return std::to_string(static_cast<long long>(_number));
        // The digit counts are ones that float and double can carry reliably, so stored decimals
        // print without binary noise.
        case Type::FLOAT: return formatNumber(_number, 7);
        case Type::DOUBLE: return formatNumber(_number, 15);
        case Type::BOOLEAN: return _number != 0.0 ? "true" : "false";
        default: return std::string();
    }
}

const ValueVector& Value::asValueVector() const { return _type == Type::VECTOR ? *_vector : emptyVector(); }

// Reading through a const value leaves it unchanged, whereas the non-const form below converts it.
const ValueMap& Value::asValueMap() const { return _type == Type::MAP ? *_map : emptyMap(); }

// Calling this on a value of another type discards its content: a STRING "abc" becomes an empty
// list. Read through a const reference when the value must be kept.
ValueVector& Value::asValueVector() {
    if (_type != Type::VECTOR) {
        reset();
        _type = Type::VECTOR;
        _vector = std::make_unique<ValueVector>();
    }
    return *_vector;
}

ValueMap& Value::asValueMap() {
    if (_type != Type::MAP) {
        reset();
        _type = Type::MAP;
        _map = std::make_unique<ValueMap>();
    }
    return *_map;
}

}  // namespace engine
