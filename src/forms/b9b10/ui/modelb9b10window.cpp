/*
 * Builds the window "frmModB9B10" from a description: three frames for the works, the laboratory
 * and the reports, each holding its checks or text fields. Every field's help ends with the note
 * that the forms' wording is the program's own. The constructor hands the description and the
 * values of a default state to DescribedFormWindow. It then adds the missing-data line, driven by
 * the same rule as the form entry, and a wrapped note under the reports frame.
 */
#include "forms/b9b10/ui/modelb9b10window.h"

#include "core/program/programvalues.h"
#include "core/program/windowcatalog.h"
#include "forms/b9b10/modelb9b10form.h"
#include "ui/formwidgets.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

namespace {

// Shared height of every label and text field row.
constexpr int RowHeight = 285;

const QString WorksFrame = QStringLiteral("Opere geotecniche");
const QString LabFrame = QStringLiteral("Laboratorio che ha eseguito e certificato le prove");
const QString ReportsFrame = QStringLiteral("Relazioni geotecniche allegate");

// Said on every field and at the foot of the window: nobody has the official
// text of these two forms.
const QString OwnLayout = QStringLiteral(
    "Modelli B9 e B10: testo e impaginazione sono proposti dal programma, perché il testo "
    "ufficiale dei modelli non è disponibile.");

// Appends a space and the note about the program's own layout to each help text.
QString helpWith(const char* text) {
    return QString::fromUtf8(text) + u' ' + OwnLayout;
}

FormWindowDescription description() {
    using C = FormControl;
    FormWindowDescription window;
    // The rectangles of the controls inside a frame are relative to it: the laboratory rows at 300
    // to 960 belong to a frame that starts at 1800.
    window.controls << C::frame(WorksFrame, QRect(120, 120, 7200, 1560));
    const char* works[] = {"Fondazioni", "Opere di sostegno",
                           "Stabilizzazione di pendii e fronti di scavo"};
    // Checks 270 apart, at 300, 570 and 840, named Check1 to Check3 to match the field table.
    for (int i = 0; i < 3; ++i)
        window.controls << C::check(QStringLiteral("Check%1").arg(i + 1),
                                    QString::fromUtf8(works[i]),
                                    QRect(240, 300 + 270 * i, 6800, 255), WorksFrame,
                                    helpWith("Segnare le opere geotecniche dei lavori."));
    window.controls
        << C::label(QStringLiteral("Descrizione"), QRect(240, 1170, 1000, RowHeight), WorksFrame)
        << C::text(QStringLiteral("txtopere"), QRect(1320, 1170, 5760, RowHeight), WorksFrame, 60,
                   helpWith("Descrivere in breve le opere geotecniche."))
        << C::frame(LabFrame, QRect(120, 1800, 7200, 1335))
        << C::label(QStringLiteral("Laboratorio"), QRect(240, 300, 1950, RowHeight), LabFrame)
        << C::text(QStringLiteral("txtlaboratorio"), QRect(2250, 300, 4830, RowHeight), LabFrame,
                   60,
                   helpWith("Indicare il laboratorio autorizzato (art. 59 D.P.R. 380/2001) che "
                            "ha eseguito e certificato le prove."))
        << C::label(QStringLiteral("Autorizzazione n. e data"), QRect(240, 630, 1950, RowHeight),
                    LabFrame)
        << C::text(QStringLiteral("txtautorizzazione"), QRect(2250, 630, 4830, RowHeight), LabFrame,
                   40, helpWith("Indicare il provvedimento che autorizza il laboratorio."))
        << C::label(QStringLiteral("Certificati n."), QRect(240, 960, 1950, RowHeight), LabFrame)
        << C::text(QStringLiteral("txtcertificati"), QRect(2250, 960, 4830, RowHeight), LabFrame,
                   60, helpWith("Indicare i numeri e le date dei certificati delle prove."))
        << C::frame(ReportsFrame, QRect(7440, 120, 7320, 1335));
    // Report rows 330 apart, at 300, 630 and 960, named txtrel1 to txtrel3.
    for (int i = 0; i < 3; ++i)
        window.controls << C::label(QStringLiteral("%1.").arg(i + 1),
                                    QRect(240, 300 + 330 * i, 300, RowHeight), ReportsFrame)
                        << C::text(QStringLiteral("txtrel%1").arg(i + 1),
                                   QRect(600, 300 + 330 * i, 6480, RowHeight), ReportsFrame, 60,
                                   helpWith("Indicare il titolo di una relazione geotecnica "
                                            "allegata al progetto."));
    // The chain lists only the text fields, in frame order: works description, laboratory, then
    // reports.
    window.chain << QStringLiteral("txtopere") << QStringLiteral("txtlaboratorio")
                 << QStringLiteral("txtautorizzazione") << QStringLiteral("txtcertificati")
                 << QStringLiteral("txtrel1") << QStringLiteral("txtrel2")
                 << QStringLiteral("txtrel3");
    window.initialFocus = QStringLiteral("Check1");
    window.print = QRect(10080, 2280, 1215, 615);
    window.exit = QRect(12000, 2280, 1215, 615);
    return window;
}

} // namespace

// Starting from the values of a default-constructed state makes a fresh window show what the
// header defines as a freshly loaded one.
ModelB9B10Window::ModelB9B10Window(const CommonDataSource& commonData, QWidget* parent)
    : DescribedFormWindow(ModelB9B10Form::WindowName, modelB9B10Fields().controls(), description(),
                          modelB9B10Fields().toValues(ModelB9B10State{}), commonData, parent) {
    // The line sits below the laboratory frame, which ends at 1800 + 1335 = 3135.
    addMissingDataLine(stateRule(modelB9B10Fields(), modelB9B10Missing), commonData,
                       QRect(120, 3240, 7200, 900));
    // The note sits under the reports frame, which ends at 120 + 1335 = 1455. It is converted with
    // twips() before it is placed.
    QLabel* note = addLabel(this, OwnLayout, twips(QRect(7440, 1560, 7320, 615)),
                            Qt::AlignLeft | Qt::AlignTop);
    note->setObjectName(QStringLiteral("lblnota"));
    note->setWordWrap(true);
}

// The window is made without a parent and is returned to the caller.
FormWindow* ModelB9B10Form::createWindow(const CommonDataSource& commonData) {
    return new ModelB9B10Window(commonData);
}
