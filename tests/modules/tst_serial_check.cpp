/*
 * Tests the two check characters computed from the first six characters of a serial code. They are
 * two uppercase hexadecimal digits, they change for any single-digit typo or neighbour swap in a
 * seeded random sample, and serialCheckCharactersMatch accepts a code only when it is followed by
 * its own pair. The last case reads the README at a build-defined path and checks every trial
 * serial listed in its table.
 */
#include "modules/module_type_catalogue.h"
#include "modules/serial_check.h"

#include <QFile>
#include <QRegularExpression>

#include <QRandomGenerator>
#include <QTest>

using namespace quendel;

class TestSerialCheck : public QObject {
    Q_OBJECT
private slots:
    void resultIsTwoUpperCaseHexDigits_data();
    void resultIsTwoUpperCaseHexDigits();
    void onlyTheFirstSixCharactersCount();
    void catchesEverySingleTypoAndNeighbourSwap();
    void serialIsAcceptedOnlyWithItsOwnCheckCharacters();
    void trialSerialsOfTheReadmeAreAccepted();
};

void TestSerialCheck::resultIsTwoUpperCaseHexDigits_data() {
    QTest::addColumn<QString>("code");
    // Includes an empty code, which must still give two hexadecimal digits.
    for (const char* code : {"000000", "FFFFFF", "00033C", "0A1B15", "FFF023", "12345A", ""}) {
        QTest::newRow(code) << QString::fromLatin1(code);
    }
}

void TestSerialCheck::resultIsTwoUpperCaseHexDigits() {
    QFETCH(QString, code);
    const QString check = CALCOLA_CHECKSUM_CODICE(code);
    QCOMPARE(check.size(), 2);
    for (const QChar c : check) {
        QVERIFY2((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F'), qPrintable(check));
    }
    // A second call gives the same result for the same code.
    QCOMPARE(CALCOLA_CHECKSUM_CODICE(code), check);
}

void TestSerialCheck::onlyTheFirstSixCharactersCount() {
    QCOMPARE(CALCOLA_CHECKSUM_CODICE(QStringLiteral("0A1B15")), CALCOLA_CHECKSUM_CODICE(QStringLiteral("0A1B1599")));
    QCOMPARE(CALCOLA_CHECKSUM_CODICE(QStringLiteral("0A1B15")), CALCOLA_CHECKSUM_CODICE(QStringLiteral("0A1B15XYZ")));
}

// Every code of a large sample: any one character replaced by another hexadecimal digit, and any two
// different neighbours swapped, gives other check characters.
void TestSerialCheck::catchesEverySingleTypoAndNeighbourSwap() {
    const QString digits = QStringLiteral("0123456789ABCDEF");
    // A fixed seed draws the same 3000 codes on every run.
    QRandomGenerator random(20240601);
    for (int sample = 0; sample < 3000; ++sample) {
        QString code;
        for (int i = 0; i < 6; ++i) {
            code += digits.at(random.bounded(16));
        }
        const QString check = CALCOLA_CHECKSUM_CODICE(code);
        for (int i = 0; i < 6; ++i) {
            for (const QChar digit : digits) {
                if (digit == code.at(i)) {
                    continue;
                }
                QString typo = code;
                typo[i] = digit;
                QVERIFY2(CALCOLA_CHECKSUM_CODICE(typo) != check, qPrintable(code + u' ' + typo));
            }
            // Only neighbours that differ are swapped, since swapping equal ones leaves the code
            // unchanged.
            if (i < 5 && code.at(i) != code.at(i + 1)) {
                QString swapped = code;
                std::swap(swapped[i], swapped[i + 1]);
                QVERIFY2(CALCOLA_CHECKSUM_CODICE(swapped) != check, qPrintable(code + u' ' + swapped));
            }
        }
    }
}

void TestSerialCheck::serialIsAcceptedOnlyWithItsOwnCheckCharacters() {
    const QString code = QStringLiteral("00104A");
    const QString check = CALCOLA_CHECKSUM_CODICE(code);
    QVERIFY(serialCheckCharactersMatch(code + check));
    QString wrong = check;
    // The second check character is switched between '0' and '1', so it always differs from the
    // real one.
    wrong[1] = wrong.at(1) == u'0' ? u'1' : u'0';
    QVERIFY(!serialCheckCharactersMatch(code + wrong));
    // A serial with only one check character is refused.
    QVERIFY(!serialCheckCharactersMatch(code + check.left(1)));
}

// The README gives newcomers serial codes to try the program without real modules: each must pass
// the check and name a type the program supports.
void TestSerialCheck::trialSerialsOfTheReadmeAreAccepted() {
    QFile readme(QStringLiteral(QUENDEL_README_PATH));
    QVERIFY(readme.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(readme.readAll());
    // Matches table rows that start with an eight-character uppercase hexadecimal serial in
    // backquotes; the multiline option lets ^ match at every line.
    static const QRegularExpression row(QStringLiteral("^\\| `([0-9A-F]{8})` \\|"), QRegularExpression::MultilineOption);
    int found = 0;
    for (auto match = row.globalMatch(text); match.hasNext(); ++found) {
        const QString serial = match.next().captured(1);
        QVERIFY2(serialCheckCharactersMatch(serial), qPrintable(serial));
        // Characters 5 and 6 of the serial are the module type, as in the module codes built
        // elsewhere.
        const QString type = serial.mid(4, 2);
        QVERIFY2(type == serialOutputModuleType || findModuleType(type) != nullptr, qPrintable(serial));
    }
    // Without this, a README with no matching rows would pass without checking anything.
    QVERIFY2(found > 0, "no trial serial codes found in the README");
}

QTEST_GUILESS_MAIN(TestSerialCheck)
#include "tst_serial_check.moc"
