package princesscare;

import java.awt.BasicStroke;
import java.awt.Color;
import java.awt.Cursor;
import java.awt.Dimension;
import java.awt.GradientPaint;
import java.awt.Graphics;
import java.awt.Graphics2D;
import java.awt.Shape;
import java.awt.event.KeyEvent;
import java.awt.font.TextLayout;
import java.awt.geom.AffineTransform;
import java.awt.geom.RoundRectangle2D;
import javax.swing.JButton;
import javax.swing.KeyStroke;

/** A button that looks like the game's own: raised, glossy, and sinking when pressed. */
@SuppressWarnings("serial")
final class PillButton extends JButton {
    private static final float WIDE = 200;
    private static final float HIGH = 80;
    private static final float DEPTH = 9;
    private static final float MARGIN = 8;

    private final Look look;
    private final Look.Shades shades;

    PillButton(String label, Look.Shades shades, Look look) {
        super(label);
        this.look = look;
        this.shades = shades;
        setContentAreaFilled(false);
        setBorderPainted(false);
        registerKeyboardAction(event -> doClick(), KeyStroke.getKeyStroke(KeyEvent.VK_ENTER, 0),
                WHEN_FOCUSED);
        setCursor(Cursor.getPredefinedCursor(Cursor.HAND_CURSOR));
        setPreferredSize(
                new Dimension(look.pixels(WIDE + 2 * MARGIN), look.pixels(HIGH + DEPTH + 2 * MARGIN)));
    }

    @Override
    protected void paintComponent(Graphics graphics) {
        Graphics2D pen = look.pen(graphics);
        pen.translate(MARGIN, MARGIN);
        if (hasFocus()) {
            pen.setColor(Look.GOLD);
            pen.setStroke(new BasicStroke(10));
            pen.draw(new RoundRectangle2D.Float(0, 0, WIDE, HIGH + DEPTH, HIGH, HIGH));
        }
        pen.setColor(shades.edge());
        pen.fill(pill(0, DEPTH, WIDE, HIGH));

        if (getModel().isArmed() && getModel().isPressed()) pen.translate(0, DEPTH - 2);
        pen.setPaint(new GradientPaint(0, 0, shades.light(), 0, HIGH, shades.main()));
        pen.fill(pill(0, 0, WIDE, HIGH));
        pen.setColor(new Color(255, 255, 255, 80));
        pen.fill(pill(24, 7, WIDE - 48, 19));
        paintLabel(pen);
        pen.dispose();
    }

    private void paintLabel(Graphics2D pen) {
        TextLayout text = new TextLayout(getText(), new Look(1).font(42), pen.getFontRenderContext());
        float left = (WIDE - text.getAdvance()) / 2;
        Shape letters = text.getOutline(AffineTransform.getTranslateInstance(left, 55));
        pen.setColor(shades.edge());
        pen.setStroke(new BasicStroke(8, BasicStroke.CAP_ROUND, BasicStroke.JOIN_ROUND));
        pen.draw(letters);
        pen.setColor(Color.WHITE);
        pen.fill(letters);
    }

    static Shape pill(float x, float y, float width, float height) {
        return new RoundRectangle2D.Float(x, y, width, height, height, height);
    }
}
