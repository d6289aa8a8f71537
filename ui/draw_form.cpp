#include "ui/draw_form.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QRawFont>
#include <cmath>
#include <string>
#include <unordered_map>
#include <vector>

#include "ui/colours.h"
#include "ui/geometry.h"

namespace ui {

namespace {

// The stand-in for the record's face where that face is missing: its
// metrics match Arial's, for which the layout's sizes were chosen.
const QString kFallbackFace = QStringLiteral("Liberation Sans");

constexpr double kPixelsPerPoint = 96.0 / 72.0;

// A caption laid out in its font: its glyphs with their places, the
// baseline at the font's ascent, and the size of the line they make.
struct LaidOutCaption {
    QGlyphRun glyphs;
    QSizeF size;
};

// A face, size and weight of the record with the font file's face that
// draws it, at its size, and the captions already laid out in it.
struct FontEntry {
    grid::Font font;
    QRawFont rawFont;
    std::unordered_map<std::string, LaidOutCaption> captions;
};

// The families to ask Qt for: the record's face where the system has it,
// then the stand-in; the stand-in alone where it lacks the face. Left in the
// list, a missing face sends every font lookup on a costly search for a
// substitute before the stand-in is tried.
QStringList familiesFor(const std::string& face) {
    const QString family = QString::fromStdString(face);
    if (QFontDatabase::hasFamily(family)) return {family, kFallbackFace};
    return {kFallbackFace};
}

// Pixel sizes are logical pixels, so high-DPI scaling enlarges them with
// everything else.
int pixelSizeOf(const grid::Font& font) { return qRound(font.size * kPixelsPerPoint); }

bool differsOnlyInSize(const grid::Font& a, const grid::Font& b) {
    grid::Font resized = a;
    resized.size = b.size;
    return resized == b;
}

QFont qtFontOf(const grid::Font& font, const QStringList& families) {
    QFont qtFont;
    qtFont.setFamilies(families);
    qtFont.setPixelSize(pixelSizeOf(font));
    qtFont.setWeight(static_cast<QFont::Weight>(font.weight));
    qtFont.setItalic(font.italic);
    qtFont.setUnderline(font.underline);
    qtFont.setStrikeOut(font.strikethrough);
    return qtFont;
}

// Captions are numbers, "*", "=" or blanks: one glyph per character, side
// by side at their advances, which no pair of them adjusts and which read
// the same in either reading order. So they are laid out straight from the
// font, without Qt's general text layout and its shaping engine, whose code
// and tables would add over a megabyte to the program at start-up. The
// line is as wide as the advances plus any ink of the last glyph beyond its
// own whole-pixel advance, and as tall as the font's line spacing, rounded
// up to whole pixels.
LaidOutCaption layOut(const std::string& caption, const grid::Font& font, const QRawFont& rawFont) {
    const QString text = QString::fromStdString(caption);
    const QList<quint32> glyphs = rawFont.glyphIndexesForString(text);
    const QList<QPointF> advances = rawFont.advancesForGlyphIndexes(glyphs);
    QList<QPointF> places;
    places.reserve(advances.size());
    qreal width = 0;
    for (const QPointF& advance : advances) {
        places.append(QPointF(width, rawFont.ascent()));
        width += advance.x();
    }
    QGlyphRun run;
    run.setRawFont(rawFont);
    run.setGlyphIndexes(glyphs);
    run.setPositions(places);
    run.setUnderline(font.underline);
    run.setStrikeOut(font.strikethrough);
    const qreal overhang =
        glyphs.isEmpty() ? 0 : qMax(0.0, rawFont.boundingRect(glyphs.back()).right() - qRound(advances.back().x()));
    const qreal height = std::ceil(rawFont.ascent() + rawFont.descent() + rawFont.leading());
    return {run, QSizeF(width + overhang, height)};
}

// The record uses four fonts and a few hundred captions at most, so the
// cache only grows to that. It is emptied when the application ends, while
// the font system still stands.
class CaptionCache {
public:
    FontEntry& fontFor(const grid::Font& font) {
        for (FontEntry& entry : fonts_) {
            if (entry.font == font) return entry;
        }
        if (fonts_.empty()) qAddPostRoutine([] { instance().fonts_.clear(); });
        return fonts_.emplace_back(FontEntry{font, rawFontFor(font), {}});
    }

    static CaptionCache& instance() {
        static CaptionCache cache;
        return cache;
    }

private:
    // Finding a face through Qt's font matching costs far more than taking
    // one already found at another size, so fonts that differ in size alone
    // share the first one found.
    QRawFont rawFontFor(const grid::Font& font) {
        for (const FontEntry& entry : fonts_) {
            if (!differsOnlyInSize(entry.font, font)) continue;
            QRawFont resized = entry.rawFont;
            resized.setPixelSize(pixelSizeOf(font));
            return resized;
        }
        return QRawFont::fromFont(qtFontOf(font, familiesFor(font.face)));
    }

    std::vector<FontEntry> fonts_;
};

const LaidOutCaption& captionText(FontEntry& entry, const grid::Label& label) {
    auto found = entry.captions.find(label.Caption);
    if (found == entry.captions.end()) {
        found = entry.captions.emplace(label.Caption, layOut(label.Caption, entry.font, entry.rawFont)).first;
    }
    return found->second;
}

bool showsNothing(const std::string& caption) { return caption.find_first_not_of(' ') == std::string::npos; }

// A one-pixel line along the inside of each edge of `rect`.
void drawOutline(QPainter& painter, const QRect& rect, const QColor& colour) {
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), colour);
    painter.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), colour);
    painter.fillRect(QRect(rect.left(), rect.top() + 1, 1, rect.height() - 2), colour);
    painter.fillRect(QRect(rect.right(), rect.top() + 1, 1, rect.height() - 2), colour);
}

void drawCaption(QPainter& painter, const grid::Label& label, const QRect& inside, const QPalette& palette) {
    FontEntry& entry = CaptionCache::instance().fontFor(label.Font);
    const LaidOutCaption& text = captionText(entry, label);
    const QSizeF size = text.size;
    const QPointF place(inside.x() + (inside.width() - size.width()) / 2,
                        inside.y() + (inside.height() - size.height()) / 2);
    const bool fits = size.width() <= inside.width() && size.height() <= inside.height();
    if (!fits) {
        painter.save();
        painter.setClipRect(inside, Qt::IntersectClip);
    }
    painter.setPen(colourOf(label.ForeColor, palette));
    painter.drawGlyphRun(place, text.glyphs);
    if (!fits) painter.restore();
}

// A label's border is a single line in the button-text colour, inside its
// rectangle.
constexpr grid::ColourWord kBorderColour = grid::colour::buttonText;

void drawFillAndBorder(QPainter& painter, const grid::Label& label, const QRect& rect, const QPalette& palette) {
    const bool opaque = label.BackStyle == grid::BackStyle::opaque;
    const bool bordered = label.BorderStyle == grid::BorderStyle::fixedSingle;
    if (opaque && bordered) {
        // Two fills, border colour and then the inside, cost less than a
        // fill and four edges.
        painter.fillRect(rect, colourOf(kBorderColour, palette));
        painter.fillRect(rect.adjusted(1, 1, -1, -1), colourOf(label.BackColor, palette));
    } else if (opaque) {
        painter.fillRect(rect, colourOf(label.BackColor, palette));
    } else if (bordered) {
        drawOutline(painter, rect, colourOf(kBorderColour, palette));
    }
}

void drawLabel(QPainter& painter, const grid::Label& label, const QRect& rect, const QPalette& palette) {
    drawFillAndBorder(painter, label, rect, palette);
    if (showsNothing(label.Caption)) return;
    const bool bordered = label.BorderStyle == grid::BorderStyle::fixedSingle;
    drawCaption(painter, label, bordered ? rect.adjusted(1, 1, -1, -1) : rect, palette);
}

void drawLine(QPainter& painter, const grid::Line& line, const QPalette& palette) {
    // Through the centres of the end pixels, so that both ends are drawn.
    const QPointF first(pixels(line.X1) + 0.5, pixels(line.Y1) + 0.5);
    const QPointF second(pixels(line.X2) + 0.5, pixels(line.Y2) + 0.5);
    painter.setPen(QPen(colourOf(line.BorderColor, palette), line.BorderWidth, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(first, second);
}

// A visible label and the rectangle it covers.
struct PlacedLabel {
    const grid::Label* label;
    QRect rect;
};

// The visible labels that meet `bounds`; the others are not looked at again.
std::vector<PlacedLabel> labelsMeeting(const grid::Form1& form, const QRect& bounds) {
    std::vector<PlacedLabel> placed;
    for (const grid::Label& label : form.labels()) {
        if (!label.Visible) continue;
        const QRect rect = pixelRect(label);
        if (rect.intersects(bounds)) placed.push_back({&label, rect});
    }
    return placed;
}

// One rectangle of the region: the back colour, then every element that
// meets it. The painter is clipped to the rectangle.
void drawPiece(QPainter& painter, const grid::Form1& form, const std::vector<PlacedLabel>& labels, const QRect& piece,
               const QPalette& palette) {
    painter.fillRect(piece, colourOf(form.values().BackColor, palette));
    for (const PlacedLabel& placed : labels) {
        if (placed.rect.intersects(piece)) drawLabel(painter, *placed.label, placed.rect, palette);
    }
    const grid::Shape& frame = form.Shape1();
    if (frame.Visible && pixelRect(frame).intersects(piece)) {
        drawOutline(painter, pixelRect(frame), colourOf(frame.BorderColor, palette));
    }
    for (const grid::Line* line : {&form.Line1(), &form.Line2()}) {
        if (line->Visible && pixelRect(*line).intersects(piece)) drawLine(painter, *line, palette);
    }
}

}  // namespace

// The region is drawn one rectangle at a time, each under a clip of that
// rectangle alone. Painting through a clip of several rectangles, such as
// the one a window paints a partial update through, sends every fill and
// every glyph down the painter's slow path; a clip of one rectangle keeps
// them on the fast one.
void drawForm(QPainter& painter, const grid::Form1& form, const QRegion& region) {
    const QPalette palette = QGuiApplication::palette();
    const std::vector<PlacedLabel> labels = labelsMeeting(form, region.boundingRect());
    painter.save();
    for (const QRect& piece : region) {
        painter.setClipRect(piece, Qt::ReplaceClip);
        drawPiece(painter, form, labels, piece, palette);
    }
    painter.restore();
}

}  // namespace ui
