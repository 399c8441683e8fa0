package princesscare;

/**
 * What the game asks of the platform. Native code finds these methods by name and calls them on the engine's
 * thread, so none of them may wait for the player. None uses the network.
 */
public final class NQJni {
    private NQJni() {}

    // Leaving.

    public static void showExitConfirmDlg() {
        Dialogs.confirmExit(Engine::quit);
    }

    // Rewarded videos.

    public static void loadRewardedVideo() {
        Dialogs.standInForVideo(() -> Engine.post(PubShareService::didCompleteVideo));
    }

    public static void showUnityAds() {
        Dialogs.standInForVideo(() -> Engine.post(PubShareService::onUnityAdsVideoCompleted));
    }

    // Reminders.

    public static void setLocalNotification(int id, String title, String message, int seconds) {
        Reminders.schedule(id, title, message, seconds);
    }

    public static void cancelLocalNotification(int id) {
        Reminders.cancel(id);
    }

    public static void cancelIssuedNotification(int id) {
        Reminders.withdraw(id);
    }

    // Pictures.

    public static boolean canShare() {
        return true;
    }

    public static String getAlbumPath() {
        return Engine.writableFolder().toString();
    }

    public static void showNativeShareUI(String text, String picture) {
        Dialogs.offerPicture(picture);
    }

    public static void saveToAlbumWithFile(String picture) {
        Dialogs.offerPicture(picture);
    }

    public static void shareByEmailWithFile(String picture) {
        Dialogs.offerPicture(picture);
    }

    // What this build does not have.

    public static void showMoreApp() {
        Dialogs.sayAbsent("More games", "This version has no other games.");
    }

    public static void open3190mUrl() {
        Dialogs.sayAbsent("Game portal", "This version has no game portal.");
    }

    public static void addToScreen() {
        Dialogs.sayAbsent("Shortcut", "This version has no shortcut.");
    }

    public static void buyProduct(String productId) {
        Dialogs.sayAbsent("Coin packs", "This version sells nothing.");
    }

    public static void showPickPhotoWindow() {
        Dialogs.sayAbsent("Photos", "This version cannot pick a photo.");
    }

    // Advertising, analytics and the busy indicator are only logged.

    public static void loadAD() {
        Log.info("loadAD");
    }

    public static void showAD(boolean show) {
        Log.info("showAD " + show);
    }

    public static void removeAD() {
        Log.info("removeAD");
    }

    public static void moveAdTop() {
        Log.info("moveAdTop");
    }

    public static void moveAdDown() {
        Log.info("moveAdDown");
    }

    public static void showADInterstritial() {
        Log.info("showADInterstritial");
    }

    public static void showMCAdStickee(boolean show, int place) {
        Log.info("showMCAdStickee " + show + " " + place);
    }

    public static void showInmobi(boolean show) {
        Log.info("showInmobi " + show);
    }

    public static void loadInmobi() {
        Log.info("loadInmobi");
    }

    public static void showTJ() {
        Log.info("showTJ");
    }

    public static void loadChartBoost() {
        Log.info("loadChartBoost");
    }

    public static void logFlurryEvent(String event) {
        Log.info("logFlurryEvent " + event);
    }

    public static void logFlurryTimedEvent(String event) {
        Log.info("logFlurryTimedEvent " + event);
    }

    public static void endFlurryTimedEvent(String event) {
        Log.info("endFlurryTimedEvent " + event);
    }

    public static void showLoadingIndicator() {
        Log.info("showLoadingIndicator");
    }

    public static void hideLoadingIndicator() {
        Log.info("hideLoadingIndicator");
    }
}
