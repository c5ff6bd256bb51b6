/*
 * Lays out the three Model A1 declarations as tables of items, text rows and cross boxes placed by
 * position on each page, and prints them over the images of the blank form. Each page has a
 * builder function. modelA1Items builds all six tables once and picks one by kind and page, while
 * the Declarations table gives each kind's page count and image stem. drawDeclaration walks a
 * declaration's pages, opening the sheet's layout only on the job's first page and adding a page
 * for every other. Both print functions close the layout once, after the last declaration.
 */
#include "forms/a1/modela1layout.h"

#include "core/printing/composedtexts.h"
#include "core/printing/formblocks.h"
#include "core/printing/sheet.h"
#include "forms/shared/clientrows.h"
#include "forms/shared/registerrows.h"

namespace {

using S = ModelA1Sources;
using Condition = FormItem<S>::Condition;
using Source = FormItem<S>::Source;

// ---- Who the declarations name -----------------------------------------------------

// The office's tester of the works is the work's tester.
int tester(const S&) {
    // Always the tester slot, whatever the sources hold. testerPage hands it to the blocks that
    // need a signer slot.
    return TechnicianSlot::Tester;
}

// Turns a pointer to one of the state's flags into a condition that reads the flag from the
// sources at print time.
Condition chosen(bool ModelA1State::*option) {
    return [option](const S& s) { return s.model.*option; };
}

// Same as chosen, for a text member: the printed text is read at print time, not when the tables
// are built.
Source modelText(QString ModelA1State::*box) {
    return [box](const S& s) { return s.model.*box; };
}

// ---- Blocks ------------------------------------------------------------------------

// The technicians and the firm that the clients appointed, from the roles of
// the common data window, one row each.
FormItems<S> appointedRows(double top) {
    struct Role {
        const char* label;
        int slot;
    };
    // Five technician rows 5.5 apart, then the firm. From top 94 the rows sit at 94, 99.5, 105,
    // 110.5 and 116, and the firm at 121.5. Each row passes technicianNamed for its slot as its
    // condition.
    const Role roles[] = {
        {"Progettista architettonico", TechnicianSlot::ArchitecturalDesigner},
        {"Progettista strutturale", TechnicianSlot::StructuralDesigner},
        {"Geologo", TechnicianSlot::Geologist},
        {"Direttore dei Lavori", TechnicianSlot::WorksDirector},
        {"Collaudatore", TechnicianSlot::Tester},
    };
    FormItems<S> items;
    double y = top;
    for (const Role& role : roles) {
        const int slot = role.slot;
        // The slot is copied into the lambda because the roles array is gone once this function
        // returns, while the items are kept.
        const SignerSlot<S> holder = [slot](const S&) { return slot; };
        items << textItem<S>(64, y, role.label, technicianName<S>(holder),
                             technicianNamed<S>(holder));
        y += 5.5;
    }
    // The firm's row has a condition: it prints only when the main constructor's slot in the firms
    // archive is filled.
    items << textItem<S>(
        64, y, "Impresa esecutrice",
        [](const S& s) {
            return s.memory.field(ArchiveKind::Firms, FirmSlot::MainConstructor, u"denominazione");
        },
        [](const S& s) {
            return s.memory.slotFilled(ArchiveKind::Firms, FirmSlot::MainConstructor);
        });
    return items;
}

// The verbale text has no condition, so it prints whichever works state is chosen.
FormItems<S> worksState(double y) {
    return {
        crossItem<S>(16, y, "non sono ancora iniziati", chosen(&ModelA1State::Option3)),
        crossItem<S>(16, y + 6,
                     "sono già stati eseguiti in assenza di autorizzazione sismica (caso di "
                     "sanatoria)",
                     chosen(&ModelA1State::Option4)),
        textItem<S>(66, y + 9.5, "accertato con verbale n. e data",
                    modelText(&ModelA1State::txtverbale)),
    };
}

// ---- A1.1 --------------------------------------------------------------------------

FormItems<S> privatePage1() {
    FormItems<S> items = joined<S>({{officeHeading<S>()}, siteBlock<S>()});
    for (int n = 0; n < ModelA1ClientRows; ++n) {
        // Labels run "1." to "7."; row n sits at 122 plus n times SigningClientPitch.
        const QByteArray label = QByteArray::number(n + 1) + ". Cognome e nome";
        items << signingClientRows<S>(n, 122 + n * SigningClientPitch, label.constData(), 47);
    }
    // The right's text at 102, 225.5 prints only when Option2 is chosen, between the two crosses.
    items << crossItem<S>(16, 222, "proprietari dell'immobile oggetto dei lavori",
                          chosen(&ModelA1State::Option1))
          << crossItem<S>(16, 229, "titolari del seguente altro diritto che abilita ai lavori:",
                          chosen(&ModelA1State::Option2))
          << textItem<S>(102, 225.5, "", modelText(&ModelA1State::txttitolo),
                         chosen(&ModelA1State::Option2));
    return items;
}

FormItems<S> privatePage2() {
    return joined<S>({
        {
            textItem<S>(42, 52, "titolo e numero", modelText(&ModelA1State::txtpermesso)),
            textItem<S>(160, 52, "del", modelText(&ModelA1State::txtdatap)),
        },
        worksState(68),
        appointedRows(94),
    });
}

FormItems<S> privatePage3() {
    FormItems<S> items{
        crossItem<S>(16, 37, "di aver versato il contributo per l'istruttoria, come da ricevuta",
                     chosen(&ModelA1State::Check1)),
        textItem<S>(112, 33.5, "", modelText(&ModelA1State::txtversamento)),
        dateLine<S>(66),
    };
    for (int n = 0; n < ModelA1ClientRows; ++n) {
        const QByteArray label = QByteArray::number(n + 1) + ".";
        // Signature rows are 11 apart: 86 for client 1 up to 152 for client 7. Each shows only
        // when signingClientPresent holds for its index.
        items << textItem<S>(20, 86 + n * 11, label.constData(), signingClientName<S>(n),
                             signingClientPresent<S>(n));
    }
    return items;
}

// ---- A1.2 --------------------------------------------------------------------------

FormItems<S> publicPage1() {
    // Only signing client 0 is printed, as the person who signs for the public body.
    return joined<S>({
        {officeHeading<S>()},
        siteBlock<S>(),
        signingClientRows<S>(0, 122, "Il/La sottoscritto/a", 47),
        {
            crossItem<S>(32, 141, "legale rappresentante", chosen(&ModelA1State::Option5)),
            crossItem<S>(92, 141, "responsabile del procedimento", chosen(&ModelA1State::Option6)),
            textItem<S>(30, 146, "dell'Ente", modelText(&ModelA1State::txtPA)),
            textItem<S>(152, 146, "C.F./P.IVA", modelText(&ModelA1State::txtcfPA)),
            textItem<S>(38, 170, "atto n. e data", modelText(&ModelA1State::txtatto)),
        },
        worksState(187),
    });
}

FormItems<S> publicPage2() {
    return joined<S>({
        appointedRows(38),
        {
            crossItem<S>(16, 80, "che l'imposta di bollo sulla presente istanza è stata assolta",
                         chosen(&ModelA1State::Check2)),
            dateLine<S>(140),
        },
    });
}

// ---- A1.3 --------------------------------------------------------------------------

FormItems<S> testerPage() {
    // Identity, register rows and document all come from the tester slot. The verbale box reads
    // the same txtverbale member as the private clients' works state.
    return joined<S>({
        {officeHeading<S>()},
        siteBlock<S>(),
        signerBlock<S>(tester),
        professionalRegisterRows<S>(tester),
        {
            textItem<S>(88, 155, "nominato Collaudatore d'ufficio con provvedimento n.",
                        modelText(&ModelA1State::txta21)),
            textItem<S>(166, 155, "del", modelText(&ModelA1State::txtdatan)),
            textItem<S>(66, 160.5, "accertato con verbale n. e data",
                        modelText(&ModelA1State::txtverbale)),
        },
        identityDocumentLine<S>(tester, 214),
        {dateLine<S>(226)},
    });
}

// ---- Pages -------------------------------------------------------------------------

struct Declaration {
    ModelA1Kind kind;
    const char* imageStem;
    int pages;
};

// This order sets the order of modelA1PageImages. The page counts must agree with the layout of
// the tables in modelA1Items.
constexpr Declaration Declarations[] = {
    {ModelA1Kind::PrivateClients, "ModA11", 3},
    {ModelA1Kind::PublicClient, "ModA12", 2},
    {ModelA1Kind::OfficeTester, "ModA13", 1},
};

const Declaration& declaration(ModelA1Kind kind) {
    for (const Declaration& d : Declarations)
        if (d.kind == kind)
            return d;
    // A kind not in the table falls back to the private clients' entry.
    return Declarations[0];
}

void drawDeclaration(Sheet& sheet, ModelA1Kind kind, const S& sources, bool first) {
    for (int page = 1; page <= modelA1PageCount(kind); ++page) {
        const QString image = modelA1PageImage(kind, page);
        // Only the first page of the first declaration opens the layout. Every later page,
        // including a second declaration's first, goes on a new page of the same job.
        if (first && page == 1)
            sheet.beginLayout(image);
        else
            sheet.nextPage(image);
        drawItems(sheet, modelA1Items(kind, page), sources);
    }
}

} // namespace

int modelA1PageCount(ModelA1Kind kind) {
    return declaration(kind).pages;
}

// Stem ModA11 with page 2 gives "ModA112.jpg"; ModA13 gives "ModA13.jpg". The page is used as
// given, with no range check.
QString modelA1PageImage(ModelA1Kind kind, int page) {
    const Declaration& d = declaration(kind);
    // A one-page declaration has one image, without a page number.
    return d.pages == 1 ? QStringLiteral("%1.jpg").arg(QLatin1String(d.imageStem))
                        : QStringLiteral("%1%2.jpg").arg(QLatin1String(d.imageStem)).arg(page);
}

QStringList modelA1PageImages() {
    QStringList images;
    for (const Declaration& d : Declarations)
        for (int page = 1; page <= d.pages; ++page)
            images << modelA1PageImage(d.kind, page);
    return images;
}

const FormItems<ModelA1Sources>& modelA1Items(ModelA1Kind kind, int page) {
    // Built once, on the first call. Slots 0 to 2 hold A1.1, 3 and 4 hold A1.2 and 5 holds A1.3,
    // matching the offsets added below.
    static const FormItems<S> tables[] = {privatePage1(), privatePage2(), privatePage3(),
                                          publicPage1(),  publicPage2(),  testerPage()};
    static const FormItems<S> none;
    int index = page - 1;
    if (kind == ModelA1Kind::PublicClient)
        index += 3;
    else if (kind == ModelA1Kind::OfficeTester)
        index += 5;
    // The check runs after the index is worked out. Without it, A1.2 page 3 would reach index 5,
    // the tester's page. Out-of-range pages get the empty table instead.
    if (page < 1 || page > modelA1PageCount(kind))
        return none;
    return tables[index];
}

void printModelA1Declaration(Sheet& sheet, ModelA1Kind kind, const ModelA1State& model,
                             const CommonData& common, const PracticeMemory& memory) {
    // The sources are a temporary holding references to the arguments and live for the whole call.
    drawDeclaration(sheet, kind, {model, common, memory, clientsOnRecord(common, memory)}, true);
    sheet.endLayout();
}

void printModelA1(Sheet& sheet, const ModelA1State& model, const CommonData& common,
                  const PracticeMemory& memory) {
    // The sources, clients on record included, are worked out once and shared by every declaration
    // printed.
    const S sources{model, common, memory, clientsOnRecord(common, memory)};
    bool first = true;
    for (const ModelA1Kind kind : modelA1Kinds(model)) {
        drawDeclaration(sheet, kind, sources, first);
        first = false;
    }
    sheet.endLayout();
}
