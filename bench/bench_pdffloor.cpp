// The least any PDF export of the sample practice has to do, with no Pratelia
// code: start a Qt GUI application without a display, open a PDF/A-1b writer
// set up as the program sets up its own, and paint twelve (or as many as the
// second argument asks) A4 pages of serif
// text and thin lines at 600 dots to the inch. bench_export times the
// program's export against this program run as a whole process.
//
// Usage: bench_pdffloor [OUT.pdf]   (without a file, a temporary one)

#include <QElapsedTimer>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// A page of the sample export carries some 230 words in about a hundred short
// runs; its rules, frames and boxes come to fewer strokes than this, so the
// floor errs on the busy side.
constexpr int DefaultPages = 12; // bench_pdffloor [FILE.pdf [PAGES]]
constexpr int WordsPerPage = 230;
constexpr int LinesPerPage = 150;
constexpr int Resolution = 600;
constexpr double MmPerInch = 25.4;

// Deterministic, so that every run embeds the same glyphs and writes the same
// amount of text.
class Dice {
public:
    int roll(int sides) {
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        return int((m_state >> 33) % std::uint64_t(sides));
    }

private:
    std::uint64_t m_state = 20240611;
};

// The words of a practice: names, places, dates, figures and accented letters.
const std::array<const char*, 40> Vocabulary = {
    "comune",     "provincia", "via",      "numero",   "progettista", "committente",
    "intervento", "struttura", "muratura", "cemento",  "armato",      "fondazione",
    "solaio",     "copertura", "sismica",  "zona",     "categoria",   "suolo",
    "classe",     "d'uso",     "vita",     "nominale", "relazione",   "calcolo",
    "geologica",  "è",         "più",      "perché",   "già",         "città",
    "12/03/2024", "3,45",      "kN/m²",    "Rossi",    "Bianchi",     "Mario",
    "Giuseppina", "Ortona",    "Lanciano", "n.",
};

QString words(Dice& dice, int count) {
    QStringList text;
    for (int i = 0; i < count; ++i)
        text << QString::fromUtf8(Vocabulary[std::size_t(dice.roll(int(Vocabulary.size())))]);
    return text.join(QLatin1Char(' '));
}

QPointF dots(double xMm, double yMm) {
    return QPointF(xMm, yMm) * (Resolution / MmPerInch);
}

// The form's frame, rules and boxes.
void paintLines(QPainter& painter, Dice& dice) {
    painter.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (int i = 0; i < LinesPerPage; ++i) {
        const double y = 15 + dice.roll(2650) / 10.0;
        if (i % 3 == 0) {
            const double x = 15 + dice.roll(1700) / 10.0;
            painter.drawLine(QLineF(dots(x, 15), dots(x, y)));
        } else {
            const double x = 15 + dice.roll(900) / 10.0;
            painter.drawLine(QLineF(dots(x, y), dots(x + 20 + dice.roll(600) / 10.0, y)));
        }
    }
}

// Short runs, as a form's labels and filled-in fields are, in the sizes and
// weights a form uses.
void paintText(QPainter& painter, Dice& dice) {
    int written = 0;
    double y = 15;
    while (written < WordsPerPage) {
        const int count = qMin(1 + dice.roll(4), WordsPerPage - written);
        QFont font(QStringLiteral("Times New Roman"));
        font.setStyleHint(QFont::Serif);
        font.setPointSizeF(8 + dice.roll(3));
        font.setBold(dice.roll(6) == 0);
        const QFontMetricsF metrics(font, painter.device());
        painter.setFont(font);
        painter.setPen(Qt::black);
        const double x = 15 + dice.roll(1200) / 10.0;
        painter.drawText(dots(x, y) + QPointF(0, metrics.ascent()), words(dice, count));
        written += count;
        y = y < 270 ? y + 2.7 : 15;
    }
}

bool writePdf(const QString& path, int pages) {
    QPdfWriter writer(path);
    writer.setPdfVersion(QPagedPaintDevice::PdfVersion_A1b);
    writer.setResolution(Resolution);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    writer.setTitle(QStringLiteral("Autorizzazione sismica"));
    writer.setCreator(QStringLiteral("Pratelia"));

    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    Dice dice;
    for (int page = 0; page < pages; ++page) {
        if (page > 0 && !writer.newPage())
            return false;
        paintLines(painter, dice);
        paintText(painter, dice);
    }
    return painter.end();
}

} // namespace

int main(int argc, char* argv[]) {
    QElapsedTimer timer;
    timer.start();
    if (!std::getenv("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QTemporaryDir folder;
    const QString path =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : folder.filePath(QStringLiteral("floor.pdf"));
    const int pages = argc > 2 ? std::max(1, std::atoi(argv[2])) : DefaultPages;
    if (!writePdf(path, pages)) {
        std::fprintf(stderr, "bench_pdffloor: cannot write %s\n", qPrintable(path));
        return 1;
    }
    std::printf("PDF floor: %d pages in %.0f ms from main(); PDF %.1f KB\n", pages,
                timer.nsecsElapsed() / 1e6, QFileInfo(path).size() / 1024.0);
    return 0;
}
