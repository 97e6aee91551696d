#include "common/ui/widget_dialog_service.h"
#include "store/project_database.h"
#include "store/project_template.h"
#include "support/second_process.h"
#include "support/test_folder.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QTest>
#include <QTimer>

using namespace quendel;

class TestFileDialog : public QObject {
    Q_OBJECT
private slots:
    void hiddenFilesAreNotListed();
    void listingTheOpenProjectKeepsItsLocks();
};

void TestFileDialog::hiddenFilesAreNotListed() {
    test::TestFolder folder;
    for (const char* name : {"Casa.MRB", "Ufficio.mdb", "domotica_base.MDB"}) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    // What the dialog lists, once the folder has been read; then the person closes it.
    QStringList listed;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        auto* view = dialog->findChild<QAbstractItemView*>(QStringLiteral("listView"));
        QVERIFY(view);
        QTRY_VERIFY(view->model()->rowCount(view->rootIndex()) > 0);
        for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row) {
            listed.append(view->model()->index(row, 0, view->rootIndex()).data().toString());
        }
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    WidgetDialogService dialogs;
    const QString chosen = dialogs.openFileName(QStringLiteral("Selezionare il file da aprire"), folder.path() + u'/',
                                                QStringLiteral("*.mdb|*.mdb;*.MRB|*.MRB"),
                                                {folder.filePath(QStringLiteral("domotica_base.MDB"))});
    QCOMPARE(chosen, QString());
    listed.sort();
    QCOMPARE(listed, QStringList({"Casa.MRB", "Ufficio.mdb"}));
}

// The dialog lists the folder of the project in use, with icons and types, and is left: the project's
// connection still holds the file, so that another process cannot fold its log away.
void TestFileDialog::listingTheOpenProjectKeepsItsLocks() {
    test::TestFolder folder;
    const QString path = folder.filePath(QStringLiteral("Casa.MRB"));
    createEmptyProject(path);
    ProjectDatabase project;
    project.open(path);
    project.transaction([&] { project.execute(QStringLiteral("INSERT INTO nick (codice) VALUES ('0A1B12')")); });
    QVERIFY(test::anotherProcessIsKeptOut(path));

    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        // The detail view shows each file's icon and type, which the dialog works out in the background.
        QTest::keyClick(dialog->findChild<QWidget*>(QStringLiteral("detailModeButton")), Qt::Key_Space);
        auto* view = dialog->findChild<QAbstractItemView*>(QStringLiteral("treeView"));
        QVERIFY(view);
        QTRY_VERIFY(view->model()->rowCount(view->rootIndex()) > 0);
        const QAbstractItemModel* model = view->model();
        for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
            QTRY_VERIFY(!model->index(row, 2, view->rootIndex()).data().toString().isEmpty());
            QTRY_VERIFY(!model->index(row, 0, view->rootIndex()).data(Qt::DecorationRole).isNull());
        }
        QTest::qWait(300);
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    WidgetDialogService dialogs;
    QCOMPARE(dialogs.openFileName(QStringLiteral("Selezionare il file da aprire"), folder.path() + u'/',
                                  QStringLiteral("*.mdb|*.mdb;*.MRB|*.MRB")),
             QString());
    QVERIFY(test::anotherProcessIsKeptOut(path));
}

QTEST_MAIN(TestFileDialog)
#include "tst_file_dialog.moc"
