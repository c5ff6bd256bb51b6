#include "core/register/variantwork.h"

#include "core/forms/formcatalog.h"
#include "core/practice/commondata.h"
#include "core/practice/rolelists.h"
#include "core/program/windowcatalog.h"

#include <QDate>
#include <QJsonObject>

namespace {

// The boxes of the common data that hold the authorisations, oldest first,
// and how much each takes.
const char* const AuthorisationBoxes[] = {"txtnorigine", "txtnprec1", "txtnprec2", "txtnprec3",
                                          "txtnprec4"};
constexpr qsizetype AuthorisationBoxLength = 25;

// The date of the work is the day the variant is prepared, not the
// practice's.
const char* const DateBoxes[] = {"txtgiorno", "txtmese", "txtanno"};

std::optional<PracticeEvent> lastAuthorisation(const PracticeRecord& record) {
    std::optional<PracticeEvent> found;
    for (const PracticeEvent& event : record.events)
        if (event.kind == EventKind::Authorisation)
            found = event;
    return found;
}

} // namespace

QString authorisationText(const QString& number, const QDate& date) {
    const QString text = number.simplified();
    if (!date.isValid())
        return text;
    const QString withDate =
        text + QStringLiteral(" del ") + date.toString(QStringLiteral("dd/MM/yyyy"));
    // The box takes 25 characters: a long number keeps its number alone.
    return withDate.size() <= AuthorisationBoxLength ? withDate : text;
}

VariantWork variantOf(const FormCatalog& forms, const WorkFile& practice) {
    const std::optional<PracticeEvent> authorised = lastAuthorisation(practice.practice);
    if (!authorised)
        return {std::nullopt, QStringLiteral("La pratica scelta non è stata ancora autorizzata: "
                                             "una variante si prepara da una pratica "
                                             "autorizzata.")};
    const QString text = authorisationText(authorised->number, authorised->date);
    if (text.size() > AuthorisationBoxLength)
        return {std::nullopt,
                QStringLiteral("Il numero dell'autorizzazione (\"%1\") è più lungo dei 25 "
                               "caratteri che i dati comuni riservano al provvedimento sismico.")
                    .arg(authorised->number.simplified())};

    WorkFile variant;
    variant.memory = practice.memory;
    variant.windows = practice.windows;
    QJsonObject common = variant.windows.value(WindowNames::CommonData);
    for (const char* box : DateBoxes)
        common.remove(QLatin1String(box));

    // The practice's authorisation goes in the first free box, unless a box
    // already names it (a variant made twice from one practice).
    bool placed = false;
    for (const char* box : AuthorisationBoxes) {
        const QString held = common.value(QLatin1String(box)).toString().simplified();
        if (held.compare(text, Qt::CaseInsensitive) == 0 ||
            held.compare(authorised->number.simplified(), Qt::CaseInsensitive) == 0) {
            placed = true;
            break;
        }
        if (held.isEmpty()) {
            common.insert(QLatin1String(box), text);
            placed = true;
            break;
        }
    }
    if (!placed)
        return {std::nullopt,
                QStringLiteral("I dati comuni della pratica hanno già il provvedimento originario "
                               "e quattro varianti: non c'è posto per un'altra variante.")};
    variant.windows.insert(WindowNames::CommonData, common);

    // What a form took from the common data when it opened follows them.
    CommonData before = commonDataAtLoad(QDate::currentDate(), practice.memory);
    commonDataFields().apply(practice.windows.value(WindowNames::CommonData), before);
    CommonData after = before;
    commonDataFields().apply(common, after);
    for (auto it = variant.windows.begin(); it != variant.windows.end(); ++it) {
        const FormEntry* form = forms.find(it.key());
        if (!form || !form->atLoad)
            continue;
        const FormValues was = form->atLoad(before);
        const FormValues now = form->atLoad(after);
        for (auto value = now.constBegin(); value != now.constEnd(); ++value)
            if (was.value(value.key()) != value.value())
                it.value().insert(value.key(), value.value());
    }
    return {std::move(variant), {}};
}
