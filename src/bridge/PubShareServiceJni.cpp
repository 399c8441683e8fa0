// The symbols by which the JVM finds the native methods of princesscare.PubShareService.
#include "bridge/PubShareService.h"
#include "engine/java/Jni.h"

using engine::java::toString;

extern "C" {

// The JVM builds this symbol from package, class and method name, so a rename in Java must be
// repeated here, or the call fails with an UnsatisfiedLinkError. The jclass parameter marks the
// Java method as static.
JNIEXPORT void JNICALL Java_princesscare_PubShareService_didPurchaseSuccess(JNIEnv* env, jclass,
                                                                            jstring productId) {
    // The text is copied into a std::string here, so the game code never handles a JNI reference.
    PubShareService::didPurchaseSuccess(toString(env, productId));
}

// This route does not pass through NQIAP::purchaseSucceeded, the step that credits a pack.
JNIEXPORT void JNICALL Java_princesscare_PubShareService_productPurchaseSucceeded(JNIEnv* env, jclass,
                                                                                  jstring productId) {
    PubShareService::productPurchaseSucceeded(toString(env, productId));
}

JNIEXPORT void JNICALL Java_princesscare_PubShareService_didCompleteVideo(JNIEnv*, jclass) {
    PubShareService::didCompleteVideo();
}

JNIEXPORT void JNICALL Java_princesscare_PubShareService_onUnityAdsVideoCompleted(JNIEnv*, jclass) {
    PubShareService::onUnityAdsVideoCompleted();
}

JNIEXPORT void JNICALL Java_princesscare_PubShareService_showWarnVideo(JNIEnv*, jclass) {
    PubShareService::showWarnVideo();
}

JNIEXPORT void JNICALL Java_princesscare_PubShareService_removeWarnVideo(JNIEnv*, jclass) {
    PubShareService::removeWarnVideo();
}

// Scheduling runs inside this call and calls back into Java for each reminder, so the Java side
// must still be able to take notification requests.
JNIEXPORT void JNICALL Java_princesscare_PubShareService_endDirector(JNIEnv*, jclass) {
    PubShareService::endDirector();
}

// The spelling "Paht" is part of the symbol and must stay the same on both sides.
JNIEXPORT void JNICALL Java_princesscare_PubShareService_setWritablePaht(JNIEnv* env, jclass, jstring path) {
    PubShareService::setWritablePaht(toString(env, path));
}

JNIEXPORT void JNICALL Java_princesscare_PubShareService_pictureDidSave(JNIEnv*, jclass, jint result) {
    PubShareService::pictureDidSave(result);
}

JNIEXPORT void JNICALL Java_princesscare_PubShareService_changeTotalMoney(JNIEnv*, jclass, jint amount) {
    PubShareService::changeTotalMoney(amount);
}

}  // extern "C"
