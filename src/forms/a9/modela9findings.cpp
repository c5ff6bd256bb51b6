/*
 * Builds the completeness findings for Model A9 from its state. For codes A and B it adds a
 * warning when the volume is not written the Italian way, and an error when a class is chosen but
 * its amount reads as zero. Codes C, D, E and G get an error when ticked with a zero amount. Each
 * of the seven amount boxes also gets a number-format warning. Every finding carries the label the
 * window shows and a control name such as txtcontr(2), so the user can find the box.
 */
#include "forms/a9/modela9findings.h"

#include "core/program/numbertext.h"
#include "forms/shared/fee.h"

QList<Finding> modelA9Findings(const ModelA9State& a9) {
    using Severity = Finding::Severity;
    QList<Finding> findings;
    // Only a non-empty problem text becomes a finding, so a check that returns an empty string for
    // a good value adds nothing.
    const auto add = [&findings](const QString& label, const QString& problem, Severity severity,
                                 const QString& control) {
        if (!problem.isEmpty())
            findings << Finding{{}, {}, label, problem, severity, {}, control, {}};
    };
    const auto amountControl = [](int index) { return QStringLiteral("txtcontr(%1)").arg(index); };
    const auto noAmount = [&](int index) {
        // An amount counts as missing whenever numericValue reads it as zero, so a typed 0 is
        // treated the same as no amount.
        return numericValue(a9.txtcontr.at(std::size_t(index))) == 0;
    };
    const struct {
        VolumeCode code;
        const char* label;
        const char* volume;
    } volumeCodes[] = {{VolumeCode::A, "Codice identificativo A", "txtvolume1"},
                       {VolumeCode::B, "Codice identificativo B", "txtvolume2"}};
    for (const auto& c : volumeCodes) {
        const QString volume = volumeText(a9, c.code);
        add(QString::fromUtf8(c.label), italianNumberWarning(volume), Severity::Warning,
            QString::fromLatin1(c.volume));
        // Only a chosen class, one other than NoVolumeClass, requires a nonzero amount at that
        // code's amountIndex. The error points at that amount box, not at the volume.
        if (chosenClass(a9, c.code) != NoVolumeClass && noAmount(amountIndex(c.code)))
            add(QString::fromUtf8(c.label), QStringLiteral("classe scelta senza importo"),
                Severity::Error, amountControl(amountIndex(c.code)));
    }
    // The labels as the window shows them, so that the user finds the line.
    const struct {
        TickedCode code;
        const char* label;
    } tickedCodes[] = {{TickedCode::C, "Codice identificativo C"},
                       {TickedCode::D, "Codice identificativo D"},
                       {TickedCode::E, "Codice identificativo E"},
                       {TickedCode::G, "Codice identificativo G"}};
    for (const auto& c : tickedCodes)
        if (codeTicked(a9, c.code) && noAmount(amountIndex(c.code)))
            add(QString::fromUtf8(c.label), QStringLiteral("selezionato senza importo"),
                Severity::Error, amountControl(amountIndex(c.code)));
    // Every amount box is checked for format under the generic label Importo, including code F's
    // at index 5, which has no tick of its own.
    for (int index = 0; index < int(a9.txtcontr.size()); ++index)
        add(QStringLiteral("Importo"), italianNumberWarning(a9.txtcontr.at(std::size_t(index))),
            Severity::Warning, amountControl(index));
    return findings;
}
