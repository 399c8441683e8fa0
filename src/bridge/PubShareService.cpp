/*
 * Takes in what the Java side reports, such as purchases, finished videos and the end of the
 * engine, and hands it to the part of the game that deals with it. It keeps no game state of its
 * own. The functions can be called directly or by name through call(), whose table brings them all
 * to one signature with a string argument.
 */
#include "bridge/PubShareService.h"

#include <charconv>
#include <map>

#include "bridge/NQIAP.h"
#include "bridge/NQSharers.h"
#include "bridge/NQSpread.h"
#include "bridge/ScreenCalls.h"
#include "core/GameSharedService.h"
#include "engine/base/Log.h"
#include "engine/storage/Files.h"

namespace PubShareService {

void didPurchaseSuccess(const std::string& productId) {
    // The credit comes first, so the scene finds the pack already paid out when it is told.
    NQIAP::purchaseSucceeded(productId);
    tellCurrentSceneOfPurchase(productId);
}

void productPurchaseSucceeded(const std::string& productId) {
    tellCurrentSceneOfPurchase(productId);
}

void didCompleteVideo() {
    gameShared().addCoins();
}

void onUnityAdsVideoCompleted() {
    gameShared().onUnityAdsVideoCompleted();
}

void showWarnVideo() {
    showVideoInvitation();
}

void removeWarnVideo() {
    removeVideoInvitation();
}

void endDirector() {
    engine::logLine("The game is ending");
    // As a side effect this brings the stored meters up to date, provided their clocks have
    // started.
    NQSpread::schedulePrincessNotification();
}

void setWritablePaht(const std::string& path) {
    engine::files::setWritablePath(path);
}

void pictureDidSave(int result) {
    NQSharers::pictureDidSave(result);
}

void changeTotalMoney(int) {}

namespace {

// Because the target is a template argument, each use is a plain function and fits the table's
// pointer type.
template <void (*method)()>
void withoutArgument(const std::string&) {
    method();
}

template <void (*method)(int)>
void withNumber(const std::string& text) {
    int number = 0;
    // Text that does not start with a number, or a number too large for int, leaves the 0 in
    // place. "12abc" gives 12, and " 12" gives 0 because leading spaces are not skipped.
    std::from_chars(text.data(), text.data() + text.size(), number);
    method(number);
}

}  // namespace

bool call(std::string_view method, const std::string& argument) {
    // Built once, at the first call. The keys are views of string literals, which outlive the map,
    // and a name must match exactly, including the spelling "Paht".
    static const std::map<std::string_view, void (*)(const std::string&)> kMethods = {
        {"didPurchaseSuccess", didPurchaseSuccess},
        {"productPurchaseSucceeded", productPurchaseSucceeded},
        {"didCompleteVideo", withoutArgument<didCompleteVideo>},
        {"onUnityAdsVideoCompleted", withoutArgument<onUnityAdsVideoCompleted>},
        {"showWarnVideo", withoutArgument<showWarnVideo>},
        {"removeWarnVideo", withoutArgument<removeWarnVideo>},
        {"endDirector", withoutArgument<endDirector>},
        {"setWritablePaht", setWritablePaht},
        {"pictureDidSave", withNumber<pictureDidSave>},
        {"changeTotalMoney", withNumber<changeTotalMoney>},
    };
    const auto found = kMethods.find(method);
    if (found == kMethods.end()) return false;
    found->second(argument);
    return true;
}

}  // namespace PubShareService
