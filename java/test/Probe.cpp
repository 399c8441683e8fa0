// The native half of the tests in this folder: see Probe.java.
#include <thread>

#include "bridge/NQJni.h"
#include "engine/base/Journal.h"
#include "engine/java/Java.h"
#include "engine/java/Jni.h"
#include "engine/storage/KeyValueStore.h"

using namespace engine;

namespace {

constexpr const char* kCallee = "princesscare/CallsTest";

}  // namespace

extern "C" {

// Calls the named Java method `times` times and returns the last answer, or an empty string when
// `times` is zero or less. Each round passes a string, the index of the round and a boolean, so
// three argument types cross the bridge together.
JNIEXPORT jstring JNICALL Java_princesscare_Probe_relay(JNIEnv* env, jclass, jstring owner, jstring method,
                                                        jstring text, jint times) {
    const std::string className = java::toString(env, owner);
    const std::string methodName = java::toString(env, method);
    std::string answer;
    for (int i = 0; i < times; ++i) {
        answer = java::call<std::string>(className.c_str(), methodName.c_str(), java::toString(env, text), i,
                                         true);
    }
    return java::toJavaString(env, answer);
}

JNIEXPORT jboolean JNICALL Java_princesscare_Probe_askFromNewThread(JNIEnv* env, jclass, jboolean flag) {
    JavaVM* machine = nullptr;
    env->GetJavaVM(&machine);
    bool answer = false;
    // A JNIEnv belongs to one thread, so the lambda leaves `env` alone and uses the JavaVM, which
    // is shared by all threads. It detaches before it ends, as JNI demands of an attached native
    // thread. The join keeps the captured locals alive and makes `answer` ready to read.
    std::thread([&] {
        answer = java::call<bool>(kCallee, "negate", flag != JNI_FALSE);
        machine->DetachCurrentThread();
    }).join();
    return answer;
}

JNIEXPORT void JNICALL Java_princesscare_Probe_remind(JNIEnv*, jclass) {
    // Id 1 is set twice, id 2 is set and cancelled, and id 3 is simply set. The second text holds
    // a non-ASCII apostrophe and shell syntax, which show whether it arrives unchanged.
    setLocalNotificationJNI(1, "", "replaced", 1);
    setLocalNotificationJNI(1, "", "I’m so hungry! $(reboot)", 1);
    setLocalNotificationJNI(2, "", "cancelled", 1);
    cancelLocalNotificationJNI(2);
    setLocalNotificationJNI(3, "", "last", 1);
}

JNIEXPORT jstring JNICALL Java_princesscare_Probe_callEveryService(JNIEnv* env, jclass) {
    std::string log;
    // The listener holds `log` by reference, so it has to be replaced before this function
    // returns; the empty one below does that.
    journal::listen([&](const journal::Event& event) {
        if (event.kind == journal::Kind::Log) log += event.name + "\n";
    });
    // The calls are grouped by signature, because a braced list in a range-for needs elements of a
    // single type.
    for (auto call :
         {loadADJNI, removeADJNI, moveAdTopJNI, moveAdDownJNI, showADInterstritialJNI, loadRewardVideoJNI,
          showUnityAdsJNI, loadInmobiJNI, showTJJNI, showMoreAppJNI, loadChartBoostJNI, open3190mUrlJNI,
          addToScreenJNI, showPickPhotoWindowJNI, showLoadingIndicatorJNI, hideLoadingIndicatorJNI}) {
        call();
    }
    for (auto call : {logFlurryEventJNI, logFlurryTimedEventJNI, endFlurryTimedEventJNI,
                      saveToAlbumWithFileJNI, shareByEmailWithFileJNI, buyProductJNI}) {
        call("text");
    }
    showADJNI(true);
    showInmobiJNI(true);
    showMCAdStickeeJNI(true, 1);
    cancelIssuedNotificationJNI(9);
    showNativeShareUIJNI("", "screen.png");
    if (!canShareJNI() || getAlbumPathJNI().empty()) log += "a result was lost";
    journal::listen({});
    return java::toJavaString(env, log);
}

JNIEXPORT void JNICALL Java_princesscare_Probe_pressBack(JNIEnv*, jclass) {
    showExitConfirmDlgJNI();
}

JNIEXPORT jint JNICALL Java_princesscare_Probe_savedCoins(JNIEnv* env, jclass, jstring folder) {
    KeyValueStore save;
    // The -1 tells a store that did not open apart from a count of coins.
    if (save.open(java::toString(env, folder)) != KeyValueStore::OpenResult::Opened) return -1;
    return save.getInt("My_Coins");
}

}  // extern "C"
