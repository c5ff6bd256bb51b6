/*
 * Adds the controls for the minor-works item to a window description and puts its two text boxes
 * on the Enter chain. The first frame holds the item number and its description, and the second
 * holds the four use-class options. The controls inside each frame name that frame and use fixed
 * offsets, so only the two frames move with `top`.
 */
#include "forms/shared/ui/minorworkswindowparts.h"

void addMinorWorksItem(FormWindowDescription& window, int top) {
    using C = FormControl;
    // All labels, text boxes and options in both frames share this height.
    constexpr int RowHeight = 285;
    const QString list = QStringLiteral("Voce dell'elenco dei lavori minori");
    const QString use = QStringLiteral("Classe d'uso della costruzione");
    window.controls
        << C::frame(list, QRect(120, top, 7200, 1095))
        << C::label(QStringLiteral("Voce n."), QRect(120, 300, 900, RowHeight), list)
        << C::text(QStringLiteral("txtvoce"), QRect(1080, 300, 1200, RowHeight), list, 12,
                   QStringLiteral("Indicare il punto dell'elenco dei lavori minori (D.D. n. 65 "
                                  "del 03/08/2010) in cui rientrano i lavori."))
        << C::label(QStringLiteral("Descrizione"), QRect(120, 690, 960, RowHeight), list)
        << C::text(QStringLiteral("txtdescrizione"), QRect(1080, 690, 5970, RowHeight), list, 60,
                   QStringLiteral("Descrivere in breve la voce dell'elenco dei lavori minori."))
        << C::frame(use, QRect(120, top + 1200, 7200, 615));
    // The captions are taken in index order, so option i + 1 shows classes[i]: "Option1" is
    // "Classe I" and "Option4" is "Classe IV".
    const char* classes[] = {"Classe I", "Classe II", "Classe III", "Classe IV"};
    // The options sit side by side at x = 240 + 1740 * i, each 1560 wide, which leaves 180 between
    // them. For example, "Option3" (i = 2) starts at 3720.
    for (int i = 0; i < 4; ++i)
        window.controls << C::option(QStringLiteral("Option%1").arg(i + 1),
                                     QString::fromUtf8(classes[i]),
                                     QRect(240 + 1740 * i, 270, 1560, RowHeight), use,
                                     QStringLiteral("Il lavoro è minore solo se anche la classe "
                                                    "d'uso rientra nell'elenco."));
    // Only the two text boxes join the chain, so Enter skips the use-class options.
    window.chain << QStringLiteral("txtvoce") << QStringLiteral("txtdescrizione");
}
