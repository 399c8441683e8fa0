/*
 * Links native threads to the JVM and converts strings and exceptions between the two sides.
 * JNI_OnLoad runs when Java loads the library and fills one shared record of references and method
 * ids, which the other functions only read.
 */
#include "engine/java/Jni.h"

// Text crosses as bytes and is converted by Java. JNI's own string functions speak "modified UTF-8", which
// garbles characters beyond U+FFFF and is undefined for stray bytes; a folder's name can hold either.

namespace engine::java {
namespace {

// The class and the string are global references, because local ones end with JNI_OnLoad and
// belong to one thread.
struct Jvm {
    JavaVM* machine = nullptr;
    jclass stringClass = nullptr;
    jstring utf8 = nullptr;
    jmethodID stringFromBytes = nullptr;
    jmethodID stringToBytes = nullptr;
    jmethodID describe = nullptr;
} jvm;

}  // namespace

JNIEnv* environment() {
    if (!jvm.machine) return nullptr;
    void* env = nullptr;
    if (jvm.machine->GetEnv(&env, JNI_VERSION_1_8) == JNI_EDETACHED) {
        // As a daemon, the thread does not hold up the JVM's shutdown.
        jvm.machine->AttachCurrentThreadAsDaemon(&env, nullptr);
    }
    return static_cast<JNIEnv*>(env);
}

std::string toString(JNIEnv* env, jstring text) {
    if (!text) return {};
    // Call with no exception pending. The length counts bytes, not characters: U+1F600 comes back
    // as four bytes, where modified UTF-8 would take six.
    const auto bytes = static_cast<jbyteArray>(env->CallObjectMethod(text, jvm.stringToBytes, jvm.utf8));
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        return {};
    }
    const jsize size = env->GetArrayLength(bytes);
    std::string result(static_cast<std::size_t>(size), '\0');
    env->GetByteArrayRegion(bytes, 0, size, reinterpret_cast<jbyte*>(result.data()));
    env->DeleteLocalRef(bytes);
    return result;
}

jstring toJavaString(JNIEnv* env, std::string_view text) {
    const auto size = static_cast<jsize>(text.size());
    const jbyteArray bytes = env->NewByteArray(size);
    if (!bytes) return nullptr;
    env->SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(text.data()));
    const jobject result = env->NewObject(jvm.stringClass, jvm.stringFromBytes, bytes, jvm.utf8);
    env->DeleteLocalRef(bytes);
    return static_cast<jstring>(result);
}

std::string takeException(JNIEnv* env) {
    const jthrowable exception = env->ExceptionOccurred();
    if (!exception) return {};
    // Cleared before the description is asked for, since Java methods must not be called with an
    // exception pending.
    env->ExceptionClear();
    const auto text = static_cast<jstring>(env->CallObjectMethod(exception, jvm.describe));
    // Describing the exception runs Java code that may throw as well; the text is then null and
    // becomes "".
    env->ExceptionClear();
    const std::string description = toString(env, text);
    env->DeleteLocalRef(text);
    env->DeleteLocalRef(exception);
    // The fallback text keeps "" reserved for the case that nothing was pending.
    return description.empty() ? "an exception" : description;
}

}  // namespace engine::java

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void* /*reserved*/) {
    using engine::java::jvm;
    // Must come first, because environment() returns null until the machine is known.
    jvm.machine = machine;
    JNIEnv* env = engine::java::environment();
    jvm.stringClass = static_cast<jclass>(env->NewGlobalRef(env->FindClass("java/lang/String")));
    jvm.utf8 = static_cast<jstring>(env->NewGlobalRef(env->NewStringUTF("UTF-8")));
    jvm.stringFromBytes = env->GetMethodID(jvm.stringClass, "<init>", "([BLjava/lang/String;)V");
    jvm.stringToBytes = env->GetMethodID(jvm.stringClass, "getBytes", "(Ljava/lang/String;)[B");
    jvm.describe = env->GetMethodID(env->FindClass("java/lang/Object"), "toString", "()Ljava/lang/String;");
    return JNI_VERSION_1_8;
}
