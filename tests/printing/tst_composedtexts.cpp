/*
 * Table-driven Qt tests for the free functions that compose printed text from stored parts: titled
 * names, client names, city with province, dashed dates, optional work dates and counts. Each data
 * function sets its inputs beside the exact expected text, so the spacing and punctuation rules
 * are fixed by example.
 */
#include "core/printing/composedtexts.h"

#include <QTest>

class TestComposedTexts : public QObject {
    Q_OBJECT
private slots:
    void titledName_data();
    void titledName();
    void clientName();
    void cityWithProvince_data();
    void cityWithProvince();
    void dashedDate_data();
    void dashedDate();
    void workDate();
    void countText();
};

void TestComposedTexts::titledName_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("surname");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");

    // Parts are joined with single spaces and never trimmed, so an empty title leaves a leading
    // space and a title ending in a space gives two spaces.
    QTest::newRow("titled") << "Ing."
                            << "Rossi"
                            << "Mario"
                            << "Ing. Rossi Mario";
    QTest::newRow("no title") << ""
                              << "Rossi"
                              << "Mario"
                              << " Rossi Mario";
    QTest::newRow("parts as stored") << "Arch. "
                                     << "De Luca"
                                     << ""
                                     << "Arch.  De Luca ";
}

void TestComposedTexts::titledName() {
    QFETCH(QString, title);
    QFETCH(QString, surname);
    QFETCH(QString, name);
    QFETCH(QString, text);
    QCOMPARE(::titledName(title, surname, name), text);
}

void TestComposedTexts::clientName() {
    QCOMPARE(::clientName(QStringLiteral("Esposito"), QStringLiteral("Anna")),
             QStringLiteral("Esposito Anna"));
    // Two empty parts still give the single separating space.
    QCOMPARE(::clientName(QString(), QString()), QStringLiteral(" "));
}

void TestComposedTexts::cityWithProvince_data() {
    QTest::addColumn<QString>("city");
    QTest::addColumn<QString>("province");
    QTest::addColumn<QString>("text");

    // The province is added in parentheses only when it is not empty or blank; a kept province
    // keeps its own spaces, and an empty city still gives "(SA)".
    QTest::newRow("with province") << "Napoli"
                                   << "NA"
                                   << "Napoli(NA)";
    QTest::newRow("blank province") << "Napoli"
                                    << "  "
                                    << "Napoli";
    QTest::newRow("empty province") << "Napoli"
                                    << ""
                                    << "Napoli";
    QTest::newRow("province kept as stored") << "Nola"
                                             << " NA"
                                             << "Nola( NA)";
    QTest::newRow("no city") << ""
                             << "SA"
                             << "(SA)";
}

void TestComposedTexts::cityWithProvince() {
    QFETCH(QString, city);
    QFETCH(QString, province);
    QFETCH(QString, text);
    QCOMPARE(::cityWithProvince(city, province), text);
}

void TestComposedTexts::dashedDate_data() {
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("text");

    QTest::newRow("full") << "05"
                          << "03"
                          << "2009"
                          << "05-03-2009";
    // When every part is empty or blank there is no date at all; otherwise all three parts are
    // joined by dashes, empty ones included, as "1--2010" shows.
    QTest::newRow("empty: no date") << ""
                                    << ""
                                    << ""
                                    << "";
    QTest::newRow("blanks: no date") << " "
                                     << "  "
                                     << ""
                                     << "";
    QTest::newRow("partial") << "1"
                             << ""
                             << "2010"
                             << "1--2010";
}

void TestComposedTexts::dashedDate() {
    QFETCH(QString, day);
    QFETCH(QString, month);
    QFETCH(QString, year);
    QFETCH(QString, text);
    QCOMPARE(::dashedDate(day, month, year), text);
}

void TestComposedTexts::workDate() {
    const QString d = QStringLiteral("12"), m = QStringLiteral("11"), y = QStringLiteral("2024");
    // The flag chooses between a dashed date and std::nullopt; with the flag set and empty parts,
    // the result is an empty string, not nullopt.
    QCOMPARE(::workDate(d, m, y, true), std::optional<QString>(QStringLiteral("12-11-2024")));
    QCOMPARE(::workDate(d, m, y, false), std::nullopt);
    QCOMPARE(::workDate({}, {}, {}, true), std::optional<QString>(QString()));
}

void TestComposedTexts::countText() {
    // The sign is dropped, so -2 prints as "2" while 0 prints as "0".
    QCOMPARE(::countText(3), QStringLiteral("3"));
    QCOMPARE(::countText(0), QStringLiteral("0"));
    QCOMPARE(::countText(-2), QStringLiteral("2"));
}

QTEST_APPLESS_MAIN(TestComposedTexts)
#include "tst_composedtexts.moc"
