#pragma once

#include <string>
#include <string_view>

/// The native methods of the Java class of this name. All belong on the engine's thread.
namespace PubShareService {

/// Credits the coin pack, then tells the current scene.
void didPurchaseSuccess(const std::string& productId);
/// Only tells the current scene.
void productPurchaseSucceeded(const std::string& productId);

// These four act in the next step.
void didCompleteVideo();
void onUnityAdsVideoCompleted();
void showWarnVideo();
void removeWarnVideo();

/// The engine is about to end: schedules the reminders.
void endDirector();
void setWritablePaht(const std::string& path);
void pictureDidSave(int result);
void changeTotalMoney(int amount);

/// Calls one of the above by name, for a host without Java. False when there is no such method.
bool call(std::string_view method, const std::string& argument = {});

}  // namespace PubShareService
