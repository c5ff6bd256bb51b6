#pragma once

#include <QString>

#include <optional>

// The settings of the Edit menu that govern printing: the print mode, the
// line width of the cross marks (kept between runs in the file "specroc") and
// the eight shifts, in millimetres, for printing onto pre-printed forms.
// The values themselves live in programValues(); these functions read and
// change them, and the main window's menu entries call them.

// Shifts of texts and cross marks when printing onto pre-printed forms.
// Y shifts depend on the third of the page the item falls in.
struct PrintOffsets {
    int crossX = 0;
    int crossYTop = 0;
    int crossYMiddle = 0;
    int crossYBottom = 0;
    int textX = 0;
    int textYTop = 0;
    int textYMiddle = 0;
    int textYBottom = 0;

    friend bool operator==(const PrintOffsets&, const PrintOffsets&) = default;
};

enum class PrintOffset {
    CrossX,
    CrossYTop,
    CrossYMiddle,
    CrossYBottom,
    TextX,
    TextYTop,
    TextYMiddle,
    TextYBottom,
};
inline constexpr int PrintOffsetCount = 8;

int& offsetValue(PrintOffsets& offsets, PrintOffset which);
int offsetValue(const PrintOffsets& offsets, PrintOffset which);

// ---- Print mode -------------------------------------------------------------

inline constexpr int PrintModePrePrinted = 1; // data only, onto pre-printed forms
inline constexpr int PrintModeWithForm = 2;   // data over the image of the form

// Ticks of the print-mode pair of the Edit menu for a print mode.
struct PrintModeTicks {
    bool prePrinted = false; // mnumprest "Stampa su modulo prestampato"
    bool withForm = false;   // mnumstampamod "Stampa anche il modulo"
};
PrintModeTicks printModeTicks(int printMode);

// Sets programValues().printMode (1 or 2; anything else counts as 2) and
// returns the ticks the menu pair should now show.
PrintModeTicks selectPrintMode(int printMode);

// ---- Cross-mark width and its file -------------------------------------------

// Shown at start-up when "specroc" is missing from a working folder that
// holds archives (a new folder gets the defaults without a word).
inline const QString MissingFileMessage =
    QStringLiteral("È stato riscontrato un errore: manca il file \"specroc\" nella cartella di "
                   "lavoro. Sono stati ripristinati i valori predefiniti di stampa.");
// Shown at start-up when "specroc" is there but empty or cannot be read.
inline const QString UnreadableSettingsMessage =
    QStringLiteral("È stato riscontrato un errore: il file \"specroc\" nella cartella di lavoro "
                   "è vuoto o non si può leggere. Valgono i valori predefiniti di stampa.");

// The width of the cross marks, in printer dots, when none is set.
inline constexpr int DefaultCrossLineWidth = 2;

// Reads the first value of a "specroc" file: the text up to the first comma
// or line end, read by the number rule and taken towards minus infinity, and
// held within 0 to 1000. Only the first few kilobytes are read. Empty optional
// when the file is missing, empty, cannot be read or is no regular file.
std::optional<int> readCrossLineWidthFile(const QString& path);

// Writes a "specroc" file holding the width on its first line, ended by CR LF.
// The old file is replaced only once the new one is complete.
bool writeCrossLineWidthFile(const QString& path, int width);

// Start-up: sets programValues().crossLineWidth from AppDir's "specroc" (2 when
// the file holds 0, is missing or unreadable). Returns false when the file was
// missing or unreadable.
bool loadCrossLineWidth();

// Sets programValues().crossLineWidth and stores it in "specroc"; false when
// the file could not be written (the width then holds for this run only).
bool storeCrossLineWidth(int width);

// ---- Everything "specroc" keeps ----------------------------------------------

// "specroc" holds the width on its first line; the print mode and the eight
// offsets (in PrintOffset order) follow on further lines, one value a line.
// A file of the width alone is what older versions wrote: its missing lines
// read as the print mode with the form and zero offsets, and a file whose
// further values are those defaults is written as that one line.
struct StoredPrintSettings {
    int crossLineWidth = 0;
    int printMode = PrintModeWithForm;
    PrintOffsets offsets;

    friend bool operator==(const StoredPrintSettings&, const StoredPrintSettings&) = default;
};

// Empty optional when the file is missing, empty or cannot be read.
std::optional<StoredPrintSettings> readPrintSettingsFile(const QString& path);
bool writePrintSettingsFile(const QString& path, const StoredPrintSettings& settings);

// Start-up: the width as loadCrossLineWidth() sets it, with the print mode and
// the offsets of the same file (the defaults when it is missing). Returns
// false when the file was missing or unreadable.
bool loadPrintSettings();
// Stores the width, print mode and offsets of programValues() in "specroc";
// false when the file could not be written.
bool storePrintSettings();

// Where "specroc" is: the working folder's file of that name.
QString printSettingsFilePath();

// Message shown when a changed print mode or offset could not be stored.
inline const QString PrintSettingsNotSavedMessage =
    QStringLiteral("Non è stato possibile salvare le impostazioni di stampa nel file specroc: "
                   "i nuovi valori valgono solo fino alla chiusura del programma.");

// Message shown when the new width could not be stored in "specroc".
inline const QString CrossWidthNotSavedMessage =
    QStringLiteral("Non è stato possibile salvare lo spessore delle crocette nel file specroc: "
                   "il nuovo valore vale solo fino alla chiusura del programma.");

// ---- Offsets -------------------------------------------------------------------

struct PromptText {
    QString title;
    QString message;
};
PromptText widthPromptText();
PromptText offsetPromptText(PrintOffset which);
