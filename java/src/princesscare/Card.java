package princesscare;

import java.awt.BasicStroke;
import java.awt.Color;
import java.awt.Component;
import java.awt.Dimension;
import java.awt.FlowLayout;
import java.awt.GradientPaint;
import java.awt.Graphics;
import java.awt.Graphics2D;
import java.awt.GraphicsDevice.WindowTranslucency;
import java.awt.Image;
import java.awt.Rectangle;
import java.awt.event.KeyEvent;
import java.awt.event.WindowAdapter;
import java.awt.event.WindowEvent;
import java.awt.geom.RoundRectangle2D;
import java.nio.file.Path;
import javax.swing.BorderFactory;
import javax.swing.Box;
import javax.swing.BoxLayout;
import javax.swing.ImageIcon;
import javax.swing.JButton;
import javax.swing.JComponent;
import javax.swing.JDialog;
import javax.swing.JLabel;
import javax.swing.JPanel;
import javax.swing.JTextArea;
import javax.swing.KeyStroke;
import javax.swing.Timer;
import javax.swing.WindowConstants;

/** A small window that looks like the game's own panels, filled from top to bottom. Swing's thread only. */
final class Card {
    private static final float WIDE = 580;
    private static final float PADDING = 52;
    private static final float INNER = WIDE - 2 * PADDING;
    private static final float CORNER = 96;

    private final Rectangle over;
    private final Look look;
    private final JDialog window = new JDialog();
    private final JPanel column = new Paper();
    private final JPanel buttons = new JPanel(new FlowLayout(FlowLayout.CENTER, 0, 0));
    private JButton lastButton;
    private Runnable whenClosed = () -> {};

    /** The card will be centred on {@code over}, and sized as if that were the game's screen. */
    Card(String title, String line, Rectangle over) {
        this.over = over;
        look = new Look(Math.max(0.5f, Math.min(over.width / 640f, over.height / 1136f)));

        int padding = look.pixels(PADDING);
        column.setLayout(new BoxLayout(column, BoxLayout.Y_AXIS));
        column.setBorder(BorderFactory.createEmptyBorder(padding, padding, padding, padding));
        buttons.setOpaque(false);
        addText(title, 54, Look.PINK.main());
        addText(line, 32, Look.INK);

        window.setTitle(title);
        window.setUndecorated(true);
        window.setAlwaysOnTop(true);
        window.setContentPane(column);
        closeOnEscapeAndWithWindow();
    }

    /** A line of any length, which can be selected and copied. */
    void addSmallPrint(String text) {
        JTextArea area = new JTextArea(text);
        area.setFont(look.font(22));
        area.setForeground(Look.INK);
        area.setBackground(Look.LILAC);
        int margin = look.pixels(10);
        area.setBorder(BorderFactory.createEmptyBorder(margin, margin, margin, margin));
        area.setEditable(false);
        area.setLineWrap(true);
        area.setSize(look.pixels(INNER), Short.MAX_VALUE); // It wraps at the width that it has.
        add(area);
    }

    void addPicture(Path file) {
        // Not by name: the toolkit would remember the previous picture of that name.
        Image picture = new ImageIcon(window.getToolkit().createImage(file.toString())).getImage();
        add(new JLabel(new ImageIcon(picture.getScaledInstance(-1, look.pixels(380), Image.SCALE_SMOOTH))));
    }

    /** Buttons stand in one row at the bottom and close the card. The last one has the focus. */
    void addButton(String label, Look.Shades shades, Runnable action) {
        lastButton = new PillButton(label, shades, look);
        lastButton.addActionListener(event -> {
            close();
            action.run();
        });
        buttons.add(lastButton);
    }

    /** Adds a bar that fills up in the given time and then closes the card. */
    void closeAfter(int millis) {
        add(new Countdown(millis));
    }

    void whenClosed(Runnable action) {
        whenClosed = action;
    }

    void open() {
        if (lastButton != null) add(buttons);
        window.pack();
        window.setSize(look.pixels(WIDE), window.getHeight());
        window.setLocation((int) over.getCenterX() - window.getWidth() / 2,
                (int) over.getCenterY() - window.getHeight() / 2);
        if (window.getGraphicsConfiguration().getDevice()
                .isWindowTranslucencySupported(WindowTranslucency.PERPIXEL_TRANSPARENT)) {
            int corner = look.pixels(CORNER);
            window.setShape(
                    new RoundRectangle2D.Float(0, 0, window.getWidth(), window.getHeight(), corner, corner));
        }
        if (lastButton != null) lastButton.requestFocusInWindow();
        window.setVisible(true);
    }

    /** Brings the card to the front, provided that it is still open and has this title. */
    boolean raiseIfTitled(String title) {
        if (!window.isVisible() || !window.getTitle().equals(title)) return false;
        window.toFront();
        return true;
    }

    void close() {
        if (!window.isVisible()) return;
        window.dispose();
        whenClosed.run();
    }

    private void closeOnEscapeAndWithWindow() {
        column.registerKeyboardAction(event -> close(), KeyStroke.getKeyStroke(KeyEvent.VK_ESCAPE, 0),
                JComponent.WHEN_IN_FOCUSED_WINDOW);
        window.setDefaultCloseOperation(WindowConstants.DO_NOTHING_ON_CLOSE);
        window.addWindowListener(new WindowAdapter() {
            @Override
            public void windowClosing(WindowEvent event) {
                close();
            }
        });
    }

    /** Wraps the text at spaces and centres each line. */
    private void addText(String text, float points, Color color) {
        Box lines = Box.createVerticalBox();
        JLabel line = null;
        for (String word : text.split(" ")) {
            if (line != null && fits(line, line.getText() + " " + word)) {
                line.setText(line.getText() + " " + word);
                continue;
            }
            line = new JLabel(word);
            line.setFont(look.font(points));
            line.setForeground(color);
            line.setAlignmentX(Component.CENTER_ALIGNMENT);
            lines.add(line);
        }
        add(lines);
    }

    private boolean fits(JLabel label, String text) {
        return label.getFontMetrics(label.getFont()).stringWidth(text) <= look.pixels(INNER);
    }

    private void add(JComponent part) {
        part.setAlignmentX(Component.CENTER_ALIGNMENT);
        column.add(part);
        column.add(Box.createVerticalStrut(look.pixels(16)));
    }

    /** Cream paper with a dotted hem in a raised pink frame. */
    @SuppressWarnings("serial")
    private final class Paper extends JPanel {
        @Override
        protected void paintComponent(Graphics graphics) {
            graphics.setColor(Look.PINK.edge());
            graphics.fillRect(0, 0, getWidth(), getHeight());

            Graphics2D pen = look.pen(graphics);
            float high = getHeight() / look.scale() - 10;
            pen.setPaint(new GradientPaint(0, 0, Look.PINK.light(), 0, high, Look.PINK.main()));
            pen.fill(inset(-2, high));
            pen.setColor(Look.PAPER);
            pen.fill(inset(20, high));
            pen.setColor(Look.BLUSH);
            pen.setStroke(new BasicStroke(5, BasicStroke.CAP_ROUND, BasicStroke.JOIN_ROUND, 1,
                    new float[] {0.1f, 14}, 0));
            pen.draw(inset(34, high));
            pen.dispose();
        }

        private RoundRectangle2D inset(float by, float high) {
            return new RoundRectangle2D.Float(by, by, WIDE - 2 * by, high - 2 * by, CORNER - by, CORNER - by);
        }
    }

    @SuppressWarnings("serial")
    private final class Countdown extends JComponent {
        private static final float HIGH = 36;
        private float done;

        Countdown(int millis) {
            setPreferredSize(new Dimension(look.pixels(INNER), look.pixels(HIGH)));
            long start = System.nanoTime();
            new Timer(16, event -> {
                done = Math.min(1, (System.nanoTime() - start) / 1e6f / millis);
                repaint();
                if (done < 1) return;
                ((Timer) event.getSource()).stop();
                close();
            }).start();
        }

        @Override
        protected void paintComponent(Graphics graphics) {
            Graphics2D pen = look.pen(graphics);
            pen.setColor(Look.LILAC);
            pen.fill(PillButton.pill(0, 0, INNER - 2, HIGH - 1));
            pen.setColor(Look.GOLD);
            pen.fill(PillButton.pill(0, 0, HIGH + (INNER - 2 - HIGH) * done, HIGH - 1));
            pen.dispose();
        }
    }
}
