/*
 * Maps the Model A10 window's controls to ModelA10State and derives the chosen use class. It also
 * works out the one-line message of what the statement lacks and picks out what the request window
 * passes to this one. The control names registered here are the same strings the window
 * description gives its controls and the names modelA10ItemOfIstanza reads.
 */
#include "forms/a10/modela10state.h"

#include "forms/shared/useclass.h"

#include <QStringList>

#include <algorithm>

const FormFields<ModelA10State>& modelA10Fields() {
    using S = ModelA10State;
    // Built once, on first use. The names match the controls created in the window description,
    // including Check1 to Check4, which the window builds by number.
    static const FormFields<S> fields = FormFields<S>()
                                            .text("txtdataiscr", &S::txtdataiscr)
                                            .text("txtvoce", &S::txtvoce)
                                            .text("txtdescrizione", &S::txtdescrizione)
                                            .option("Option1", &S::Option1, 1)
                                            .option("Option2", &S::Option2, 1)
                                            .option("Option3", &S::Option3, 1)
                                            .option("Option4", &S::Option4, 1)
                                            .text("txtsuperficie", &S::txtsuperficie)
                                            .text("txtaltezza", &S::txtaltezza)
                                            .text("txtpiani", &S::txtpiani)
                                            .text("txtluce", &S::txtluce)
                                            .text("txtvolume", &S::txtvolume)
                                            .check("Check1", &S::Check1)
                                            .check("Check2", &S::Check2)
                                            .check("Check3", &S::Check3)
                                            .check("Check4", &S::Check4);
    return fields;
}

QString modelA10UseClass(const ModelA10State& values) {
    return useClassText({values.Option1, values.Option2, values.Option3, values.Option4});
}

QString modelA10Missing(const ModelA10State& values, const CommonData&,
                        const PracticeMemory& memory) {
    // The checks run in order and only the first gap is reported: with no tester, a missing list
    // item or use class is not mentioned.
    if (!memory.slotFilled(ArchiveKind::Technicians, TechnicianSlot::Tester))
        return QStringLiteral("Nessun collaudatore indicato nella finestra dei dati comuni: "
                              "l'asseverazione sarà stampata senza i dati del collaudatore.");
    // The text is trimmed first, so a list item of only spaces counts as missing.
    if (values.txtvoce.trimmed().isEmpty())
        return QStringLiteral("Indicare la voce dell'elenco dei lavori minori.");
    if (modelA10UseClass(values).isEmpty())
        return QStringLiteral("Indicare la classe d'uso della costruzione.");
    return {};
}

FormValues modelA10ItemOfIstanza(const FormValues& istanza) {
    FormValues taken;
    // A text is taken only if it is non-blank after trimming, but the untrimmed value is what gets
    // copied.
    for (const QString& name : {QStringLiteral("txtvoce"), QStringLiteral("txtdescrizione")})
        if (!istanza.value(name).toString().trimmed().isEmpty())
            taken.insert(name, istanza.value(name));
    const QStringList useClasses{QStringLiteral("Option1"), QStringLiteral("Option2"),
                                 QStringLiteral("Option3"), QStringLiteral("Option4")};
    const bool chosen =
        std::any_of(useClasses.cbegin(), useClasses.cend(),
                    [&](const QString& name) { return istanza.value(name).toBool(); });
    // The four options travel together or not at all. If the request picks Option3, the taken
    // values are Option1 false, Option2 false, Option3 true and Option4 false, which clears any
    // other class chosen here. If the request picks none, this window's choice stays.
    if (chosen)
        for (const QString& name : useClasses)
            taken.insert(name, istanza.value(name).toBool());
    return taken;
}
