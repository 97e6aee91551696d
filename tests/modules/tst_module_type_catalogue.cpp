/*
 * Checks findModuleType against a table of type codes. A supported code returns an entry whose
 * code matches exactly and whose row count is the expected one, and any other code returns null.
 * The radio test checks that isRadioElementType and isRadioModuleType accept and refuse different
 * codes.
 */
#include "modules/module_type_catalogue.h"

#include <QTest>

using namespace quendel;

class TestModuleTypeCatalogue : public QObject {
    Q_OBJECT
private slots:
    void supportedTypes_data();
    void supportedTypes();
    void radioTypes();
};

void TestModuleTypeCatalogue::supportedTypes_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("supported");
    QTest::addColumn<int>("rows");
    QTest::newRow("relay 4 outputs") << "15" << true << 32;
    QTest::newRow("LED driver") << "4E" << true << 16;
    // Matching is case sensitive: "4E" is found but "4e" is not.
    QTest::newRow("lower case is another code") << "4e" << false << 0;
    QTest::newRow("serial output has its own editor") << "1E" << false << 0;
    QTest::newRow("radio element 33 has no handler") << "33" << false << 0;
    // "35" has an entry with zero rows, while "33" has no entry at all.
    QTest::newRow("radio code builds no rows") << "35" << true << 0;
    QTest::newRow("door-phone interface") << "23" << true << 16;
    QTest::newRow("temperature probe") << "50" << true << 8;
    QTest::newRow("unknown") << "3C" << false << 0;
    QTest::newRow("empty") << "" << false << 0;
}

void TestModuleTypeCatalogue::supportedTypes() {
    QFETCH(QString, type);
    QFETCH(bool, supported);
    QFETCH(int, rows);
    const ModuleTypeEntry* entry = findModuleType(type);
    QCOMPARE(entry != nullptr, supported);
    if (entry) {
        QCOMPARE(entry->code, type);
        QCOMPARE(entry->rows, rows);
    }
}

void TestModuleTypeCatalogue::radioTypes() {
    for (const char* type : {"33", "34", "35"}) {
        QVERIFY(isRadioElementType(QString::fromLatin1(type)));
    }
    // "4A" counts as a radio module but not as a radio element, and the module check is also case
    // sensitive.
    QVERIFY(!isRadioElementType(QStringLiteral("4A")));
    QVERIFY(isRadioModuleType(QStringLiteral("4A")));
    QVERIFY(isRadioModuleType(QStringLiteral("12")));
    QVERIFY(!isRadioModuleType(QStringLiteral("4a")));
    QVERIFY(!isRadioModuleType(QStringLiteral("11")));
}

QTEST_GUILESS_MAIN(TestModuleTypeCatalogue)
#include "tst_module_type_catalogue.moc"
