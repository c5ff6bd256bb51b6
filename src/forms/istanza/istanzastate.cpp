#include "forms/istanza/istanzastate.h"

#include "core/program/numbertext.h"
#include "forms/d/modeldlayout.h"

namespace {

using ClassOptions = std::array<bool IstanzaState::*, VolumeClassCount>;

const ClassOptions& classOptions(VolumeCode code) {
    static const ClassOptions a{&IstanzaState::Option5, &IstanzaState::Option6,
                                &IstanzaState::Option7, &IstanzaState::Option8};
    static const ClassOptions b{&IstanzaState::Option9, &IstanzaState::Option10,
                                &IstanzaState::Option11, &IstanzaState::Option12};
    return code == VolumeCode::A ? a : b;
}

bool IstanzaState::*tickOf(TickedCode code) {
    switch (code) {
    case TickedCode::C:
        return &IstanzaState::Check1;
    case TickedCode::D:
        return &IstanzaState::Check2;
    case TickedCode::E:
    case TickedCode::G:
        break;
    }
    return &IstanzaState::Check3;
}

void setChosenClass(IstanzaState& values, VolumeCode code, int volumeClass) {
    const ClassOptions& options = classOptions(code);
    for (int i = 0; i < VolumeClassCount; ++i)
        values.*options[std::size_t(i)] = i + 1 == volumeClass;
}

} // namespace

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

QString useClassText(const std::array<bool, 4>& chosen) {
    static const char* const names[] = {"I", "II", "III", "IV"};
    for (std::size_t i = 0; i < chosen.size(); ++i)
        if (chosen[i])
            return QString::fromLatin1(names[i]);
    return {};
}

QString istanzaUseClass(const IstanzaState& values) {
    return useClassText({values.Option1, values.Option2, values.Option3, values.Option4});
}

QList<int> istanzaClients(const CommonData& common, const PracticeMemory& memory) {
    QList<int> clients;
    for (const int slot : modelDClientSlots(common))
        if (memory.slotFilled(ArchiveKind::Clients, slot))
            clients << slot;
    return clients;
}

QString istanzaMissing(const IstanzaState& values, const CommonData& common,
                       const PracticeMemory& memory) {
    if (istanzaClients(common, memory).isEmpty())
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
    if (values.txtvoce.trimmed().isEmpty())
        return QStringLiteral("Indicare la voce dell'elenco dei lavori minori.");
    if (istanzaUseClass(values).isEmpty())
        return QStringLiteral("Indicare la classe d'uso della costruzione.");
    return {};
}

int istanzaChosenClass(const IstanzaState& values, VolumeCode code) {
    const ClassOptions& options = classOptions(code);
    for (int i = 0; i < VolumeClassCount; ++i)
        if (values.*options[std::size_t(i)])
            return i + 1;
    return NoVolumeClass;
}

void istanzaChangeVolume(IstanzaState& values, VolumeCode code, const QString& text) {
    (code == VolumeCode::A ? values.txtvolume1 : values.txtvolume2) = text;
    istanzaChooseClass(values, code, contributionClass(numericValue(text)));
}

void istanzaChooseClass(IstanzaState& values, VolumeCode code, int volumeClass) {
    setChosenClass(values, code, volumeClass);
    istanzaChangeAmount(values, amountIndex(code), classAmount(volumeClass, FeeColumn::MinorWorks));
}

void istanzaTickCode(IstanzaState& values, TickedCode code, bool ticked) {
    if (code == TickedCode::G)
        return;
    values.*tickOf(code) = ticked;
    istanzaChangeAmount(values, amountIndex(code),
                        tickedAmount(code, ticked, FeeColumn::MinorWorks));
}

void istanzaChangeAmount(IstanzaState& values, int index, const QString& text) {
    if (index < 0 || index >= int(values.txtcontr.size()))
        return;
    QString& amount = values.txtcontr[std::size_t(index)];
    if (amount == text)
        return;
    amount = text;
    istanzaRecomputeTotals(values);
}

void istanzaChooseDoubling(IstanzaState& values, bool doubled) {
    values.Option13 = doubled;
    values.Option14 = !doubled;
    values.txttot2 = amountDue(values.txttot1, doubled);
}

void istanzaRecomputeTotals(IstanzaState& values) {
    const ContributionTotals totals = recomputeTotals(values.txtcontr, values.Option13);
    values.txttot1 = totals.sum;
    values.txttot2 = totals.due;
}
