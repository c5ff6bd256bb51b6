/*
 * Draws the program's blank Model D one page at a time, each page function returning a finished
 * Facsimile that modelDFacsimile hands out by page number. Every page opens its own
 * FacsimileBuilder limited to RightEnd and draws the frame and footer. It then draws fixed
 * captions, section headings and titles at millimetre positions, then person blocks from the
 * placement tables. It ends by adding that page's item table, the same one the print draws. The
 * helpers keep no state between calls and work only on the builder they are given, so pages can be
 * built in any order.
 */
#include "forms/d/modeldfacsimile.h"

#include "core/printing/facsimilebuilder.h"
#include "core/printing/formblocks.h"
#include "forms/d/modeldlayout.h"
#include "forms/d/personblocks.h"

namespace {

// Right end of the lines; the page frame runs a little further, and stays
// 5 mm inside the sheet, where every printer prints.
constexpr double RightEnd = FormRightMargin;
// In millimetres: the frame starts at (5, 5) and spans 190 by 282, so its right edge lies at 195
// and its bottom at 287.
const QRectF PageFrame(5, 5, 190, 282);

// An item with a cross becomes a box carrying the label, plus a field with no label at the item's
// text position, since the box's caption already names it; an item without a cross becomes a field
// with its label beside it.
void addBlock(FacsimileBuilder& form, const PlacedBlock& block) {
    for (const PlacedItem& item : block) {
        if (item.cross) {
            form.box(*item.cross, item.label);
            form.field(item.text, QString());
        } else {
            form.field(item.text, item.label);
        }
    }
}

// "Progettista strutturale" as "Progettista strutt.": a role's caption where
// the row leaves it little room.
QString shortRole(const QString& role) {
    // Splits the role at its first space. For "Progettista strutturale" the rest, "strutturale",
    // has 11 characters, so it is cut to "strutt." and joined back; a rest of six characters or
    // fewer, or a one-word role whose rest is empty, returns the role unchanged.
    const QString noun = role.section(QLatin1Char(' '), 0, 0);
    const QString kind = role.section(QLatin1Char(' '), 1);
    return kind.size() <= 6 ? role : noun + QLatin1Char(' ') + kind.first(6) + QLatin1Char('.');
}

// The name of a block's role on its first row, left of the name's label.
void blockHeading(FacsimileBuilder& form, double base, const QString& role) {
    // The caption is bold and smaller than the data text; moving its top down by the data ascent
    // and up by the caption's own ascent puts its baseline on that of a data text whose top is 4
    // mm below the base.
    form.text(QPointF(10, base + 4 + formTextAscentMm(FormDataSize) -
                              formTextAscentMm(FormCaptionSize, true)),
              role, FormCaptionSize, true);
}

// The frame of the page and its footer; a print numbers the pages it prints,
// which depend on the work.
void pageHeader(FacsimileBuilder& form, int page) {
    form.frame(PageFrame);
    // The blank footer counts pages against ModelDPageCount, the number of page tables the layout
    // defines, not against how many pages a given work prints.
    form.footer(QStringLiteral("Modello D"), page, ModelDPageCount);
}

// Writes the caption at x 125 and rules two lines from x 115 to 190, 10 and 18 mm below top, for
// the signatures.
void signatures(FacsimileBuilder& form, double top, const QString& who) {
    form.text(QPointF(125, top), who, FormCaptionSize, false);
    for (double y : {top + 10, top + 18})
        form.rule(QLineF(115, y, 190, y));
}

// ---- The pages -------------------------------------------------------------------------

Facsimile page1() {
    FacsimileBuilder form(RightEnd);
    pageHeader(form, 1);
    form.title(QRectF(10, 6, 180, 22),
               {QStringLiteral("REGIONE CAMPANIA"),
                QStringLiteral("MODELLO D - DENUNCIA DEI LAVORI"),
                QStringLiteral("per l'autorizzazione sismica (L.R. 7 gennaio 1983, n. 9)")});

    // The office's reserved box: a 75 by 30 mm frame whose ruled lines end at x 82, 3 mm inside
    // its right edge at 85.
    form.frame(QRectF(10, 34, 75, 30));
    form.text(QPointF(13, 36), QStringLiteral("Spazio riservato all'Ufficio"), FormCaptionSize,
              true);
    form.text(QPointF(13, 46), QStringLiteral("Pratica n."), FormCaptionSize, false);
    form.rule(QLineF(28, 49, 82, 49));
    form.text(QPointF(13, 54), QStringLiteral("Protocollo n."), FormCaptionSize, false);
    form.rule(QLineF(32, 57, 82, 57));

    form.text(QPointF(100, 56), QStringLiteral("Alla Giunta Regionale della Campania"),
              FormHeadingSize, false);
    form.text(QPointF(100, 63), QStringLiteral("Settore Provinciale del"), FormHeadingSize, false);

    form.text(QPointF(55, 85), QStringLiteral("DENUNCIA DEI LAVORI"), 12, true);
    form.text(QPointF(10, 93),
              QStringLiteral("I sottoscritti, committenti dei lavori descritti di seguito, "
                             "denunciano i lavori e chiedono il rilascio"),
              FormCaptionSize, false);
    form.text(QPointF(10, 97),
              QStringLiteral("dell'autorizzazione sismica; i dati dei committenti e dei tecnici "
                             "sono alle pagine seguenti."),
              FormCaptionSize, false);

    // The headings and captions only label the marks; the crosses and fields themselves come from
    // the item table added at the end, so these heights must stay in step with its y values.
    form.sectionHeading(103.5, QStringLiteral("TIPO DI PROCEDIMENTO"));
    form.text(QPointF(16, 121.5), QStringLiteral("Per le sanatorie, a seguito di:"),
              FormCaptionSize, false);
    form.sectionHeading(155, QStringLiteral("TIPO DI INTERVENTO"));
    form.text(QPointF(60, 176.9), QStringLiteral("che comporta:"), FormCaptionSize, false);
    form.sectionHeading(180.3, QStringLiteral("TIPO DI DENUNCIA"));
    form.text(QPointF(10, 196.9), QStringLiteral("La variante o integrazione è stata:"),
              FormCaptionSize, false);
    form.sectionHeading(221, QStringLiteral("UBICAZIONE DELL'INTERVENTO"));
    form.text(QPointF(10, 241.9), QStringLiteral("Riferimenti catastali:"), FormCaptionSize, false);
    form.sectionHeading(258.8, QStringLiteral("STRUTTURA PORTANTE PRINCIPALE"));

    // Every item of the layout's page 1 table becomes a blank box or field here, at the positions
    // the print fills.
    addItems(form, modelDPageItems(1));
    return form.finish();
}

Facsimile page2() {
    FacsimileBuilder form(RightEnd);
    pageHeader(form, 2);
    form.sectionHeading(9, QStringLiteral("CARATTERISTICHE DEL SITO E DELL'OPERA"));
    form.text(QPointF(10, 16.9), QStringLiteral("Classificazione sismica del Comune: zona"),
              FormCaptionSize, false);
    form.text(QPointF(10, 21.9),
              QStringLiteral("Sito compreso negli abitati ammessi a consolidamento"),
              FormCaptionSize, false);
    form.text(QPointF(10, 34), QStringLiteral("Edifici o infrastrutture strategiche o rilevanti:"),
              FormCaptionSize, true);
    form.text(QPointF(10, 39.9), QStringLiteral("di interesse statale"), FormCaptionSize, false);
    form.text(QPointF(10, 44.9), QStringLiteral("di interesse regionale"), FormCaptionSize, false);

    form.sectionHeading(49.3, QStringLiteral("COMMITTENTE"));
    addBlock(form, clientBlockPage2());
    form.text(QPointF(10, 78.9), QStringLiteral("Committente:"), FormCaptionSize, true);
    form.text(QPointF(10, 104.9), QStringLiteral("Struttura:"), FormCaptionSize, true);

    form.sectionHeading(120, QStringLiteral("TECNICI INCARICATI"));
    const auto places = techniciansPage2();
    for (std::size_t i = 0; i < places.size(); ++i) {
        const TechnicianPlace& place = places[i];
        // Neighbouring places with the same base share one block. For bases 60, 60 and 90, the
        // first place shares and opens the pair, the second shares but does not open it, and the
        // third stands alone; the test looks only at neighbours, so places sharing a block must be
        // adjacent in the list.
        const bool sharesBlock = (i + 1 < places.size() && places[i + 1].base == place.base) ||
                                 (i > 0 && places[i - 1].base == place.base);
        const bool firstOfPair =
            sharesBlock && i + 1 < places.size() && places[i + 1].base == place.base;
        if (place.roleCross) {
            // Two roles share the block and each box names its role. The
            // blocks stand too close for a heading above them, and the name
            // needs the rest of the row: the roles are shortened as the
            // delegation lists shorten them ("Progettista strutt.").
            form.box(*place.roleCross, shortRole(place.role));
        } else {
            // A role without its own cross gets its name in capitals as the block's heading.
            blockHeading(form, place.base, place.role.toUpper());
        }
        // The block is drawn once per base, by a lone place or by the first of a pair, while each
        // role of a pair still gets its box.
        if (!sharesBlock || firstOfPair)
            addBlock(form, technicianBlock(2, place.slot, place.base));
    }
    addItems(form, modelDPageItems(2));
    return form.finish();
}

Facsimile page3() {
    FacsimileBuilder form(RightEnd);
    pageHeader(form, 3);
    for (const FirmPlace& place : firmsPage3()) {
        const PlacedBlock block = firmBlock(place.slot, place.base);
        // The heading goes before the firm's name when the name leaves room
        // for it, else on a line of its own above the block.
        const double nameLabelLeft =
            block.front().text.x() - 1 - formTextWidthMm(block.front().label, FormCaptionSize);
        const QString heading = place.role.toUpper();
        // The heading fits when, starting at x 10 and with 3 mm to spare, it ends left of that
        // label; otherwise it takes a section heading 6 mm above the block's base.
        if (10 + formTextWidthMm(heading, FormCaptionSize, true) + 3 < nameLabelLeft)
            blockHeading(form, place.base, heading);
        else
            form.sectionHeading(place.base - 6, heading);
        addBlock(form, block);
    }
    form.sectionHeading(39.3, QStringLiteral("EVENTUALI ALTRI TECNICI"));
    for (const TechnicianPlace& place : techniciansPage3()) {
        // Each further technician gets a "quale" field at a fixed offset from the block's base,
        // besides the block itself.
        form.field(QPointF(AssignmentX, place.base + AssignmentOffset), QStringLiteral("quale"));
        addBlock(form, technicianBlock(3, place.slot, place.base));
    }

    form.sectionHeading(152, QStringLiteral("ELABORATI DEL PROGETTO ALLEGATI ALLA DENUNCIA"));
    form.text(QPointF(10, 162.5), QStringLiteral("Progetto architettonico:"), FormCaptionSize,
              true);
    form.text(QPointF(10, 191.3), QStringLiteral("Progetto strutturale:"), FormCaptionSize, true);
    addItems(form, modelDPageItems(3));
    return form.finish();
}

Facsimile page4() {
    FacsimileBuilder form(RightEnd);
    pageHeader(form, 4);
    form.sectionHeading(10, QStringLiteral("ALLEGATI ALLA DENUNCIA"));
    form.sectionHeading(90, QStringLiteral("DELEGA PER LA CONSEGNA"));
    form.text(QPointF(10, 95),
              QStringLiteral("I sottoscritti committenti delegano alla consegna della presente "
                             "denuncia presso l'Ufficio:"),
              FormCaptionSize, false);
    // Each delegation ends with the delegate's signature: caption at x 10, line from x 36 to 100
    // three mm lower.
    form.text(QPointF(10, 116), QStringLiteral("Firma del delegato"), FormCaptionSize, false);
    form.rule(QLineF(36, 119, 100, 119));
    form.sectionHeading(157, QStringLiteral("DELEGA PER IL RITIRO"));
    form.text(QPointF(10, 162),
              QStringLiteral("I sottoscritti committenti delegano al ritiro dell'autorizzazione "
                             "sismica:"),
              FormCaptionSize, false);
    form.text(QPointF(10, 183), QStringLiteral("Firma del delegato"), FormCaptionSize, false);
    form.rule(QLineF(36, 186, 100, 186));
    // The clients sign at 222 and the designer at 250, each with two lines below its caption.
    signatures(form, 222, QStringLiteral("Firma dei committenti"));
    signatures(form, 250, QStringLiteral("Timbro e firma del progettista"));
    addItems(form, modelDPageItems(4));
    return form.finish();
}

// The title of a page the form adds to the denuncia, and when it is added.
void annexHeading(FacsimileBuilder& form, const QString& title, const QString& when) {
    // Both texts sit at fixed positions, so pages 5 and 6 share the same heading layout.
    form.text(QPointF(50, 30), title, 12, true);
    form.text(QPointF(10, 40), when, FormCaptionSize, false);
}

Facsimile page5() {
    FacsimileBuilder form(RightEnd);
    pageHeader(form, 5);
    annexHeading(form, QStringLiteral("ELENCO DEI COMMITTENTI"),
                 QStringLiteral("Allegato alla denuncia dei lavori quando i committenti sono più "
                                "di uno: i dati di ciascun committente."));
    // One block per base that clientBasesPage5 returns, headed with its number from 1: the third
    // base is headed "COMMITTENTE 3".
    const auto bases = clientBasesPage5();
    for (std::size_t i = 0; i < bases.size(); ++i) {
        blockHeading(form, bases[i], QStringLiteral("COMMITTENTE %1").arg(i + 1));
        addBlock(form, clientBlockPage5(bases[i]));
    }
    signatures(form, 250, QStringLiteral("Firma dei committenti"));
    addItems(form, modelDPageItems(5));
    return form.finish();
}

Facsimile page6() {
    FacsimileBuilder form(RightEnd);
    pageHeader(form, 6);
    annexHeading(form, QStringLiteral("ULTERIORI TECNICI INCARICATI"),
                 QStringLiteral("Allegato alla denuncia dei lavori quando due tecnici hanno ruoli "
                                "che il modello riporta in un solo riquadro."));
    // Each place is dereferenced for its role cross, so every place techniciansFurtherPage returns
    // must carry one; the block keeps the page 2 shape.
    for (const TechnicianPlace& place : techniciansFurtherPage()) {
        form.box(*place.roleCross, place.role);
        addBlock(form, technicianBlock(2, place.slot, place.base));
    }
    addItems(form, modelDPageItems(6));
    return form.finish();
}

} // namespace

// Any number outside 1 to 6 falls through to an empty, default-constructed Facsimile.
Facsimile modelDFacsimile(int page) {
    switch (page) {
    case 1:
        return page1();
    case 2:
        return page2();
    case 3:
        return page3();
    case 4:
        return page4();
    case 5:
        return page5();
    case 6:
        return page6();
    default:
        break;
    }
    return {};
}
