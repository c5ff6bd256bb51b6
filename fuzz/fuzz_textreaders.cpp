// Feeds arbitrary bytes to the small readers of outside text: the drawing-title
// lists, the "specroc" file and the number rule the prompts and the
// contribution use. Each must take any bytes, stay in its bounds and give back
// what it wrote.

#include "core/archives/drawingtitles.h"
#include "core/program/numbertext.h"
#include "core/program/printsettings.h"
#include "fuzzcheck.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <cstdint>

namespace {

void checkTitles(QByteArrayView bytes) {
    const QStringList titles = parseDrawingTitles(bytes);
    FUZZ_CHECK(titles.size() <= bytes.size() / DrawingTitleRecord::Length);
    for (const QString& title : titles)
        FUZZ_CHECK(DrawingTitleRecord::fits(title));
    FUZZ_CHECK(parseDrawingTitles(drawingTitlesFileBytes(titles)) == titles);
}

// One folder for every input, on a memory file system when there is one.
QString specrocPath() {
    static QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists()
                                 ? QStringLiteral("/dev/shm/pratelia-fuzz-XXXXXX")
                                 : QDir::tempPath() + QStringLiteral("/pratelia-fuzz-XXXXXX"));
    static const QString path = QDir(dir.path()).filePath(QStringLiteral("specroc"));
    return path;
}

void checkSpecroc(QByteArrayView bytes) {
    QFile file(specrocPath());
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_CHECK(file.write(bytes.data(), bytes.size()) == bytes.size());
    file.close();
    const std::optional<int> width = readCrossLineWidthFile(specrocPath());
    FUZZ_CHECK(width.has_value() == !bytes.isEmpty());
    if (!width)
        return;
    FUZZ_CHECK(*width >= 0 && *width <= 1000);
    FUZZ_CHECK(writeCrossLineWidthFile(specrocPath(), *width));
    FUZZ_CHECK(readCrossLineWidthFile(specrocPath()) == width);
}

void checkNumberRule(QByteArrayView bytes) {
    const QString text = QString::fromUtf8(bytes);
    const double value = numericValue(text);
    wholeNumberValue(text);
    if (std::isfinite(value) && std::abs(value) < 1e15) {
        // What the program writes, it reads back as the same number.
        const QString written = numberText(value);
        FUZZ_CHECK(std::abs(numericValue(written) - value) <=
                   1e-6 * std::max(1.0, std::abs(value)));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    checkTitles(bytes);
    checkSpecroc(bytes);
    checkNumberRule(bytes);
    return 0;
}
