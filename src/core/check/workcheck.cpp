/*
 * Runs the completeness check of a practice and returns its findings, each placed on a form, a
 * subject, a window and a control so that the user can be taken to it. checkWork checks the common
 * data first, then each person or firm that the common data names, then the values of every loaded
 * form window, then the rows filed for printing. Most checks write through one Collector: at()
 * sets the place of the findings that follow and clears any person, and aboutPerson() must come
 * after it to tie findings to an archive record. At the end the findings are sorted stably into
 * the order of the forms, with the common data first.
 */
#include "core/check/workcheck.h"

#include "core/check/identitycodes.h"
#include "core/forms/formcatalog.h"
#include "core/practice/rolelists.h"
#include "core/program/clock.h"
#include "core/program/windowcatalog.h"
#include "core/work/workexport.h"
#include "core/work/workfile.h"

#include <QDate>
#include <QRegularExpression>

#include <algorithm>
#include <optional>

namespace {

using Severity = Finding::Severity;

const QString Missing = QStringLiteral("manca");

// ---- Where a finding belongs -----------------------------------------------------

QString formTitle(const FormCatalog& forms, const QString& windowName) {
    // The print-all window gets a fixed title; other windows fall back from the form's document
    // title to the window caption, then to the bare window name.
    if (windowName == WindowNames::PrintAll)
        return QStringLiteral("Stampa di tutti i modelli");
    if (const FormEntry* form = forms.find(windowName); form && !form->documentTitle.isEmpty())
        return form->documentTitle;
    if (const WindowEntry* window = forms.windowEntry(windowName))
        return window->windowCaption;
    return windowName;
}

const QString CommonDataTitle = QStringLiteral("Dati comuni");

// The form a person's findings are listed under: the first loaded form that
// prints them, else the common data, where the person is chosen.
QString formOfPerson(const FormCatalog& forms, const PeopleList& list,
                     const QMap<QString, FormValues>& loaded) {
    // Forms are tried in catalog order, and only those whose windows are loaded count, so the same
    // person can fall under a different form when other windows are open.
    for (const FormEntry& form : forms.entries())
        if (form.printsPerson && form.printsPerson(list.archive, list.roleSlot) &&
            loaded.contains(form.windowName))
            return formTitle(forms, form.windowName);
    return CommonDataTitle;
}

// ---- Shapes of values ----------------------------------------------------------------

bool isDigits(const QString& text, int count) {
    static const QRegularExpression digits(QStringLiteral("^\\d+$"));
    // The length is compared first, so "1234" fails for a count of 5 without the expression being
    // tried.
    return text.size() == count && digits.match(text).hasMatch();
}

bool isMailAddress(const QString& text) {
    static const QRegularExpression address(
        QStringLiteral("^[^@\\s]+@[^@\\s.]+(\\.[^@\\s.]+)*\\.[A-Za-z]{2,}$"));
    return address.match(text).hasMatch();
}

// The problem of a date typed in three boxes; empty when it is a real day.
// All three empty is "missing"; anything else must be a day that exists.
QString dateProblem(const QString& day, const QString& month, const QString& year) {
    if (day.trimmed().isEmpty() && month.trimmed().isEmpty() && year.trimmed().isEmpty())
        return Missing;
    bool dayOk = false;
    bool monthOk = false;
    bool yearOk = false;
    const QDate date(year.trimmed().toInt(&yearOk), month.trimmed().toInt(&monthOk),
                     day.trimmed().toInt(&dayOk));
    // The year must have exactly four characters, so 2-3-24 is rejected even though QDate would
    // accept year 24. A day that does not exist, such as 31-2-2024, fails isValid.
    if (!dayOk || !monthOk || !yearOk || !date.isValid() || year.trimmed().size() != 4)
        return QStringLiteral("data impossibile (%1-%2-%3)")
            .arg(day.trimmed(), month.trimmed(), year.trimmed());
    return {};
}

// ---- Findings of one subject ----------------------------------------------------------

class Collector {
public:
    explicit Collector(QList<Finding>& findings)
        : m_findings(findings) {}

    // Each call sets the whole place and also clears the person, so aboutPerson has to be called
    // again after it.
    void at(QString form, QString subject, QString windowName, QString control) {
        m_form = std::move(form);
        m_subject = std::move(subject);
        m_window = std::move(windowName);
        m_control = std::move(control);
        m_person.reset();
    }
    // The findings that follow are about the data of this person or firm.
    void aboutPerson(ArchiveKind archive, int slot) {
        m_person = Finding::Person{archive, slot, {}};
    }
    void add(const QString& label, const QString& problem, Severity severity = Severity::Error,
             const QString& control = QString()) {
        // An empty problem adds nothing, so callers can pass the result of a check directly
        // whether or not it found anything.
        if (problem.isEmpty())
            return;
        m_findings << Finding{m_form,
                              m_subject,
                              label,
                              problem,
                              severity,
                              m_window,
                              control.isEmpty() ? m_control : control,
                              {}};
    }
    // A finding about the person's archive field `field`.
    void addOf(const char16_t* field, const QString& label, const QString& problem,
               Severity severity = Severity::Error) {
        // The list size is compared so that the person is attached only when add really appended a
        // finding, and never to an earlier finding when the problem was empty.
        const qsizetype before = m_findings.size();
        add(label, problem, severity);
        if (m_person && m_findings.size() > before) {
            Finding::Person person = *m_person;
            person.field = QString::fromUtf16(field);
            m_findings.last().person = person;
        }
    }
    void required(const QString& label, const QString& value, const QString& control = QString()) {
        if (value.trimmed().isEmpty())
            add(label, Missing, Severity::Error, control);
    }
    void requiredOf(const char16_t* field, const QString& label, const QString& value) {
        if (value.trimmed().isEmpty())
            addOf(field, label, Missing);
    }

private:
    QList<Finding>& m_findings;
    QString m_form;
    QString m_subject;
    QString m_window;
    QString m_control;
    // Set by aboutPerson and cleared by at(); addOf attaches it, with the field name, to each
    // finding it adds.
    std::optional<Finding::Person> m_person;
};

struct PersonField {
    const char16_t* name;
    const char* label;
};

// What the forms print of each kind of person and cannot do without.
const QList<PersonField>& requiredFields(ArchiveKind archive) {
    // The order matters: checkPerson checks the first three fields before the birth date and
    // fiscal code, and the remaining fields after them.
    static const QList<PersonField> technicians{
        {u"cognome", "Cognome"},          {u"nome", "Nome"},
        {u"nascita", "Luogo di nascita"}, {u"citta", "Città"},
        {u"indirizzo", "Indirizzo"},      {u"ordine", "Ordine professionale"},
        {u"provincia", "Provincia"},      {u"niscr", "Numero iscrizione"},
    };
    static const QList<PersonField> firms{
        {u"denominazione", "Denominazione"}, {u"citta", "Città"},
        {u"indirizzo", "Indirizzo"},         {u"responsabile", "Cognome e nome"},
        {u"nascita", "Luogo di nascita"},    {u"provincia", "Iscritta alla C.C.I.A.A. di"},
        {u"niscr", "Numero iscrizione"},
    };
    static const QList<PersonField> clients{
        {u"cognome", "Cognome"}, {u"nome", "Nome"},           {u"nascita", "Luogo di nascita"},
        {u"citta", "Città"},     {u"indirizzo", "Indirizzo"},
    };
    switch (archive) {
    case ArchiveKind::Technicians:
        return technicians;
    case ArchiveKind::Firms:
        return firms;
    case ArchiveKind::Clients:
        break;
    }
    return clients;
}

QString fiscalCodeProblem(const QString& typed, ArchiveKind archive) {
    const QString written = fiscalCodeAsWritten(typed);
    // A firm's representative may give the firm's own numeric code.
    if (archive == ArchiveKind::Firms && isDigits(written, 11))
        return partitaIvaFaultText(partitaIvaFault(written), written);
    const FiscalCodeFault fault = fiscalCodeFault(written);
    // The typed value differs from the written form when it held lower-case letters or blanks. A
    // faulty code says so after its fault, and a sound code reports only that.
    const bool rewritten = written != typed;
    if (fault != FiscalCodeFault::None)
        return fiscalCodeFaultText(fault, written) +
               (rewritten ? QStringLiteral(" (scritto con minuscole o spazi)") : QString());
    if (rewritten)
        return QStringLiteral("scritto con minuscole o spazi: va scritto in maiuscolo, senza "
                              "spazi");
    return {};
}

void checkPerson(Collector& out, const PeopleList& list, const PracticeMemory& memory) {
    const auto field = [&](const char16_t* name) {
        return memory.field(list.archive, list.roleSlot, QStringView(name)).trimmed();
    };
    const QList<PersonField>& required = requiredFields(list.archive);
    out.aboutPerson(list.archive, list.roleSlot);
    // The first three required fields are checked here; for clients, for example, these are
    // cognome, nome and nascita, and the rest follow after the code.
    for (const PersonField& f : required.mid(0, 3))
        out.requiredOf(f.name, QString::fromUtf8(f.label), field(f.name));

    out.addOf(u"ngiorno", QStringLiteral("Data di nascita"),
              dateProblem(field(u"ngiorno"), field(u"nmese"), field(u"nanno")));

    const QString code = memory.field(list.archive, list.roleSlot, u"cf");
    const QString written = fiscalCodeAsWritten(code);
    // An empty code is reported as missing, which keeps the empty string out of the fault checks.
    if (code.trimmed().isEmpty()) {
        out.addOf(u"cf", QStringLiteral("Codice Fiscale"), Missing);
    } else if (const QString problem = fiscalCodeProblem(code, list.archive); !problem.isEmpty()) {
        out.addOf(u"cf", QStringLiteral("Codice Fiscale"), problem);
    } else if (fiscalCodeFault(written) == FiscalCodeFault::None) {
        // A code that is sound but not this person's may still be right (a
        // name typed differently): a warning.
        FiscalCodePerson person;
        // Firms leave surname and name empty, so only the birth date is compared for them. Empty
        // birth fields become 0 and are not compared either.
        if (list.archive != ArchiveKind::Firms) {
            person.surname = field(u"cognome");
            person.name = field(u"nome");
        }
        person.birthDay = field(u"ngiorno").toInt();
        person.birthMonth = field(u"nmese").toInt();
        person.birthYear = field(u"nanno").toInt();
        out.addOf(u"cf", QStringLiteral("Codice Fiscale"), fiscalCodeDisagreement(written, person),
                  Severity::Warning);
    }

    for (const PersonField& f : required.mid(3))
        out.requiredOf(f.name, QString::fromUtf8(f.label), field(f.name));

    if (list.archive == ArchiveKind::Technicians && !field(u"iva").isEmpty()) {
        // A digit missing or mistyped: the user is told what the number looks like.
        const PartitaIvaFault fault = partitaIvaFault(field(u"iva"));
        out.addOf(u"iva", QStringLiteral("Partita IVA"),
                  fault == PartitaIvaFault::CheckDigit
                      ? partitaIvaFaultText(PartitaIvaFault::Pattern, field(u"iva"))
                      : partitaIvaFaultText(fault, field(u"iva")));
    }
    // The residence postcode is checked for every archive, and capdom for all but firms. An empty
    // postcode is not a finding here.
    QList<const char16_t*> postcodes{u"cap"};
    if (list.archive != ArchiveKind::Firms)
        postcodes << u"capdom";
    for (const char16_t* cap : postcodes)
        if (!field(cap).isEmpty() && !isDigits(field(cap), 5))
            out.addOf(cap, QStringLiteral("CAP"), QStringLiteral("deve avere 5 cifre"));
    if (!field(u"pec").isEmpty() && !isMailAddress(field(u"pec")))
        out.addOf(u"pec", QStringLiteral("Indirizzo di posta certificata"),
                  QStringLiteral("non è un indirizzo valido"));
    // The pec address is checked for every archive, but the e-mail address is checked only for
    // firms and clients.
    if (list.archive != ArchiveKind::Technicians && !field(u"email").isEmpty() &&
        !isMailAddress(field(u"email")))
        out.addOf(u"email", QStringLiteral("Indirizzo e-mail"),
                  QStringLiteral("non è un indirizzo valido"));
}

// ---- The common data -------------------------------------------------------------------

void checkCommonData(Collector& out, const CommonData& common) {
    // No subject is set, so findingLine shows only the form title, the label and the problem.
    out.at(CommonDataTitle, QString(), WindowNames::CommonData, QString());
    out.required(QStringLiteral("GENIO CIVILE DI"), common.cmbgenio, QStringLiteral("cmbgenio"));
    out.required(QStringLiteral("Comune"), common.txtcomune, QStringLiteral("txtcomune"));
    if (common.txtcap.trimmed().isEmpty())
        out.add(QStringLiteral("CAP"), Missing, Severity::Error, QStringLiteral("txtcap"));
    else if (!isDigits(common.txtcap.trimmed(), 5))
        out.add(QStringLiteral("CAP"), QStringLiteral("deve avere 5 cifre"), Severity::Error,
                QStringLiteral("txtcap"));
    out.required(QStringLiteral("Lavori di"), common.txtoggetto, QStringLiteral("txtoggetto"));

    struct Parcel {
        const QString& sheet;
        const QString& parcels;
        const char* sheetName;
        const char* parcelsName;
    };
    // Each pair binds a sheet and its parcels to the names of their controls, so that a
    // half-filled pair sends the user to the empty box.
    const Parcel parcels[] = {
        {common.txtf1, common.txtp1, "txtf1", "txtp1"},
        {common.txtf2, common.txtp2, "txtf2", "txtp2"},
        {common.txtf3, common.txtp3, "txtf3", "txtp3"},
        {common.txtf4, common.txtp4, "txtf4", "txtp4"},
    };
    bool anyParcel = false;
    for (const Parcel& p : parcels) {
        const bool sheet = !p.sheet.trimmed().isEmpty();
        const bool numbers = !p.parcels.trimmed().isEmpty();
        // Only a pair with both halves filled counts; four half-filled pairs still give the
        // "nessun riferimento catastale" finding below, together with each pair's own finding.
        anyParcel |= sheet && numbers;
        if (sheet && !numbers)
            out.add(QStringLiteral("Particelle"), Missing, Severity::Error,
                    QString::fromLatin1(p.parcelsName));
        if (numbers && !sheet)
            out.add(QStringLiteral("Foglio"), Missing, Severity::Error,
                    QString::fromLatin1(p.sheetName));
    }
    if (!anyParcel)
        out.add(QStringLiteral("C.T.: Foglio"),
                QStringLiteral("nessun riferimento catastale (foglio e particelle)"),
                Severity::Error, QStringLiteral("txtf1"));

    // The date is checked only when Check1 is set; all three boxes empty then gives "manca".
    if (common.Check1)
        out.add(QStringLiteral("Data"),
                dateProblem(common.txtgiorno, common.txtmese, common.txtanno), Severity::Error,
                QStringLiteral("txtgiorno"));
}

// ---- What each form finds in its own values ----------------------------------------------

void checkFormValues(QList<Finding>& findings, const FormCatalog& forms,
                     const QMap<QString, FormValues>& loaded, const CommonData& common,
                     const PracticeMemory& memory) {
    for (const FormEntry& form : forms.entries()) {
        if (!loaded.contains(form.windowName))
            continue;
        const FormValues& values = loaded[form.windowName];
        // These findings bypass the Collector: each one is given the form's title and window here,
        // and its own control is kept.
        const auto add = [&](Finding finding) {
            finding.form = formTitle(forms, form.windowName);
            finding.windowName = form.windowName;
            findings << finding;
        };
        // The red line of the form's window, said here too.
        if (form.missing)
            if (const QString missing = form.missing(values, common, memory); !missing.isEmpty())
                add(Finding{{},
                            {},
                            QStringLiteral("Dati mancanti"),
                            missing,
                            Finding::Severity::Error,
                            {},
                            {},
                            {}});
        if (form.findings)
            for (const Finding& finding : form.findings(values, common, memory))
                add(finding);
        // Choices a form repeats from another form's window must still be
        // the same when both are filed.
        if (form.takenValues && loaded.contains(form.takesFrom)) {
            const FormValues taken = form.takenValues(loaded[form.takesFrom]);
            for (auto it = taken.constBegin(); it != taken.constEnd(); ++it) {
                if (values.value(it.key()) == it.value())
                    continue;
                const QString source = formTitle(forms, form.takesFrom);
                add(Finding{{},
                            {},
                            QStringLiteral("Scelte riprese da \"%1\"").arg(source),
                            QStringLiteral("diverse da quelle scelte in \"%1\"").arg(source),
                            Finding::Severity::Error,
                            {},
                            it.key(),
                            {}});
                // The loop stops at the first differing key, so each form gives at most one such
                // finding, pointing to that key's control.
                break;
            }
        }
    }
}

// ---- The print-all window ---------------------------------------------------------------

// The rows the work files, with the people they need.
void checkFiling(Collector& out, const FormCatalog& forms, const QList<int>& filed,
                 const CommonData& common, const PracticeMemory& memory,
                 const QMap<QString, FormValues>& loaded) {
    const QString title = formTitle(forms, WindowNames::PrintAll);
    for (const FormCatalog::Row& row : forms.printAllRows()) {
        const QString check = QStringLiteral("Check%1").arg(row.part.row);
        // Rows not filed are skipped before any location is set.
        if (!filed.contains(row.part.row))
            continue;
        const QString& window = row.form->windowName;
        out.at(title, row.part.caption, WindowNames::PrintAll, check);
        // A filed row whose form window is not loaded is still checked for its people below, using
        // the empty values that loaded.value() returns.
        if (!loaded.contains(window))
            out.add(QStringLiteral("Finestra del modello"), QStringLiteral("non è caricata"));
        if (!row.part.unsignedRole)
            continue;
        // When unsignedRole's result maps to a people list, the finding moves to the common data
        // window, to that list's control, under the row's caption.
        const PeopleList* list =
            peopleList(row.part.unsignedRole(loaded.value(window), common, memory));
        if (list) {
            out.at(title, row.part.caption, WindowNames::CommonData, list->name);
            out.add(list->label, QStringLiteral("nessuno indicato, ma il modello lo richiede"));
        }
    }
}

} // namespace

QString findingLine(const Finding& finding) {
    // For example, a common-data finding reads "Dati comuni — Comune: manca"; an empty subject
    // adds nothing between the parts.
    QStringList parts{finding.form};
    if (!finding.subject.isEmpty())
        parts << finding.subject;
    parts << finding.label + QStringLiteral(": ") + finding.problem;
    return parts.join(QStringLiteral(" — "));
}

QString findingsNotice(qsizetype count) {
    // With no findings, the empty string means no notice is shown.
    if (count == 0)
        return {};
    return count == 1
               ? QStringLiteral("1 problema trovato: vedere Controllo completezza")
               : QStringLiteral("%1 problemi trovati: vedere Controllo completezza").arg(count);
}

QList<Finding> checkWork(const FormCatalog& forms, const PracticeMemory& memory,
                         const CommonData& common, const QMap<QString, FormValues>& loadedWindows,
                         const std::optional<QList<int>>& filedRows) {
    QList<Finding> findings;
    Collector out(findings);
    checkCommonData(out, common);
    for (const PeopleList& list : peopleLists()) {
        // Only lists that name someone in the common data are checked; the member pointer
        // list.value picks the common-data field that holds the choice.
        if (!listNamesSomeone(common.*(list.value)))
            continue;
        out.at(formOfPerson(forms, list, loadedWindows), list.label, WindowNames::CommonData,
               list.name);
        checkPerson(out, list, memory);
    }
    checkFormValues(findings, forms, loadedWindows, common, memory);
    // Rows given by the caller take precedence. Without them, the rows are those ticked in the
    // print-all window if it is loaded, and otherwise filing is not checked at all.
    if (filedRows) {
        checkFiling(out, forms, *filedRows, common, memory, loadedWindows);
    } else if (loadedWindows.contains(WindowNames::PrintAll)) {
        QList<int> ticked;
        for (const FormCatalog::Row& row : forms.printAllRows())
            if (loadedWindows.value(WindowNames::PrintAll)
                    .value(QStringLiteral("Check%1").arg(row.part.row))
                    .toBool())
                ticked << row.part.row;
        checkFiling(out, forms, ticked, common, memory, loadedWindows);
    }

    // Form by form, in the order of the dossier; the common data first.
    QStringList order{CommonDataTitle};
    for (const FormEntry& form : forms.entries())
        order << formTitle(forms, form.windowName);
    // A finding whose form is not in the order, such as a bare window name, ranks after all the
    // others. stable_sort keeps the order of finding within each form.
    const auto rank = [&](const Finding& f) {
        const qsizetype at = order.indexOf(f.form);
        return at < 0 ? order.size() : at;
    };
    std::stable_sort(findings.begin(), findings.end(),
                     [&](const Finding& a, const Finding& b) { return rank(a) < rank(b); });
    return findings;
}

QList<Finding> checkWorkFile(const FormCatalog& forms, const WorkFile& work) {
    // The common data are rebuilt as they would be at load time, for today's date, and the saved
    // common-data window is applied on top of them.
    CommonData common = commonDataAtLoad(today(), work.memory);
    commonDataFields().apply(work.windows.value(WindowNames::CommonData), common);
    QMap<QString, FormValues> loaded;
    for (auto it = work.windows.cbegin(); it != work.windows.cend(); ++it) {
        const FormEntry* form = forms.find(it.key());
        // Windows that the catalog knows are opened through openedValues as their form would open
        // them, and unknown windows are checked with their stored values.
        loaded.insert(it.key(), form ? openedValues(*form, common, it.value()) : it.value());
    }
    return checkWork(forms, work.memory, common, loaded, filedRows(forms, work));
}

WorkFileCheck checkWorkAt(const FormCatalog& forms, const QString& path) {
    const WorkFileResult read = readWorkFile(path);
    // A file that cannot be read gives no findings and the reader's error.
    if (!read.work)
        return {false, {}, read.error};
    // A file whose windows do not fit the catalog is reported as damaged rather than checked.
    if (!forms.valuesFit(read.work->windows))
        return {false, {}, DamagedWorkMessage};
    return {true, checkWorkFile(forms, *read.work), {}};
}
