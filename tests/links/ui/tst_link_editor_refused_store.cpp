#include "link_editor_harness.h"

#include "common/dialog_service.h"
#include "support/full_disk.h"
#include "support/window_test_support.h"

#include <QListWidget>
#include <QTimer>

using namespace quendel;
using test::LinkEditorHarness;

namespace {

// The rows of the link table that a person made: the filler rows of the full disk left out.
QStringList madeRows(const LinkEditorHarness& h) {
    QStringList rows = h.linkRows();
    rows.removeIf([](const QString& row) { return row.section(u'|', 1, 1) == test::FullDisk::fillerPoint; });
    return rows;
}

} // namespace

class TestLinkEditorRefusedStore : public QObject {
    Q_OBJECT
private slots:
    void aLinkRefusedByAFullDiskIsStoredWholeOnceThereIsRoom();
    void aRefusedDeleteKeepsTheLinkShownAndListed();
};

// COLLEGA on a full disk: told, nothing written, and the window and the program state as they were,
// the link still pending. Once there is room, COLLEGA stores it as new, whole, and the lists show it.
void TestLinkEditorRefusedStore::aLinkRefusedByAFullDiskIsStoredWholeOnceThereIsRoom() {
    LinkEditorHarness h;
    h.pickUser(QStringLiteral("Luce sala "), 9);
    h.pickCommand(QStringLiteral("Puls sala"));
    h.clickOption(2);
    auto* blinking = h.control<QTimer>("Timer1");
    QVERIFY(blinking->isActive());

    test::FullDisk full(h.database);
    QVERIFY(full.isFull());
    const QStringList rowsBefore = h.linkRows();
    const ProgramState stateBefore = h.state;
    const QStringList shownOptions = h.visibleOptions();
    h.store();
    QCOMPARE(h.dialogs.shown().size(), 1);
    QVERIFY2(h.dialogs.shown().first().text.contains(QStringLiteral("il disco è pieno")),
             qPrintable(h.dialogs.shown().first().text));
    QCOMPARE(h.linkRows(), rowsBefore);
    QVERIFY(h.state == stateBefore);
    QVERIFY(blinking->isActive());
    QCOMPARE(h.users()->currentText(), QStringLiteral("Luce sala "));
    QCOMPARE(h.commands()->currentText(), QStringLiteral("Puls sala"));
    QCOMPARE(h.visibleOptions(), shownOptions);
    QVERIFY(h.option(2)->isChecked());
    QCOMPARE(h.lines("LISTA_COMANDATI"), QStringList{});

    full.freeRoom();
    h.dialogs.clear();
    h.store();
    // Nothing asked: the project holds no such link.
    QCOMPARE(h.dialogs.shownTexts(), QStringList{});
    const QStringList rows = madeRows(h);
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.at(0).section(u'|', 1, 10),
             QStringLiteral("0A0111/1|1|Luce sala |0A0111/1|1|Puls sala|P|0|0|000000112"));
    QCOMPARE(rows.at(1).section(u'|', 1, 1), QString());
    QCOMPARE(rows.at(1).section(u'|', 13, 13), QStringLiteral("SECONDA PAGINA"));
    QCOMPARE(rows.at(1).section(u'|', 0, 0).toLongLong(), rows.at(0).section(u'|', 0, 0).toLongLong() + 1);
    QVERIFY(!blinking->isActive());
    QCOMPARE(h.lines("LISTA_COMANDATI"), QStringList{"Luce sala "});
    QCOMPARE(h.lines("LISTA_COMANDANTI").size(), 1);
}

// Elimina refused by the project: told, the link stays in the table, in the list and on show; the
// next Elimina deletes it.
void TestLinkEditorRefusedStore::aRefusedDeleteKeepsTheLinkShownAndListed() {
    LinkEditorHarness h;
    h.pickUser(QStringLiteral("Luce sala "), 9);
    h.pickCommand(QStringLiteral("Puls sala"));
    h.clickOption(1);
    h.store();
    QCOMPARE(h.linkRows().size(), 2);
    auto* commanded = h.control<QListWidget>("LISTA_COMANDATI");
    test::doubleClickLine(commanded, 0);
    QVERIFY(h.control("Frame6")->isVisible());

    h.database.execute(QStringLiteral(
        "CREATE TRIGGER refuse BEFORE DELETE ON associazioni BEGIN SELECT RAISE(ABORT, 'disco pieno'); END"));
    const QStringList rowsBefore = h.linkRows();
    const ProgramState stateBefore = h.state;
    h.dialogs.clear();
    h.dialogs.queueAnswer(DialogService::Answer::Yes);
    h.clickControl(QStringLiteral("Label24_0"));
    QCOMPARE(h.dialogs.shown().size(), 2);
    QVERIFY2(h.dialogs.shown().last().text.contains(QStringLiteral("non sono state salvate")),
             qPrintable(h.dialogs.shown().last().text));
    QCOMPARE(h.linkRows(), rowsBefore);
    QVERIFY(h.state == stateBefore);
    QVERIFY(h.control("Frame6")->isVisible());
    QCOMPARE(h.control<QLineEdit>("Text10")->text(), QStringLiteral("1"));
    QCOMPARE(h.lines("LISTA_COMANDATI"), QStringList{"Luce sala "});

    h.database.execute(QStringLiteral("DROP TRIGGER refuse"));
    h.dialogs.queueAnswer(DialogService::Answer::Yes);
    h.clickControl(QStringLiteral("Label24_0"));
    QVERIFY(h.linkRows().isEmpty());
    QVERIFY(!h.control("Frame6")->isVisible());
    QCOMPARE(h.lines("LISTA_COMANDATI"), QStringList{});
}

QTEST_MAIN(TestLinkEditorRefusedStore)
#include "tst_link_editor_refused_store.moc"
