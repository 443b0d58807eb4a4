#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tunorra {

// The monostate is the result of a void method.
using JavaValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string>;

struct JavaCall {
    std::string className; // "uvo/publics/tools/EquipmentData"
    std::string method;
    std::string signature; // "(Ljava/lang/String;D)V"
    std::vector<JavaValue> arguments;
};

// Static calls into the app's Java side. This base class has no Java side.
class JavaBridge {
public:
    virtual ~JavaBridge() = default;
    // Nothing when the class or the method is missing, or when the method throws.
    virtual std::optional<JavaValue> call(const JavaCall&) { return std::nullopt; }
};

} // namespace tunorra
