package princesscare;

import java.awt.EventQueue;
import java.awt.GraphicsEnvironment;
import java.awt.Rectangle;
import java.nio.file.Path;
import java.util.function.Consumer;

/**
 * The platform's dialogs, one at a time, on top of the game's window. They are asked for on the engine's
 * thread and shown on Swing's, where their callbacks run too. Swing is not loaded before the first.
 */
final class Dialogs {
    static final String THREAD_NAME = "dialog opener";

    private static final int VIDEO_MILLIS = 3000;
    private static final Runnable NOTHING = () -> {};

    /** Set on Swing's thread only. */
    private static volatile Card current;

    private Dialogs() {}

    static void confirmExit(Runnable onYes) {
        show("Leaving already?", "Do you want to quit the game?", onYes, card -> {
            card.addButton("Yes", Look.PINK, onYes);
            card.addButton("No", Look.GREEN, NOTHING);
        });
    }

    /** The reward is given however the notice goes away. */
    static void standInForVideo(Runnable onEnd) {
        show("Free coins!", "No video today. Your coins are on their way!", onEnd, card -> {
            card.closeAfter(VIDEO_MILLIS);
            card.whenClosed(onEnd);
        });
    }

    static void offerPicture(String file) {
        Path picture = Path.of(file).toAbsolutePath();
        show("What a picture!", "It is saved here:", () -> Log.error(picture.toString()), card -> {
            card.addSmallPrint(picture.toString());
            card.addPicture(picture);
            card.addButton("Close", Look.PINK, NOTHING);
            card.addButton("Open", Look.GREEN, () -> new Thread(() -> open(picture)).start());
        });
    }

    static void sayAbsent(String title, String line) {
        show(title, line, NOTHING, card -> card.addButton("OK", Look.GREEN, NOTHING));
    }

    static void closeCurrent() {
        if (current != null) EventQueue.invokeLater(() -> current.close());
    }

    private static void open(Path picture) {
        if (Programs.run("xdg-open", picture.toString()).isEmpty()) {
            Engine.post(() -> sayAbsent("Oh no!", "No program here could open the picture."));
        }
    }

    /** Where Java has no screen, the line goes to the terminal and {@code unasked} runs instead. */
    private static void show(String title, String line, Runnable unasked, Consumer<Card> furnish) {
        int[] window = Engine.windowBounds();
        // Even asking for Swing's thread loads the toolkit, which would cost the game several frames.
        new Thread(() -> {
            if (GraphicsEnvironment.isHeadless()) {
                Log.error(line);
                unasked.run();
                return;
            }
            Rectangle over = new Rectangle(window[0], window[1], window[2], window[3]);
            EventQueue.invokeLater(() -> present(title, line, over, furnish));
        }, THREAD_NAME).start();
    }

    private static void present(String title, String line, Rectangle over, Consumer<Card> furnish) {
        if (current != null && current.raiseIfTitled(title)) return;
        if (current != null) current.close();
        current = new Card(title, line, over);
        furnish.accept(current);
        current.open();
    }
}
