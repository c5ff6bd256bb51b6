/*
 * Describes the two pages of the minor-works request as tables of items, each text or cross
 * reading one field of IstanzaState through a member pointer, alongside the shared heading, site
 * and client blocks. istanzaItems() builds both tables once and hands them to the print here and
 * to the facsimile drawing. printIstanza() bundles the state, common data, memory and clients on
 * record into one sources value and draws page 1, then page 2, inside one layout.
 */
#include "forms/istanza/istanzalayout.h"

#include "core/printing/formblocks.h"
#include "core/printing/sheet.h"
#include "forms/shared/clientrows.h"

namespace {

using S = IstanzaSources;
using Condition = FormItem<S>::Condition;
using Source = FormItem<S>::Source;

Condition chosen(bool IstanzaState::*option) {
    // A cross's condition: true when the given option or check of the model is set.
    return [option](const S& s) { return s.model.*option; };
}

Source modelText(QString IstanzaState::*box) {
    // The text of a box taken from a QString member of the model.
    return [box](const S& s) { return s.model.*box; };
}

Source amount(int index) {
    // Indexes txtcontr; the rows below use 0 and 1 for codes A and B, and 2 to 4 for codes C to E.
    return [index](const S& s) { return s.model.txtcontr[std::size_t(index)]; };
}

// Tops of the fee rows on page 2: codes A to E, the sum, the amount due.
constexpr double FeeRows[] = {38, 45, 52, 59, 66, 74, 80};
// Column shared by every amount and both totals.
constexpr double AmountX = 170;
// A cross whose caption reads on a row of texts whose top is `top`.
constexpr double crossOnRow(double top) {
    // Lowers a cross so that it sits level with the texts of its row: top 242 gives 245.1.
    return top + 3.1;
}

FormItems<S> page1Items() {
    FormItems<S> items = joined<S>({{officeHeading<S>()}, siteBlock<S>()});
    for (int n = 0; n < IstanzaClientRows; ++n) {
        const QByteArray label = QByteArray::number(n + 1) + ". Cognome e nome";
        // Client n's rows start at 122 + n times SigningClientPitch, labelled "1. Cognome e nome",
        // "2. ..." and so on.
        items << signingClientRows<S>(n, 122 + n * SigningClientPitch, label.constData(), 47);
    }
    items << textItem<S>(32, 234, "voce n.", modelText(&IstanzaState::txtvoce))
          << textItem<S>(75, 234, "descrizione", modelText(&IstanzaState::txtdescrizione));
    const char* classes[] = {"I", "II", "III", "IV"};
    bool IstanzaState::*options[] = {&IstanzaState::Option1, &IstanzaState::Option2,
                                     &IstanzaState::Option3, &IstanzaState::Option4};
    for (int i = 0; i < 4; ++i)
        items << crossItem<S>(95 + 15 * i, crossOnRow(242), classes[i], chosen(options[i]));
    // Option14 marks works not yet begun, Option13 works already done; Option13 also drives the
    // doubled-amount cross of page 2.
    items << crossItem<S>(16, crossOnRow(253), "non sono ancora iniziati",
                          chosen(&IstanzaState::Option14))
          << crossItem<S>(16, crossOnRow(258),
                          "sono già stati eseguiti (caso di sanatoria: il contributo è "
                          "raddoppiato e non si allega il Modello A10)",
                          chosen(&IstanzaState::Option13));
    return items;
}

FormItems<S> page2Items() {
    FormItems<S> items;
    // Codes A and B: the volume, its class and the amount.
    struct VolumeRow {
        const char* label;
        QString IstanzaState::*volume;
        std::array<bool IstanzaState::*, VolumeClassCount> classes;
        std::array<const char*, VolumeClassCount> captions;
    };
    // Codes A and B differ only in their volume box, their four class options and their captions.
    const VolumeRow volumeRows[] = {
        {"Codice A - volume [mc]",
         &IstanzaState::txtvolume1,
         {&IstanzaState::Option5, &IstanzaState::Option6, &IstanzaState::Option7,
          &IstanzaState::Option8},
         {"A1", "A2", "A3", "A4"}},
        {"Codice B - volume [mc]",
         &IstanzaState::txtvolume2,
         {&IstanzaState::Option9, &IstanzaState::Option10, &IstanzaState::Option11,
          &IstanzaState::Option12},
         {"B1", "B2", "B3", "B4"}},
    };
    // Row 0 (code A) is at top 38 and row 1 (code B) at 45; class crosses fall at x 80, 93, 106
    // and 119, and the amount index equals the row.
    for (int row = 0; row < 2; ++row) {
        const VolumeRow& r = volumeRows[row];
        const double top = FeeRows[row];
        items << textItem<S>(46, top, r.label, modelText(r.volume));
        for (int k = 0; k < VolumeClassCount; ++k)
            items << crossItem<S>(80 + 13 * k, crossOnRow(top), r.captions[std::size_t(k)],
                                  chosen(r.classes[std::size_t(k)]));
        items << textItem<S>(AmountX, top, "importo €", amount(row));
    }
    // Codes C, D and E: ticked or not.
    struct TickRow {
        const char* caption;
        bool IstanzaState::*tick;
    };
    const TickRow tickRows[] = {
        {"Codice C - riparazione o intervento locale (quantificabile per volumetria)",
         &IstanzaState::Check1},
        {"Codice D - riparazione o intervento locale (non quantificabile per volumetria)",
         &IstanzaState::Check2},
        {"Codice E - lavori non quantificabili come minori", &IstanzaState::Check3},
    };
    // Codes C to E use FeeRows[2..4] (52, 59, 66) and amounts 2 to 4.
    for (int row = 0; row < 3; ++row) {
        const double top = FeeRows[row + 2];
        items << crossItem<S>(16, crossOnRow(top), tickRows[row].caption,
                              chosen(tickRows[row].tick))
              << textItem<S>(AmountX, top, "importo €", amount(row + 2));
    }
    // Sum at FeeRows[5] = 74; doubled cross and amount due at 80, the cross reading the same
    // Option13 as page 1's "already done" cross, so the two show together; the receipt line at 87
    // stays above the rule at 94.
    items << textItem<S>(AmountX, FeeRows[5], "Somma dei contributi €",
                         modelText(&IstanzaState::txttot1))
          << crossItem<S>(16, crossOnRow(FeeRows[6]),
                          "importo raddoppiato perché i lavori sono in sanatoria",
                          chosen(&IstanzaState::Option13))
          << textItem<S>(AmountX, FeeRows[6], "Importo dovuto €", modelText(&IstanzaState::txttot2))
          << textItem<S>(72, 87, "versato come da ricevuta (n. e data)",
                         modelText(&IstanzaState::txtversamento));

    // The annexes.
    const std::pair<const char*, bool IstanzaState::*> annexes[] = {
        {"progetto delle opere strutturali (relazioni, elaborati grafici, calcoli)",
         &IstanzaState::Check4},
        {"Modello A10 - asseverazione del collaudatore di esito positivo preventivo",
         &IstanzaState::Check5},
        {"ricevuta del versamento del contributo per l'istruttoria", &IstanzaState::Check6},
        {"copia dei documenti di riconoscimento in corso di validità dei committenti",
         &IstanzaState::Check7},
    };
    // Annexes step 5.5 down from 103 (103, 108.5, 114, 119.5), ending above the rule at 125.
    double y = 103;
    for (const auto& [caption, check] : annexes) {
        items << crossItem<S>(16, crossOnRow(y), caption, chosen(check));
        y += 5.5;
    }

    // Date line at 147, between the privacy text and the rule at 155.
    items << dateLine<S>(147);
    // Names at 166 + 11n, on the signature rows the facsimile draws, each row with its own
    // presence test for client n.
    for (int n = 0; n < IstanzaClientRows; ++n) {
        const QByteArray label = QByteArray::number(n + 1) + ".";
        items << textItem<S>(20, 166 + n * 11, label.constData(), signingClientName<S>(n),
                             signingClientPresent<S>(n));
    }
    return items;
}

} // namespace

const FormItems<IstanzaSources>& istanzaItems(int page) {
    // Both tables are built on the first call and shared afterwards; any page other than 2 gets
    // page 1.
    static const FormItems<S> first = page1Items();
    static const FormItems<S> second = page2Items();
    return page == 2 ? second : first;
}

void printIstanza(Sheet& sheet, const IstanzaState& model, const CommonData& common,
                  const PracticeMemory& memory) {
    // The clients on record are worked out once for each print and shared by both pages.
    const S sources{model, common, memory, clientsOnRecord(common, memory)};
    // The order is beginLayout, page 1, nextPage, page 2, endLayout, so the two pages form one
    // print job.
    sheet.beginLayout(IstanzaPage1Image);
    drawItems(sheet, istanzaItems(1), sources);
    sheet.nextPage(IstanzaPage2Image);
    drawItems(sheet, istanzaItems(2), sources);
    sheet.endLayout();
}
