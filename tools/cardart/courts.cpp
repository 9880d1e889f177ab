#include "art.h"
#include "palette.h"

namespace {

struct Colours
{
    QRgb robe; // left half of the robe, and the main colour of the headwear
    QRgb robe2; // right half
    QRgb trim;
    QRgb hair;
};

Colours coloursFor(Suit suit)
{
    switch (suit) {
    case Suit::Spades:
        return {Ink::Blue, Ink::Black, Ink::Yellow, Ink::Black};
    case Suit::Hearts:
        return {Ink::Red, Ink::Yellow, Ink::Blue, Ink::Brown};
    case Suit::Diamonds:
        return {Ink::Yellow, Ink::Red, Ink::Blue, Ink::Gold};
    case Suit::Clubs:
        return {Ink::Blue, Ink::Red, Ink::Yellow, Ink::Brown};
    }
    return {};
}

constexpr double Outline = 0.5;

void fill(QPainter &p, const QPainterPath &path, QRgb colour, bool outline = true)
{
    p.setBrush(QColor(colour));
    p.setPen(outline ? QPen(QColor(Ink::Black), Outline) : QPen(Qt::NoPen));
    p.drawPath(path);
}

QPainterPath ellipse(double cx, double cy, double rx, double ry)
{
    QPainterPath path;
    path.addEllipse(QPointF(cx, cy), rx, ry);
    return path;
}

QPainterPath polygon(std::initializer_list<QPointF> pts)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(pts)));
    path.closeSubpath();
    return path;
}

void line(QPainter &p, QPointF a, QPointF b, QRgb colour, double width)
{
    p.setPen(QPen(QColor(colour), width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, b);
}

// Shoulders and robe, cut off by the dividing line further down.
void paintRobe(QPainter &p, const Colours &c, int rank)
{
    const QPainterPath body = polygon(
        {{-5, -17}, {-14, -15.5}, {-20, -10}, {-22, 8}, {22, 8}, {20, -10}, {14, -15.5}, {5, -17}});
    fill(p, body, c.robe);
    p.save();
    p.setClipRect(QRectF(0, -40, 30, 50));
    fill(p, body, c.robe2);
    p.restore();

    // Sleeve folds
    p.setPen(QPen(QColor(Ink::Black), Outline));
    p.setBrush(Qt::NoBrush);
    QPainterPath folds;
    folds.moveTo(-15, -12);
    folds.quadTo(-13, -4, -15, 6);
    folds.moveTo(15, -12);
    folds.quadTo(13, -4, 15, 6);
    p.drawPath(folds);

    // Central band with buttons or jewels
    const QPainterPath band = polygon({{-3.2, -16}, {3.2, -16}, {4.5, 8}, {-4.5, 8}});
    fill(p, band, c.trim);
    for (int i = 0; i < 4; ++i)
        fill(p, ellipse(0, -12 + i * 5, 1.0, 1.0), rank == 11 ? Ink::White : Ink::Red);

    if (rank == 13) {
        // Ermine tippet over the shoulders
        QPainterPath tippet;
        tippet.moveTo(-5, -17);
        tippet.cubicTo(-12, -16.5, -17, -14, -18, -9);
        tippet.cubicTo(-12, -10, -7, -11, 0, -10.5);
        tippet.cubicTo(7, -11, 12, -10, 18, -9);
        tippet.cubicTo(17, -14, 12, -16.5, 5, -17);
        tippet.closeSubpath();
        fill(p, tippet, Ink::White);
        for (double x : {-13.0, -8.0, 8.0, 13.0})
            fill(p, polygon({{x - 0.6, -14}, {x + 0.6, -14}, {x, -12.2}}), Ink::Black, false);
    } else if (rank == 12) {
        // Necklace
        for (int i = -3; i <= 3; ++i)
            fill(p, ellipse(i * 2.0, -15.6 + 0.22 * i * i, 0.75, 0.75), Ink::Yellow);
    } else {
        // Slashed doublet
        for (double x : {-17.0, -11.0, 11.0, 17.0})
            line(p, {x, -8}, {x, 2}, c.trim, 1.2);
    }
}

void paintFace(QPainter &p, int rank)
{
    fill(p, polygon({{-2.3, -20}, {2.3, -20}, {2.6, -16.2}, {-2.6, -16.2}}), Ink::Skin);
    fill(p, ellipse(0, -24.5, 5.0, 6.0), Ink::Skin);
    // Eyes, brows, nose and mouth
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(Ink::Black));
    p.drawEllipse(QPointF(-2, -25.3), 0.6, 0.6);
    p.drawEllipse(QPointF(2, -25.3), 0.6, 0.6);
    line(p, {-3, -26.8}, {-1.1, -27.1}, Ink::Black, 0.45);
    line(p, {1.1, -27.1}, {3, -26.8}, Ink::Black, 0.45);
    QPainterPath nose;
    nose.moveTo(0, -25);
    nose.lineTo(0.7, -22.6);
    nose.lineTo(-0.2, -22.4);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(Ink::SkinShade), 0.6));
    p.drawPath(nose);
    if (rank != 13)
        line(p, {-1.2, -20.9}, {1.2, -20.9}, Ink::Red, 0.8);
    // Cheeks
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(Ink::Pink));
    if (rank == 12) {
        p.drawEllipse(QPointF(-3, -22.6), 0.9, 0.6);
        p.drawEllipse(QPointF(3, -22.6), 0.9, 0.6);
    }
}

void paintKing(QPainter &p, const Colours &c)
{
    // Hair falling behind the ears
    fill(p, polygon({{-5.8, -30}, {5.8, -30}, {6.8, -20}, {-6.8, -20}}), c.hair);
    paintFace(p, 13);
    // Full beard and moustache
    QPainterPath beard;
    beard.moveTo(-5, -24);
    beard.cubicTo(-5, -18, -3, -15, 0, -14);
    beard.cubicTo(3, -15, 5, -18, 5, -24);
    beard.cubicTo(3.5, -21, 2, -20, 0, -20);
    beard.cubicTo(-2, -20, -3.5, -21, -5, -24);
    fill(p, beard, c.hair);
    QPainterPath moustache;
    moustache.moveTo(0, -22.2);
    moustache.cubicTo(-1.5, -22.8, -3.2, -22, -3.6, -20.6);
    moustache.cubicTo(-2, -21.2, -1, -21.2, 0, -21.4);
    moustache.cubicTo(1, -21.2, 2, -21.2, 3.6, -20.6);
    moustache.cubicTo(3.2, -22, 1.5, -22.8, 0, -22.2);
    fill(p, moustache, c.hair, false);
    line(p, {-1, -19.8}, {1, -19.8}, Ink::Red, 0.7);
    // Big crown: band, five points with pearls, a red cap inside
    fill(p, ellipse(0, -32.5, 5.5, 3), Ink::Red);
    QPainterPath crown;
    crown.moveTo(-7, -29);
    crown.lineTo(-7.5, -36.5);
    crown.lineTo(-4.5, -33);
    crown.lineTo(-2.4, -38);
    crown.lineTo(0, -33.5);
    crown.lineTo(2.4, -38);
    crown.lineTo(4.5, -33);
    crown.lineTo(7.5, -36.5);
    crown.lineTo(7, -29);
    crown.closeSubpath();
    fill(p, crown, Ink::Yellow);
    fill(p, polygon({{-7.2, -31.5}, {7.2, -31.5}, {7, -29}, {-7, -29}}), Ink::Gold);
    for (QPointF pt :
        {QPointF(-7.5, -36.8), QPointF(-2.4, -38.3), QPointF(2.4, -38.3), QPointF(7.5, -36.8)})
        fill(p, ellipse(pt.x(), pt.y(), 0.9, 0.9), Ink::White);
    fill(p, ellipse(0, -30.2, 1.0, 0.9), Ink::Red);
    fill(p, ellipse(-4, -30.2, 0.8, 0.7), Ink::Blue);
    fill(p, ellipse(4, -30.2, 0.8, 0.7), Ink::Blue);
    // Sword held upright
    const double sx = 15;
    fill(p, polygon({{sx - 1, -15}, {sx - 1, -35}, {sx, -38.5}, {sx + 1, -35}, {sx + 1, -15}}),
        Ink::Steel);
    line(p, {sx, -35}, {sx, -16}, Ink::White, 0.4);
    fill(p, polygon({{sx - 4, -15.8}, {sx + 4, -15.8}, {sx + 4, -14.2}, {sx - 4, -14.2}}),
        Ink::Yellow);
    fill(p, ellipse(sx, -11.5, 2.4, 2.0), Ink::Skin);
}

void paintQueen(QPainter &p, const Colours &c)
{
    // Long hair framing the face down to the shoulders
    QPainterPath hair;
    hair.moveTo(-5.5, -29);
    hair.cubicTo(-8.5, -26, -8, -20, -9.5, -15.5);
    hair.lineTo(-4, -16.5);
    hair.lineTo(4, -16.5);
    hair.lineTo(9.5, -15.5);
    hair.cubicTo(8, -20, 8.5, -26, 5.5, -29);
    hair.cubicTo(4, -32, -4, -32, -5.5, -29);
    fill(p, hair, c.hair);
    paintFace(p, 12);
    // Fringe
    QPainterPath fringe;
    fringe.moveTo(-5, -27);
    fringe.cubicTo(-4, -31.5, 4, -31.5, 5, -27);
    fringe.cubicTo(3, -28.6, -1, -28.4, -5, -27);
    fill(p, fringe, c.hair, false);
    // Veil over the back of the head, then the small crown
    QPainterPath veil;
    veil.moveTo(-6, -30);
    veil.cubicTo(-9, -31, -11, -24, -12, -15.5);
    veil.lineTo(-9.5, -15.5);
    veil.cubicTo(-8.5, -22, -7.5, -27, -5.5, -29);
    veil.closeSubpath();
    fill(p, veil, c.robe2);
    QPainterPath crown;
    crown.moveTo(-4.2, -30.5);
    crown.lineTo(-4.6, -34.4);
    crown.lineTo(-2.2, -32.4);
    crown.lineTo(0, -35.8);
    crown.lineTo(2.2, -32.4);
    crown.lineTo(4.6, -34.4);
    crown.lineTo(4.2, -30.5);
    crown.closeSubpath();
    fill(p, crown, Ink::Yellow);
    fill(p, ellipse(0, -36.2, 0.8, 0.8), Ink::Red);
    fill(p, ellipse(0, -31.6, 0.7, 0.6), Ink::Blue);
    // A flower held up in her hand
    const QPointF f(14, -29);
    line(p, {14.5, -14}, f, Ink::Green, 0.9);
    QPainterPath leaf;
    leaf.moveTo(14.3, -20);
    leaf.cubicTo(17, -22, 18.5, -21, 19, -23.5);
    leaf.cubicTo(16.5, -24, 15, -22.5, 14.3, -20);
    fill(p, leaf, Ink::Green);
    for (int i = 0; i < 5; ++i) {
        const double a = i * 72.0 - 90.0;
        const QPointF d(2.0 * qCos(qDegreesToRadians(a)), 2.0 * qSin(qDegreesToRadians(a)));
        fill(p, ellipse(f.x() + d.x(), f.y() + d.y(), 1.6, 1.6), Ink::Red);
    }
    fill(p, ellipse(f.x(), f.y(), 1.2, 1.2), Ink::Yellow);
    fill(p, ellipse(14.5, -12.5, 2.3, 1.9), Ink::Skin);
}

void paintJack(QPainter &p, const Colours &c)
{
    // Short curly hair
    for (double y : {-28.0, -25.5, -23.0}) {
        fill(p, ellipse(-5.2, y, 1.6, 1.5), c.hair);
        fill(p, ellipse(5.2, y, 1.6, 1.5), c.hair);
    }
    paintFace(p, 11);
    // Soft cap with a brim and a long feather sweeping back
    QPainterPath feather;
    feather.moveTo(3, -33);
    feather.cubicTo(7, -38, 12, -39, 16, -38.5);
    feather.cubicTo(13, -37, 9, -35, 6, -31);
    feather.closeSubpath();
    fill(p, feather, c.robe2);
    line(p, {4.5, -32.5}, {15, -38.3}, Ink::White, 0.4);
    QPainterPath cap;
    cap.moveTo(-6.5, -29.5);
    cap.cubicTo(-7.5, -35.5, 6.5, -37.5, 7, -29.5);
    cap.closeSubpath();
    fill(p, cap, c.robe);
    fill(p, polygon({{-7.2, -30.6}, {7.4, -30.6}, {7.2, -28.6}, {-7.4, -28.6}}), c.trim);
    // Halberd
    const double hx = 15;
    fill(p, polygon({{hx - 0.6, -12}, {hx - 0.6, -33}, {hx + 0.6, -33}, {hx + 0.6, -12}}),
        Ink::Brown);
    QPainterPath head;
    head.moveTo(hx, -38.8);
    head.lineTo(hx + 1.2, -34);
    head.lineTo(hx + 4.5, -35);
    head.cubicTo(hx + 4, -32, hx + 4, -30.5, hx + 4.5, -28.5);
    head.lineTo(hx, -30);
    head.lineTo(hx - 2.5, -31);
    head.lineTo(hx - 1, -33);
    head.lineTo(hx - 1.2, -34);
    head.closeSubpath();
    fill(p, head, Ink::Steel);
    fill(p, ellipse(hx, -14.5, 2.3, 1.9), Ink::Skin);
}

void paintHalf(QPainter &p, Suit suit, int rank)
{
    const Colours c = coloursFor(suit);
    paintRobe(p, c, rank);
    if (rank == 13)
        paintKing(p, c);
    else if (rank == 12)
        paintQueen(p, c);
    else
        paintJack(p, c);
    paintSuit(p, suit, QPointF(-17, -33.5), 7, false, suitColour(suit));
}

} // namespace

void paintCourt(QPainter &p, Suit suit, int rank)
{
    const QRectF frame(-23, -39.5, 46, 79);
    // The dividing line runs slightly uphill, as on the usual double-headed cards.
    const QPainterPath upper = polygon({frame.topLeft(), frame.topRight(), {23, -4}, {-23, 4}});
    p.save();
    p.translate(CardWidth / 2.0, CardHeight / 2.0);
    for (int turn = 0; turn < 2; ++turn) {
        p.save();
        if (turn)
            p.rotate(180);
        p.setClipPath(upper);
        // Diamonds and clubs look the other way, so the four courts of a rank are not clones.
        if (suit == Suit::Diamonds || suit == Suit::Clubs)
            p.scale(-1, 1);
        paintHalf(p, suit, rank);
        p.restore();
    }
    line(p, {-23, 4}, {23, -4}, Ink::Black, 0.7);
    p.setPen(QPen(QColor(Ink::Border), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawRect(frame);
    p.restore();
}
