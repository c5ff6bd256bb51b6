// The structural statements on a recording sheet: one statement per
// structural technician of the work, of the kind the window or the print-all
// row asks for, each value where its blank form has its line or box.

#include "core/printing/facsimile.h"
#include "core/printing/facsimilebuilder.h"
#include "core/printing/recordingsheet.h"
#include "forms/a4/modela4facsimile.h"
#include "forms/a4/modela4layout.h"
#include "forms/forms.h"
#include "support/layoutchecks.h"

#include <QTest>

// Registered so that a declarant list and a statement kind can serve as QTest data columns.
Q_DECLARE_METATYPE(QList<ModelA4Declarant>)
Q_DECLARE_METATYPE(ModelA4Kind)

namespace {

// Role names that cmbinc1 and cmbinc2 of the common data give to the further technicians: cmbinc1
// assigns the role for slot 8 and cmbinc2 the role for slot 9.
const QString Designer = QStringLiteral("Progettista strutturale");
const QString Verifier = QStringLiteral("Verificatore strutturale");

// Writes each field/value pair into the Technicians archive at the given slot. Field names are
// archive column names, used as they stand.
void setTechnician(PracticeMemory& memory, int slot,
                   const QList<std::pair<const char*, QString>>& fields) {
    for (const auto& [field, value] : fields)
        memory.setField(ArchiveKind::Technicians, slot, QString::fromLatin1(field), value);
}

// Minimal technician with title, surname, first name and birth year. Tests tell people apart by
// surname only, since the other fields are the same.
void placeTechnician(PracticeMemory& memory, int slot, const QString& surname) {
    setTechnician(memory, slot,
                  {{"titolo", QStringLiteral("ing.")},
                   {"cognome", surname},
                   {"nome", QStringLiteral("Mario")},
                   {"nanno", QStringLiteral("1960")}});
}

// A technician with every field at the full width of its archive field.
void placeFullTechnician(PracticeMemory& memory, int slot) {
    setTechnician(memory, slot,
                  {{"titolo", QStringLiteral("ing.")},
                   {"cognome", QStringLiteral("Della Ragione Santangelo")},
                   {"nome", QStringLiteral("Giovanni Battista")},
                   {"indirizzo", QStringLiteral("Via Francesco Caracciolo 120")},
                   {"citta", QStringLiteral("Castellammare di Stabia")},
                   {"prov", QStringLiteral("NA")},
                   {"cap", QStringLiteral("80053")},
                   {"cf", QStringLiteral("DLLGNN70A01C129X")},
                   {"indirizzodom", QStringLiteral("Corso Vittorio Emanuele 300")},
                   {"cittadom", QStringLiteral("Torre del Greco")},
                   {"provdom", QStringLiteral("NA")},
                   {"capdom", QStringLiteral("80059")},
                   {"tel", QStringLiteral("081 8711111")},
                   {"cell", QStringLiteral("333 1234567")},
                   {"fax", QStringLiteral("081 8711112")},
                   {"pec", QStringLiteral("g.dellaragione@pec.it")},
                   {"ordine", QStringLiteral("Ingegneri")},
                   {"sez", QStringLiteral("A")},
                   {"sett", QStringLiteral("civil")},
                   {"provincia", QStringLiteral("Napoli")},
                   {"niscr", QStringLiteral("12345")},
                   {"nascita", QStringLiteral("Castellammare di Stabia")},
                   {"ngiorno", QStringLiteral("01")},
                   {"nmese", QStringLiteral("01")},
                   {"nanno", QStringLiteral("1970")},
                   {"tipodoc", QStringLiteral("carta d'identità")},
                   {"ndoc", QStringLiteral("CA12345BB")},
                   {"dataril", QStringLiteral("12/05/2019")},
                   {"dachi", QStringLiteral("Comune di Gragnano")}});
}

// Common data with a fixed load date and the site fields the statements print. The load date
// appears as the date item on page 4.
CommonData siteData() {
    CommonData common = CommonData::atLoad(QDate(2024, 3, 5));
    common.cmbgenio = QStringLiteral("Napoli");
    common.txtcomune = QStringLiteral("Bacoli");
    common.txtcap = QStringLiteral("80070");
    common.txtoggetto = QStringLiteral("Sopraelevazione");
    common.txtvia = QStringLiteral("Via Lungolago 3");
    return common;
}

// Items of one page, picked by the leading page number followed by a space. The space keeps page 1
// from also matching pages 10 and 11.
QStringList itemsOfPage(const RecordingSheet& sheet, int page) {
    QStringList result;
    for (const QString& item : sheet.items())
        if (item.startsWith(QString::number(page) % QLatin1Char(' ')))
            result << item;
    return result;
}

} // namespace

class TestModelA4Layout : public QObject {
    Q_OBJECT
private slots:
    // The forms register their blank pages with the program's catalog.
    void initTestCase() { programForms(); }
    void declarants_data();
    void declarants();
    void oneStatementPerTechnician_data();
    void oneStatementPerTechnician();
    void windowChoosesTheKind();
    void choicesPrintTheirCrosses();
    void blankDeclarantLeavesTheBlockForThePen();
    void pagesReadWellOnTheBlankForm_data();
    void pagesReadWellOnTheBlankForm();
    void facsimilePagesFollowTheTables();
};

void TestModelA4Layout::declarants_data() {
    QTest::addColumn<QStringList>("people"); // surname of slots 3, 4, 8, 9 ("" empty)
    QTest::addColumn<QString>("cmbinc1");
    QTest::addColumn<QString>("cmbinc2");
    QTest::addColumn<QList<ModelA4Declarant>>("expected");
    using D = ModelA4Declarant;
    // With no structural technician the result is one default declarant, so one blank statement
    // still prints.
    QTest::newRow("nobody: one blank statement")
        << QStringList{"", "", "", ""} << QString() << QString() << QList<D>{D{}};
    QTest::newRow("designer only")
        << QStringList{"Rossi", "", "", ""} << QString() << QString() << QList<D>{{3, true, false}};
    QTest::newRow("verifier only") << QStringList{"", "Bianchi", "", ""} << QString() << QString()
                                   << QList<D>{{4, false, true}};
    QTest::newRow("designer and verifier")
        << QStringList{"Rossi", "Bianchi", "", ""} << QString() << QString()
        << QList<D>{{3, true, false}, {4, false, true}};
    // The same surname in the designer and verifier slots merges into one declarant holding both
    // roles.
    QTest::newRow("one person in both roles") << QStringList{"Rossi", "Rossi", "", ""} << QString()
                                              << QString() << QList<D>{{3, true, true}};
    // Slot 8 becomes a verifier through cmbinc1 and slot 9 a designer through cmbinc2. Both are
    // listed after slot 3.
    QTest::newRow("further technicians in structural roles")
        << QStringList{"Rossi", "", "Verdi", "Neri"} << Verifier << Designer
        << QList<D>{{3, true, false}, {8, false, true}, {9, true, false}};
    QTest::newRow("further technicians in other roles")
        << QStringList{"Rossi", "", "Verdi", "Neri"} << QStringLiteral("Geologo")
        << QStringLiteral("Progettista architettonico") << QList<D>{{3, true, false}};
    // A structural role named for an empty slot adds nobody.
    QTest::newRow("structural role without a technician")
        << QStringList{"Rossi", "", "", ""} << Designer << Verifier << QList<D>{{3, true, false}};
    // Slot 9 repeats the designer's surname as a verifier, so it merges into slot 3's declarant
    // instead of adding a third entry.
    QTest::newRow("further technician who is the designer")
        << QStringList{"Rossi", "Bianchi", "", "Rossi"} << QString() << Verifier
        << QList<D>{{3, true, true}, {4, false, true}};
    QTest::newRow("only a further technician")
        << QStringList{"", "", "Verdi", ""} << Designer << QString() << QList<D>{{8, true, false}};
}

void TestModelA4Layout::declarants() {
    QFETCH(QStringList, people);
    QFETCH(QString, cmbinc1);
    QFETCH(QString, cmbinc2);
    QFETCH(QList<ModelA4Declarant>, expected);
    PracticeMemory memory;
    // The data rows give people by position; this maps position i to archive slot 3, 4, 8 or 9.
    const int slotNumbers[] = {3, 4, 8, 9};
    for (int i = 0; i < 4; ++i)
        if (!people.at(i).isEmpty())
            placeTechnician(memory, slotNumbers[i], people.at(i));
    CommonData common;
    common.cmbinc1 = cmbinc1;
    common.cmbinc2 = cmbinc2;
    QCOMPARE(modelA4Declarants(common, memory), expected);
    // The window says what is missing exactly when nobody signs.
    QCOMPARE(modelA4Missing({}, common, memory).isEmpty(),
             expected != QList<ModelA4Declarant>{ModelA4Declarant{}});
}

void TestModelA4Layout::oneStatementPerTechnician_data() {
    QTest::addColumn<ModelA4Kind>("kind");
    QTest::addColumn<int>("technicians");
    QTest::addColumn<QStringList>("signers");
    // Slot 3 is the structural designer, slot 4 the verifier, slot 9 a
    // further technician assigned as designer. A statement is signed by the
    // people of its own role only; with nobody of that role it stays blank.
    const QStringList blank{QString()};
    // The technician count sets how many slots are filled: 1 fills slot 3, 2 adds slot 4, and 3
    // adds slot 9, which cmbinc2 makes a designer.
    QTest::newRow("A4.1, designer") << ModelA4Kind::Designer << 1 << QStringList{"Rossi"};
    QTest::newRow("A4.1, designer and verifier")
        << ModelA4Kind::Designer << 2 << QStringList{"Rossi"};
    QTest::newRow("A4.1, two designers and a verifier")
        << ModelA4Kind::Designer << 3 << QStringList{"Rossi", "Verdi"};
    // The verifier's statement still prints once, unsigned, when there is no verifier.
    QTest::newRow("A4.2, no verifier") << ModelA4Kind::Verifier << 1 << blank;
    QTest::newRow("A4.2, designer and verifier")
        << ModelA4Kind::Verifier << 2 << QStringList{"Bianchi"};
    QTest::newRow("A4.2, two designers and a verifier")
        << ModelA4Kind::Verifier << 3 << QStringList{"Bianchi"};
}

void TestModelA4Layout::oneStatementPerTechnician() {
    QFETCH(ModelA4Kind, kind);
    QFETCH(int, technicians);
    QFETCH(QStringList, signers);
    PracticeMemory memory;
    CommonData common = siteData();
    const QStringList surnames{"Rossi", "Bianchi", "Verdi"};
    const int slotNumbers[] = {3, 4, 9};
    for (int n = 0; n < technicians; ++n)
        placeTechnician(memory, slotNumbers[n], surnames[n]);
    // Slot 9 is a further designer in every row, so with three technicians the designer's
    // statement prints twice.
    common.cmbinc2 = Designer;

    RecordingSheet sheet;
    printModelA4Statements(sheet, kind, ModelA4State{}, common, memory);

    QCOMPARE(sheet.documentsEnded(), 1);
    // Each statement has four pages, so two signers give eight pages, all in one document.
    QCOMPARE(sheet.pageCount(), 4 * signers.size());
    QStringList images;
    for (qsizetype n = 0; n < signers.size(); ++n)
        images << modelA4PageImages(kind);
    QCOMPARE(sheet.pageImages(), images);
    // All statements form one print job, so there is a single end line however many statements
    // print.
    QCOMPARE(sheet.lines().count(QStringLiteral("end")), 1);
    // Each statement names its own declarant on all four of its sheets, and
    // nobody else.
    for (qsizetype n = 0; n < signers.size(); ++n) {
        // First page of statement n: n = 0 gives page 1, and n = 1 gives page 5.
        const int first = 4 * int(n) + 1;
        if (signers[n].isEmpty()) {
            // A blank statement has no text at the declarant's position on its first page.
            QVERIFY(!itemsOfPage(sheet, first).join('\n').contains(QStringLiteral(" 85,121 ")));
            continue;
        }
        const QString name = QStringLiteral("ing. %1 Mario").arg(signers[n]);
        QVERIFY(itemsOfPage(sheet, first)
                    .contains(QStringLiteral("%1 T 85,121 10 %2").arg(first).arg(name)));
        // Pages 2 to 4 of each statement repeat the name at a second position.
        for (int page = first + 1; page < first + 4; ++page)
            QVERIFY2(itemsOfPage(sheet, page)
                         .contains(QStringLiteral("%1 T 47,27 10 %2").arg(page).arg(name)),
                     qPrintable(QString::number(page)));
        for (const QString& other : surnames)
            if (other != signers[n])
                QVERIFY(!itemsOfPage(sheet, first).join('\n').contains(other));
    }
}

void TestModelA4Layout::windowChoosesTheKind() {
    QCOMPARE(modelA4PageImages(ModelA4Kind::Designer),
             (QStringList{"ModA411.jpg", "ModA412.jpg", "ModA413.jpg", "ModA414.jpg"}));
    QCOMPARE(modelA4PageImages(ModelA4Kind::Verifier),
             (QStringList{"ModA421.jpg", "ModA422.jpg", "ModA423.jpg", "ModA424.jpg"}));
    // The window loads on the verifier's statement when the work names one.
    CommonData common;
    // atLoad picks Verifier only when cmb4 holds a non-blank value. A value made only of spaces
    // counts as empty, and cmb3 alone changes nothing.
    QCOMPARE(ModelA4State::atLoad(common).kind(), ModelA4Kind::Designer);
    common.cmb3 = QStringLiteral("Rossi   Mario   1960");
    QCOMPARE(ModelA4State::atLoad(common).kind(), ModelA4Kind::Designer);
    common.cmb4 = QStringLiteral("Bianchi   Anna   1971");
    QCOMPARE(ModelA4State::atLoad(common).kind(), ModelA4Kind::Verifier);
    common.cmb4 = QStringLiteral("   ");
    QCOMPARE(ModelA4State::atLoad(common).kind(), ModelA4Kind::Designer);

    ModelA4State model;
    // Clearing Option4 and setting Option5 is what makes printModelA4 use the verifier's pages.
    model.Option4 = false;
    model.Option5 = true;
    RecordingSheet sheet;
    printModelA4(sheet, model, siteData(), PracticeMemory{});
    QCOMPARE(sheet.pageImages(), modelA4PageImages(ModelA4Kind::Verifier));
}

void TestModelA4Layout::choicesPrintTheirCrosses() {
    PracticeMemory memory;
    // The fully filled technician sits in slot 4, the verifier's slot.
    placeFullTechnician(memory, 4);
    ModelA4State model;
    model.txtPA = QStringLiteral("Comune di Bacoli");
    model.Option1 = false;
    model.Option2 = true;
    model.Option6 = false;
    model.Option8 = true;
    model.Option12 = false;
    model.Option10 = true;
    model.Option16 = false;
    model.Option18 = true;
    model.txtnorme = QStringLiteral("D.M. 16 gennaio 1996");
    model.txtzona = QStringLiteral("2");
    model.txtsuolo = QStringLiteral("B");
    model.Check21 = true;
    model.cmbElab[0] = QStringLiteral("Relazione di calcolo");
    model.cmbElab[29] = QStringLiteral("Particolari costruttivi");
    RecordingSheet sheet;
    printModelA4(sheet, model, siteData(), memory);
    // Joining all the items lets a substring check find a position on any page.
    const QString all = sheet.items().join('\n');
    for (const char* item :
         {"1 X 94,148 w2", "1 X 16,178 w2", "1 T 80,174.5 10 Comune di Bacoli", "1 X 76,199 w2",
          "1 X 136,222 w2", "1 X 16,243 w2", "2 X 16,61 w2", "2 T 40,57.5 10 D.M. 16 gennaio 1996",
          "2 T 36,75 10 2", "2 T 48,82 10 B", "2 X 96,106 w2", "3 T 22,56 10 Relazione di calcolo",
          "3 T 115,140 10 Particolari costruttivi", "4 T 24,83 10 carta d'identità",
          "4 T 30,105 10 5-3-2024"})
        QVERIFY2(sheet.items().contains(QString::fromUtf8(item)), item);
    // The choices not made print nothing; the freelance register goes with
    // the public employer.
    for (const char* item : {"1 X 34,148 w2", "1 X 16,163 w2", "1 X 16,199 w2", "1 X 16,222 w2",
                             "1 X 136,243 w2", "2 X 16,55 w2", "2 X 16,106 w2", " 86,159.5 "})
        QVERIFY2(!all.contains(QString::fromUtf8(item)), item);
}

void TestModelA4Layout::blankDeclarantLeavesTheBlockForThePen() {
    RecordingSheet sheet;
    printModelA4(sheet, ModelA4State{}, siteData(), PracticeMemory{});
    QCOMPARE(sheet.pageCount(), 4);
    const QString all = sheet.items().join('\n');
    // These positions carry no page prefix, so each is searched across the whole sheet. None of
    // them may appear when no technician is stored.
    for (const char* place : {" 85,121 ", " 112,125 ", " 47,27 ", " 94,148"})
        QVERIFY2(!all.contains(QString::fromLatin1(place)), place);
    // The designer's statement is the designer's, whoever will sign it.
    QVERIFY(sheet.items().contains(QStringLiteral("1 X 34,148 w2")));
    // The fresh window's choices still print: a new building in reinforced
    // concrete, designed by the 2008 rules, assigned by the owner.
    for (const char* item : {"1 X 16,199 w2", "1 X 16,222 w2", "1 X 136,243 w2", "2 X 16,55 w2"})
        QVERIFY2(sheet.items().contains(QString::fromLatin1(item)), item);
}

void TestModelA4Layout::pagesReadWellOnTheBlankForm_data() {
    QTest::addColumn<ModelA4Kind>("kind");
    QTest::addColumn<bool>("full");
    // Each kind is printed once from a fully filled window and once from a fresh one.
    QTest::newRow("A4.1, filled window") << ModelA4Kind::Designer << true;
    QTest::newRow("A4.1, fresh window") << ModelA4Kind::Designer << false;
    QTest::newRow("A4.2, filled window") << ModelA4Kind::Verifier << true;
    QTest::newRow("A4.2, fresh window") << ModelA4Kind::Verifier << false;
}

void TestModelA4Layout::pagesReadWellOnTheBlankForm() {
    QFETCH(ModelA4Kind, kind);
    QFETCH(bool, full);
    PracticeMemory memory;
    // Slot 3 holds the technician whose every field is at full width.
    placeFullTechnician(memory, 3);
    ModelA4State model;
    if (full) {
        // Every box at its full length, every choice that prints a text.
        model.txtPA = QStringLiteral("Amministrazione Provinciale di Napoli, Settore Edilizia");
        model.Option16 = false;
        model.Option18 = true;
        // leftJustified pads the norms text with 'x' up to 60 characters.
        model.txtnorme = QStringLiteral("D.M. 16 gennaio 1996 e Circolare 10 aprile 1997, n. 65")
                             .leftJustified(60, u'x');
        // The parameters at the window's twelve characters.
        model.txtzona = QStringLiteral("2 (media)");
        // left(12) cuts this value from 13 characters to the window's 12. The other parameter
        // values, of 9 to 12 characters, already fit.
        model.txtclasse = QStringLiteral("IV (strateg.)").left(12);
        model.txtvita = QStringLiteral("100 (strat.)");
        model.txtsuolo = QStringLiteral("C (sabbie)");
        model.txttopo = QStringLiteral("T2 (pendio)");
        for (QString& drawing : model.cmbElab)
            drawing = QStringLiteral("Tavola S - Carpenteria fondazioni e travi rov.").left(46);
        model.Check20 = model.Check21 = model.Check22 = model.Check23 = true;
    }
    RecordingSheet sheet;
    printModelA4Statements(sheet, kind, model, siteData(), memory);
    // layoutProblems lists the items that would read badly on the blank form, and the messages are
    // joined into the failure text.
    const QStringList problems = layoutProblems(sheet);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

void TestModelA4Layout::facsimilePagesFollowTheTables() {
    for (const ModelA4Kind kind : {ModelA4Kind::Designer, ModelA4Kind::Verifier}) {
        const QStringList images = modelA4PageImages(kind);
        // Pages count from 1, but the image list is indexed from 0.
        for (int page = 1; page <= ModelA4PageCount; ++page) {
            const std::optional<Facsimile> registered = findFacsimile(images.at(page - 1));
            QVERIFY2(registered, qPrintable(images.at(page - 1)));
            const Facsimile form = modelA4Facsimile(kind, page);
            // The registered facsimile and the one built from the layout tables must have the same
            // number of headings.
            QCOMPARE(registered->headings.size(), form.headings.size());
            QVERIFY(!form.titleLines.isEmpty());
            QList<QPointF> fields;
            for (const Facsimile::Field& field : form.fields)
                fields << field.at;
            // Every cross must fall inside one of the facsimile's frames, matched through formBox
            // of its position. Every text must sit at one of the facsimile's field positions.
            for (const auto& item : modelA4Items(page)) {
                if (item.kind == FormItem<ModelA4Sources>::Kind::Cross)
                    QVERIFY(form.frames.contains(formBox(item.at)));
                else if (item.kind == FormItem<ModelA4Sources>::Kind::Text)
                    QVERIFY(fields.contains(item.at));
            }
        }
    }
    // The two statements read differently where they differ.
    QVERIFY(modelA4Facsimile(ModelA4Kind::Designer, 1).titleLines !=
            modelA4Facsimile(ModelA4Kind::Verifier, 1).titleLines);
    // Every drawing has its numbered line.
    const Facsimile third = modelA4Facsimile(ModelA4Kind::Designer, 3);
    // Drawing i's field at modelA4DrawingPlace(i) must be labeled with i + 1 and a period, so the
    // first drawing's field reads "1.".
    for (int i = 0; i < ModelA4DrawingCount; ++i) {
        const auto field =
            std::find_if(third.fields.cbegin(), third.fields.cend(),
                         [&](const Facsimile::Field& f) { return f.at == modelA4DrawingPlace(i); });
        QVERIFY(field != third.fields.cend());
        QCOMPARE(field->label, QStringLiteral("%1.").arg(i + 1));
    }
}

// QTEST_MAIN supplies main(). The .moc include provides the meta-object code for the Q_OBJECT
// class in this .cpp.
QTEST_MAIN(TestModelA4Layout)
#include "tst_modela4layout.moc"
