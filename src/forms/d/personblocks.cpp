/*
 * Places the Model D person blocks (technicians, firms, clients) on the form pages and draws them
 * from the practice memory. Each kind of block is a constant table of rows; a row holds an order
 * number, a position relative to a base height, a function that composes the printed value from a
 * slot's fields, and a caption. technicianBlock, firmBlock and the two client builders turn a
 * table into a PlacedBlock at one base, and drawBlock writes that block onto the Sheet. The
 * placement arrays give each slot its base and optional role cross per page. The print functions
 * choose the slots: most skip unfilled ones, and when both holders of a shared page-2 block are
 * filled, the second moves to the further technicians page.
 */
#include "forms/d/personblocks.h"

#include "core/practice/commondata.h"
#include "core/printing/composedtexts.h"
#include "core/printing/sheet.h"

#include <array>

namespace {

// ---- Texts of the items --------------------------------------------------------

// A field as stored, by name.
template<const char16_t* Name> QString plain(const SlotFields& f) {
    // Each named array below yields its own instantiation, so a plain field reader is an ordinary
    // function that fits BlockSource without capturing the name.
    return f(QStringView(Name));
}

// These composers join several stored fields into one printed value; residence and domicile differ
// only in which city and province fields they read.
QString titledNameOf(const SlotFields& f) {
    return titledName(f(u"titolo"), f(u"cognome"), f(u"nome"));
}
QString clientNameOf(const SlotFields& f) {
    return clientName(f(u"cognome"), f(u"nome"));
}
QString birthDateOf(const SlotFields& f) {
    return dashedDate(f(u"ngiorno"), f(u"nmese"), f(u"nanno"));
}
QString residenceOf(const SlotFields& f) {
    return cityWithProvince(f(u"citta"), f(u"prov"));
}
QString domicileOf(const SlotFields& f) {
    return cityWithProvince(f(u"cittadom"), f(u"provdom"));
}

// Field names read by plain<>. As template arguments they need static storage, which these
// namespace-scope arrays have.
constexpr char16_t ordine[] = u"ordine";
constexpr char16_t sez[] = u"sez";
constexpr char16_t sett[] = u"sett";
constexpr char16_t provincia[] = u"provincia";
constexpr char16_t niscr[] = u"niscr";
constexpr char16_t nascita[] = u"nascita";
constexpr char16_t cf[] = u"cf";
constexpr char16_t indirizzo[] = u"indirizzo";
constexpr char16_t cap[] = u"cap";
constexpr char16_t indirizzodom[] = u"indirizzodom";
constexpr char16_t capdom[] = u"capdom";
constexpr char16_t tel[] = u"tel";
constexpr char16_t cell[] = u"cell";
constexpr char16_t fax[] = u"fax";
constexpr char16_t pec[] = u"pec";
constexpr char16_t email[] = u"email";
constexpr char16_t denominazione[] = u"denominazione";
constexpr char16_t responsabile[] = u"responsabile";

// ---- TechnicianBlock -----------------------------------------------------------

struct TechnicianRow {
    // order identifies the row inside its block and is what technicianBlock tests to adjust the
    // geologist's rows. offset is millimetres below the block's base. xPage2 and xPage3 differ
    // only for the birth date and the two street rows.
    int order;
    double offset;
    double xPage2;
    double xPage3;
    BlockSource source;
    const char* label;
};

// The columns leave each value the room that the longest the archive keeps
// takes in the smallest type a form is read in: the name from x 96, the
// order's sectors close together so that its province has its room before
// the number.
constexpr TechnicianRow TechnicianBlock[] = {
    {1, 4, 96, 96, titledNameOf, "titolo, cognome e nome"},
    {2, 9, 55, 55, plain<ordine>, "iscritto all'Albo dei/degli"},
    {3, 9, 88, 88, plain<sez>, "sez."},
    {4, 9, 104, 104, plain<sett>, "sett."},
    {5, 9, 121, 121, plain<provincia>, "prov."},
    {6, 9, 180, 180, plain<niscr>, "n."},
    {7, 13, 27, 27, plain<nascita>, "nato a"},
    {8, 13, 112, 114, birthDateOf, "il"},
    {9, 13, 145, 145, plain<cf>, "C.F."},
    {10, 17, 35, 35, residenceOf, "residente a"},
    {11, 17, 103, 105, plain<indirizzo>, "via"},
    {12, 17, 178, 178, plain<cap>, "CAP"},
    {13, 21, 40, 40, domicileOf, "con studio in"},
    {14, 21, 103, 105, plain<indirizzodom>, "via"},
    {15, 21, 178, 178, plain<capdom>, "CAP"},
    {16, 26, 22, 22, plain<tel>, "tel."},
    {17, 26, 62, 62, plain<cell>, "cell."},
    {18, 26, 103, 103, plain<fax>, "fax"},
    {19, 26, 135, 135, plain<pec>, "PEC"},
};

// The geologist's block of page 2 has its own name column. A geologist's
// order is regional: the label before its place names the region.
constexpr int GeologistSlot = TechnicianSlot::Geologist;
// Replaces x 96 for row 1, and only in the geologist's page-2 block.
constexpr double GeologistNameX = 60;
constexpr char GeologistRegionLabel[] = "Reg.";

// ---- FirmBlock -------------------------------------------------------------------

struct FirmRow {
    int order;
    double offset;
    double x; // for slot 1; the name of slot 2 is at FirmNameXSlot2
    BlockSource source;
    const char* label;
    // The certified and e-mail addresses: a cross first, the text only when filled.
    double crossOffset = 0;
    // A crossOffset of 0 marks a row without a cross, because firmBlock tests for exactly that
    // value.
    double crossX = 0;
};

// Used only by row 1 of the OtherFirm slot; every other row keeps the same x for both slots.
constexpr double FirmNameXSlot2 = 20;

// The e-mail address stands a line below the certified one, so that a firm
// or client with both shows both.

constexpr FirmRow FirmBlock[] = {
    {1, 4, 70, plain<denominazione>, "Ditta"},
    {2, 9, 50, plain<provincia>, "iscritta alla C.C.I.A.A. di"},
    {3, 9, 135, plain<niscr>, "n."},
    {4, 13, 40, residenceOf, "con sede in"},
    {5, 13, 103, plain<indirizzo>, "via"},
    {6, 13, 178, plain<cap>, "CAP"},
    {7, 17, 65, plain<responsabile>, "legale rappresentante"},
    {8, 21, 22, plain<nascita>, "nato a"},
    {9, 21, 110, birthDateOf, "il"},
    {10, 21, 140, plain<cf>, "C.F."},
    {11, 26, 22, plain<tel>, "tel."},
    {12, 26, 62, plain<cell>, "cell."},
    {13, 26, 96, plain<fax>, "fax"},
    {14, 26, 151, plain<pec>, "PEC", 30, 121},
    {15, 30, 151, plain<email>, "e-mail", 30, 136},
};

// ---- ClientBlock -----------------------------------------------------------------

struct ClientRow {
    int order;
    // Page-2 positions are absolute because page 2 holds a single client block; page-5 positions
    // are relative to one of the client bases.
    QPointF page2;  // text on page 2
    double offset5; // text on page 5: (x5, B + offset5)
    double x5;
    BlockSource source;
    const char* label;
    // Certified and e-mail addresses: the cross on page 2 and on page 5.
    std::optional<QPointF> cross2 = std::nullopt;
    double crossOffset5 = 0;
    double crossX5 = 0;
};

const ClientRow ClientBlock[] = {
    {1, {60, 54}, 4, 60, clientNameOf, "cognome e nome"},
    {2, {23, 59}, 8, 23, plain<nascita>, "nato a"},
    {3, {89, 59}, 8, 90, birthDateOf, "il"},
    {4, {128, 59}, 8, 128, residenceOf, "residente a"},
    {5, {35, 63}, 13, 36, plain<indirizzo>, "via"},
    {6, {130, 63}, 13, 125, plain<cap>, "CAP"},
    {7, {153, 63}, 13, 150, plain<cf>, "C.F."},
    {8, {33, 68}, 17, 35, domicileOf, "domicilio"},
    {9, {101, 68}, 17, 103, plain<indirizzodom>, "via"},
    {10, {175, 68}, 17, 178, plain<capdom>, "CAP"},
    {11, {16, 72}, 21, 18, plain<tel>, "tel."},
    {12, {55, 72}, 21, 56, plain<cell>, "cell."},
    {13, {90, 72}, 21, 92, plain<fax>, "fax"},
    {14, {151, 72}, 21, 151, plain<pec>, "PEC", QPointF(120, 76), 26, 122},
    {15, {151, 76}, 25, 151, plain<email>, "e-mail", QPointF(135, 76), 26, 137},
};

// ---- Placements ------------------------------------------------------------------

const std::array<TechnicianPlace, 7> TechniciansPage2{{
    {TechnicianSlot::ArchitecturalDesigner, 132, QStringLiteral("Progettista architettonico"),
     QPointF(10, 140)},
    {TechnicianSlot::ArchitecturalSurveyor, 132, QStringLiteral("Rilevatore architettonico"),
     QPointF(41, 140)},
    {TechnicianSlot::StructuralDesigner, 161, QStringLiteral("Progettista strutturale"),
     QPointF(10, 170)},
    {TechnicianSlot::StructuralChecker, 161, QStringLiteral("Verificatore strutturale"),
     QPointF(41, 170)},
    {TechnicianSlot::Geologist, 191, QStringLiteral("Geologo"), std::nullopt},
    {TechnicianSlot::WorksDirector, 220, QStringLiteral("Direttore dei Lavori"), std::nullopt},
    {TechnicianSlot::Tester, 249, QStringLiteral("Collaudatore"), std::nullopt},
}};

// Every entry here needs a role cross, because printTechniciansFurtherPage draws it without a
// test.
const std::array<TechnicianPlace, 2> TechniciansFurtherPage{{
    {TechnicianSlot::ArchitecturalSurveyor, 50, QStringLiteral("Rilevatore architettonico"),
     QPointF(10, 58)},
    {TechnicianSlot::StructuralChecker, 90, QStringLiteral("Verificatore strutturale"),
     QPointF(10, 98)},
}};

// The page-3 technicians have no role cross; their role is written as text taken from the common
// data.
const std::array<TechnicianPlace, 2> TechniciansPage3{{
    {TechnicianSlot::OtherTechnician1, 44, QStringLiteral("Eventuale altro tecnico"), std::nullopt},
    {TechnicianSlot::OtherTechnician2, 72, QStringLiteral("Eventuale altro tecnico"), std::nullopt},
}};

// Base heights of the two firm blocks on page 3; a firm block's rows reach 30 mm below its base.
const std::array<FirmPlace, 2> FirmsPage3{{
    {FirmSlot::MainConstructor, 8, QStringLiteral("Costruttore principale")},
    {FirmSlot::OtherFirm, 112, QStringLiteral("Eventuale altra Ditta")},
}};

// Bases of up to seven client blocks on page 5, spaced 24 to 26 mm apart; printClientsPage5 draws
// no more clients than there are bases.
constexpr std::array<double, 7> ClientBasesPage5{65, 89, 115, 141, 167, 192, 218};

} // namespace

// Puts every technician row at base + offset, with page 3 taking the xPage3 column. For example,
// at base 132 the birth date sits at (112, 145) on page 2 and at (114, 145) on page 3. Only the
// page-2 geologist block gets its name at x 60 and "Reg." on row 5. Technician items never carry a
// cross.
PlacedBlock technicianBlock(int page, int slot, double base) {
    PlacedBlock block;
    for (const TechnicianRow& row : TechnicianBlock) {
        double x = page == 3 ? row.xPage3 : row.xPage2;
        QString label = QString::fromUtf8(row.label);
        if (page == 2 && slot == GeologistSlot) {
            if (row.order == 1)
                x = GeologistNameX;
            if (row.order == 5)
                label = QString::fromUtf8(GeologistRegionLabel);
        }
        block.push_back(
            {row.order, QPointF(x, base + row.offset), std::nullopt, row.source, label});
    }
    return block;
}

// Rows with a nonzero crossOffset get a cross at crossX. For example, OtherFirm at base 112 puts
// its name at (20, 116), its PEC text at (151, 138) and the PEC cross at (121, 142).
PlacedBlock firmBlock(int slot, double base) {
    PlacedBlock block;
    for (const FirmRow& row : FirmBlock) {
        const double x = row.order == 1 && slot == FirmSlot::OtherFirm ? FirmNameXSlot2 : row.x;
        std::optional<QPointF> cross;
        if (row.crossOffset != 0)
            cross = QPointF(row.crossX, base + row.crossOffset);
        block.push_back({row.order, QPointF(x, base + row.offset), cross, row.source,
                         QString::fromUtf8(row.label)});
    }
    return block;
}

// Page 2 takes the table's absolute positions and crosses unchanged.
PlacedBlock clientBlockPage2() {
    PlacedBlock block;
    for (const ClientRow& row : ClientBlock)
        block.push_back(
            {row.order, row.page2, row.cross2, row.source, QString::fromUtf8(row.label)});
    return block;
}

// Moves each row to (x5, base + offset5). For example, at base 65 the e-mail text lands at (151,
// 90) and its cross at (137, 91).
PlacedBlock clientBlockPage5(double base) {
    PlacedBlock block;
    for (const ClientRow& row : ClientBlock) {
        std::optional<QPointF> cross;
        if (row.cross2)
            cross = QPointF(row.crossX5, base + row.crossOffset5);
        block.push_back({row.order, QPointF(row.x5, base + row.offset5), cross, row.source,
                         QString::fromUtf8(row.label)});
    }
    return block;
}

// A row with a cross is optional: an empty value drops both cross and text, and a filled value
// draws the cross before the text. A row without a cross always passes its text to the sheet,
// empty or not.
void drawBlock(Sheet& sheet, const PlacedBlock& block, const SlotFields& fields) {
    for (const PlacedItem& item : block) {
        const QString text = item.source(fields);
        if (item.cross) {
            if (text.isEmpty())
                continue;
            sheet.crossMark(*item.cross);
        }
        sheet.textAt(item.text, text);
    }
}

std::span<const TechnicianPlace> techniciansPage2() {
    return TechniciansPage2;
}

std::span<const TechnicianPlace> techniciansPage3() {
    return TechniciansPage3;
}

std::span<const FirmPlace> firmsPage3() {
    return FirmsPage3;
}

std::span<const double> clientBasesPage5() {
    return ClientBasesPage5;
}

// For each pair sharing a page-2 block, the second slot moves only when both are filled. For
// example, designer and surveyor both filled gives [ArchitecturalSurveyor], while the designer
// keeps the page-2 block; a lone holder of either role stays on page 2.
QList<int> techniciansOnFurtherPage(const PracticeMemory& memory) {
    const auto filled = [&](int slot) { return memory.slotFilled(ArchiveKind::Technicians, slot); };
    QList<int> moved;
    for (const auto& [first, second] :
         {std::pair{TechnicianSlot::ArchitecturalDesigner, TechnicianSlot::ArchitecturalSurveyor},
          std::pair{TechnicianSlot::StructuralDesigner, TechnicianSlot::StructuralChecker}})
        if (filled(first) && filled(second))
            moved << second;
    return moved;
}

std::span<const TechnicianPlace> techniciansFurtherPage() {
    return TechniciansFurtherPage;
}

// Draws only the moved slots, at their further-page bases but with the page-2 columns of
// technicianBlock.
void printTechniciansFurtherPage(Sheet& sheet, const PracticeMemory& memory) {
    const QList<int> moved = techniciansOnFurtherPage(memory);
    for (const TechnicianPlace& place : TechniciansFurtherPage) {
        if (!moved.contains(place.slot))
            continue;
        sheet.crossMark(*place.roleCross);
        drawBlock(sheet, technicianBlock(2, place.slot, place.base),
                  SlotFields(memory, ArchiveKind::Technicians, place.slot));
    }
}

// Works out the moved slots first so that no role sent to the further page is also drawn over its
// partner's block. The four places that share blocks also get a role cross showing which role
// fills the block.
void printTechniciansPage2(Sheet& sheet, const PracticeMemory& memory) {
    const QList<int> elsewhere = techniciansOnFurtherPage(memory);
    for (const TechnicianPlace& place : TechniciansPage2) {
        const SlotFields fields(memory, ArchiveKind::Technicians, place.slot);
        if (!fields.filled() || elsewhere.contains(place.slot))
            continue;
        if (place.roleCross)
            sheet.crossMark(*place.roleCross);
        drawBlock(sheet, technicianBlock(2, place.slot, place.base), fields);
    }
}

// The first client's block is drawn without any filled test, unlike the other blocks of this file.
void printFirstClientPage2(Sheet& sheet, const PracticeMemory& memory) {
    drawBlock(sheet, clientBlockPage2(),
              SlotFields(memory, ArchiveKind::Clients, ClientSlot::FirstClient));
}

void printFirmsPage3(Sheet& sheet, const PracticeMemory& memory) {
    for (const FirmPlace& place : FirmsPage3) {
        const SlotFields fields(memory, ArchiveKind::Firms, place.slot);
        if (fields.filled())
            drawBlock(sheet, firmBlock(place.slot, place.base), fields);
    }
}

// Skips unfilled slots. A filled one first gets its assignment, cmbinc1 or cmbinc2 from the common
// data, at AssignmentX and base + AssignmentOffset, then its block in the page-3 columns.
void printTechniciansPage3(Sheet& sheet, const CommonData& common, const PracticeMemory& memory) {
    for (const TechnicianPlace& place : TechniciansPage3) {
        const SlotFields fields(memory, ArchiveKind::Technicians, place.slot);
        if (!fields.filled())
            continue;
        const QString& assignment =
            place.slot == TechnicianSlot::OtherTechnician1 ? common.cmbinc1 : common.cmbinc2;
        sheet.textAt(AssignmentX, place.base + AssignmentOffset, assignment);
        drawBlock(sheet, technicianBlock(3, place.slot, place.base), fields);
    }
}

// clientSlots gives the slots to print in order, each drawn at the next base. Anything past the
// seventh is not drawn; for example, nine slots print only the first seven.
void printClientsPage5(Sheet& sheet, const PracticeMemory& memory, const QList<int>& clientSlots) {
    const qsizetype count = qMin(clientSlots.size(), qsizetype(ClientBasesPage5.size()));
    for (qsizetype i = 0; i < count; ++i)
        drawBlock(sheet, clientBlockPage5(ClientBasesPage5[std::size_t(i)]),
                  SlotFields(memory, ArchiveKind::Clients, clientSlots.at(i)));
}
