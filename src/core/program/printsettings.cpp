/*
 * Reads and writes "specroc" and moves its values into and out of programValues().
 * readPrintSettingsFile takes the width from the first value by the number rule and reads each
 * later line into the print mode and the offsets; a missing or blank line leaves the default in
 * place. writePrintSettingsFile writes the width alone when everything else is at its default. The
 * load functions copy a parsed file into programValues() and turn a width of 0 into the default,
 * and the store functions write programValues() back. offsetValue maps each PrintOffset to its
 * field, so the order of the file follows the order of the enum.
 */
#include "core/program/printsettings.h"

#include "core/program/numbertext.h"
#include "core/program/programvalues.h"
#include "core/program/regularfile.h"

#include <QSaveFile>

#include <algorithm>

namespace {

// Passed to dataFilePath, which joins it onto programValues().appDir.
const QString SpecrocName = QStringLiteral("specroc");

// The width is the first value of the first line: a few bytes. What lies past
// this is never part of it.
constexpr qint64 SpecrocReadLimit = 4096;
// Far above any usable width (10 to 20 are usual); a value outside 0 to this
// is a damaged file, read as the nearest bound.
constexpr int MaxStoredCrossLineWidth = 1000;

// `third` names the third of the page that a Y shift applies to.
QString verticalMessage(const QString& what, const QString& third) {
    return QStringLiteral("Indicare di quanti millimetri devono spostarsi ") % what %
           QStringLiteral(" in direzione verticale (numero negativo: spostamento verso l'alto; "
                          "numero positivo: spostamento verso il basso). Questo valore vale per "
                          "1/3 di pagina ") %
           third % QStringLiteral(".");
}

QString horizontalMessage(const QString& what) {
    return QStringLiteral("Indicare di quanti millimetri devono spostarsi ") % what %
           QStringLiteral(" in direzione orizzontale (numero negativo: spostamento verso "
                          "sinistra; numero positivo: spostamento verso destra).");
}

} // namespace

// TextYBottom, and any value outside the enum, falls through to the last field, so a reference is
// always returned.
int& offsetValue(PrintOffsets& offsets, PrintOffset which) {
    switch (which) {
    case PrintOffset::CrossX:
        return offsets.crossX;
    case PrintOffset::CrossYTop:
        return offsets.crossYTop;
    case PrintOffset::CrossYMiddle:
        return offsets.crossYMiddle;
    case PrintOffset::CrossYBottom:
        return offsets.crossYBottom;
    case PrintOffset::TextX:
        return offsets.textX;
    case PrintOffset::TextYTop:
        return offsets.textYTop;
    case PrintOffset::TextYMiddle:
        return offsets.textYMiddle;
    case PrintOffset::TextYBottom:
        break;
    }
    return offsets.textYBottom;
}

int offsetValue(const PrintOffsets& offsets, PrintOffset which) {
    // The const_cast only reuses the lookup: the result is returned by value and nothing is
    // written through it.
    return offsetValue(const_cast<PrintOffsets&>(offsets), which);
}

PrintModeTicks printModeTicks(int printMode) {
    // Any mode other than 1 ticks the with-form entry, which matches how this file reads an
    // unknown mode as 2.
    const bool prePrinted = printMode == PrintModePrePrinted;
    return {prePrinted, !prePrinted};
}

PrintModeTicks selectPrintMode(int printMode) {
    programValues().printMode =
        printMode == PrintModePrePrinted ? PrintModePrePrinted : PrintModeWithForm;
    return printModeTicks(programValues().printMode);
}

std::optional<int> readCrossLineWidthFile(const QString& path) {
    const std::optional<StoredPrintSettings> stored = readPrintSettingsFile(path);
    // Only the width is returned; the mode and the offsets read from the file are dropped.
    return stored ? std::optional<int>(stored->crossLineWidth) : std::nullopt;
}

bool writeCrossLineWidthFile(const QString& path, int width) {
    // Passing the default mode and zero offsets makes writePrintSettingsFile write the width line
    // alone, which replaces any mode and offsets the file held.
    return writePrintSettingsFile(path, {width, PrintModeWithForm, {}});
}

std::optional<StoredPrintSettings> readPrintSettingsFile(const QString& path) {
    // A missing, unreadable, non-regular or empty file all give empty bytes, and so no settings.
    const QByteArray bytes = readRegularFile(path, SpecrocReadLimit).bytes;
    if (bytes.isEmpty())
        return std::nullopt;
    const QList<QByteArray> lines = bytes.split('\n');
    // A missing line, or a blank line after the first, gives no value, so its field keeps its
    // default. A trailing CR from CR LF files is dropped first.
    const auto lineValue = [&lines](qsizetype index) -> std::optional<int> {
        if (index >= lines.size())
            return std::nullopt;
        QByteArray line = lines.at(index);
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty() && index > 0)
            return std::nullopt;
        return wholeNumberValue(QString::fromLatin1(line));
    };

    StoredPrintSettings settings;
    // The width is the text up to the first comma or line end, as older
    // versions read it.
    qsizetype end = 0;
    // The scan runs over the raw bytes rather than lines[0], so "12,5" gives 12.
    while (end < bytes.size() && bytes[end] != ',' && bytes[end] != '\r' && bytes[end] != '\n')
        ++end;
    // For example, "-3" gives 0 and "5000" gives 1000.
    settings.crossLineWidth = std::clamp(wholeNumberValue(QString::fromLatin1(bytes.left(end))), 0,
                                         MaxStoredCrossLineWidth);
    if (const std::optional<int> mode = lineValue(1))
        settings.printMode = *mode == PrintModePrePrinted ? PrintModePrePrinted : PrintModeWithForm;
    for (int i = 0; i < PrintOffsetCount; ++i)
        if (const std::optional<int> value = lineValue(2 + i))
            offsetValue(settings.offsets, static_cast<PrintOffset>(i)) = *value;
    return settings;
}

bool writePrintSettingsFile(const QString& path, const StoredPrintSettings& settings) {
    QByteArray bytes = QByteArray::number(settings.crossLineWidth) + "\r\n";
    // Width 12 with mode 2 and zero offsets writes only "12\r\n"; any other mode or any non-zero
    // offset writes all ten lines.
    if (settings.printMode != PrintModeWithForm || settings.offsets != PrintOffsets{}) {
        bytes += QByteArray::number(settings.printMode) + "\r\n";
        for (int i = 0; i < PrintOffsetCount; ++i)
            bytes +=
                QByteArray::number(offsetValue(settings.offsets, static_cast<PrintOffset>(i))) +
                "\r\n";
    }
    // QSaveFile writes to a temporary file that commit() moves over path. Without the commit, the
    // old file stays as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // A full disk shows as a short write: only the whole text is committed.
    return file.write(bytes) == bytes.size() && file.commit();
}

bool loadCrossLineWidth() {
    const std::optional<int> stored = readCrossLineWidthFile(dataFilePath(SpecrocName));
    const int width = stored.value_or(0);
    // A missing file and a stored 0 (which includes a negative width clamped to 0) both give
    // DefaultCrossLineWidth.
    programValues().crossLineWidth = width == 0 ? DefaultCrossLineWidth : width;
    return stored.has_value();
}

bool loadPrintSettings() {
    const std::optional<StoredPrintSettings> stored =
        readPrintSettingsFile(dataFilePath(SpecrocName));
    // A missing file gives width 0 (which then becomes 2), mode 2 and zero offsets.
    const StoredPrintSettings settings = stored.value_or(StoredPrintSettings{});
    ProgramValues& values = programValues();
    values.crossLineWidth =
        settings.crossLineWidth == 0 ? DefaultCrossLineWidth : settings.crossLineWidth;
    values.printMode = settings.printMode;
    values.printOffsets = settings.offsets;
    return stored.has_value();
}

bool storePrintSettings() {
    const ProgramValues& values = programValues();
    // The width is written exactly as it is set, so a value outside 0 to 1000 is only clamped on
    // the next read.
    return writePrintSettingsFile(dataFilePath(SpecrocName),
                                  {values.crossLineWidth, values.printMode, values.printOffsets});
}

QString printSettingsFilePath() {
    return dataFilePath(SpecrocName);
}

PromptText widthPromptText() {
    return {QStringLiteral("SPESSORE LINEE CROCETTE"),
            QStringLiteral("Indicare lo spessore delle linee delle crocette. Un valore corretto "
                           "varia tra 10 e 20. Minore di 10 significa spessore minimo.")};
}

bool storeCrossLineWidth(int width) {
    // The new width holds in programValues() even when the write fails.
    programValues().crossLineWidth = width;
    return storePrintSettings();
}

// The three Y offsets of the crosses share one title, and so do the three of the texts; only the
// message names the third of the page.
PromptText offsetPromptText(PrintOffset which) {
    const QString crosses = QStringLiteral("le crocette");
    const QString texts = QStringLiteral("i testi");
    const QString crossY = QStringLiteral("SCOSTAMENTO Y DELLE CROCETTE");
    const QString textY = QStringLiteral("SCOSTAMENTO Y DEI TESTI");
    const QString top = QStringLiteral("superiore");
    const QString middle = QStringLiteral("centrale");
    const QString bottom = QStringLiteral("inferiore");
    switch (which) {
    case PrintOffset::CrossX:
        return {QStringLiteral("SCOSTAMENTO X DELLE CROCETTE"), horizontalMessage(crosses)};
    case PrintOffset::CrossYTop:
        return {crossY, verticalMessage(crosses, top)};
    case PrintOffset::CrossYMiddle:
        return {crossY, verticalMessage(crosses, middle)};
    case PrintOffset::CrossYBottom:
        return {crossY, verticalMessage(crosses, bottom)};
    case PrintOffset::TextX:
        return {QStringLiteral("SCOSTAMENTO X DEI TESTI"), horizontalMessage(texts)};
    case PrintOffset::TextYTop:
        return {textY, verticalMessage(texts, top)};
    case PrintOffset::TextYMiddle:
        return {textY, verticalMessage(texts, middle)};
    case PrintOffset::TextYBottom:
        break;
    }
    // TextYBottom, and any value outside the enum, ends up here.
    return {textY, verticalMessage(texts, bottom)};
}
