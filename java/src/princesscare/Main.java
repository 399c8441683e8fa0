package princesscare;

import java.nio.file.Path;

/**
 * Starts the game. The library is found on {@code java.library.path} and the baked content in the folder
 * named by the property {@code princesscare.content}.
 */
public final class Main {
    private static final String USAGE = "usage: scripts/play [--save DIR] [--scene NAME] [--verbose]";

    private Main() {}

    public static void main(String[] args) {
        // The dialogs are sized in the pixels of the game's window, and their text is smooth on any desktop.
        System.setProperty("sun.java2d.uiScale", "1");
        System.setProperty("awt.useSystemAAFontSettings", "on");
        // Exit outright, or a dialog that is still open would keep the process alive.
        System.exit(play(args));
    }

    /** Runs the game on the calling thread until it ends, and returns the exit code. */
    static int play(String... args) {
        String save = null;
        String scene = "";
        boolean verbose = false;
        for (int i = 0; i < args.length; i++) {
            boolean hasValue = i + 1 < args.length;
            if (args[i].equals("--save") && hasValue) {
                save = args[++i];
            } else if (args[i].equals("--scene") && hasValue) {
                scene = args[++i];
            } else if (args[i].equals("--verbose")) {
                verbose = true;
            } else {
                System.err.println(USAGE);
                return 2;
            }
        }

        try {
            System.loadLibrary("princesscare");
        } catch (UnsatisfiedLinkError e) {
            Log.error("The game's library cannot be loaded: " + e.getMessage());
            return 1;
        }

        Log.setVerbose(verbose);
        Path content = Path.of(System.getProperty("princesscare.content", "content"));
        if (save == null) save = Engine.defaultSaveFolder();
        return Engine.start(content, Path.of(save), scene, verbose);
    }
}
