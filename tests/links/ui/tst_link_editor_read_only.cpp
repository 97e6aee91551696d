#include "link_editor_harness.h"
#include "support/viewing_only_check.h"
#include "support/window_test_support.h"

#include <QLabel>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

using namespace quendel;
using test::LinkEditorHarness;

// The link editor on a project that cannot be written opens for viewing only: points are chosen
// and stored links reviewed as ever, but no mode is taken and COLLEGA and Elimina are off, with the
// reason on the window.
class TestLinkEditorReadOnly : public QObject {
    Q_OBJECT
private slots:
    void storedLinksAreShownNoneChanged();
    void aLinkAnotherProgramKeepsFromTheProjectStaysPending();
};

void TestLinkEditorReadOnly::storedLinksAreShownNoneChanged() {
    LinkEditorHarness h;
    h.pickUser(QStringLiteral("Luce sala "), 9);
    h.pickCommand(QStringLiteral("Puls sala"));
    h.clickOption(1);
    h.store();
    const QStringList stored = h.linkRows();

    delete h.window.data();
    h.dialogs.clear();
    h.database.openReadOnly(h.database.path());
    h.texts.setLanguage(Language::French);
    h.window = new Form9(
        LinkEditorWindowServices{LinkEditorServices{h.state, h.database, h.dialogs, h.texts, h.navigator}, h.link, h.clock});
    h.window->show();
    h.window->CARICA_COMBO();
    QVERIFY(QTest::qWaitForWindowExposed(h.window));
    const QString reason = QStringLiteral("est en lecture seule");
    test::verifyViewingOnlyNotice(*h.window, reason);

    h.pickUser(QStringLiteral("Luce sala "), 9);
    h.pickCommand(QStringLiteral("Puls sala"));
    QVERIFY(!h.option(1)->isEnabled());
    h.clickOption(1);
    test::verifyTellsWhyDisabled(h.control(QStringLiteral("Image4_1")), reason);
    h.store();
    QVERIFY(!h.control<QTimer>(QStringLiteral("Timer1"))->isActive());

    // The stored link is still reviewed by a double-click on its line; its deletion is off.
    auto* commanders = h.control<QListWidget>(QStringLiteral("LISTA_COMANDANTI"));
    QCOMPARE(commanders->count(), 1);
    test::doubleClickLine(commanders, 0);
    // The button is let go, as the person's double-click ends.
    QTest::mouseRelease(commanders->viewport(), Qt::LeftButton, {},
                        commanders->visualItemRect(commanders->item(0)).center());
    QVERIFY(h.control(QStringLiteral("Frame6"))->isVisible());
    test::verifyTellsWhyDisabled(h.control(QStringLiteral("Label24_0")), reason);
    h.clickControl(QStringLiteral("Label24_0"));
    QVERIFY(h.dialogs.shown().isEmpty());
    QCOMPARE(h.linkRows(), stored);
    test::saveScreenshot(*h.window, QStringLiteral("link_editor_read_only"));
}

// Another program holds the project while COLLEGA is clicked: the user is told the link was not
// saved and why, not that the project was not read; the link stays pending and goes in once the
// other program lets go.
void TestLinkEditorReadOnly::aLinkAnotherProgramKeepsFromTheProjectStaysPending() {
    LinkEditorHarness h;
    h.pickUser(QStringLiteral("Luce sala "), 9);
    h.pickCommand(QStringLiteral("Puls sala"));
    h.clickOption(1);
    const QString otherName = QStringLiteral("other program");
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), otherName);
        other.setDatabaseName(h.database.path());
        QVERIFY(other.open());
        QSqlQuery lock(other);
        QVERIFY(lock.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        h.store();
        QCOMPARE(h.dialogs.shownTexts().size(), 1);
        QVERIFY2(h.dialogs.shownTexts().first().startsWith(
                     QStringLiteral("Le modifiche al progetto non sono state salvate: il file è bloccato da un altro "
                                    "programma.")),
                 qPrintable(h.dialogs.shownTexts().first()));
        QVERIFY(lock.exec(QStringLiteral("ROLLBACK")));
    }
    QSqlDatabase::removeDatabase(otherName);
    QVERIFY(h.linkRows().isEmpty());
    QVERIFY(h.control<QTimer>(QStringLiteral("Timer1"))->isActive());

    h.store();
    QVERIFY(!h.linkRows().isEmpty());
    QVERIFY(!h.control<QTimer>(QStringLiteral("Timer1"))->isActive());
    QCOMPARE(h.dialogs.shownTexts().size(), 1);
}

QTEST_MAIN(TestLinkEditorReadOnly)
#include "tst_link_editor_read_only.moc"
