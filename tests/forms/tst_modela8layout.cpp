// The variant statement on a recording sheet: the authorisations, the kind of
// variant and the replaced drawings on the first page, then one block each
// for the architectural designer, the structural designer and the geologist.

#include "core/printing/facsimile.h"
#include "core/printing/facsimilebuilder.h"
#include "core/printing/recordingsheet.h"
#include "forms/a8/modela8facsimile.h"
#include "forms/a8/modela8layout.h"
#include "forms/forms.h"
#include "support/layoutchecks.h"

#include <QTest>

namespace {

// Writes ten technician fields into one archive slot. Only the surname varies between callers, so
// a printed surname shows which slot a block was taken from.
void placeTechnician(PracticeMemory& memory, int slot, const QString& surname) {
    const QList<std::pair<const char*, QString>> fields{
        {"titolo", QStringLiteral("arch.")},
        {"cognome", surname},
        {"nome", QStringLiteral("Giovanni Battista")},
        {"ordine", QStringLiteral("Architetti")},
        {"provincia", QStringLiteral("Napoli")},
        {"niscr", QStringLiteral("12345")},
        {"tipodoc", QStringLiteral("carta d'identità")},
        {"ndoc", QStringLiteral("CA12345BB")},
        {"dataril", QStringLiteral("12/05/2019")},
        {"dachi", QStringLiteral("Comune di Gragnano")},
    };
    for (const auto& [field, value] : fields)
        memory.setField(ArchiveKind::Technicians, slot, QString::fromLatin1(field), value);
}

// atLoad is given a fixed day, so the date printed on the third page is known: 2024-03-05 comes
// out as "5-3-2024", day-month-year without leading zeros.
CommonData siteData() {
    CommonData common = CommonData::atLoad(QDate(2024, 3, 5));
    common.cmbgenio = QStringLiteral("Napoli");
    common.txtcomune = QStringLiteral("Bacoli");
    return common;
}

// A window state with every kind of entry filled. Option2 and Option4 are chosen instead of the
// defaults 1 and 3, so their crosses move to x 76 on page 1.
ModelA8State filled() {
    ModelA8State model;
    model.txtnorigine = QStringLiteral("Prot. 2019/0123456 GC NA");
    model.txtdorig = QStringLiteral("12/03/2019");
    model.txtnprec1 = QStringLiteral("Prot. 2020/0654321 GC NA");
    model.txtnprec4 = QStringLiteral("Prot. 2022/0111111 GC NA");
    model.Option1 = false;
    model.Option2 = true;
    model.Option3 = false;
    model.Option4 = true;
    // Padded with dots to 80 characters, so a long description also goes through the layout check.
    model.txtdescr1 = QStringLiteral("Ampliamento al piano terra con nuovo corpo in c.a. e "
                                     "modifica della scala interna")
                          .leftJustified(80, u'.');
    model.txtdescr2 = QStringLiteral("Spostamento dei pilastri del vano scala");
    // Cleared, unlike the default state. valuesAndSignersPrint then expects the page-3 cross at
    // 16,78 to be absent, while an empty state prints it.
    model.Check3 = false;
    // i + 1 makes the first drawing "Tav. S1". left(46) keeps each caption within the 46
    // characters the window's drawing edits accept.
    for (qsizetype i = 0; i < qsizetype(model.txttav.size()); ++i)
        model.txttav[std::size_t(i)] =
            QStringLiteral("Tav. S%1 - Carpenteria fondazioni e travi rov").arg(i + 1).left(46);
    return model;
}

} // namespace

class TestModelA8Layout : public QObject {
    Q_OBJECT
private slots:
    // The forms register their blank pages with the program's catalog.
    void initTestCase() { programForms(); }
    void windowTakesTheAuthorisationsOfTheWork();
    void valuesAndSignersPrint();
    void nobodyNamedLeavesTheBlocksForThePen();
    void pagesReadWellOnTheBlankForm_data();
    void pagesReadWellOnTheBlankForm();
};

// atLoad takes exactly txtnorigine and txtnprec2 from the common data. Once those two are cleared,
// the state equals a default one. modelA8Missing only needs the original number.
void TestModelA8Layout::windowTakesTheAuthorisationsOfTheWork() {
    CommonData common;
    common.txtnorigine = QStringLiteral("123");
    common.txtnprec2 = QStringLiteral("456");
    const ModelA8State loaded = ModelA8State::atLoad(common);
    QCOMPARE(loaded.txtnorigine, QStringLiteral("123"));
    QCOMPARE(loaded.txtnprec2, QStringLiteral("456"));
    QCOMPARE(modelA8Missing(loaded, {}, {}), QString());
    ModelA8State rest = loaded;
    rest.txtnorigine.clear();
    rest.txtnprec2.clear();
    QCOMPARE(rest, ModelA8State{});
    QVERIFY(modelA8Missing(ModelA8State{}, {}, {}).startsWith(QStringLiteral("Manca il numero")));
    // A number of only spaces still counts as missing.
    rest.txtnorigine = QStringLiteral("  ");
    QVERIFY(!modelA8Missing(rest, {}, {}).isEmpty());
}

// Each of the three roles has its own slot and surname. The expected items read: page, T for a
// text or X for a cross, the place, then the text, or w and the cross line width. A cross item
// needs no text.
void TestModelA8Layout::valuesAndSignersPrint() {
    PracticeMemory memory;
    placeTechnician(memory, TechnicianSlot::ArchitecturalDesigner, QStringLiteral("Rossi"));
    placeTechnician(memory, TechnicianSlot::StructuralDesigner, QStringLiteral("Bianchi"));
    placeTechnician(memory, TechnicianSlot::Geologist, QStringLiteral("Verdi"));
    RecordingSheet sheet;
    printModelA8(sheet, filled(), siteData(), memory);
    QCOMPARE(sheet.pageImages(), (QStringList{"ModA81.jpg", "ModA82.jpg", "ModA83.jpg"}));
    QCOMPARE(sheet.documentsEnded(), 1);
    const QStringList items = sheet.items();
    // txtnprec1 and txtnprec4 land at different places. Each name prints as title, surname and
    // first name. The third page also shows the document type and the date from siteData.
    for (const char* item :
         {"1 T 70,121 10 Prot. 2019/0123456 GC NA", "1 T 140,121 10 12/03/2019",
          "1 T 75,127 10 Prot. 2020/0654321 GC NA", "1 T 140,133 10 Prot. 2022/0111111 GC NA",
          "1 X 76,149 w2", "1 X 76,155 w2", "1 T 16,173 10 Spostamento dei pilastri del vano scala",
          "1 T 22,202 10 Tav. S1 - Carpenteria fondazioni e travi rov",
          "2 T 47,47 10 arch. Rossi Giovanni Battista", "2 X 16,78 w2",
          "2 T 47,137 10 arch. Bianchi Giovanni Battista", "2 X 16,168 w2",
          "3 T 47,47 10 arch. Verdi Giovanni Battista", "3 T 24,88 10 carta d'identità",
          "3 T 30,140 10 5-3-2024"})
        QVERIFY2(items.contains(QString::fromUtf8(item)), item);
    // The geologist does not confirm the unchanged parts; the choices not
    // taken print nothing.
    const QString all = items.join('\n');
    // Each pattern ends in a space, so it matches that cross at any line width. Joining all items
    // into one string lets a single contains() search every item.
    for (const char* item : {"3 X 16,78 ", "1 X 16,149 ", "1 X 16,155 "})
        QVERIFY2(!all.contains(QString::fromLatin1(item)), item);
}

// An empty state and an empty memory print every page. No name appears at 47,47, 47,137 or 62,53,
// but the default crosses still print for all pages.
void TestModelA8Layout::nobodyNamedLeavesTheBlocksForThePen() {
    RecordingSheet sheet;
    printModelA8(sheet, ModelA8State{}, siteData(), PracticeMemory{});
    QCOMPARE(sheet.pageCount(), ModelA8PageCount);
    const QString all = sheet.items().join('\n');
    // The leading space ties each pattern to the place field: " 47,47 " cannot match an item
    // placed at 147,47.
    for (const char* place : {" 47,47 ", " 47,137 ", " 62,53 "})
        QVERIFY2(!all.contains(QString::fromLatin1(place)), place);
    for (const char* item :
         {"1 X 16,149 w2", "1 X 16,155 w2", "2 X 16,78 w2", "2 X 16,168 w2", "3 X 16,78 w2"})
        QVERIFY2(sheet.items().contains(QString::fromLatin1(item)), item);
}

void TestModelA8Layout::pagesReadWellOnTheBlankForm_data() {
    QTest::addColumn<bool>("full");
    QTest::newRow("filled window") << true;
    QTest::newRow("fresh window") << false;
}

// Runs once per data row. The long surname tests the width of the name field. The structural
// designer's slot stays empty.
void TestModelA8Layout::pagesReadWellOnTheBlankForm() {
    QFETCH(bool, full);
    PracticeMemory memory;
    placeTechnician(memory, TechnicianSlot::ArchitecturalDesigner,
                    QStringLiteral("Della Ragione Santangelo"));
    placeTechnician(memory, TechnicianSlot::Geologist, QStringLiteral("Esposito"));
    ModelA8State model = full ? filled() : ModelA8State{};
    // Every authorisation number is made 25 characters long. The 24-character protocol string gets
    // one '0' appended, because leftJustified pads and does not cut.
    if (full)
        for (QString* number : {&model.txtnorigine, &model.txtnprec1, &model.txtnprec2,
                                &model.txtnprec3, &model.txtnprec4})
            *number = QStringLiteral("Prot. 2019/0123456 GC NA").leftJustified(25, u'0');
    RecordingSheet sheet;
    printModelA8(sheet, model, siteData(), memory);
    // layoutProblems returns a readable line for each problem, joined here into the failure
    // message.
    const QStringList problems = layoutProblems(sheet);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    // Each page's facsimile must have a title. Every cross in the page's layout must sit on a
    // frame, the box that formBox derives from the cross position.
    for (int page = 1; page <= ModelA8PageCount; ++page) {
        const Facsimile form = modelA8Facsimile(page);
        QVERIFY(!form.titleLines.isEmpty());
        for (const auto& item : modelA8Items(page))
            if (item.kind == FormItem<ModelA8Sources>::Kind::Cross)
                QVERIFY(form.frames.contains(formBox(item.at)));
    }
}

QTEST_MAIN(TestModelA8Layout)
#include "tst_modela8layout.moc"
