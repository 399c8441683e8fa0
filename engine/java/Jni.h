#pragma once

#include <jni.h>

#include <string>
#include <string_view>

/// For the few files that export functions to Java. All others include "engine/java/Java.h".
namespace engine::java {

/// The calling thread's environment, attaching the thread if need be. Null when no JVM loaded this library.
JNIEnv* environment();

/// A Java string as UTF-8. Null gives "" without touching `env`.
std::string toString(JNIEnv* env, jstring text);

/// A new local reference. Bytes that are not UTF-8 become replacement characters. Null, with an exception
/// pending, when the JVM is out of memory.
jstring toJavaString(JNIEnv* env, std::string_view text);

/// Clears the pending exception and returns its description, or "" when none was pending.
std::string takeException(JNIEnv* env);

}  // namespace engine::java
