#pragma once
// JNI method signatures such as "(Ljava/lang/String;ZI)V", read into the kinds of their values.
#include <optional>
#include <string>
#include <vector>

namespace platform::jni {

// Arrays count as objects: they pass as references.
enum class JavaType { Void, Boolean, Byte, Char, Short, Int, Long, Float, Double, Object };

struct MethodSignature {
    std::vector<JavaType> arguments;
    JavaType result = JavaType::Void;
};

// Nothing for a malformed signature.
std::optional<MethodSignature> parseSignature(const std::string& signature);

}  // namespace platform::jni
