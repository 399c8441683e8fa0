#pragma once

#include <string>
#include <string_view>

// One function for each static method of the Java class NQJni. When the Java part lacks the method, or
// there is no Java part, the call does nothing and its result is false or empty.

// Advertising and analytics.
void loadADJNI();
void showADJNI(bool show);
void removeADJNI();
void moveAdTopJNI();
void moveAdDownJNI();
void showADInterstritialJNI();
void loadRewardVideoJNI();
void showUnityAdsJNI();
void showMCAdStickeeJNI(bool show, int place);
void showInmobiJNI(bool show);
void loadInmobiJNI();
void showTJJNI();
void logFlurryEventJNI(std::string_view event);
void logFlurryTimedEventJNI(std::string_view event);
void endFlurryTimedEventJNI(std::string_view event);

// Cross-promotion and reminders.
void showMoreAppJNI();
void loadChartBoostJNI();
void open3190mUrlJNI();
void addToScreenJNI();
void setLocalNotificationJNI(int id, std::string_view title, std::string_view message, int seconds);
void cancelLocalNotificationJNI(int id);
void cancelIssuedNotificationJNI(int id);

// Sharing.
std::string getAlbumPathJNI();
bool canShareJNI();
void showNativeShareUIJNI(std::string_view text, std::string_view picture);
void saveToAlbumWithFileJNI(std::string_view picture);
void shareByEmailWithFileJNI(std::string_view picture);
void showPickPhotoWindowJNI();
void showLoadingIndicatorJNI();
void hideLoadingIndicatorJNI();

// The store and the exit.
void buyProductJNI(std::string_view productId);
void showExitConfirmDlgJNI();
