#include "core/archives/records.h"
#include "core/forms/formcatalog.h"
#include "core/practice/commondata.h"
#include "core/practice/rolelists.h"
#include "core/printing/recordingsheet.h"
#include "core/work/workexport.h"
#include "core/work/workfile.h"
#include "forms/forms.h"
#include "forms/ui/formwindows.h"
#include "support/layoutchecks.h"
#include "support/tempappdir.h"
#include "ui/practice/commondatawindow.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QLineEdit>
#include <QSet>
#include <QTest>
#include <QValidator>

#include <memory>

// A filing office reads every value of every page. The works below are
// printed form by form, and print-all row by row, in both print modes, and
// each page is read as layoutProblems() reads it: the stress work holds
// every text at the most characters its window box or archive record takes,
// in capitals with accents and apostrophes, every slot filled and every box
// ticked; the empty work holds nothing at all.
//
// The stress work is made from the windows themselves: when a box gets a
// new length, PRATELIA_WRITE_STRESS_WORK=1 writes the work anew (and the
// run fails on purpose, having compared nothing).

namespace {

const QString SourceDir = QStringLiteral(PRATELIA_SOURCE_DIR);
const QString StressWorkPath = SourceDir + QStringLiteral("/tests/e2e/works/stress.pratelia");

// Long words in capitals, accents and apostrophes: what makes a line the
// widest that a real name or address can make it.
const QString Letters = QStringLiteral("ÀMBROGIÒ D'ÈRCOLÉ WÀLTER DELL'ÙMBRIA MÉNÉGHÌNÒ ");
const QString Digits = QStringLiteral("8");
// An e-mail address has neither accents nor apostrophes, and is written in
// small letters.
const QString Mail = QStringLiteral("ambrogio.dercole.walter@pec.dellumbria.it.");

// A box that names no length takes what a user may type in one sitting; the
// layout check then says where it does not fit.
constexpr int UnlimitedBox = 100;

QString filled(int length, const QString& pattern = Letters) {
    QString text;
    while (text.size() < length)
        text += pattern;
    text.truncate(length);
    // Stored values are trimmed: the last character must count.
    if (text.endsWith(QLatin1Char(' ')))
        text.back() = pattern.front();
    return text;
}

// The values of a record field at its full width; dates, postcodes and
// telephone numbers in digits, provinces as two letters.
QString recordValue(const RecordFieldPlace& field) {
    const QString name = QString::fromLatin1(field.name);
    static const QSet<QString> digits{QStringLiteral("ngiorno"), QStringLiteral("nmese"),
                                      QStringLiteral("nanno"),   QStringLiteral("cap"),
                                      QStringLiteral("capdom"),  QStringLiteral("tel"),
                                      QStringLiteral("cell"),    QStringLiteral("fax"),
                                      QStringLiteral("niscr"),   QStringLiteral("iva")};
    if (name == QLatin1String("ngiorno"))
        return QStringLiteral("28");
    if (name == QLatin1String("nmese"))
        return QStringLiteral("12");
    if (name == QLatin1String("nanno"))
        return QStringLiteral("1988");
    if (digits.contains(name))
        return filled(field.width, Digits);
    if (name == QLatin1String("pec") || name == QLatin1String("email"))
        return filled(field.width, Mail);
    if (name == QLatin1String("prov") || name == QLatin1String("provdom"))
        return QStringLiteral("AV");
    return filled(field.width);
}

PracticeMemory stressMemory() {
    PracticeMemory memory;
    const std::pair<ArchiveKind, int> tables[] = {{ArchiveKind::Technicians, TechnicianSlot::Count},
                                                  {ArchiveKind::Firms, FirmSlot::Count},
                                                  {ArchiveKind::Clients, ClientSlot::Count}};
    for (const auto& [table, slotCount] : tables) {
        const RecordLayout& layout = recordLayout(table);
        for (int slot = 1; slot <= slotCount; ++slot)
            for (const RecordFieldPlace& field : layout.fields)
                memory.setField(table, slot, QString::fromLatin1(field.name), recordValue(field));
        // Each person is someone else: the lists tell them apart by the year.
        if (table != ArchiveKind::Firms)
            for (int slot = 1; slot <= slotCount; ++slot)
                memory.setField(table, slot, QStringLiteral("nanno"), QString::number(1950 + slot));
    }
    return memory;
}

// The longest text a control takes: a box up to its length (digits when it
// takes only digits), a list its longest entry, a list one may type in as a
// box.
std::optional<QString> fullText(QWidget* control) {
    auto box = [](QLineEdit* edit) {
        const int length = edit->maxLength() >= 32767 ? UnlimitedBox : edit->maxLength();
        QString text = filled(length);
        int position = 0;
        if (edit->validator() &&
            edit->validator()->validate(text, position) != QValidator::Acceptable)
            text = filled(length, Digits);
        return text;
    };
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        return box(edit);
    if (auto* list = qobject_cast<QComboBox*>(control)) {
        if (list->isEditable())
            return box(list->lineEdit());
        QString longest;
        for (int i = 0; i < list->count(); ++i)
            if (list->itemText(i).size() > longest.size())
                longest = list->itemText(i);
        return longest;
    }
    return std::nullopt;
}

// Every text full, every check box ticked, the last option of every group chosen.
template<class Find>
FormValues stressValues(const QList<FormField>& fields, FormValues values, Find find) {
    QHash<int, QString> lastOfGroup;
    for (const FormField& field : fields)
        if (field.kind == FieldKind::Option)
            lastOfGroup.insert(field.group, field.key);
    for (const FormField& field : fields) {
        switch (field.kind) {
        case FieldKind::Text:
            if (const auto text = fullText(find(field.key)))
                values.insert(field.key, *text);
            break;
        case FieldKind::Check:
            values.insert(field.key, true);
            break;
        case FieldKind::Option:
            values.insert(field.key, lastOfGroup.value(field.group) == field.key);
            break;
        case FieldKind::Texts: {
            QJsonArray texts;
            for (int i = 0; i < field.count; ++i)
                texts.append(fullText(find(field.controlName(i))).value_or(QString()));
            values.insert(field.key, texts);
            break;
        }
        }
    }
    return values;
}

WorkFile stressWork() {
    WorkFile work;
    work.memory = stressMemory();
    CommonDataWindow commonWindow;
    CommonData common = commonDataAtLoad(QDate(2027, 1, 1), work.memory);
    FormValues commonValues =
        stressValues(commonDataFields().controls(), commonDataFields().toValues(common),
                     [&](const QString& name) { return commonWindow.findChild<QWidget*>(name); });
    // Who plays which role comes from the slots; the date is a real one.
    for (const PeopleList& list : peopleLists())
        commonValues.remove(list.name);
    commonValues.insert(QStringLiteral("txtgiorno"), QStringLiteral("28"));
    commonValues.insert(QStringLiteral("txtmese"), QStringLiteral("12"));
    commonValues.insert(QStringLiteral("txtanno"), QStringLiteral("2027"));
    work.windows.insert(WindowNames::CommonData, commonValues);
    commonDataFields().apply(commonValues, common);
    for (const FormEntry& form : programForms().entries()) {
        const std::unique_ptr<FormWindow> window(
            createFormWindow(form, [common] { return common; }));
        work.windows.insert(
            form.windowName,
            stressValues(form.fields, form.atLoad(common),
                         [&](const QString& name) { return window->findChild<QWidget*>(name); }));
    }
    return work;
}

struct PrintedWork {
    QString name;
    std::optional<PrintableWork> work;
};

PrintedWork printedWork(const QString& path) {
    const WorkFileResult read = readWorkFile(path);
    if (!read.work)
        return {QFileInfo(path).baseName(), std::nullopt};
    QString error;
    return {QFileInfo(path).baseName(), printableWork(programForms(), *read.work, &error)};
}

// What one form prints, alone and row by row, read page by page in a mode.
QStringList problemsOf(const PrintableForm& printable, const PrintableWork& work, int printMode) {
    using Print = std::function<void(Sheet&, int mode)>;
    QList<std::pair<QString, Print>> prints{{QStringLiteral("alone"), [&](Sheet& sheet, int mode) {
                                                 printForm(*printable.form, sheet, mode,
                                                           printable.values, work.common,
                                                           work.memory, PrintOffsets{});
                                             }}};
    for (int row : printable.form->printAllRows())
        prints.append({QStringLiteral("row %1").arg(row), [&, row](Sheet& sheet, int mode) {
                           sheet.setPrintAllRun(true);
                           printFormForRow(*printable.form, row, sheet, mode, printable.values,
                                           work.common, work.memory, PrintOffsets{});
                           sheet.endDocument();
                       }});
    QStringList problems;
    QSet<QString> seen;
    for (const auto& [how, print] : prints) {
        RecordingSheet sheet;
        print(sheet, printMode);
        QStringList found;
        if (printMode == PrintModeWithForm) {
            found = layoutProblems(sheet);
        } else {
            // The pages of the pre-printed form are those the same print paints with the form.
            RecordingSheet withForm;
            print(withForm, PrintModeWithForm);
            found = layoutProblems(sheet, pageImagesByPage(withForm));
        }
        // A fault of the form is told by the first print that shows it.
        for (const QString& problem : found)
            if (!seen.contains(problem)) {
                seen << problem;
                problems
                    << QStringLiteral("%1 %2: %3").arg(printable.form->windowName, how, problem);
            }
    }
    return problems;
}

QStringList knownProblems() {
    QFile file(SourceDir + QStringLiteral("/tests/e2e/layout-known-problems.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n')))
        if (!line.isEmpty() && !line.startsWith(QLatin1Char('#')))
            lines << line;
    return lines;
}

} // namespace

class TestPrintedLayout : public QObject {
    Q_OBJECT
private slots:
    void init() { m_appDir = std::make_unique<TempAppDir>(); }
    void cleanup() { m_appDir.reset(); }
    void stressWorkFillsEveryBox();
    void everyPageReads_data();
    void everyPageReads();

private:
    std::unique_ptr<TempAppDir> m_appDir;
};

void TestPrintedLayout::stressWorkFillsEveryBox() {
    const WorkFile made = stressWork();
    if (qEnvironmentVariableIntValue("PRATELIA_WRITE_STRESS_WORK") == 1) {
        QCOMPARE(writeWorkFile(StressWorkPath, made), QString());
        QFAIL(qPrintable(QStringLiteral("%1 was written anew and nothing was compared; run again "
                                        "without PRATELIA_WRITE_STRESS_WORK")
                             .arg(StressWorkPath)));
    }
    const WorkFileResult stored = readWorkFile(StressWorkPath);
    QVERIFY2(stored.work, qPrintable(stored.error));
    QCOMPARE(stored.work->windows.keys(), made.windows.keys());
    for (const QString& window : made.windows.keys())
        QVERIFY2(
            stored.work->windows.value(window) == made.windows.value(window),
            qPrintable(window +
                       QStringLiteral(": a box changed its length; write the stress work anew")));
    QVERIFY(stored.work->memory == made.memory);
}

void TestPrintedLayout::everyPageReads_data() {
    QTest::addColumn<QString>("work");
    QTest::addColumn<int>("printMode");
    const QStringList works{
        StressWorkPath,
        SourceDir + QStringLiteral("/tests/e2e/works/empty.pratelia"),
        SourceDir + QStringLiteral("/examples/esempio.pratelia"),
        SourceDir + QStringLiteral("/examples/variante.pratelia"),
        SourceDir + QStringLiteral("/examples/lavori-minori.pratelia"),
    };
    for (const QString& work : works) {
        const QString name = QFileInfo(work).baseName();
        QTest::addRow("%s with the form", qPrintable(name)) << work << PrintModeWithForm;
        QTest::addRow("%s pre-printed", qPrintable(name)) << work << PrintModePrePrinted;
    }
}

void TestPrintedLayout::everyPageReads() {
    QFETCH(QString, work);
    QFETCH(int, printMode);
    const PrintedWork printed = printedWork(work);
    QVERIFY2(printed.work, qPrintable(work));
    QStringList problems;
    for (const PrintableForm& form : printed.work->forms)
        problems << problemsOf(form, *printed.work, printMode);
    const QString mode =
        printMode == PrintModeWithForm ? QStringLiteral("form") : QStringLiteral("pre-printed");
    // Faults not mended yet are listed, one a line, in layout-known-problems.txt
    // as "<work> <mode> <problem>"; a fault that is gone must leave the list.
    const QStringList known = knownProblems();
    const QString prefix = printed.name + QLatin1Char(' ') + mode + QLatin1Char(' ');
    QStringList unexpected, gone;
    for (const QString& problem : problems)
        if (!known.contains(prefix + problem))
            unexpected << prefix + problem;
    for (const QString& line : known)
        if (line.startsWith(prefix) && !problems.contains(line.mid(prefix.size())))
            gone << line;
    if (qEnvironmentVariableIntValue("PRATELIA_LIST_LAYOUT_PROBLEMS") == 1)
        for (const QString& problem : problems)
            qInfo().noquote() << prefix + problem;
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(u'\n')));
    QVERIFY2(gone.isEmpty(),
             qPrintable(QStringLiteral("mended, take off the list:\n") + gone.join(u'\n')));
}

QTEST_MAIN(TestPrintedLayout)
#include "tst_printedlayout.moc"
