package princesscare;

/** Lines for the terminal. Only errors are printed unless the game was started with --verbose. */
final class Log {
    private static volatile boolean verbose;

    private Log() {}

    static void setVerbose(boolean on) {
        verbose = on;
    }

    static void info(String line) {
        if (verbose) System.err.println(line);
    }

    static void error(String line) {
        System.err.println(line);
    }
}
