/*
 * Holds the item tables of the three pages (B9 pages 1 and 2, B10 page 3), and prints from them.
 * Each item ties a position and caption to a condition or source that reads ModelB9B10Sources, and
 * both printing and the facsimile draw these same tables. The small helpers turn pointers to
 * members of the state into the closures the items need. printModelB9B10 builds one sources value
 * and draws every page over its image in order.
 */
#include "forms/b9b10/modelb9b10layout.h"

#include "core/practice/commondata.h"
#include "core/printing/formblocks.h"
#include "core/printing/sheet.h"
#include "forms/shared/clientrows.h"
#include "forms/shared/registerrows.h"

namespace {

using S = ModelB9B10Sources;
using Condition = FormItem<S>::Condition;
using Source = FormItem<S>::Source;

// The slot passed to signerBlock, professionalRegisterRows and identityDocumentLine, so that B10
// shows the structural designer.
int designer(const S&) {
    return TechnicianSlot::StructuralDesigner;
}

// The closure keeps the pointer to member and reads that tick from the window values at print
// time.
Condition chosen(bool ModelB9B10State::*check) {
    return [check](const S& s) { return s.model.*check; };
}

Source modelText(QString ModelB9B10State::*box) {
    return [box](const S& s) { return s.model.*box; };
}

// A cross whose caption reads on a row of texts whose top is `top`.
constexpr double crossOnRow(double top) {
    // Raises the cross to the height of the caption's row: a row at 171 gives a cross at 174.1.
    return top + 3.1;
}

// The kinds of geotechnical works, on one row.
FormItems<S> worksRow(double top) {
    // Used on B9 at 171 and on B10 at 170. The description sits one row lower, at top + 6.
    return {
        crossItem<S>(16, crossOnRow(top), "fondazioni", chosen(&ModelB9B10State::Check1)),
        crossItem<S>(60, crossOnRow(top), "opere di sostegno", chosen(&ModelB9B10State::Check2)),
        crossItem<S>(110, crossOnRow(top), "stabilizzazione di pendii e fronti di scavo",
                     chosen(&ModelB9B10State::Check3)),
        textItem<S>(42, top + 6, "descrizione delle opere", modelText(&ModelB9B10State::txtopere)),
    };
}

// The geotechnical reports, one row each from `top`.
FormItems<S> reportRows(double top) {
    // Rows 5 apart: from 215 they fall at 215, 220 and 225.
    return {
        textItem<S>(20, top, "1.", modelText(&ModelB9B10State::txtrel1)),
        textItem<S>(20, top + 5, "2.", modelText(&ModelB9B10State::txtrel2)),
        textItem<S>(20, top + 10, "3.", modelText(&ModelB9B10State::txtrel3)),
    };
}

// Each client row is drawn only when signingClientPresent(n) holds, with name and tax code at 121
// + n × 5. For n = 6 that gives 151, which is still above the facsimile's rule at 157.5.
FormItems<S> clientsPage() {
    FormItems<S> items = joined<S>({{officeHeading<S>()}, siteBlock<S>()});
    for (int n = 0; n < ModelB9ClientRows; ++n) {
        const QByteArray label = QByteArray::number(n + 1) + ". Cognome e nome";
        const double y = 121 + n * 5;
        items << textItem<S>(47, y, label.constData(), signingClientName<S>(n),
                             signingClientPresent<S>(n))
              << textItem<S>(140, y, "C.F.", signingClientField<S>(n, "cf"),
                             signingClientPresent<S>(n));
    }
    items << worksRow(171);
    // The laboratory block sits under the facsimile's laboratory sentence at 185, one row every 6.
    items << textItem<S>(35, 191, "laboratorio", modelText(&ModelB9B10State::txtlaboratorio))
          << textItem<S>(75, 197, "autorizzazione (provvedimento n. e data)",
                         modelText(&ModelB9B10State::txtautorizzazione))
          << textItem<S>(40, 203, "certificati n.", modelText(&ModelB9B10State::txtcertificati));
    items << reportRows(215);
    return items;
}

FormItems<S> clientsSignaturePage() {
    // Client names at 80 + n × 11, beside the facsimile's "firma" lines on the same rows.
    FormItems<S> items{dateLine<S>(60)};
    for (int n = 0; n < ModelB9ClientRows; ++n) {
        const QByteArray label = QByteArray::number(n + 1) + ".";
        items << textItem<S>(20, 80 + n * 11, label.constData(), signingClientName<S>(n),
                             signingClientPresent<S>(n));
    }
    return items;
}

FormItems<S> designerPage() {
    return joined<S>({
        {officeHeading<S>()},
        siteBlock<S>(),
        signerBlock<S>(designer),
        professionalRegisterRows<S>(designer),
        worksRow(170),
        {
            textItem<S>(35, 188, "laboratorio", modelText(&ModelB9B10State::txtlaboratorio)),
            textItem<S>(40, 194, "certificati n.", modelText(&ModelB9B10State::txtcertificati)),
        },
        reportRows(206),
        identityDocumentLine<S>(designer, 235),
        {dateLine<S>(243)},
    });
}

} // namespace

// The three tables are built once, on the first call. A page outside 1 to 3 falls back to the
// table of page 1.
const FormItems<ModelB9B10Sources>& modelB9B10Items(int page) {
    static const FormItems<S> tables[ModelB9B10Pages] = {clientsPage(), clientsSignaturePage(),
                                                         designerPage()};
    return tables[page >= 1 && page <= ModelB9B10Pages ? page - 1 : 0];
}

const QStringList& modelB9B10PageImages() {
    static const QStringList images{QStringLiteral("ModB91.jpg"), QStringLiteral("ModB92.jpg"),
                                    QStringLiteral("ModB10.jpg")};
    return images;
}

void printModelB9B10(Sheet& sheet, const ModelB9B10State& model, const CommonData& common,
                     const PracticeMemory& memory) {
    // Built once, so every page reads the same list of clients on record.
    const S sources{model, common, memory, clientsOnRecord(common, memory)};
    for (int page = 1; page <= ModelB9B10Pages; ++page) {
        const QString& image = modelB9B10PageImages().at(page - 1);
        // The first page opens the layout and each later page turns to its own image. endLayout
        // closes the job only after all three pages.
        if (page == 1)
            sheet.beginLayout(image);
        else
            sheet.nextPage(image);
        drawItems(sheet, modelB9B10Items(page), sources);
    }
    sheet.endLayout();
}
