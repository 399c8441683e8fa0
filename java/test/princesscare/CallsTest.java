package princesscare;

import static princesscare.Probe.expect;

import java.lang.ref.WeakReference;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.List;

/** Native code calls Java, well and badly. */
final class CallsTest {
    private static final String SELF = "princesscare/CallsTest";
    private static final Path DESKTOP_LOG = Path.of("desktop.log");

    private static WeakReference<String> lastArgument;

    public static void main(String[] args) throws Exception {
        try {
            argumentsAndResultsCrossUnharmed();
            aFailedCallGivesNothingAndLeavesNothingPending();
            noReferenceIsHeld();
            remindersReachTheDesktopUnlessCancelled();
        } finally {
            Reminders.shutDown();
        }
    }

    private static void argumentsAndResultsCrossUnharmed() {
        expect("I’m 👑 2 true", Probe.relay(SELF, "echo", "I’m 👑", 3));
        expect(" 0 true", Probe.relay(SELF, "echo", null, 1));
        expect(true, Probe.askFromNewThread(false));
        expect(false, Probe.askFromNewThread(true));
    }

    private static void aFailedCallGivesNothingAndLeavesNothingPending() {
        for (String method : List.of("absent", "negate", "fail", "nothing")) {
            expect("", Probe.relay(SELF, method, "text", 100));
        }
        expect("", Probe.relay("princesscare/Absent", "echo", "text", 100));
    }

    private static void noReferenceIsHeld() {
        expect("collected", Probe.relay(SELF, "failThenLookBack", "text", 2));
    }

    private static void remindersReachTheDesktopUnlessCancelled() throws Exception {
        Files.writeString(DESKTOP_LOG, "");
        Probe.remind();
        expect(List.of("notify-send I’m so hungry! $(reboot)", "notify-send last"), awaitDesktop(2));
        NQJni.cancelIssuedNotification(2);
        NQJni.cancelIssuedNotification(1);
        expect("gdbus 41", awaitDesktop(3).get(2));
    }

    private static List<String> awaitDesktop(int lines) throws Exception {
        while (Files.readAllLines(DESKTOP_LOG).size() < lines) Thread.sleep(10);
        return Files.readAllLines(DESKTOP_LOG);
    }

    static String echo(String text, int round, boolean flag) {
        return text + " " + round + " " + flag;
    }

    static boolean negate(boolean flag) {
        return !flag;
    }

    static String fail(String text, int round, boolean flag) {
        throw new IllegalStateException(text);
    }

    static String nothing(String text, int round, boolean flag) {
        return null;
    }

    /** Both rounds lie within one native call, whose end would release the references anyway. */
    static String failThenLookBack(String text, int round, boolean flag) {
        if (round == 0) {
            lastArgument = new WeakReference<>(text);
            throw new IllegalStateException(text);
        }
        System.gc();
        return lastArgument.get() == null ? "collected" : "held";
    }
}
