#include "platform/jni/MethodSignature.h"

namespace platform::jni {
namespace {

// Reads one value type at position, moving past it; nothing when it is not a type.
std::optional<JavaType> readType(const std::string& text, std::size_t& position) {
    if (position >= text.size()) return std::nullopt;
    const char code = text[position++];
    switch (code) {
        case 'Z': return JavaType::Boolean;
        case 'B': return JavaType::Byte;
        case 'C': return JavaType::Char;
        case 'S': return JavaType::Short;
        case 'I': return JavaType::Int;
        case 'J': return JavaType::Long;
        case 'F': return JavaType::Float;
        case 'D': return JavaType::Double;
        case 'L': {
            const std::size_t end = text.find(';', position);
            if (end == std::string::npos || end == position) return std::nullopt;
            position = end + 1;
            return JavaType::Object;
        }
        case '[': {
            if (!readType(text, position)) return std::nullopt;
            return JavaType::Object;
        }
        default: return std::nullopt;
    }
}

}  // namespace

std::optional<MethodSignature> parseSignature(const std::string& signature) {
    if (signature.empty() || signature[0] != '(') return std::nullopt;
    MethodSignature parsed;
    std::size_t position = 1;
    while (position < signature.size() && signature[position] != ')') {
        const auto type = readType(signature, position);
        if (!type) return std::nullopt;
        parsed.arguments.push_back(*type);
    }
    if (position >= signature.size()) return std::nullopt;
    ++position;
    if (position + 1 == signature.size() && signature[position] == 'V') return parsed;
    const auto result = readType(signature, position);
    if (!result || position != signature.size()) return std::nullopt;
    parsed.result = *result;
    return parsed;
}

}  // namespace platform::jni
