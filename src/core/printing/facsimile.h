#pragma once

#include <QLineF>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QPainter;

// Which page of how many a form's page is; 0 pages: not said.
struct PageNumber {
    int page = 0;
    int pages = 0;

    bool isSet() const { return pages > 0; }
    friend bool operator==(const PageNumber&, const PageNumber&) = default;
};

// The program's own drawing of a blank form page, used when no scan of that
// page is installed in the working folder. It is a description in the
// millimetres of the layouts, so that the boxes and lines of the form sit
// exactly where the layout prints its crosses and texts: build it from the
// same coordinates as the layout's item table. It is drawn as vectors, which
// keeps printouts and PDF files small and sharp.
struct Facsimile {
    // Text of the form; at is the top-left of its line.
    struct Heading {
        QPointF at;
        QString text;
        double pointSize = 9;
        bool bold = false;
    };
    // A line to write on, for the text item placed at "at" (top-left of the
    // text's line); its label stands left of it on the same line.
    struct Field {
        QPointF at;
        double length = 40;
        QString label;
        // Where the form has room for it, a second line as long, this many
        // millimetres lower, for the rest of a value too long for one.
        double secondLine = 0;
    };

    // Framed block at the top of the page with the form's title lines,
    // centred; no block when lines is empty.
    QRectF titleRect = QRectF(10, 10, 180, 16);
    QStringList titleLines;

    QList<Heading> headings;
    QList<Field> fields;
    QList<QLineF> rules;  // plain lines, e.g. separators
    QList<QRectF> frames; // rectangles: the boxes of the crosses, frames around sections

    // The footer every form has at the bottom of its pages, "<model> – pagina
    // N di M", with the page's place in the blank form; a print whose number
    // of pages depends on the work numbers them itself. No footer when
    // `footerModel` is empty.
    QString footerModel;
    PageNumber footerNumber;
};

// Where the footer stands: its line top, left, in its size.
inline constexpr QPointF FooterAt(10, 281);
inline constexpr double FooterSize = 7;

// The footer's text for a page numbered `number`.
QString footerText(const QString& model, PageNumber number);

// A line of the form's own text at (x, y), in the small type of the statements.
inline Facsimile::Heading formLine(double x, double y, const char* text, double size = 8.5,
                                   bool bold = false) {
    return {{x, y}, QString::fromUtf8(text), size, bold};
}

// Draws the facsimile on a painter in device coordinates, dotsPerMm dots to
// the millimetre, origin at the top-left of the page image; `printed`, when
// set, numbers the page in the footer in place of the blank form's number.
void paintFacsimile(QPainter& painter, const Facsimile& facsimile, double dotsPerMm,
                    PageNumber printed = {});

// The facsimiles the program knows, by page image name ("ModD1.jpg"); the
// forms register theirs when their catalog is made.
void registerFacsimile(const QString& pageName, const Facsimile& facsimile);
// The same, drawn on the first look-up of the page.
void registerFacsimile(const QString& pageName, std::function<Facsimile()> make);
// Empty when there is none for that page.
std::optional<Facsimile> findFacsimile(const QString& pageName);
