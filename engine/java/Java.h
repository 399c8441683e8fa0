#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

/// Calls of static Java methods.
namespace engine::java {

namespace detail {

using Argument = std::variant<bool, int, std::string_view>;

void callVoid(const char* className, const char* method, std::initializer_list<Argument> arguments);
bool callBool(const char* className, const char* method, std::initializer_list<Argument> arguments);
std::string callString(const char* className, const char* method, std::initializer_list<Argument> arguments);

}  // namespace detail

/// Calls a static method; its JNI signature follows from the types used here.
///
///     java::call("shop/Till", "ring", 3, "apples");           // static void ring(int, String)
///     bool open = java::call<bool>("shop/Till", "isOpen");    // static boolean isOpen()
///
/// Arguments are bool, int or UTF-8 text; `Result` is void, bool or std::string. Every call is entered in
/// the journal. When there is no JVM or no such method, or when the method throws or returns null, the
/// result is false or "", and no exception stays pending.
template <class Result = void, class... Arguments>
Result call(const char* className, const char* method, const Arguments&... arguments) {
    if constexpr (std::is_void_v<Result>) {
        detail::callVoid(className, method, {detail::Argument(arguments)...});
    } else if constexpr (std::is_same_v<Result, bool>) {
        return detail::callBool(className, method, {detail::Argument(arguments)...});
    } else {
        return detail::callString(className, method, {detail::Argument(arguments)...});
    }
}

}  // namespace engine::java
