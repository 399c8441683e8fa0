package princesscare;

import java.nio.file.Path;
import java.util.Queue;
import java.util.concurrent.ConcurrentLinkedQueue;

/** The native engine, which takes over the thread that starts it. Other threads reach it by {@link #post}. */
final class Engine {
    private static final Queue<Runnable> calls = new ConcurrentLinkedQueue<>();
    private static volatile Path contentFolder;
    private static volatile Path writableFolder;
    private static boolean ending;

    private Engine() {}

    /** Plays until the game ends, and returns the exit code. */
    static int start(Path content, Path save, String scene, boolean verbose) {
        contentFolder = content.toAbsolutePath();
        writableFolder = save.toAbsolutePath();
        PubShareService.setWritablePaht(writableFolder.toString());
        return run(contentFolder.toString(), writableFolder.toString(), scene, verbose);
    }

    static Path contentFolder() {
        return contentFolder;
    }

    static Path writableFolder() {
        return writableFolder;
    }

    /** Has the engine's thread make the call before its next step, also while the window is minimised. */
    static void post(Runnable call) {
        calls.add(call);
    }

    /** Ends the game cleanly. Any thread may call this; the engine does when its window is closed. */
    static void quit() {
        post(Engine::end);
    }

    private static void end() {
        if (ending) return;
        ending = true;
        // Nothing will be left to deliver the reminders that the game asks for on its way out.
        Reminders.shutDown();
        PubShareService.endDirector();
        requestQuit();
    }

    /** Called by the engine before each step. */
    private static void runPostedCalls() {
        for (Runnable call; (call = calls.poll()) != null; ) call.run();
    }

    /** Called by the engine. A dialog would otherwise stay behind, floating over other programs. */
    private static void windowMinimised() {
        Dialogs.closeCurrent();
    }

    static native String defaultSaveFolder();

    /** The game's window on the screen, in pixels: x, y, width, height. Engine thread only. */
    static native int[] windowBounds();

    private static native int run(String contentFolder, String saveFolder, String scene, boolean verbose);

    private static native void requestQuit();
}
