/*
 * Checks the shared blocks that forms print from a practice's sources. The signer's block and the
 * identity-document line are drawn onto a RecordingSheet, and its records are compared, in order,
 * with strings built by at(). The same items are also laid out by a FacsimileBuilder to check
 * where their blank lines end. withSigner() fills one technician slot with a full record, and each
 * test then points the signer at that slot, at an empty slot or at none. A last test builds the
 * statement pages of four form models and checks that no field runs past FormRightMargin.
 */
#include "core/printing/facsimilebuilder.h"
#include "core/printing/formblocks.h"
#include "core/printing/recordingsheet.h"
#include "forms/a3/modela3facsimile.h"
#include "forms/a5/modela5facsimile.h"
#include "forms/a6/modela6facsimile.h"
#include "forms/a9/modela9facsimile.h"

#include <QTest>

#include <functional>

namespace {

// The least a form's sources need for the shared blocks, and the slot of
// who signs.
struct Sources {
    CommonData common;
    PracticeMemory memory;
    int signer = 0;
};

// Passed to the block builders as the function that picks the technician slot out of the sources;
// the rows with slot 0 expect nothing printed.
int signer(const Sources& s) {
    return s.signer;
}

// The one slot withSigner() fills; any other slot, such as the geologist's, reads as empty.
constexpr int Filled = TechnicianSlot::StructuralDesigner;

// Whatever slot is given, the record always goes into Filled, so a test can name a slot that holds
// nobody.
Sources withSigner(int slot) {
    Sources s;
    s.signer = slot;
    const std::pair<const char*, const char*> fields[] = {
        {"titolo", "Ing."},
        {"cognome", "Russo"},
        {"nome", "Aldo"},
        {"nascita", "Salerno"},
        {"ngiorno", "02"},
        {"nmese", "04"},
        {"nanno", "1970"},
        {"cf", "RSSLDA70D02H703Z"},
        {"citta", "Salerno"},
        {"prov", "SA"},
        {"indirizzo", "via Roma 1"},
        {"cap", "84100"},
        {"cittadom", "Napoli"},
        {"provdom", "NA"},
        {"indirizzodom", "via Toledo 2"},
        {"capdom", "80134"},
        {"tel", "089 1"},
        {"cell", "333 2"},
        {"fax", "089 3"},
        {"pec", "a.russo@pec.it"},
        {"tipodoc", "Patente"},
        {"ndoc", "SA123"},
        {"dataril", "01-01-2020"},
        {"dachi", "Motorizzazione"},
    };
    // Each field is stored under its own archive name; the blocks print some of them combined, as
    // signerPrinted() shows.
    for (const auto& [name, value] : fields)
        s.memory.setField(ArchiveKind::Technicians, Filled, QString::fromLatin1(name),
                          QString::fromUtf8(value));
    return s;
}

// beginLayout() comes before drawItems() on a fresh sheet; the list keeps drawing order, which
// every QCOMPARE on it depends on.
QStringList printed(const FormItems<Sources>& items, const Sources& sources) {
    RecordingSheet sheet;
    sheet.beginLayout();
    drawItems(sheet, items, sources);
    return sheet.items();
}

// Builds one record in the text form RecordingSheet gives; x and y go through QString::arg, so
// 130.0 is written as 130.
QString at(double x, double y, const char* text) {
    return QStringLiteral("1 T %1,%2 8 %3").arg(x).arg(y).arg(QString::fromUtf8(text));
}

// What the signer's block prints for the technician of withSigner().
QStringList signerPrinted(const PersonRows& rows) {
    // Order matters, since the block must draw in this order. Title, surname and first name share
    // one line, and day, month and year become one date joined by hyphens (02, 04 and 1970 give
    // 02-04-1970). City and province are joined with the province in parentheses and no space. The
    // residence row takes citta/prov/indirizzo/cap, while the studio row takes the fields ending
    // in dom.
    return {
        at(85, rows.name, "Ing. Russo Aldo"),  at(27, rows.birth, "Salerno"),
        at(112, rows.birth, "02-04-1970"),     at(145, rows.birth, "RSSLDA70D02H703Z"),
        at(35, rows.residence, "Salerno(SA)"), at(103, rows.residence, "via Roma 1"),
        at(178, rows.residence, "84100"),      at(40, rows.studio, "Napoli(NA)"),
        at(103, rows.studio, "via Toledo 2"),  at(178, rows.studio, "80134"),
        at(22, rows.phones, "089 1"),          at(62, rows.phones, "333 2"),
        at(103, rows.phones, "089 3"),         at(145, rows.phones, "a.russo@pec.it"),
    };
}

using FacsimileOf = std::function<Facsimile()>;

} // namespace

Q_DECLARE_METATYPE(FacsimileOf)

class TestFormBlocks : public QObject {
    Q_OBJECT
private slots:
    void signerBlock_data();
    void signerBlock();
    void identityDocumentLine_data();
    void identityDocumentLine();
    void statementLinesEndAtTheMargin_data();
    void statementLinesEndAtTheMargin();
};

void TestFormBlocks::signerBlock_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<bool>("ownRows");
    QTest::addColumn<bool>("expected");

    QTest::newRow("named") << Filled << false << true;
    QTest::newRow("named, rows of the form's own") << Filled << true << true;
    QTest::newRow("the form names nobody") << 0 << false << false;
    QTest::newRow("the slot named holds nobody")
        << int(TechnicianSlot::Geologist) << false << false;
}

void TestFormBlocks::signerBlock() {
    QFETCH(int, slot);
    QFETCH(bool, ownRows);
    QFETCH(bool, expected);
    // The record is always in Filled; only the slot the sources name changes, so the two empty
    // rows differ in why nothing prints.
    Sources sources = withSigner(Filled);
    sources.signer = slot;
    // The block takes each row's y from the rows it is given, so arbitrary values show that it
    // draws on no fixed rows.
    const PersonRows rows = ownRows ? PersonRows{10, 20, 30, 40, 50} : StatementPersonRows;
    QCOMPARE(printed(::signerBlock<Sources>(signer, rows), sources),
             expected ? signerPrinted(rows) : QStringList());
}

void TestFormBlocks::identityDocumentLine_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<bool>("surname");
    QTest::addColumn<double>("issuedX");
    QTest::addColumn<QStringList>("expected");

    const QStringList named130{at(24, 200, "Patente"), at(70, 200, "SA123"),
                               at(130, 200, "01-01-2020"), at(159, 200, "Motorizzazione")};
    QTest::newRow("named") << Filled << true << 130.0 << named130;
    QStringList named138 = named130;
    // Only the date of issue follows issuedX; the other three fields keep their x.
    named138[2] = at(138, 200, "01-01-2020");
    QTest::newRow("date of issue further right") << Filled << true << 138.0 << named138;
    // Unlike the signer's block, the line does not wait for a surname.
    QTest::newRow("slot without a surname") << Filled << false << 130.0 << named130;
    QTest::newRow("the form names nobody") << 0 << true << 130.0 << QStringList();
}

void TestFormBlocks::identityDocumentLine() {
    QFETCH(int, slot);
    QFETCH(bool, surname);
    QFETCH(double, issuedX);
    QFETCH(QStringList, expected);
    Sources sources = withSigner(Filled);
    sources.signer = slot;
    // Clearing the surname leaves every identity-document field in place, so the expected output
    // is the same as for "named".
    if (!surname)
        sources.memory.setField(ArchiveKind::Technicians, Filled, u"cognome", QString());
    const FormItems<Sources> items = ::identityDocumentLine<Sources>(signer, 200, issuedX);
    QCOMPARE(printed(items, sources), expected);

    // On the blank form the number's line stops just short of the date's
    // label, and the issuer's line ends at the margin.
    FacsimileBuilder builder(FormRightMargin);
    // The blank-form layout is built from the items alone, without the sources, so it is the same
    // whatever the slot.
    addItems(builder, items);
    const Facsimile form = builder.finish();
    QCOMPARE(form.fields.size(), 4);
    QCOMPARE(form.fields.at(1).label, QStringLiteral("n."));
    const double numberEnd = form.fields.at(1).at.x() + form.fields.at(1).length;
    // The label sits 1 mm plus its own width left of issuedX, so moving the date from 130 to 138
    // must move the number line's end 8 mm right as well.
    const double issuedLabelLeft =
        issuedX - 1 - formTextWidthMm(QStringLiteral("rilasciato il"), FormCaptionSize);
    QVERIFY2(
        numberEnd < issuedLabelLeft && numberEnd > issuedLabelLeft - 2,
        qPrintable(QStringLiteral("ends at %1, label at %2").arg(numberEnd).arg(issuedLabelLeft)));
    // QCOMPARE on doubles is fuzzy, so an end within rounding of the margin passes.
    QCOMPARE(form.fields.at(3).at.x() + form.fields.at(3).length, FormRightMargin);
}

void TestFormBlocks::statementLinesEndAtTheMargin_data() {
    QTest::addColumn<FacsimileOf>("facsimile");

    // Each facsimile is built only when its row runs, inside the lambda; Q_DECLARE_METATYPE above
    // lets std::function serve as a data column.
    QTest::newRow("A3 page 1") << FacsimileOf([] { return modelA3Facsimile(1); });
    QTest::newRow("A3 page 2") << FacsimileOf([] { return modelA3Facsimile(2); });
    QTest::newRow("A5") << FacsimileOf([] { return modelA5Facsimile(); });
    QTest::newRow("A6 page 1") << FacsimileOf([] { return modelA6Facsimile(1); });
    QTest::newRow("A6 page 2") << FacsimileOf([] { return modelA6Facsimile(2); });
    QTest::newRow("A9 page 1") << FacsimileOf([] { return modelA9Facsimile(1); });
    QTest::newRow("A9 page 2") << FacsimileOf([] { return modelA9Facsimile(2); });
}

void TestFormBlocks::statementLinesEndAtTheMargin() {
    QFETCH(FacsimileOf, facsimile);
    const Facsimile form = facsimile();
    // An empty form would pass the loop below without checking anything.
    QVERIFY(!form.fields.isEmpty());
    for (const Facsimile::Field& field : form.fields) {
        const double end = field.at.x() + field.length;
        // The 1e-9 allows for rounding in x plus length; a field past the margin by more fails,
        // reporting its label, position and end.
        QVERIFY2(end <= FormRightMargin + 1e-9, qPrintable(QStringLiteral("%1 at %2,%3 ends at %4")
                                                               .arg(field.label)
                                                               .arg(field.at.x())
                                                               .arg(field.at.y())
                                                               .arg(end)));
    }
}

QTEST_MAIN(TestFormBlocks)
#include "tst_formblocks.moc"
