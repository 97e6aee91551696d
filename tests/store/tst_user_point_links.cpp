/*
 * Checks how the lines linked to a user point are read and how an event is tested for still being
 * generated, using one project built from a fixture. initTestCase sets the text index and Italian
 * before any slot runs, because the expected line texts come from the texts object. Each expected
 * line pairs a text with a row number. linesFollowTheLanguage builds its own state and texts in
 * Spanish to show that line texts follow the chosen language.
 */
#include "common/state/interface_state.h"
#include "store/project_database.h"
#include "store/user_point_links.h"
#include "support/fixtures.h"
#include "support/test_folder.h"
#include "texts/interface_texts.h"

#include <QTest>

using namespace quendel;

class TestUserPointLinks : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void linesOfAUserPoint();
    void pointWithoutLinks();
    void eventTest_data();
    void eventTest();
    void linesFollowTheLanguage();

private:
    test::TestFolder folder_;
    ProjectDatabase db_;
    InterfaceState interface_;
    // Built from interface_, so interface_ is declared first and already exists when texts_ is
    // constructed.
    InterfaceTexts texts_{interface_};
};

void TestUserPointLinks::initTestCase() {
    test::buildProjectFromFixture(folder_.filePath("Utilizzatori.MRB"), "user_point_links.sql");
    db_.open(folder_.filePath("Utilizzatori.MRB"));
    // The text index is set before the language, as in the other tests that build texts.
    interface_.INDICE_TESTI = "1";
    texts_.setLanguage(Language::Italian);
}

void TestUserPointLinks::linesOfAUserPoint() {
    const LinkDiUtilizzatore links = LEGGI_ASSOCIATI_A_UTILIZZATORE(db_, "0A1B12/3", texts_);
    // The row numbers are not consecutive: 2, 4, 6, 8, 14 and 15 produce no line, and the expected
    // list leaves them out.
    const QList<RigaLinkUtilizzatore> expected{
        {"PULSANTE", 1},
        {"PULSANTE   Pulsante tenuto ", 3},
        {"SONDA", 5},
        {"Soglia  impostata  da SONDA  1", 7},
        {"Evento LUCE CUCINA", 9},
        {"Evento LUCE SALA       <<<< NON PIU' DISPONIBILE", 10},
        {"0C1012   SE ALMENO 1 é Vero", 11},
        {"0C1012 b   TUTTI Veri", 12},
        {"AVVISO PRESENZA modulo  0C1012", 13},
        {"Evento ", 16},
    };
    QCOMPARE(links.righe, expected);
    // The reference input is expected padded to three characters: "  1".
    QCOMPARE(links.INGRESSO_RIFERIMENTO, QString("  1"));
}

void TestUserPointLinks::pointWithoutLinks() {
    const LinkDiUtilizzatore links = LEGGI_ASSOCIATI_A_UTILIZZATORE(db_, "0A1B12/7", texts_);
    QVERIFY(links.righe.isEmpty());
    // A point with no links gives no lines and a null reference input.
    QCOMPARE(links.INGRESSO_RIFERIMENTO, QString());
}

void TestUserPointLinks::eventTest_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("notAvailable");
    // 0 means the event is still generated; 1 means that no link generates it any more, including
    // a name no link has ever used.
    QTest::newRow("still generating") << "LUCE CUCINA" << 0;
    QTest::newRow("no longer generating") << "LUCE SALA" << 1;
    QTest::newRow("driven by no link") << "GARAGE" << 1;
    // Lower-case "luce cucina" still matches the stored "LUCE CUCINA".
    QTest::newRow("names compare without regard to case") << "luce cucina" << 0;
}

void TestUserPointLinks::eventTest() {
    QFETCH(QString, source);
    QFETCH(int, notAvailable);
    QCOMPARE(int(TESTA_EVENTO(db_, source)), notAvailable);
}

void TestUserPointLinks::linesFollowTheLanguage() {
    InterfaceState state;
    state.INDICE_TESTI = "1";
    InterfaceTexts texts(state);
    texts.setLanguage(Language::Spanish);
    const LinkDiUtilizzatore links = LEGGI_ASSOCIATI_A_UTILIZZATORE(db_, "0A1B12/3", texts);
    // The second line is "PULSANTE   " followed by text 142 of the current language.
    QCOMPARE(links.righe.at(1).testo, QString("PULSANTE   ") + texts.text(142));
    // Guards the check above: if the Spanish text 142 equalled the Italian one, the comparison
    // could not show that the language was followed.
    QVERIFY(texts.text(142) != QString("Pulsante tenuto "));
}

QTEST_GUILESS_MAIN(TestUserPointLinks)
#include "tst_user_point_links.moc"
