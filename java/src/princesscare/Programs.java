package princesscare;

import java.io.IOException;
import java.lang.ProcessBuilder.Redirect;
import java.nio.charset.StandardCharsets;
import java.util.Optional;

/** The desktop's own helper programs, any of which may be missing. No shell sees the arguments. */
final class Programs {
    private Programs() {}

    /** Waits for the program and returns what it printed, or nothing when it is missing or fails. */
    static Optional<String> run(String... command) {
        try {
            Process process = new ProcessBuilder(command).redirectError(Redirect.DISCARD).start();
            String output = new String(process.getInputStream().readAllBytes(), StandardCharsets.UTF_8);
            if (process.waitFor() == 0) return Optional.of(output.strip());
            Log.info(command[0] + " failed");
        } catch (IOException e) {
            Log.info(e.getMessage());
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
        }
        return Optional.empty();
    }
}
