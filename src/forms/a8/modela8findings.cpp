/*
 * Checks that the authorisation numbers in the Model A8 state still agree with the common data.
 * Each table row pairs the two members through member pointers, together with the control and
 * label that a finding reports.
 */
#include "forms/a8/modela8findings.h"

namespace {

struct CopiedNumber {
    QString ModelA8State::*here;
    QString CommonData::*common;
    const char* control;
    const char* label;
};

// Four rows share one label, so findings for earlier variants are told apart only by their control
// name.
const CopiedNumber CopiedNumbers[] = {
    {&ModelA8State::txtnorigine, &CommonData::txtnorigine, "txtnorigine",
     "Provvedimento sismico originario"},
    {&ModelA8State::txtnprec1, &CommonData::txtnprec1, "txtnprec1", "Precedenti varianti n."},
    {&ModelA8State::txtnprec2, &CommonData::txtnprec2, "txtnprec2", "Precedenti varianti n."},
    {&ModelA8State::txtnprec3, &CommonData::txtnprec3, "txtnprec3", "Precedenti varianti n."},
    {&ModelA8State::txtnprec4, &CommonData::txtnprec4, "txtnprec4", "Precedenti varianti n."},
};

} // namespace

QList<Finding> modelA8Findings(const ModelA8State& values, const CommonData& common) {
    QList<Finding> findings;
    for (const CopiedNumber& number : CopiedNumbers) {
        // simplified() trims the text and collapses inner spaces, and the comparison ignores case,
        // so " 12  a" and "12 A" count as equal.
        const QString here = (values.*number.here).simplified();
        const QString there = (common.*number.common).simplified();
        // Where one of the two is empty, the other simply completes it.
        if (here.isEmpty() || there.isEmpty() || here.compare(there, Qt::CaseInsensitive) == 0)
            continue;
        Finding finding;
        finding.label = QString::fromUtf8(number.label);
        finding.problem =
            QStringLiteral("\"%1\" non corrisponde a \"%2\" dei dati comuni").arg(here, there);
        finding.control = QString::fromUtf8(number.control);
        findings << finding;
    }
    return findings;
}
