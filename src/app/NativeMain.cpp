// The native methods of princesscare.Engine, through which the Java part runs the game.
#include <array>
#include <cstdio>

#include "app/AppDelegate.h"
#include "app/TryOutScenes.h"
#include "engine/base/Log.h"
#include "engine/desktop/Desktop.h"
#include "engine/java/Jni.h"
#include "engine/scene/Director.h"
#include "engine/storage/Files.h"

using namespace engine;

namespace {

// Returned in place of the engine's exit code when the requested scene does not exist.
constexpr int kBadUsage = 2;

/// A static Java method without arguments. Unlike `java::call` it is looked up once, so it suits every step.
std::function<void()> javaCallback(JNIEnv* env, jclass owner, const char* name) {
    // A method ID stays valid while its class is loaded, so one lookup serves every later call.
    const jmethodID method = env->GetStaticMethodID(owner, name, "()V");
    // A failed lookup leaves a Java exception pending, which must be cleared before most other JNI
    // calls. The caller then gets an empty function, which may not be invoked.
    if (!java::takeException(env).empty()) return nullptr;
    // `env` is bound to its thread and `owner` is a local reference, so the callback may run only
    // on the thread that called `run`, and only until that call returns.
    return [=] {
        env->CallStaticVoidMethod(owner, method);
        // Clearing the exception here keeps a failing callback from disturbing the next JNI call;
        // the loop goes on.
        if (env->ExceptionCheck()) logLine("%s failed: %s", name, java::takeException(env).c_str());
    };
}

bool openTryOutScene(const std::string& name) {
    Scene* scene = createTryOutScene(name);
    if (scene) {
        director().replaceScene(scene);
    } else {
        std::fprintf(stderr, "There is no scene called %s.\n", name.c_str());
        // The game has already launched by now, so it has to be asked to stop before `run` can
        // report the bad name.
        requestQuit();
    }
    return scene != nullptr;
}

}  // namespace

extern "C" {

JNIEXPORT jint JNICALL Java_princesscare_Engine_run(JNIEnv* env, jclass self, jstring contentFolder,
                                                    jstring saveFolder, jstring scene, jboolean verbose) {
    const std::string sceneName = java::toString(env, scene);
    // Stays true for an empty name, which leaves the title scene in place.
    bool sceneFound = true;
    // `afterLaunch` refers to the locals above, which live until `runDesktop` has returned. It
    // comes after launch because the try-out scene replaces the title scene.
    const DesktopOptions options{
        .title = "Princess Care",
        .contentDir = java::toString(env, contentFolder),
        .saveDir = java::toString(env, saveFolder),
        .verbose = verbose != JNI_FALSE,
        .poll = javaCallback(env, self, "runPostedCalls"),
        .onCloseRequest = javaCallback(env, self, "quit"),
        .afterLaunch = [&] { sceneFound = sceneName.empty() || openTryOutScene(sceneName); },
        .onMinimised = javaCallback(env, self, "windowMinimised"),
    };
    AppDelegate application;
    const int exitCode = runDesktop(application, options);
    return sceneFound ? exitCode : kBadUsage;
}

JNIEXPORT void JNICALL Java_princesscare_Engine_requestQuit(JNIEnv*, jclass) {
    requestQuit();
}

JNIEXPORT jstring JNICALL Java_princesscare_Engine_defaultSaveFolder(JNIEnv* env, jclass) {
    return java::toJavaString(env, files::defaultSaveFolder("princess-care").string());
}

JNIEXPORT jintArray JNICALL Java_princesscare_Engine_windowBounds(JNIEnv* env, jclass) {
    const Rect box = windowBounds();
    // The order is x, y, width, height, and the Java side has to read it so. The casts drop any
    // fraction.
    const std::array bounds{static_cast<jint>(box.x), static_cast<jint>(box.y), static_cast<jint>(box.width),
                            static_cast<jint>(box.height)};
    const jintArray result = env->NewIntArray(bounds.size());
    // NewIntArray returns null with an OutOfMemoryError pending; returning that null lets Java
    // throw it.
    if (result) env->SetIntArrayRegion(result, 0, bounds.size(), bounds.data());
    return result;
}

}  // extern "C"
