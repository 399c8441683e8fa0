package princesscare;

/**
 * What the platform reports to the game. All of these belong on the engine's thread, so they are called
 * through its queue: {@code Engine.post(PubShareService::didCompleteVideo)}.
 */
final class PubShareService {
    private PubShareService() {}

    /** Credits a coin pack, then tells the current scene. */
    static native void didPurchaseSuccess(String productId);

    /** Only tells the current scene. */
    static native void productPurchaseSucceeded(String productId);

    static native void didCompleteVideo();

    static native void onUnityAdsVideoCompleted();

    /** Slides in the bar that invites to a rewarded video. */
    static native void showWarnVideo();

    static native void removeWarnVideo();

    /** Announces the end of the engine; the game schedules its reminders. */
    static native void endDirector();

    static native void setWritablePaht(String path);

    static native void pictureDidSave(int result);

    static native void changeTotalMoney(int amount);
}
