// The tester's acceptance on a recording sheet: the tester of the work, the
// window's values where the blank form has their lines and boxes.

#include "core/printing/facsimile.h"
#include "core/printing/facsimilebuilder.h"
#include "core/printing/recordingsheet.h"
#include "forms/a7/modela7facsimile.h"
#include "forms/a7/modela7layout.h"
#include "forms/forms.h"
#include "support/layoutchecks.h"

#include <QTest>

namespace {

// Fills every field of the tester slot in the technicians archive. Names are Latin-1 and values
// UTF-8, so accented values arrive intact.
void placeTester(PracticeMemory& memory) {
    const QList<std::pair<const char*, const char*>> fields{
        {"titolo", "ing."},
        {"cognome", "Della Ragione Santangelo"},
        {"nome", "Giovanni Battista"},
        {"indirizzo", "Via Francesco Caracciolo 120"},
        {"citta", "Castellammare di Stabia"},
        {"prov", "NA"},
        {"cap", "80053"},
        {"cf", "DLLGNN70A01C129X"},
        {"cittadom", "Torre del Greco"},
        {"pec", "g.dellaragione@pec.it"},
        {"ordine", "Ingegneri"},
        {"sez", "A"},
        {"sett", "civil"},
        {"provincia", "Napoli"},
        {"niscr", "12345"},
        {"nascita", "Castellammare di Stabia"},
        {"ngiorno", "01"},
        {"nmese", "01"},
        {"nanno", "1970"},
        {"tipodoc", "carta d'identità"},
        {"ndoc", "CA12345BB"},
        {"dataril", "12/05/2019"},
        {"dachi", "Comune di Gragnano"},
    };
    for (const auto& [field, value] : fields)
        memory.setField(ArchiveKind::Technicians, TechnicianSlot::Tester,
                        QString::fromLatin1(field), QString::fromUtf8(value));
}

// Load-time common data for a fixed day with cmbgenio and txtcomune filled; the day is printed on
// page 2.
CommonData siteData() {
    CommonData common = CommonData::atLoad(QDate(2024, 3, 5));
    common.cmbgenio = QStringLiteral("Napoli");
    common.txtcomune = QStringLiteral("Bacoli");
    return common;
}

// Option2 set with Option1 cleared and Check2 cleared; the note number and date are filled so that
// their printed places can be checked.
ModelA7State chosenFromTheOrdine() {
    ModelA7State model;
    model.txtiscr = QStringLiteral("15/03/1998");
    model.txtdata = QStringLiteral("02/02/2024");
    model.Check2 = false;
    model.Option1 = false;
    model.Option2 = true;
    model.txtnota = QStringLiteral("2024/000123456");
    model.txtdnota = QStringLiteral("10/01/2024");
    return model;
}

} // namespace

class TestModelA7Layout : public QObject {
    Q_OBJECT
private slots:
    // The forms register their blank pages with the program's catalog.
    void initTestCase() { programForms(); }
    void testerAndChoicesPrint();
    void noTesterLeavesTheBlockForThePen();
    void pagesReadWellOnTheBlankForm_data();
    void pagesReadWellOnTheBlankForm();
};

void TestModelA7Layout::testerAndChoicesPrint() {
    PracticeMemory memory;
    placeTester(memory);
    // The client is printed surname first, then name, as the item on page 1 shows.
    memory.setField(ArchiveKind::Clients, ClientSlot::FirstClient, u"cognome",
                    QStringLiteral("Amato"));
    memory.setField(ArchiveKind::Clients, ClientSlot::FirstClient, u"nome",
                    QStringLiteral("Lucia"));
    RecordingSheet sheet;
    printModelA7(sheet, chosenFromTheOrdine(), siteData(), memory);
    QCOMPARE(sheet.pageImages(), (QStringList{"ModA71.jpg", "ModA72.jpg"}));
    QCOMPARE(sheet.documentsEnded(), 1);
    const QStringList items = sheet.items();
    for (const char* item :
         {"1 T 85,121 10 ing. Della Ragione Santangelo Giovanni Battista", "1 X 16,148 w2",
          "1 T 86,144.5 10 Ingegneri", "1 T 52,168 10 15/03/1998", "1 T 75,173.5 10 Amato Lucia",
          "1 T 40,194 10 02/02/2024", "1 X 16,205 w2", "1 X 16,235 w2",
          "1 T 80,238 10 2024/000123456", "1 T 130,238 10 10/01/2024",
          "2 T 47,27 10 ing. Della Ragione Santangelo Giovanni Battista",
          "2 T 24,93 10 carta d'identità", "2 T 30,115 10 5-3-2024"})
        QVERIFY2(items.contains(QString::fromUtf8(item)), item);
    // Items are joined so that a place prefix ending in a space can be searched across all items,
    // whatever mark follows it.
    const QString all = items.join('\n');
    // Statements not made and choices not taken print nothing.
    for (const char* item : {"1 X 16,211 ", "1 X 16,228 ", "1 X 16,163 "})
        QVERIFY2(!all.contains(QString::fromLatin1(item)), item);
    // With a tester in memory, modelA7Missing reports nothing even when given empty arguments.
    QCOMPARE(modelA7Missing({}, {}, memory), QString());
}

// With no tester, modelA7Missing starts with that message, yet the sheet still has all
// ModelA7PageCount pages and nothing is written at the tester's places, leaving them blank.
void TestModelA7Layout::noTesterLeavesTheBlockForThePen() {
    PracticeMemory memory;
    QVERIFY(modelA7Missing({}, {}, memory).startsWith(QStringLiteral("Nessun collaudatore")));
    RecordingSheet sheet;
    printModelA7(sheet, ModelA7State{}, siteData(), memory);
    QCOMPARE(sheet.pageCount(), ModelA7PageCount);
    const QString all = sheet.items().join('\n');
    // Each place is padded with spaces so that it cannot match inside a longer coordinate.
    for (const char* place : {" 85,121 ", " 86,144.5 ", " 47,27 ", " 75,173.5 ", " 80,238 "})
        QVERIFY2(!all.contains(QString::fromLatin1(place)), place);
    // The fresh window's statements print: ten years on the register, no part
    // in the works, named by the client.
    for (const char* item : {"1 X 16,205 w2", "1 X 16,211 w2", "1 X 16,228 w2"})
        QVERIFY2(sheet.items().contains(QString::fromLatin1(item)), item);
}

void TestModelA7Layout::pagesReadWellOnTheBlankForm_data() {
    QTest::addColumn<bool>("publicEmployee");
    QTest::newRow("freelance, chosen from the Ordine") << false;
    QTest::newRow("public employee") << true;
}

// Fills the longest values the fields may hold and requires layoutProblems to find nothing on
// either print choice.
void TestModelA7Layout::pagesReadWellOnTheBlankForm() {
    QFETCH(bool, publicEmployee);
    PracticeMemory memory;
    placeTester(memory);
    memory.setField(ArchiveKind::Clients, ClientSlot::FirstClient, u"cognome",
                    QStringLiteral("Santamaria Capodimonte"));
    memory.setField(ArchiveKind::Clients, ClientSlot::FirstClient, u"nome",
                    QStringLiteral("Maria Immacolata"));
    ModelA7State model = chosenFromTheOrdine();
    // leftJustified pads the 14-character note number to 15 characters with '9', so one digit is
    // added.
    model.txtnota = model.txtnota.leftJustified(15, u'9');
    if (publicEmployee)
        model.txtPA = QStringLiteral("Amministrazione Provinciale di Napoli, Settore Edilizia");
    RecordingSheet sheet;
    printModelA7(sheet, model, siteData(), memory);
    const QStringList problems = layoutProblems(sheet);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    // Per page, the blank image must be registered and every Cross item must lie on one of the
    // facsimile's frames, as converted by formBox.
    for (int page = 1; page <= ModelA7PageCount; ++page) {
        const Facsimile form = modelA7Facsimile(page);
        QVERIFY(findFacsimile(page == 1 ? ModelA7Page1Image : ModelA7Page2Image).has_value());
        for (const auto& item : modelA7Items(page))
            if (item.kind == FormItem<ModelA7Sources>::Kind::Cross)
                QVERIFY(form.frames.contains(formBox(item.at)));
    }
}

QTEST_MAIN(TestModelA7Layout)
#include "tst_modela7layout.moc"
