package princesscare;

import java.util.HashMap;
import java.util.Map;
import java.util.concurrent.Future;
import java.util.concurrent.ScheduledThreadPoolExecutor;
import java.util.concurrent.TimeUnit;

/**
 * Reminders as desktop notifications. The game schedules them when its window is minimised and cancels them
 * when it is back; they do not outlive the process. Called on the engine's thread.
 */
final class Reminders {
    private static final String GAME = "Princess Care";

    private static final Map<Integer, Future<?>> pending = new HashMap<>();
    /** The desktop's own id of each reminder on show. Touched by the courier only. */
    private static final Map<Integer, String> shown = new HashMap<>();
    /** Started by the first reminder, so that a launch does not pay for it. */
    private static ScheduledThreadPoolExecutor courier;
    private static boolean closed;

    private Reminders() {}

    /** Replaces a pending reminder with the same id. */
    static void schedule(int id, String title, String message, int seconds) {
        if (closed) return;
        if (courier == null) {
            courier = new ScheduledThreadPoolExecutor(1);
            courier.setRemoveOnCancelPolicy(true);
        }
        cancel(id);
        String heading = title.isEmpty() ? GAME : title;
        pending.put(id, courier.schedule(() -> show(id, heading, message), seconds, TimeUnit.SECONDS));
    }

    static void cancel(int id) {
        Future<?> reminder = pending.remove(id);
        if (reminder != null) reminder.cancel(false);
    }

    /** Takes a reminder that has already appeared off the desktop. */
    static void withdraw(int id) {
        if (courier != null) courier.execute(() -> hide(id));
    }

    /** Drops all reminders, and any that are scheduled from now on. */
    static void shutDown() {
        closed = true;
        if (courier != null) courier.shutdownNow();
        courier = null;
    }

    private static void show(int id, String heading, String message) {
        Programs.run("notify-send", "--app-name", GAME, "--print-id", "--", heading, message)
                .ifPresent(desktopId -> shown.put(id, desktopId));
    }

    private static void hide(int id) {
        String desktopId = shown.remove(id);
        if (desktopId == null) return;
        Programs.run("gdbus", "call", "--session", "--dest", "org.freedesktop.Notifications",
                "--object-path", "/org/freedesktop/Notifications",
                "--method", "org.freedesktop.Notifications.CloseNotification", "--", desktopId);
    }
}
