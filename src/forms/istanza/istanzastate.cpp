/*
 * Binds the request window's controls to the members of IstanzaState and judges whether the
 * request can print in full. istanzaFields() is the one name-to-member table through which the
 * window reads its values into an IstanzaState and writes them back. istanzaMissing() feeds the
 * window's missing-data line with a single Italian message, checking the clients before the form's
 * own entries.
 */
#include "forms/istanza/istanzastate.h"

// Built once, on the first call, and shared by every caller. The number after each option name is
// its exclusive group: 1 the use class, 2 the classes of code A, 3 those of code B, 4 the
// doubling. The window finds these options by name, so renaming one here cuts it off from its
// rules.
const FormFields<IstanzaState>& istanzaFields() {
    using S = IstanzaState;
    // Groups: the use class, the volume classes of code A and of code B, the
    // doubling.
    static const FormFields<S> fields = FormFields<S>()
                                            .text("txtvoce", &S::txtvoce)
                                            .text("txtdescrizione", &S::txtdescrizione)
                                            .option("Option1", &S::Option1, 1)
                                            .option("Option2", &S::Option2, 1)
                                            .option("Option3", &S::Option3, 1)
                                            .option("Option4", &S::Option4, 1)
                                            .text("txtvolume1", &S::txtvolume1)
                                            .text("txtvolume2", &S::txtvolume2)
                                            .option("Option5", &S::Option5, 2)
                                            .option("Option6", &S::Option6, 2)
                                            .option("Option7", &S::Option7, 2)
                                            .option("Option8", &S::Option8, 2)
                                            .option("Option9", &S::Option9, 3)
                                            .option("Option10", &S::Option10, 3)
                                            .option("Option11", &S::Option11, 3)
                                            .option("Option12", &S::Option12, 3)
                                            .check("Check1", &S::Check1)
                                            .check("Check2", &S::Check2)
                                            .check("Check3", &S::Check3)
                                            .texts("txtcontr", &S::txtcontr)
                                            .option("Option13", &S::Option13, 4)
                                            .option("Option14", &S::Option14, 4)
                                            .text("txttot1", &S::txttot1)
                                            .text("txttot2", &S::txttot2)
                                            .text("txtversamento", &S::txtversamento)
                                            .check("Check4", &S::Check4)
                                            .check("Check5", &S::Check5)
                                            .check("Check6", &S::Check6)
                                            .check("Check7", &S::Check7);
    return fields;
}

QString istanzaUseClass(const IstanzaState& values) {
    return useClassText({values.Option1, values.Option2, values.Option3, values.Option4});
}

QString istanzaMissing(const IstanzaState& values, const CommonData& common,
                       const PracticeMemory& memory) {
    // Checks run in a fixed order and only the first failing one is reported, so the user meets
    // the problems one at a time. Clients come first: with no client on record, the message tells
    // a common data window that names nobody apart from one whose clients have nothing in the
    // archive.
    if (clientsOnRecord(common, memory).isEmpty())
        return clientCount(common) == 0
                   ? QStringLiteral("Nessun committente indicato nella finestra dei dati comuni: "
                                    "l'istanza sarà stampata senza i dati dei committenti.")
                   : QStringLiteral("I committenti indicati nella finestra dei dati comuni non "
                                    "hanno dati in archivio: l'istanza sarà stampata senza i "
                                    "loro dati.");
    // The tester's statement serves only works not yet carried out.
    if (values.Option13 && values.Check5)
        return QStringLiteral("Il Modello A10 non può essere allegato per lavori in sanatoria: "
                              "togliere la spunta dagli allegati.");
    // A voce made only of spaces counts as missing.
    if (values.txtvoce.trimmed().isEmpty())
        return QStringLiteral("Indicare la voce dell'elenco dei lavori minori.");
    if (istanzaUseClass(values).isEmpty())
        return QStringLiteral("Indicare la classe d'uso della costruzione.");
    return {};
}
