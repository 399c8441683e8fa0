package princesscare;

import java.awt.Color;
import java.awt.Font;
import java.awt.FontFormatException;
import java.awt.Graphics;
import java.awt.Graphics2D;
import java.awt.RenderingHints;
import java.io.File;
import java.io.IOException;

/** The game's colours and typeface, at the size of its window. Lengths are in the game's design points. */
record Look(float scale) {
    /** A raised surface: lit at the top, with a darker edge below. */
    record Shades(Color light, Color main, Color edge) {}

    static final Shades PINK = new Shades(new Color(0xff93c0), new Color(0xf2599b), new Color(0xc93a7d));
    static final Shades GREEN = new Shades(new Color(0x7fe0ab), new Color(0x3fc183), new Color(0x2a9a65));
    static final Color BLUSH = new Color(0xffc2dc);
    static final Color GOLD = new Color(0xffd45e);
    static final Color LILAC = new Color(0xeadcff);
    static final Color PAPER = new Color(0xfffaf2);
    static final Color INK = new Color(0x5b2a6e);

    private static final String TYPEFACE_FILE = "fonts/system.ttf";
    private static final Font TYPEFACE = loadTypeface();

    int pixels(float points) {
        return Math.round(points * scale);
    }

    Font font(float points) {
        return TYPEFACE.deriveFont(points * scale);
    }

    /** A smoothing copy of the context that draws in design points. The caller disposes of it. */
    Graphics2D pen(Graphics graphics) {
        Graphics2D pen = (Graphics2D) graphics.create();
        pen.setRenderingHint(RenderingHints.KEY_ANTIALIASING, RenderingHints.VALUE_ANTIALIAS_ON);
        pen.setRenderingHint(RenderingHints.KEY_STROKE_CONTROL, RenderingHints.VALUE_STROKE_PURE);
        pen.scale(scale, scale);
        return pen;
    }

    private static Font loadTypeface() {
        try {
            File file = Engine.contentFolder().resolve(TYPEFACE_FILE).toFile();
            return Font.createFont(Font.TRUETYPE_FONT, file);
        } catch (IOException | FontFormatException e) {
            Log.error("Cannot read " + TYPEFACE_FILE);
            return new Font(Font.SANS_SERIF, Font.BOLD, 1);
        }
    }
}
