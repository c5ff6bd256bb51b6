#pragma once

#include "core/printing/facsimile.h"
#include "core/printing/formitems.h"
#include "core/printing/formtext.h"

#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <vector>

// The box drawn at every cross anchor, in millimetres: 3.6 mm, so that the
// boxes of rows 4 mm apart stay apart, centred 1.5 mm right of and above the
// anchor; the cross joins its corners.
inline constexpr double FormBoxSide = 3.6;
inline QRectF formBox(QPointF anchor) {
    const QPointF centre(anchor.x() + 1.5, anchor.y() - 1.5);
    return QRectF(centre.x() - FormBoxSide / 2, centre.y() - FormBoxSide / 2, FormBoxSide,
                  FormBoxSide);
}

// Builds the blank drawing of a page from its boxes, lines and texts. A line
// is given its length last, when everything else on the page is known: it
// runs to just before whatever stands next on its row (a label, a box, the
// start of another line, a text, a rule), and at the latest to `rightEnd`.
// That way a layout's table says only where its data print, and the form
// always leaves them room up to the next thing printed or written.
class FacsimileBuilder {
public:
    explicit FacsimileBuilder(double rightEnd)
        : m_rightEnd(rightEnd) {}

    double rightEnd() const { return m_rightEnd; }

    // The box of a cross, with its caption right of it.
    void box(QPointF anchor, const QString& caption);
    // The line for a text item whose line top is at `at`, with its label
    // before it, and a second line `secondLine` mm lower when not 0.
    void field(QPointF at, const QString& label, double secondLine = 0);
    // The line under the heading item (size 12 bold), with a bold label.
    void headingField(QPointF at, const QString& label);

    void text(QPointF topLeft, const QString& s, double pointSize, bool bold);
    void texts(const QList<Facsimile::Heading>& lines);
    // A text ending at `right`.
    void textEndingAt(double right, double top, const QString& s, double pointSize, bool bold);
    void sectionHeading(double y, const QString& s);

    // The footer "<model> – pagina N di M" at the bottom of the page.
    void footer(const QString& model, int page, int pages);

    void rule(QLineF line);
    void rules(const QList<QLineF>& lines);
    // A place the form keeps for something drawn by hand (a signature): no
    // line runs into it.
    void reserve(const QRectF& area) { occupy(area); }
    void frame(const QRectF& rect);
    void title(const QRectF& rect, const QStringList& lines);

    // The drawing, with every line running to the next thing on its row.
    Facsimile finish() const;

private:
    void occupy(const QRectF& rect) { m_taken.push_back(rect); }

    double m_rightEnd;
    Facsimile m_form;
    QList<QPointF> m_boxAnchors;
    std::vector<QRectF> m_taken;
};

// The boxes of a table's crosses and the lines of its texts and headings.
// Drawn items (repeated blocks) bring their own places.
template<class S> void addItems(FacsimileBuilder& form, const FormItems<S>& items) {
    using Kind = typename FormItem<S>::Kind;
    for (const FormItem<S>& item : items) {
        switch (item.kind) {
        case Kind::Heading:
            form.headingField(item.at, item.formLabel);
            break;
        case Kind::Cross:
            form.box(item.at, item.formLabel);
            break;
        case Kind::Text:
            form.field(item.at, item.formLabel, item.secondLine);
            break;
        case Kind::Draw:
            break;
        }
    }
}
