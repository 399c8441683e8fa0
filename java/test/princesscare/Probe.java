package princesscare;

import java.util.Objects;

/** Makes native code call Java on a test's behalf. Its library has a copy of the bridge to itself. */
final class Probe {
    static {
        System.loadLibrary("probe");
    }

    private Probe() {}

    /** Calls {@code String method(String text, int round, boolean flag)} so many times; the last answer. */
    static native String relay(String owner, String method, String text, int times);

    /** Calls {@link CallsTest#negate} from a thread that the JVM has never seen. */
    static native boolean askFromNewThread(boolean flag);

    /** Schedules, replaces and cancels reminders; those left are due in a second. */
    static native void remind();

    /** Calls all of NQJni but the reminders and the exit, and returns the complaints in the log. */
    static native String callEveryService();

    static native void pressBack();

    static native int savedCoins(String folder);

    static void expect(Object expected, Object actual) {
        if (!Objects.equals(expected, actual)) {
            throw new AssertionError("expected " + expected + ", got " + actual);
        }
    }
}
