#include "core/printing/facsimile.h"
#include "core/printing/offsetsheet.h"
#include "core/printing/recordingsheet.h"
#include "core/work/workfile.h"
#include "forms/forms.h"
#include "forms/ui/formwindows.h"
#include "support/tempappdir.h"

#include <algorithm>

#include <QAbstractButton>
#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QSet>
#include <QTest>

#include <memory>

// What every form of the registry owes the rest of the program, checked on
// each of them: a new form gets these tests by being registered.

namespace {

using Kind = RecordingSheet::Kind;

// A day in the life of a work: the site, the date and some people filled in,
// so that conditional items of the layouts print.
CommonData someCommonData() {
    CommonData common = CommonData::atLoad(QDate(2026, 12, 14));
    common.cmbgenio = QStringLiteral("Napoli");
    common.txtcomune = QStringLiteral("Ercolano");
    common.txtcap = QStringLiteral("80056");
    common.txtoggetto = QStringLiteral("nuova costruzione");
    common.txtf1 = QStringLiteral("3");
    common.txtp1 = QStringLiteral("12");
    return common;
}

PracticeMemory someMemory() {
    PracticeMemory memory;
    for (int slot = 1; slot <= 9; ++slot)
        for (const char* field : {"cognome", "nome", "nanno", "ordine", "niscr", "tipodoc"})
            memory.setField(ArchiveKind::Technicians, slot, QString::fromLatin1(field),
                            QStringLiteral("T%1 %2").arg(slot).arg(QString::fromLatin1(field)));
    for (int slot = 1; slot <= 2; ++slot)
        memory.setField(ArchiveKind::Clients, slot, QStringLiteral("cognome"),
                        QStringLiteral("Cliente %1").arg(slot));
    return memory;
}

// Values unlike those at load: every text filled, every check box turned,
// the last option of every group chosen (or none of any group).
FormValues changedValues(const FormEntry& form, bool noOptionChosen) {
    FormValues values = form.atLoad(CommonData());
    QHash<int, QString> lastOfGroup;
    for (const FormField& field : form.fields)
        if (field.kind == FieldKind::Option)
            lastOfGroup.insert(field.group, field.key);
    for (const FormField& field : form.fields) {
        switch (field.kind) {
        case FieldKind::Text:
            values.insert(field.key, QString(QStringLiteral("v ") + field.key));
            break;
        case FieldKind::Check:
            values.insert(field.key, !values.value(field.key).toBool());
            break;
        case FieldKind::Option:
            values.insert(field.key,
                          !noOptionChosen && lastOfGroup.value(field.group) == field.key);
            break;
        case FieldKind::Texts: {
            QJsonArray texts;
            for (int i = 0; i < field.count; ++i)
                texts.append(QStringLiteral("v %1").arg(field.controlName(i)));
            values.insert(field.key, texts);
            break;
        }
        }
    }
    return values;
}

QList<const FormEntry*> builtForms() {
    QList<const FormEntry*> forms;
    for (const FormEntry& form : programForms().entries())
        forms << &form;
    return forms;
}

std::unique_ptr<FormWindow> windowOf(const FormEntry& form) {
    return std::unique_ptr<FormWindow>(createFormWindow(form, [] { return someCommonData(); }));
}

} // namespace

class TestFormContract : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void registryIsConsistent();
    void everyForm_data();
    void controlsMatchTheFieldTable();
    void controlsMatchTheFieldTable_data() { everyForm_data(); }
    void valuesComeBackAsShown();
    void valuesComeBackAsShown_data();
    void valuesSurviveTheWorkFile();
    void valuesSurviveTheWorkFile_data() { everyForm_data(); }
    void printsInBothModes();
    void printsInBothModes_data() { everyForm_data(); }
    void facsimileHasAPlaceForEveryMark();
    void facsimileHasAPlaceForEveryMark_data() { everyForm_data(); }

private:
    std::unique_ptr<TempAppDir> m_appDir;
};

void TestFormContract::init() {
    m_appDir = std::make_unique<TempAppDir>();
}

void TestFormContract::cleanup() {
    m_appDir.reset();
}

void TestFormContract::registryIsConsistent() {
    QSet<QString> windows, entries;
    QSet<int> rows;
    for (const FormEntry& form : programForms().entries()) {
        QVERIFY2(!windows.contains(form.windowName), qPrintable(form.windowName));
        QVERIFY2(!entries.contains(form.entryName), qPrintable(form.entryName));
        windows << form.windowName;
        entries << form.entryName;
        for (int row : form.printAllRows()) {
            QVERIFY2(!rows.contains(row), qPrintable(form.windowName));
            rows << row;
        }
        QVERIFY(!form.pageImages.isEmpty());
        QVERIFY(form.atLoad && form.check && form.facsimile);
        QSet<QString> keys;
        for (const FormField& field : form.fields) {
            QVERIFY2(!keys.contains(field.key), qPrintable(form.windowName + field.key));
            keys << field.key;
        }
    }
    // Every row of print-all prints a form, and no row number is skipped.
    QCOMPARE(rows.size(), programForms().printAllRows().size());
    QCOMPARE(*std::max_element(rows.cbegin(), rows.cend()), rows.size());

    // Work files name the rows by key: one key a row, and the rows that
    // files once named by number keep the meaning those numbers had.
    QSet<QString> filingKeys;
    for (const FormCatalog::Row& row : programForms().printAllRows()) {
        QVERIFY2(!row.part.key.isEmpty() && !filingKeys.contains(row.part.key),
                 qPrintable(row.part.caption));
        filingKeys << row.part.key;
        const QString numbered = filingKeyOfNumberedRow(row.part.row);
        QVERIFY2(numbered.isEmpty() || numbered == row.part.key, qPrintable(row.part.key));
    }
    QCOMPARE(programForms().filingKeys({1, 8, 14}), (QStringList{"D", "A4.2", "Istanza"}));
    QCOMPARE(programForms().filingRows({"Istanza", "A4.2", "D", "Z1"}), (QList<int>{1, 8, 14}));
}

void TestFormContract::everyForm_data() {
    QTest::addColumn<QString>("window");
    for (const FormEntry* form : builtForms())
        QTest::newRow(qPrintable(form->windowName)) << form->windowName;
}

void TestFormContract::controlsMatchTheFieldTable() {
    QFETCH(QString, window);
    const FormEntry& form = *programForms().find(window);
    const auto shown = windowOf(form);
    QVERIFY(shown);
    QCOMPARE(shown->objectName(), window);
    for (const FormField& field : form.fields) {
        for (int i = 0; i < field.count; ++i) {
            QWidget* control = shown->findChild<QWidget*>(field.controlName(i));
            QVERIFY2(control, qPrintable(field.controlName(i)));
            const bool button = qobject_cast<QAbstractButton*>(control);
            const bool text =
                qobject_cast<QLineEdit*>(control) || qobject_cast<QComboBox*>(control);
            QVERIFY2(field.kind == FieldKind::Check || field.kind == FieldKind::Option ? button
                                                                                       : text,
                     qPrintable(field.controlName(i)));
        }
    }
    // A fresh window shows what the form says it shows at load.
    QCOMPARE(shown->values(), form.atLoad(someCommonData()));
}

void TestFormContract::valuesComeBackAsShown_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("noOptionChosen");
    for (const FormEntry* form : builtForms()) {
        QTest::addRow("%s", qPrintable(form->windowName)) << form->windowName << false;
        QTest::addRow("%s, no option chosen", qPrintable(form->windowName))
            << form->windowName << true;
    }
}

void TestFormContract::valuesComeBackAsShown() {
    QFETCH(QString, window);
    QFETCH(bool, noOptionChosen);
    const FormEntry& form = *programForms().find(window);
    const auto shown = windowOf(form);
    const FormValues changed = changedValues(form, noOptionChosen);
    shown->setValues(changed);
    QCOMPARE(shown->values(), changed);
    // And back again: nothing of the first values sticks.
    const FormValues atLoad = form.atLoad(someCommonData());
    shown->setValues(atLoad);
    QCOMPARE(shown->values(), atLoad);
}

void TestFormContract::valuesSurviveTheWorkFile() {
    QFETCH(QString, window);
    const FormEntry& form = *programForms().find(window);
    WorkFile work;
    work.windows.insert(window, changedValues(form, false));
    const WorkFileResult read = parseWorkFile(workFileBytes(work));
    QVERIFY(read.work);
    QCOMPARE(read.work->windows.value(window), work.windows.value(window));
    QVERIFY(form.check(read.work->windows.value(window)).isEmpty());

    // A value of the wrong type is named; an unknown key is ignored.
    for (const FormField& field : form.fields) {
        FormValues wrong = work.windows.value(window);
        wrong.insert(field.key, field.kind == FieldKind::Text ? QJsonValue(3) : QJsonValue("x"));
        QCOMPARE(form.check(wrong), field.key);
    }
    FormValues unknown{{QStringLiteral("nessuno"), 1}};
    QVERIFY(form.check(unknown).isEmpty());

    // Two options of one group chosen would print contradicting crosses: a
    // work file holding them is damaged, and so is the whole work.
    QHash<int, QStringList> groups;
    for (const FormField& field : form.fields)
        if (field.kind == FieldKind::Option)
            groups[field.group] << field.key;
    FormValues everyOption = work.windows.value(window);
    for (auto group = groups.cbegin(); group != groups.cend(); ++group) {
        if (group->size() < 2)
            continue;
        FormValues two = work.windows.value(window);
        for (const QString& key : *group)
            two.insert(key, false);
        two.insert(group->at(0), true);
        QVERIFY(form.check(two).isEmpty());
        two.insert(group->at(1), true);
        QCOMPARE(form.check(two), group->at(1));
        for (const QString& key : *group)
            everyOption.insert(key, true);
    }
    if (everyOption != work.windows.value(window))
        QVERIFY(!programForms().valuesFit({{window, everyOption}}));
    // Keys a stored window lacks keep the value the window opens with.
    const FormValues opened = openedValues(form, someCommonData(), unknown);
    QCOMPARE(opened, form.atLoad(someCommonData()));
}

void TestFormContract::printsInBothModes() {
    QFETCH(QString, window);
    const FormEntry& form = *programForms().find(window);
    const CommonData common = someCommonData();
    const PracticeMemory memory = someMemory();
    const FormValues values = changedValues(form, false);

    RecordingSheet withForm;
    printForm(form, withForm, PrintModeWithForm, values, common, memory, {});
    withForm.endDocument();
    QVERIFY(!withForm.failed());
    QCOMPARE(withForm.documentsEnded(), 1);
    // The form's page images are painted in page order (a form may leave out
    // pages it does not need, such as Model D's page of further clients or
    // the declarations of Model A1 that its window does not ask for).
    QStringList images = withForm.pageImages();
    images.removeDuplicates();
    QVERIFY(!images.isEmpty());
    qsizetype next = 0;
    for (const QString& image : images) {
        next = form.pageImages.indexOf(image, next);
        QVERIFY2(next >= 0, qPrintable(image));
    }

    PrintOffsets offsets;
    offsets.crossX = 2;
    offsets.crossYTop = -1;
    offsets.crossYMiddle = 3;
    offsets.crossYBottom = 5;
    offsets.textX = -2;
    offsets.textYTop = 1;
    offsets.textYMiddle = -3;
    offsets.textYBottom = 4;
    RecordingSheet prePrinted;
    printForm(form, prePrinted, PrintModePrePrinted, values, common, memory, offsets);
    prePrinted.endDocument();
    QVERIFY(prePrinted.pageImages().isEmpty());

    // The same items, each shifted by the offsets of the third it stands in.
    // The expected shift is the pre-printed sheet's own: this catches an item
    // left unshifted or moved by another third's offsets, not a wrong shift
    // rule, which tst_sheet pins to fixed places.
    QList<RecordingSheet::Step> expected;
    for (const RecordingSheet::Step& step : withForm.steps())
        if (step.kind == Kind::Text || step.kind == Kind::CrossMark)
            expected << step;
    QList<RecordingSheet::Step> printed;
    for (const RecordingSheet::Step& step : prePrinted.steps())
        if (step.kind == Kind::Text || step.kind == Kind::CrossMark)
            printed << step;
    QVERIFY(!expected.isEmpty());
    QCOMPARE(printed.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        const RecordingSheet::Step& plain = expected.at(i);
        const QPointF shift = plain.kind == Kind::Text
                                  ? OffsetSheet::textShift(offsets, plain.at.y())
                                  : OffsetSheet::crossShift(offsets, plain.at.y());
        QCOMPARE(printed.at(i).page, plain.page);
        QCOMPARE(printed.at(i).text, plain.text);
        QCOMPARE(printed.at(i).at, plain.at + shift);
    }
}

void TestFormContract::facsimileHasAPlaceForEveryMark() {
    QFETCH(QString, window);
    const FormEntry& form = *programForms().find(window);
    RecordingSheet sheet;
    printForm(form, sheet, PrintModeWithForm, changedValues(form, false), someCommonData(),
              someMemory(), {});
    sheet.endDocument();

    QString pageImage;
    for (const RecordingSheet::Step& step : sheet.steps()) {
        if (step.kind == Kind::PageImage)
            pageImage = step.text;
        if (step.kind != Kind::CrossMark)
            continue;
        const std::optional<Facsimile> facsimile = findFacsimile(pageImage);
        QVERIFY2(facsimile, qPrintable(pageImage));
        bool boxed = false;
        for (const QRectF& frame : facsimile->frames)
            boxed = boxed || frame.contains(step.at + QPointF(1.5, -1.5));
        QVERIFY2(boxed, qPrintable(QStringLiteral("%1: cross at %2,%3 without a box")
                                       .arg(pageImage)
                                       .arg(step.at.x())
                                       .arg(step.at.y())));
    }
}

QTEST_MAIN(TestFormContract)
#include "tst_formcontract.moc"
