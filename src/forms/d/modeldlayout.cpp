/*
 * Holds Model D's print layout as one table of items per page. Each item is an x, y position in
 * millimetres with a condition deciding whether it prints and, for texts, a source for what
 * prints. Conditions and sources are lambdas over ModelDSources, which bundles the form's state,
 * the common data and the practice memory. modelDPageItems builds the six tables once and serves
 * both the print and the blank facsimile. printModelD draws pages 1 to 3 on their images and
 * leaves the rest to printModelDLastPages, which adds pages 5 and 6 only when the work needs them
 * and numbers pages as they come out.
 */
#include "forms/d/modeldlayout.h"

#include "core/printing/composedtexts.h"
#include "core/printing/formblocks.h"
#include "core/printing/sheet.h"
#include "forms/d/modeldrules.h"
#include "forms/d/personblocks.h"

#include <array>
#include <vector>

namespace {

using Sources = ModelDSources;
using Item = FormItem<Sources>;
using When = Item::Condition;
using Source = Item::Source;
using Flag = bool ModelDState::*;
using ModelText = QString ModelDState::*;
using CommonText = QString CommonData::*;

// ---- Building the tables -------------------------------------------------------

// The rows of Model D read condition first. The blank form of Model D measures
// each line to the next thing on its row, so the tables give no line lengths.
Item cross(double x, double y, When when, const char* caption = "") {
    // Each builder takes position first and condition before the text, matching the order the
    // table rows are written in; a cross with no caption marks a box already captioned by another
    // row.
    return crossItem<Sources>(x, y, caption, std::move(when));
}

Item text(double x, double y, When when, Source source, const char* label) {
    return textItem<Sources>(x, y, label, std::move(source), std::move(when));
}

Item heading(double x, double y, Source source, const char* label) {
    return headingItem<Sources>(x, y, label, std::move(source));
}

// An item that draws whole person blocks through a callback instead of a single mark.
Item blocks(std::function<void(Sheet&, const Sources&)> draw) {
    return drawItem<Sources>(std::move(draw));
}

// ---- Conditions ------------------------------------------------------------------

const When Always;

// Reads one boolean of the form's state, captured by member pointer, each time the item is drawn.
When on(Flag flag) {
    return [flag](const Sources& s) { return s.model.*flag; };
}

bool filled(const QString& text) {
    // A text of blanks counts as filled: only the empty text is not.
    return !text.isEmpty();
}

When filledText(ModelText box) {
    return [box](const Sources& s) { return filled(s.model.*box); };
}

// An amnesty measure counts only when the procedure is not "Ordinario",
// whatever option of the amnesty frame is still selected.
When amnesty(Flag measure) {
    // Option1 is the "Procedimento ordinario" option of page 1: with it selected no measure
    // prints, even if a measure's option is still set.
    return [measure](const Sources& s) { return !s.model.Option1 && s.model.*measure; };
}

// The sub-cases count only for works on an existing building.
When subCase(Flag box) {
    // Option10 is "Nuova costruzione": with it chosen, sopraelevazione, ampliamento and altro stay
    // blank.
    return [box](const Sources& s) { return !s.model.Option10 && s.model.*box; };
}

// The variant references count only for a variant or an integration.
bool variant(const Sources& s) {
    // Option14 is "Prima denuncia"; any other choice counts as a variant or integration.
    return !s.model.Option14;
}

When delegate(ModelText list, int entry) {
    // Exact text match between the list's value and the entry-th delegate name; a value matching
    // no name crosses nothing.
    return [list, entry](const Sources& s) { return s.model.*list == modelDDelegates().at(entry); };
}

When technicianFilled(std::initializer_list<int> numbers) {
    // The slots are copied into a vector the lambda owns, since an initializer_list's array ends
    // with the call. The condition holds when any listed slot of the technicians' archive is
    // filled; an empty list never holds.
    const std::vector<int> any(numbers);
    return [any](const Sources& s) {
        for (int slot : any)
            if (s.memory.slotFilled(ArchiveKind::Technicians, slot))
                return true;
        return false;
    };
}

// ---- Texts -------------------------------------------------------------------------

Source modelText(ModelText box) {
    // Sources read the text afresh on each draw, so tables built once still print the current
    // values.
    return [box](const Sources& s) { return s.model.*box; };
}

Source commonText(CommonText field) {
    return [field](const Sources& s) { return s.common.*field; };
}

// Counts are recomputed from the data on each draw and formatted by countText; the template
// parameter picks which count prints.
template<int ModelDRoleCounts::*Count> QString roleCount(const Sources& s) {
    return countText(modelDRoleCounts(s.common, s.memory).*Count);
}

// ---- The pages ---------------------------------------------------------------------

FormItems<Sources> page1() {
    using S = ModelDState;
    using C = CommonData;
    // For a variant exactly one of these two holds: a filled protocol number in Text11 means the
    // office requested it, an empty one that it was spontaneous.
    const When requested = [](const Sources& s) { return variant(s) && filled(s.model.Text11); };
    const When spontaneous = [](const Sources& s) { return variant(s) && !filled(s.model.Text11); };
    // The C.T. cross prints when either land-register sheet line has text, the C.U. cross when
    // either urban-register sheet line has text.
    const When landRegister = [](const Sources& s) {
        return filled(s.common.txtf1) || filled(s.common.txtf2);
    };
    const When urbanRegister = [](const Sources& s) {
        return filled(s.common.txtf3) || filled(s.common.txtf4);
    };
    // Options 2 to 4 each cross the shared box at (10, 118) and their own box, so any amnesty
    // choice also marks "Procedimento in sanatoria"; Options 11 to 13 do the same at (10, 169) for
    // "Edificio esistente".
    return {
        heading(158, 74, commonText(&C::cmbgenio), "GENIO CIVILE DI"),
        // Kind of procedure.
        cross(10, 113, on(&S::Option1), "Procedimento ordinario"),
        cross(10, 118, on(&S::Option2), "Procedimento in sanatoria:"),
        cross(56, 118, on(&S::Option2), "con lavori"),
        cross(10, 118, on(&S::Option3)),
        cross(95, 118, on(&S::Option3), "senza lavori a farsi"),
        cross(10, 118, on(&S::Option4)),
        cross(137, 118, on(&S::Option4), "con collaudo"),
        // The measure that started the amnesty procedure.
        cross(16, 129, amnesty(&S::Option5), "Autodenuncia"),
        cross(16, 137, amnesty(&S::Option6), "Provvedimento di sospensione del Genio Civile"),
        text(135, 134, amnesty(&S::Option6), modelText(&S::Text1), "prot. n."),
        text(171, 134, amnesty(&S::Option6), modelText(&S::Text2), "del"),
        cross(16, 141, amnesty(&S::Option7), "Provvedimento del Comune"),
        text(87, 139, amnesty(&S::Option7), modelText(&S::Text3), "tipo"),
        text(137, 139, amnesty(&S::Option7), modelText(&S::Text4), "n."),
        text(171, 139, amnesty(&S::Option7), modelText(&S::Text5), "del"),
        cross(16, 146, amnesty(&S::Option8), "Verbale"),
        text(95, 143, amnesty(&S::Option8), modelText(&S::Text6), "redatto da"),
        text(171, 143, amnesty(&S::Option8), modelText(&S::Text7), "del"),
        cross(16, 150, amnesty(&S::Option9), "Sentenza"),
        text(63, 147, amnesty(&S::Option9), modelText(&S::Text8), "del Tribunale di"),
        text(105, 147, amnesty(&S::Option9), modelText(&S::Text9), "n."),
        text(131, 147, amnesty(&S::Option9), modelText(&S::Text10), "del"),
        // Kind of works.
        cross(10, 164, on(&S::Option10), "Nuova costruzione"),
        cross(10, 169, on(&S::Option11), "Edificio esistente:"),
        cross(55, 173, on(&S::Option11), "adeguamento"),
        cross(10, 169, on(&S::Option12)),
        cross(88, 173, on(&S::Option12), "miglioramento"),
        cross(10, 169, on(&S::Option13)),
        cross(126, 173, on(&S::Option13), "riparazione o intervento locale"),
        cross(88, 180, subCase(&S::Check1), "sopraelevazione"),
        cross(135, 180, subCase(&S::Check2), "ampliamento"),
        cross(171, 180, subCase(&S::Check3), "altro"),
        // First notification, variant or integration.
        cross(10, 188, on(&S::Option14), "Prima denuncia"),
        cross(77, 188, on(&S::Option15), "Variante"),
        cross(129, 188, on(&S::Option16), "Integrazione"),
        cross(98, 200, spontaneous, "prodotta spontaneamente"),
        cross(53, 204, requested, "richiesta dal Genio Civile con nota"),
        text(135, 201, requested, modelText(&S::Text11), "prot. n."),
        text(170, 201, requested, modelText(&S::Text12), "del"),
        text(93, 206, variant, modelText(&S::Text13), "Provvedimento sismico originario n."),
        text(140, 210, variant, commonText(&C::txtnprec1),
             "Precedenti provvedimenti sismici in variante/integrazione n."),
        text(45, 214, variant, commonText(&C::txtnprec2), "n."),
        text(95, 214, variant, commonText(&C::txtnprec3), "n."),
        text(140, 214, variant, commonText(&C::txtnprec4), "n."),
        // Site and cadastral references.
        text(27, 229, Always, commonText(&C::txtcomune), "Comune"),
        text(168, 229, Always, commonText(&C::txtcap), "CAP"),
        text(31, 233, Always, commonText(&C::txtoggetto), "Lavori di"),
        text(50, 237, Always, commonText(&C::txtvia), "Indirizzo (via, località)"),
        text(82, 241, Always, commonText(&C::txtf1), "foglio"),
        text(112, 241, Always, commonText(&C::txtp1), "particelle"),
        text(82, 245, Always, commonText(&C::txtf2), "foglio"),
        text(112, 245, Always, commonText(&C::txtp2), "particelle"),
        text(66, 250, Always, commonText(&C::txtf3), "foglio"),
        text(95, 250, Always, commonText(&C::txtp3), "part."),
        text(109, 250, Always, commonText(&C::txts1), "sub"),
        text(66, 254, Always, commonText(&C::txtf4), "foglio"),
        text(95, 254, Always, commonText(&C::txtp4), "part."),
        text(109, 254, Always, commonText(&C::txts2), "sub"),
        cross(47, 245, landRegister, "C.T."),
        cross(13, 254, urbanRegister, "C.U."),
        // Load-bearing structure.
        cross(120, 266, on(&S::Option17), "Muratura ordinaria"),
        cross(160, 266, on(&S::Option18), "Muratura armata"),
        cross(29, 270, on(&S::Option19), "Cemento armato"),
        cross(66, 270, on(&S::Option20), "c.a. precompresso"),
        cross(120, 270, on(&S::Option21), "Metallica"),
        cross(160, 270, on(&S::Option22), "Legno"),
        cross(29, 275, filledText(&S::Text14), "Altro:"),
        text(65, 271, filledText(&S::Text14), modelText(&S::Text14), "specificare"),
    };
}

FormItems<Sources> page2() {
    using S = ModelDState;
    // Page 2 has crosses only; the first client and the technicians come from the practice memory
    // through the block callbacks.
    return {
        // Seismic class of the municipality, site to be consolidated.
        cross(138, 20, on(&S::Option23), "1"),
        cross(159, 20, on(&S::Option24), "2"),
        cross(177, 20, on(&S::Option25), "3"),
        cross(159, 25, on(&S::Option26), "Sì"),
        cross(177, 25, on(&S::Option27), "No"),
        // Strategic or relevant works of state or regional interest.
        cross(159, 43, on(&S::Option28), "Sì"),
        cross(177, 43, on(&S::Option29), "No"),
        cross(159, 48, on(&S::Option30), "Sì"),
        cross(177, 48, on(&S::Option31), "No"),
        // Kind of client.
        cross(35, 82, on(&S::Option32), "privato"),
        cross(85, 82, on(&S::Option33), "costruttore"),
        cross(35, 87, on(&S::Option34), "pubblico"),
        cross(85, 87, on(&S::Option35), "collaudatore d'ufficio"),
        cross(40, 108, on(&S::Check4), "Opere soggette alla Legge 5 novembre 1971, n. 1086"),
        blocks([](Sheet& sheet, const Sources& s) { printFirstClientPage2(sheet, s.memory); }),
        blocks([](Sheet& sheet, const Sources& s) { printTechniciansPage2(sheet, s.memory); }),
    };
}

FormItems<Sources> page3() {
    using S = ModelDState;
    // Firms and further technicians are drawn as blocks; the technicians' callback also reads the
    // common data.
    return {
        blocks([](Sheet& sheet, const Sources& s) { printFirmsPage3(sheet, s.memory); }),
        blocks([](Sheet& sheet, const Sources& s) {
            printTechniciansPage3(sheet, s.common, s.memory);
        }),
        // Architectural project.
        cross(20, 172, on(&S::Check5), "Relazione tecnica"),
        cross(20, 180, on(&S::Check6), "Planimetria catastale"),
        cross(20, 186, filledText(&S::Text15), "Altro:"),
        text(52, 183, filledText(&S::Text15), modelText(&S::Text15), "specificare"),
        cross(92, 172, on(&S::Check8), "Planimetria di inquadramento"),
        cross(92, 180, on(&S::Check9), "Piante, prospetti e sezioni"),
        text(173, 176, on(&S::Check9), modelText(&S::Text17), "n. tavole"),
        cross(92, 186, filledText(&S::Text16), "Altro:"),
        text(125, 183, filledText(&S::Text16), modelText(&S::Text16), "specificare"),
        // Structural project.
        cross(24, 201, on(&S::Check11), "Relazione generale e di calcolo"),
        cross(114, 201, on(&S::Check12), "Relazione geologica"),
        cross(24, 208, on(&S::Check13), "Relazione geotecnica"),
        cross(114, 208, on(&S::Check14), "Relazione sulle fondazioni"),
        cross(24, 214, on(&S::Check15), "Relazione sui materiali"),
        cross(114, 214, on(&S::Check16), "Fascicolo dei calcoli"),
        text(173, 210, on(&S::Check16), modelText(&S::Text20), "n. fascicoli"),
        cross(24, 222, on(&S::Check17), "Elaborati grafici"),
        text(80, 217, on(&S::Check17), modelText(&S::Text21), "n. tavole"),
        cross(114, 222, on(&S::Check18), "Particolari costruttivi"),
        text(172, 217, on(&S::Check18), modelText(&S::Text22), "n. tavole"),
        cross(24, 230, on(&S::Check19), "Piano di manutenzione"),
        cross(114, 230, on(&S::Check20), "Relazione sull'omissione delle verifiche sismiche"),
        cross(24, 242, on(&S::Check21), "Planimetria con gli estremi delle denunce"),
        cross(114, 242, on(&S::Check22), "Relazione sulla modellazione sismica"),
        cross(24, 250, filledText(&S::Text18), "Altro:"),
        text(55, 246, filledText(&S::Text18), modelText(&S::Text18), "specificare"),
        cross(114, 250, filledText(&S::Text19), "Altro:"),
        text(149, 246, filledText(&S::Text19), modelText(&S::Text19), "specificare"),
        text(42, 255, Always, modelText(&S::Text23), "Totale elaborati n."),
        text(89, 255, Always, modelText(&S::Text24), "fascicoli n."),
        text(89, 260, Always, modelText(&S::Text25), "tavole grafiche n."),
    };
}

// The line after the caption "Altro" of the annexes, to the right margin.
constexpr QPointF AnotherAnnexAt(119, 79);

FormItems<Sources> page4() {
    using S = ModelDState;
    // The clients' number prints only when there is at least one client.
    const When someClient = [](const Sources& s) { return modelDClientCount(s.common) > 0; };
    const Source clients = [](const Sources& s) { return countText(modelDClientCount(s.common)); };
    // The builder's declaration count prints only with at least one firm.
    const When someFirm = [](const Sources& s) {
        return modelDRoleCounts(s.common, s.memory).firms > 0;
    };
    FormItems<Sources> items{
        // Annexes.
        cross(15, 22, on(&S::Check25), "Dichiarazione del committente privato"),
        cross(104, 22, on(&S::Check26), "Dichiarazione del committente pubblico"),
        cross(15, 30, on(&S::Check27), "Dichiarazione del collaudatore d'ufficio"),
        cross(104, 30, on(&S::Check28), "Dichiarazione del costruttore"),
        cross(15, 39, on(&S::Check29), "Asseverazione del progettista architettonico"),
        cross(104, 39, on(&S::Check30), "Asseverazione del progettista strutturale"),
        cross(15, 46, on(&S::Check31), "Asseverazione del verificatore strutturale"),
        cross(104, 46, on(&S::Check32), "Asseverazione del geologo"),
        cross(15, 54, on(&S::Check33), "Accettazione dell'incarico del direttore dei lavori"),
        cross(104, 54, on(&S::Check34), "Accettazione del collaudatore"),
        cross(15, 63, on(&S::Check35), "Asseverazione per lavori in variante"),
        cross(104, 63, on(&S::Check36), "Asseverazione per il calcolo del contributo"),
        cross(15, 73, on(&S::Check37), "Ricevuta del pagamento del contributo"),
        cross(104, 73, on(&S::Check38), "Nota dell'Ordine per la terna dei collaudatori"),
        cross(15, 83, on(&S::Check39), "Documento di riconoscimento del committente"),
        // Another annex: its cross, and what it is on the line after the caption.
        cross(104, 83, filledText(&S::Text26), "Altro"),
        text(AnotherAnnexAt.x(), AnotherAnnexAt.y(), filledText(&S::Text26), modelText(&S::Text26),
             ""),
        // How many declarations of each kind are annexed.
        // A work without a firm annexes no builder's declaration.
        text(182, 28, someFirm, roleCount<&ModelDRoleCounts::firms>, "n."),
        text(92, 38, technicianFilled({1, 2}), roleCount<&ModelDRoleCounts::architecturalDesigners>,
             "n."),
        text(182, 36, technicianFilled({3}), roleCount<&ModelDRoleCounts::structuralDesigners>,
             "n."),
        text(92, 44, technicianFilled({4}), roleCount<&ModelDRoleCounts::structuralCheckers>, "n."),
    };
    // Delegates for delivery and for collection, one row of crosses each.
    const std::array<QPointF, 6> deliveryCrosses{
        {{16, 104}, {77, 104}, {132, 104}, {154, 104}, {16, 108}, {77, 108}}};
    // The same six positions serve both lists: delivery (Combo1) at their own height, collection
    // (Combo2) 67 mm lower. The third delegate of Combo2 crosses at (132, 104 + 67 = 171).
    for (const auto& [list, dy] : {std::pair{&S::Combo1, 0.0}, std::pair{&S::Combo2, 67.0}}) {
        for (int entry = 0; entry < int(deliveryCrosses.size()); ++entry) {
            const QPointF at = deliveryCrosses[std::size_t(entry)] + QPointF(0, dy);
            Item item = cross(at.x(), at.y(), delegate(list, entry));
            // cross() gives no caption, so each delegate cross takes the delegate's name as
            // formLabel.
            item.formLabel = modelDDelegates().at(entry);
            items.push_back(std::move(item));
        }
    }
    items.push_back(dateLine<Sources>(223, 35));
    items.push_back(text(92, 81, someClient, clients, "n."));
    return items;
}

FormItems<Sources> page5() {
    // Page 5's clients come from the slots the common data names.
    return {
        text(160, 13, Always, commonText(&CommonData::cmbgenio), "GENIO CIVILE DI"),
        blocks([](Sheet& sheet, const Sources& s) {
            printClientsPage5(sheet, s.memory, namedClientSlots(s.common));
        }),
        dateLine<Sources>(250),
    };
}

// Further technicians: the second of a pair of roles that share a block of page 2.
FormItems<Sources> page6() {
    return {
        text(160, 13, Always, commonText(&CommonData::cmbgenio), "GENIO CIVILE DI"),
        blocks(
            [](Sheet& sheet, const Sources& s) { printTechniciansFurtherPage(sheet, s.memory); }),
    };
}

} // namespace

bool modelDPrintsClientsPage(const CommonData& common) {
    // One client is printed on page 2; the list page comes only from two clients up.
    return modelDClientCount(common) > 1;
}

bool modelDPrintsTechniciansPage(const PracticeMemory& memory) {
    // Page 6 prints when at least one technician falls on the further page.
    return !techniciansOnFurtherPage(memory).isEmpty();
}

int modelDPrintedPages(const CommonData& common, const PracticeMemory& memory) {
    // Four fixed pages plus one for each extra: three clients and no further technician give 5,
    // both extras give 6.
    return 4 + (modelDPrintsClientsPage(common) ? 1 : 0) +
           (modelDPrintsTechniciansPage(memory) ? 1 : 0);
}

QString modelDPageImage(int page) {
    // Page images are named by number: page 4 reads "ModD4.jpg".
    return QStringLiteral("ModD%1.jpg").arg(page);
}

const FormItems<Sources>& modelDPageItems(int page) {
    // Built once, on the first call, and kept for the program's life, so returned references stay
    // valid; page n is at index n - 1.
    static const std::array<FormItems<Sources>, ModelDPageCount> pages{page1(), page2(), page3(),
                                                                       page4(), page5(), page6()};
    static const FormItems<Sources> none;
    // Out-of-range pages get an empty table, so callers draw nothing.
    if (page < 1 || page > ModelDPageCount)
        return none;
    return pages[std::size_t(page - 1)];
}

int modelDClientCount(const CommonData& common) {
    return clientCount(common);
}

ModelDRoleCounts modelDRoleCounts(const CommonData& common, const PracticeMemory& memory) {
    ModelDRoleCounts counts;
    // Holds references to the two role texts of the common data, paired with the
    // further-technician slots they describe.
    const std::pair<int, const QString&> further[] = {
        {TechnicianSlot::OtherTechnician1, common.cmbinc1},
        {TechnicianSlot::OtherTechnician2, common.cmbinc2},
    };
    for (const auto& [slot, role] : further) {
        if (!memory.slotFilled(ArchiveKind::Technicians, slot))
            continue;
        // A filled slot adds to a count only through an exact role text; "Rilevatore
        // architettonico" counts as an architectural designer, and a filled slot with any other
        // role counts in none.
        if (role == QStringLiteral("Progettista architettonico") ||
            role == QStringLiteral("Rilevatore architettonico"))
            ++counts.architecturalDesigners;
        if (role == QStringLiteral("Progettista strutturale"))
            ++counts.structuralDesigners;
        if (role == QStringLiteral("Verificatore strutturale"))
            ++counts.structuralCheckers;
    }
    // One for each filled firm slot, main constructor and other firm, so this adds 0 to 2.
    for (int slot : {FirmSlot::MainConstructor, FirmSlot::OtherFirm})
        counts.firms += memory.slotFilled(ArchiveKind::Firms, slot) ? 1 : 0;
    return counts;
}

void printModelD(Sheet& sheet, const ModelDState& model, const CommonData& common,
                 const PracticeMemory& memory) {
    const ModelDSources sources{model, common, memory};
    // The total is computed from the same data the last pages use, so every page's number against
    // the total agrees.
    const int pages = modelDPrintedPages(common, memory);
    sheet.beginLayout();
    // Page 1 opens with its image, and pages 2 and 3 follow with nextPage; all three always print.
    sheet.pageImage(modelDPageImage(1), {1, pages});
    drawItems(sheet, modelDPageItems(1), sources);
    for (int page : {2, 3}) {
        sheet.nextPage(modelDPageImage(page), {page, pages});
        drawItems(sheet, modelDPageItems(page), sources);
    }
    // The remaining pages print through printModelDLastPages before the layout closes.
    printModelDLastPages(sheet, model, common, memory);
    sheet.endLayout();
}

void printModelDLastPages(Sheet& sheet, const ModelDState& model, const CommonData& common,
                          const PracticeMemory& memory) {
    const ModelDSources sources{model, common, memory};
    sheet.beginLayout();
    // The heading size is set and at once left: these pages have no heading in 12.
    sheet.setFont(12, true);
    sheet.setFont(10, false);
    // Pages are numbered as they come out: page 6 is the fifth without page 5.
    const int pages = modelDPrintedPages(common, memory);
    // printed holds the number of the last page out; each extra page takes the next number, so
    // with three clients and no further technician, page 5 prints as 5 of 5.
    int printed = 4;
    sheet.nextPage(modelDPageImage(4), {printed, pages});
    drawItems(sheet, modelDPageItems(4), sources);
    // The clients' page comes before the technicians' page whenever both print.
    if (modelDPrintsClientsPage(common)) {
        sheet.nextPage(modelDPageImage(5), {++printed, pages});
        drawItems(sheet, modelDPageItems(5), sources);
    }
    if (modelDPrintsTechniciansPage(memory)) {
        sheet.nextPage(modelDPageImage(6), {++printed, pages});
        drawItems(sheet, modelDPageItems(6), sources);
    }
}
