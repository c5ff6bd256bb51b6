/*
 * Decides which Model A1 declarations the window's values call for, and reports the first thing
 * the common data or practice memory lacks for them. It also lists the window's controls, binding
 * each name to its ModelA1State member. modelA1Missing relies on modelA1Kinds, so changing which
 * declarations print changes which checks run.
 */
#include "forms/a1/modela1state.h"

QList<ModelA1Kind> modelA1Kinds(const ModelA1State& values) {
    QList<ModelA1Kind> kinds;
    // Any non-empty string counts, blanks included. The public and tester declarations can both be
    // chosen, in that order.
    if (!values.txtPA.isEmpty())
        kinds << ModelA1Kind::PublicClient;
    if (!values.txta21.isEmpty())
        kinds << ModelA1Kind::OfficeTester;
    // The private clients' declaration prints only when neither other one applies, so it never
    // prints together with them.
    if (kinds.isEmpty())
        kinds << ModelA1Kind::PrivateClients;
    return kinds;
}

QString modelA1Missing(const ModelA1State& values, const CommonData& common,
                       const PracticeMemory& memory) {
    const QList<ModelA1Kind> kinds = modelA1Kinds(values);
    // The public declaration needs the clients too, since its first client signs for the body.
    const bool clientsSign =
        kinds.contains(ModelA1Kind::PrivateClients) || kinds.contains(ModelA1Kind::PublicClient);
    // Only one message comes back, so a client problem hides a missing tester. A count of 0 means
    // no clients are named; otherwise clients are named but none has data in the archive.
    if (clientsSign && clientsOnRecord(common, memory).isEmpty())
        return clientCount(common) == 0
                   ? QStringLiteral("Nessun committente indicato nella finestra dei dati comuni: "
                                    "la dichiarazione sarà stampata senza i dati del committente.")
                   : QStringLiteral("I committenti indicati nella finestra dei dati comuni non "
                                    "hanno dati in archivio: la dichiarazione sarà stampata "
                                    "senza i dati del committente.");
    if (kinds.contains(ModelA1Kind::OfficeTester) &&
        !memory.slotFilled(ArchiveKind::Technicians, TechnicianSlot::Tester))
        return QStringLiteral("Nessun collaudatore indicato nella finestra dei dati comuni: la "
                              "dichiarazione sarà stampata senza i dati del collaudatore.");
    return {};
}

const FormFields<ModelA1State>& modelA1Fields() {
    using S = ModelA1State;
    // Built once. The pairs ModelA1State keeps as one-of-two (Option1/2, Option3/4, Option5/6)
    // share the number given after their member.
    static const FormFields<S> fields = FormFields<S>()
                                            .option("Option1", &S::Option1, 1)
                                            .option("Option2", &S::Option2, 1)
                                            .text("txttitolo", &S::txttitolo)
                                            .text("txtpermesso", &S::txtpermesso)
                                            .text("txtdatap", &S::txtdatap)
                                            .option("Option3", &S::Option3, 2)
                                            .option("Option4", &S::Option4, 2)
                                            .text("txtverbale", &S::txtverbale)
                                            .check("Check1", &S::Check1)
                                            .text("txtversamento", &S::txtversamento)
                                            .text("txtPA", &S::txtPA)
                                            .text("txtcfPA", &S::txtcfPA)
                                            .option("Option5", &S::Option5, 3)
                                            .option("Option6", &S::Option6, 3)
                                            .text("txtatto", &S::txtatto)
                                            .check("Check2", &S::Check2)
                                            .text("txta21", &S::txta21)
                                            .text("txtdatan", &S::txtdatan);
    return fields;
}
