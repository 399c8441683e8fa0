/*
 * Forwards each function to a static method of one Java class through engine::java::call, passing
 * the arguments on unchanged and in order. The string that names the method is the only link to
 * the Java side, so the C++ compiler does not catch a misspelling or a rename there. Nothing is
 * kept here between calls.
 */
#include "bridge/NQJni.h"

#include "engine/java/Java.h"

using engine::java::call;

namespace {

// JNI writes class names with slashes instead of dots. Every call below shares this string.
constexpr char kClass[] = "princesscare/NQJni";

}  // namespace

void loadADJNI() {
    call(kClass, "loadAD");
}

void showADJNI(bool show) {
    call(kClass, "showAD", show);
}

void removeADJNI() {
    call(kClass, "removeAD");
}

void moveAdTopJNI() {
    call(kClass, "moveAdTop");
}

void moveAdDownJNI() {
    call(kClass, "moveAdDown");
}

void showADInterstritialJNI() {
    call(kClass, "showADInterstritial");
}

// The two sides spell this differently: RewardVideo here, RewardedVideo in the string, which has
// to follow the Java name.
void loadRewardVideoJNI() {
    call(kClass, "loadRewardedVideo");
}

void showUnityAdsJNI() {
    call(kClass, "showUnityAds");
}

void showMCAdStickeeJNI(bool show, int place) {
    call(kClass, "showMCAdStickee", show, place);
}

void showInmobiJNI(bool show) {
    call(kClass, "showInmobi", show);
}

void loadInmobiJNI() {
    call(kClass, "loadInmobi");
}

void showTJJNI() {
    call(kClass, "showTJ");
}

void logFlurryEventJNI(std::string_view event) {
    call(kClass, "logFlurryEvent", event);
}

void logFlurryTimedEventJNI(std::string_view event) {
    call(kClass, "logFlurryTimedEvent", event);
}

void endFlurryTimedEventJNI(std::string_view event) {
    call(kClass, "endFlurryTimedEvent", event);
}

void showMoreAppJNI() {
    call(kClass, "showMoreApp");
}

void loadChartBoostJNI() {
    call(kClass, "loadChartBoost");
}

void open3190mUrlJNI() {
    call(kClass, "open3190mUrl");
}

void addToScreenJNI() {
    call(kClass, "addToScreen");
}

// The id is the caller's handle: the same number must go to the two cancel functions below to
// withdraw this notification.
void setLocalNotificationJNI(int id, std::string_view title, std::string_view message, int seconds) {
    call(kClass, "setLocalNotification", id, title, message, seconds);
}

void cancelLocalNotificationJNI(int id) {
    call(kClass, "cancelLocalNotification", id);
}

void cancelIssuedNotificationJNI(int id) {
    call(kClass, "cancelIssuedNotification", id);
}

// The template argument sets the result type. Callers must be ready for an empty path.
std::string getAlbumPathJNI() {
    return call<std::string>(kClass, "getAlbumPath");
}

// False can mean either that Java refused or that it has no such method; the caller cannot tell
// which.
bool canShareJNI() {
    return call<bool>(kClass, "canShare");
}

void showNativeShareUIJNI(std::string_view text, std::string_view picture) {
    call(kClass, "showNativeShareUI", text, picture);
}

void saveToAlbumWithFileJNI(std::string_view picture) {
    call(kClass, "saveToAlbumWithFile", picture);
}

void shareByEmailWithFileJNI(std::string_view picture) {
    call(kClass, "shareByEmailWithFile", picture);
}

void showPickPhotoWindowJNI() {
    call(kClass, "showPickPhotoWindow");
}

void showLoadingIndicatorJNI() {
    call(kClass, "showLoadingIndicator");
}

void hideLoadingIndicatorJNI() {
    call(kClass, "hideLoadingIndicator");
}

void buyProductJNI(std::string_view productId) {
    call(kClass, "buyProduct", productId);
}

void showExitConfirmDlgJNI() {
    call(kClass, "showExitConfirmDlg");
}
