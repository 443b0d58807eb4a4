#pragma once

#include <type_traits>

#include "engine/services/Services.h"

// Static Java methods, called with the signature that the C++ types give: bool, int, std::int64_t, float,
// double, and any kind of text.
namespace tunorra {

template <class T>
using JavaType = std::conditional_t<std::is_convertible_v<const T&, std::string_view>, std::string, T>;

constexpr std::string_view javaDescriptor(std::type_identity<std::monostate>) { return "V"; }
constexpr std::string_view javaDescriptor(std::type_identity<bool>) { return "Z"; }
constexpr std::string_view javaDescriptor(std::type_identity<std::int32_t>) { return "I"; }
constexpr std::string_view javaDescriptor(std::type_identity<std::int64_t>) { return "J"; }
constexpr std::string_view javaDescriptor(std::type_identity<float>) { return "F"; }
constexpr std::string_view javaDescriptor(std::type_identity<double>) { return "D"; }
constexpr std::string_view javaDescriptor(std::type_identity<std::string>) { return "Ljava/lang/String;"; }

// Nothing when the class or the method is missing, or when the method throws.
template <class R = std::monostate, class... A>
std::optional<R> tryCallJava(std::string_view className, std::string_view method, const A&... args) {
    JavaCall call{std::string(className), std::string(method), "(", {JavaValue(JavaType<A>(args))...}};
    (call.signature.append(javaDescriptor(std::type_identity<JavaType<A>>())), ...);
    call.signature.append(")").append(javaDescriptor(std::type_identity<R>()));
    const auto result = java().call(call);
    const R* value = result ? std::get_if<R>(&*result) : nullptr;
    return value ? std::optional(*value) : std::nullopt;
}

// A call that fails gives false, 0 or an empty text.
template <class R = void, class... A>
R callJava(std::string_view className, std::string_view method, const A&... args) {
    if constexpr (std::is_void_v<R>) {
        tryCallJava(className, method, args...);
    } else {
        return tryCallJava<R>(className, method, args...).value_or(R());
    }
}

} // namespace tunorra
