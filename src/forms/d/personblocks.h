#pragma once

#include "core/archives/records.h"
#include "core/practice/practicememory.h"

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringView>

#include <optional>
#include <span>
#include <vector>

class Sheet;
struct CommonData;

// Model D prints each person or firm of the work in a block of five or six
// lines that repeats from role to role; only its vertical place (the base
// line B) changes. The blocks are tables of items; this file places them on
// their pages and draws them. The blank-form facsimile draws its lines from
// the same placed items, so data and form share one set of coordinates.

// The fields of one slot of the practice memory, as a block reads them.
class SlotFields {
public:
    SlotFields(const PracticeMemory& memory, ArchiveKind table, int slot)
        : m_memory(memory)
        , m_table(table)
        , m_slot(slot) {}

    QString operator()(QStringView field) const { return m_memory.field(m_table, m_slot, field); }
    bool filled() const { return m_memory.slotFilled(m_table, m_slot); }

private:
    const PracticeMemory& m_memory;
    ArchiveKind m_table;
    int m_slot;
};

// The text of a block item, composed from the slot's fields.
using BlockSource = QString (*)(const SlotFields&);

// One item of a block, placed on its page. A plain item prints its text at
// `text`. An item with a cross (certified and e-mail address) is drawn only
// when its text is not empty: the cross mark, then the text.
struct PlacedItem {
    int order = 0;
    QPointF text;
    std::optional<QPointF> cross;
    BlockSource source = nullptr;
    // How the blank form names the item: the label before its line, or for
    // an item with a cross the caption of the box.
    QString label;
};
using PlacedBlock = std::vector<PlacedItem>;

// ---- The blocks --------------------------------------------------------------

// Technician of `slot` at base B on page 2 or page 3 (the two pages use
// slightly different columns, and the geologist's block of page 2 has its
// own name and province columns).
PlacedBlock technicianBlock(int page, int slot, double base);
// Firm of `slot` (1 or 2) at base B, on page 3.
PlacedBlock firmBlock(int slot, double base);
// The first client at the fixed places of page 2.
PlacedBlock clientBlockPage2();
// A client at base B on page 5.
PlacedBlock clientBlockPage5(double base);

// Draws a placed block with the fields of one slot.
void drawBlock(Sheet& sheet, const PlacedBlock& block, const SlotFields& fields);

// ---- Where the blocks go -----------------------------------------------------

struct TechnicianPlace {
    int slot = 0;
    double base = 0;
    QString role;                     // the role of the slot, for the form
    std::optional<QPointF> roleCross; // page 2: tells which of two roles sharing a block
};
// Technician slots 1 to 7 on page 2, in printing order.
std::span<const TechnicianPlace> techniciansPage2();
// Further technicians, slots 8 and 9, on page 3. Each block is preceded by
// the kind of assignment chosen for it, at (AssignmentX, B + AssignmentOffset).
std::span<const TechnicianPlace> techniciansPage3();
inline constexpr double AssignmentX = 25;
inline constexpr double AssignmentOffset = 4;

struct FirmPlace {
    int slot = 0;
    double base = 0;
    QString role;
};
// Firm slots 1 and 2 on page 3.
std::span<const FirmPlace> firmsPage3();

// The surveyor (slot 2) and the structural checker (slot 4) share their block
// of page 2 with the designer before them; when both of a pair are named, the
// second prints on a page of further technicians, in a block of its own with
// its role crossed. The slots that go there, in printing order.
QList<int> techniciansOnFurtherPage(const PracticeMemory& memory);
// Their places on that page.
std::span<const TechnicianPlace> techniciansFurtherPage();

// Base lines of the clients 1 to 7 on page 5.
std::span<const double> clientBasesPage5();

// ---- The blocks on their pages -------------------------------------------------

// Page 2: the technicians of slots 1 to 7 that are filled, each role's cross
// mark before its block; those of techniciansOnFurtherPage() are left to
// their own page.
void printTechniciansPage2(Sheet& sheet, const PracticeMemory& memory);
// The page of further technicians: those of techniciansOnFurtherPage(), each
// after its role's cross.
void printTechniciansFurtherPage(Sheet& sheet, const PracticeMemory& memory);
// Page 2: the first client, whether or not the slot is filled.
void printFirstClientPage2(Sheet& sheet, const PracticeMemory& memory);
// Page 3: the firms of slots 1 and 2 that are filled.
void printFirmsPage3(Sheet& sheet, const PracticeMemory& memory);
// Page 3: the further technicians of slots 8 and 9 that are filled, each
// after the kind of assignment chosen for it (cmbinc1, cmbinc2).
void printTechniciansPage3(Sheet& sheet, const CommonData& common, const PracticeMemory& memory);
// Page 5: the client slots given (at most seven), filled or not, each at the
// next base line.
void printClientsPage5(Sheet& sheet, const PracticeMemory& memory, const QList<int>& clientSlots);
