#pragma once

#include "core/practice/commondata.h"
#include "core/practice/practicememory.h"
#include "core/printing/composedtexts.h"
#include "core/printing/formitems.h"

#include <functional>
#include <utility>

// Blocks of items that several forms print alike: the office they are sent
// to, the site of the works, the technician who signs, the signer's identity
// document and the date. Each is written once so that a correction reaches
// every form that prints it. A block reads only the `common` (CommonData) and
// `memory` (PracticeMemory) members of a form's sources.
//
// The blocks keep the columns of the forms; where a form sets a block higher
// or lower, or a column apart, it says so through the parameters. Every line
// of the blank form ends at the right margin at the latest.

inline constexpr double FormRightMargin = 190;

// The technician slot of the practice memory that signs a form; 0 when the
// form names nobody (slot 0 reads as empty and is never filled).
template<class S> using SignerSlot = std::function<int(const S&)>;

// A text of the signer composed from the slot's fields: `compose` is given a
// function that reads a field by name.
template<class S, class Compose>
typename FormItem<S>::Source technicianText(SignerSlot<S> slot, Compose compose) {
    return [slot = std::move(slot), compose](const S& s) {
        const int number = slot(s);
        return compose([&](const char* name) {
            return number > 0
                       ? s.memory.field(ArchiveKind::Technicians, number, QString::fromLatin1(name))
                       : QString();
        });
    };
}

// A field of the signer, as stored.
template<class S>
typename FormItem<S>::Source technicianField(SignerSlot<S> slot, const char* field) {
    return technicianText<S>(std::move(slot), [field](const auto& f) { return f(field); });
}

// The signer's title, surname and name.
template<class S> typename FormItem<S>::Source technicianName(SignerSlot<S> slot) {
    return technicianText<S>(std::move(slot), [](const auto& f) {
        return titledName(f("titolo"), f("cognome"), f("nome"));
    });
}

// Whether the form names a signer and the slot holds someone.
template<class S> typename FormItem<S>::Condition technicianNamed(SignerSlot<S> slot) {
    return [slot = std::move(slot)](const S& s) {
        const int number = slot(s);
        return number > 0 && s.memory.slotFilled(ArchiveKind::Technicians, number);
    };
}

// ---- The office ----------------------------------------------------------------

// The seat of the civil-engineering office, top right, in the heading's font.
template<class S> FormItem<S> officeHeading() {
    return headingItem<S>(160, 10, "Al Settore Provinciale del Genio Civile di",
                          [](const S& s) { return s.common.cmbgenio; });
}

// ---- The site ------------------------------------------------------------------

// Tops of the rows of the site block: the municipality, the works, the address,
// the two land register lines, the two building register lines, and the
// anchors of the boxes that tell which register the references belong to.
struct SiteRows {
    double municipality;
    double works;
    double address;
    double land[2];
    double buildings[2];
    double landBox;
    double buildingsBox;
};

// Where the statements put the site, below "OGGETTO DEI LAVORI".
inline constexpr SiteRows StatementSiteRows{74, 79, 87, {96, 100}, {104, 108}, 99, 108};

// The works and their site, from the common data.
template<class S> FormItems<S> siteBlock(const SiteRows& rows = StatementSiteRows) {
    const auto common = [](QString CommonData::*field) {
        return [field](const S& s) { return s.common.*field; };
    };
    using C = CommonData;
    return {
        textItem<S>(27, rows.municipality, "Comune di", common(&C::txtcomune)),
        textItem<S>(168, rows.municipality, "CAP", common(&C::txtcap)),
        textItem<S>(31, rows.works, "Lavori di", common(&C::txtoggetto)),
        textItem<S>(50, rows.address, "Ubicazione: via/località", common(&C::txtvia)),
        textItem<S>(50, rows.land[0], "foglio", common(&C::txtf1)),
        textItem<S>(80, rows.land[0], "particelle", common(&C::txtp1)),
        textItem<S>(50, rows.land[1], "foglio", common(&C::txtf2)),
        textItem<S>(80, rows.land[1], "particelle", common(&C::txtp2)),
        textItem<S>(66, rows.buildings[0], "foglio", common(&C::txtf3)),
        textItem<S>(95, rows.buildings[0], "particella", common(&C::txtp3)),
        textItem<S>(109, rows.buildings[0], "sub", common(&C::txts1)),
        textItem<S>(66, rows.buildings[1], "foglio", common(&C::txtf4)),
        textItem<S>(95, rows.buildings[1], "particella", common(&C::txtp4)),
        textItem<S>(109, rows.buildings[1], "sub", common(&C::txts2)),
        // A register is crossed as soon as one of its sheet numbers is given.
        crossItem<S>(
            13, rows.landBox, "Catasto Terreni",
            [](const S& s) { return !s.common.txtf1.isEmpty() || !s.common.txtf2.isEmpty(); }),
        crossItem<S>(
            13, rows.buildingsBox, "Catasto Fabbricati",
            [](const S& s) { return !s.common.txtf3.isEmpty() || !s.common.txtf4.isEmpty(); }),
    };
}

// ---- The signer ----------------------------------------------------------------

// Tops of the rows of the signer's block: the name, the birth, the residence,
// the studio, and the telephones and certified mail.
struct PersonRows {
    double name;
    double birth;
    double residence;
    double studio;
    double phones;
};

// Where the statements put their signer, below the heading of the section.
inline constexpr PersonRows StatementPersonRows{121, 125, 129, 133, 138};

// Who signs: name, birth, tax code, residence, studio and how to reach them.
// Nothing of it is printed unless the form names a signer whose slot holds
// someone, so that a blank block is left for the pen.
template<class S>
FormItems<S> signerBlock(const SignerSlot<S>& slot, const PersonRows& rows = StatementPersonRows) {
    const auto field = [&slot](const char* name) { return technicianField<S>(slot, name); };
    const auto text = [&slot](auto compose) { return technicianText<S>(slot, compose); };
    return whenAll<S>(
        technicianNamed<S>(slot),
        {
            textItem<S>(85, rows.name, "Il/La sottoscritto/a", technicianName<S>(slot)),
            textItem<S>(27, rows.birth, "nato/a a", field("nascita")),
            textItem<S>(112, rows.birth, "il", text([](const auto& f) {
                            return dashedDate(f("ngiorno"), f("nmese"), f("nanno"));
                        })),
            textItem<S>(145, rows.birth, "C.F.", field("cf")),
            textItem<S>(35, rows.residence, "residente a", text([](const auto& f) {
                            return cityWithProvince(f("citta"), f("prov"));
                        })),
            textItem<S>(103, rows.residence, "via", field("indirizzo")),
            textItem<S>(178, rows.residence, "CAP", field("cap")),
            textItem<S>(40, rows.studio, "con studio in", text([](const auto& f) {
                            return cityWithProvince(f("cittadom"), f("provdom"));
                        })),
            textItem<S>(103, rows.studio, "via", field("indirizzodom")),
            textItem<S>(178, rows.studio, "CAP", field("capdom")),
            textItem<S>(22, rows.phones, "tel.", field("tel")),
            textItem<S>(62, rows.phones, "cell.", field("cell")),
            textItem<S>(103, rows.phones, "fax", field("fax")),
            textItem<S>(145, rows.phones, "PEC", field("pec")),
        });
}

// The signer's identity document, of which a copy is enclosed: type, number,
// date and issuer. It is printed whether or not the signer's block is, the
// fields of an empty slot reading as empty. Forms differ in where the date of
// issue starts (`issuedX`).
template<class S>
FormItems<S> identityDocumentLine(const SignerSlot<S>& slot, double y, double issuedX = 130) {
    return {
        textItem<S>(24, y, "tipo", technicianField<S>(slot, "tipodoc")),
        textItem<S>(70, y, "n.", technicianField<S>(slot, "ndoc")),
        textItem<S>(issuedX, y, "rilasciato il", technicianField<S>(slot, "dataril")),
        textItem<S>(159, y, "da", technicianField<S>(slot, "dachi")),
    };
}

// ---- The date ------------------------------------------------------------------

// The date of the work, only when the common data ask for it ("Indicare la
// data"); otherwise the line is left for the pen.
template<class S> FormItem<S> dateLine(double y, double x = 30) {
    return textItem<S>(
        x, y, "Data",
        [](const S& s) {
            return workDate(s.common.txtgiorno, s.common.txtmese, s.common.txtanno, true)
                .value_or(QString());
        },
        [](const S& s) { return s.common.Check1; });
}
