/*
 * Performs static Java calls for the templates in the header. Each call is entered in the journal,
 * even without a JVM, then its signature is built from the argument types and the method looked up
 * and invoked inside a local reference frame. The three entry points differ only in result type
 * and in the lambda that makes the call. Exceptions from any stage are collected, cleared and
 * logged in one place at the end.
 */
#include "engine/java/Java.h"

#include <vector>

#include "engine/base/Journal.h"
#include "engine/base/Log.h"
#include "engine/java/Jni.h"

namespace engine::java::detail {
namespace {

using Arguments = std::initializer_list<Argument>;

constexpr const char* kStringType = "Ljava/lang/String;";

journal::Value toJournal(const Argument& argument) {
    if (const bool* flag = std::get_if<bool>(&argument)) return *flag;
    if (const int* number = std::get_if<int>(&argument)) return *number;
    // The journal gets its own copy, since the view refers to the caller's text.
    return std::string(std::get<std::string_view>(argument));
}

void enterInJournal(const char* method, Arguments arguments) {
    if (!journal::hasListener()) return;
    std::vector<journal::Value> values;
    for (const Argument& argument : arguments) values.push_back(toJournal(argument));
    journal::record(journal::Kind::Java, method, std::move(values));
}

std::string signatureOf(Arguments arguments, const char* resultType) {
    constexpr const char* kTypes[] = {"Z", "I", kStringType};  // In the order of Argument's alternatives.
    std::string signature = "(";
    // The variant's index picks the type: arguments 3 and "apples" with result "V" give
    // "(ILjava/lang/String;)V".
    for (const Argument& argument : arguments) signature += kTypes[argument.index()];
    return signature + ")" + resultType;
}

jvalue toJava(JNIEnv* env, const Argument& argument) {
    if (const bool* flag = std::get_if<bool>(&argument)) return {.z = *flag};
    if (const int* number = std::get_if<int>(&argument)) return {.i = *number};
    return {.l = toJavaString(env, std::get<std::string_view>(argument))};
}

/// Finds the method, converts the arguments and hands all of it to `invoke`. The engine's thread does not
/// return to Java until the game ends, so local references would pile up without a frame of their own.
template <class Invoke>
void callStatic(const char* className, const char* method, Arguments arguments, const char* resultType,
                Invoke invoke) {
    enterInJournal(method, arguments);
    JNIEnv* env = environment();
    if (!env) return;

    const std::string signature = signatureOf(arguments, resultType);
    // Room for one string per argument, plus the class, a string result and the temporary byte
    // arrays. If the frame cannot be made, the pending exception is logged below.
    if (env->PushLocalFrame(static_cast<jint>(arguments.size()) + 4) == JNI_OK) {
        const jclass type = env->FindClass(className);
        const jmethodID id = type ? env->GetStaticMethodID(type, method, signature.c_str()) : nullptr;
        std::vector<jvalue> values;
        for (const Argument& argument : arguments) {
            // A failed lookup or conversion leaves an exception pending, and JNI forbids most
            // calls until it is cleared. The remaining arguments and the call itself are then
            // skipped.
            if (!env->ExceptionCheck()) values.push_back(toJava(env, argument));
        }
        if (!env->ExceptionCheck()) invoke(env, type, id, values.data());
        // Frees the references made above, so `invoke` must have turned its result into a C++
        // value by now. The pending exception survives this.
        env->PopLocalFrame(nullptr);
    }
    if (const std::string exception = takeException(env); !exception.empty()) {
        logLine("Java call %s.%s%s failed: %s", className, method, signature.c_str(), exception.c_str());
    }
}

}  // namespace

void callVoid(const char* className, const char* method, Arguments arguments) {
    callStatic(className, method, arguments, "V",
               [](JNIEnv* env, auto... call) { env->CallStaticVoidMethodA(call...); });
}

bool callBool(const char* className, const char* method, Arguments arguments) {
    bool result = false;
    callStatic(className, method, arguments, "Z", [&](JNIEnv* env, auto... call) {
        const jboolean answer = env->CallStaticBooleanMethodA(call...);
        // The returned value means nothing when the method threw, so the exception is checked
        // first and left for callStatic to log.
        result = !env->ExceptionCheck() && answer;
    });
    return result;
}

std::string callString(const char* className, const char* method, Arguments arguments) {
    std::string result;
    callStatic(className, method, arguments, kStringType, [&](JNIEnv* env, auto... call) {
        const jobject answer = env->CallStaticObjectMethodA(call...);
        // Converted here, while the local frame still holds the Java string. A null answer becomes
        // "".
        if (!env->ExceptionCheck()) result = toString(env, static_cast<jstring>(answer));
    });
    return result;
}

}  // namespace engine::java::detail
