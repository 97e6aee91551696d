#include "common/ui/widget_dialog_service.h"
#include "store/project_database.h"
#include "store/project_template.h"
#include "support/second_process.h"
#include "support/test_folder.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QTreeView>

using namespace quendel;

class TestFileDialog : public QObject {
    Q_OBJECT
private slots:
    void hiddenFilesAreNotListed();
    void listingTheOpenProjectKeepsItsLocks();
    void detailsAndPlacesAreShownWhole();
    void nothingListedIsDeletedOrRenamed_data();
    void nothingListedIsDeletedOrRenamed();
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

// In the detail view every size, type and date is shown whole, a project's type named after its
// extension, and so is each place beside the list.
void TestFileDialog::detailsAndPlacesAreShownWhole() {
    // Dates and sizes as an Italian installer reads them, longer than those the toolkit sizes its
    // columns for.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    const auto restore = qScopeGuard([&before] { QLocale::setDefault(before); });
    test::TestFolder folder;
    createEmptyProject(folder.filePath(QStringLiteral("Casa al mare con un nome lungo.MRB")));
    QStringList cut;
    QString projectType;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        QTest::keyClick(dialog->findChild<QWidget*>(QStringLiteral("detailModeButton")), Qt::Key_Space);
        auto* details = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        QVERIFY(details);
        const auto typeShown = [details] {
            return details->model()->index(0, 2, details->rootIndex()).data().toString();
        };
        QTRY_VERIFY(!typeShown().isEmpty());
        projectType = typeShown();
        const auto cutColumns = [details] {
            QStringList columns;
            for (int column = 1; column < details->model()->columnCount(details->rootIndex()); ++column) {
                if (details->header()->sectionSize(column) <
                    static_cast<QAbstractItemView*>(details)->sizeHintForColumn(column)) {
                    columns << details->model()->headerData(column, Qt::Horizontal).toString();
                }
            }
            return columns;
        };
        // The columns follow what is listed once the events after it have run, however many rounds
        // that takes on a loaded machine.
        static_cast<void>(QTest::qWaitFor([&cutColumns] { return cutColumns().isEmpty(); }, 20000));
        cut << cutColumns();
        auto* places = dialog->findChild<QListView*>(QStringLiteral("sidebar"));
        QVERIFY(places);
        if (places->viewport()->width() < places->sizeHintForColumn(0)) {
            cut << QStringLiteral("places");
        }
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    WidgetDialogService dialogs;
    dialogs.openFileName(QStringLiteral("Selezionare il file da aprire"), folder.path() + u'/',
                         QStringLiteral("*.mdb|*.mdb;*.MRB|*.MRB"));
    QCOMPARE(cut, QStringList());
    QCOMPARE(projectType, QStringLiteral("MRB File"));
}

void TestFileDialog::nothingListedIsDeletedOrRenamed_data() {
    QTest::addColumn<bool>("saving");
    QTest::addColumn<QString>("entry");
    QTest::newRow("open: a project") << false << "PROVA.MRB";
    QTest::newRow("open: a folder") << false << "Vecchi";
    QTest::newRow("save: a report") << true << "Moduli.pdf";
    QTest::newRow("save: a folder") << true << "Vecchi";
}

// A person picks an entry of the chooser's list and presses Delete, then the letters that would answer
// Yes to the toolkit's question, F2 to rename it, and opens its menu with a right click. No question
// comes up, nothing is edited, the menu offers neither deleting, renaming nor a new folder, and the
// entry is still there, whole, when the chooser is left.
void TestFileDialog::nothingListedIsDeletedOrRenamed() {
    QFETCH(bool, saving);
    QFETCH(QString, entry);
    test::TestFolder folder;
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("Vecchi")));
    const QByteArray bytes = "contenuto";
    for (const char* name : {"PROVA.MRB", "Moduli.pdf"}) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    bool asked = false;
    bool edited = false;
    QStringList offered;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        auto* view = dialog->findChild<QListView*>(QStringLiteral("listView"));
        QVERIFY(view);
        QModelIndex line;
        QTRY_VERIFY((line = view->model()->index(view->model()->rowCount(view->rootIndex()) - 1, 0,
                                                  view->rootIndex()))
                        .isValid());
        for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row) {
            const QModelIndex at = view->model()->index(row, 0, view->rootIndex());
            if (at.data().toString() == entry) {
                line = at;
            }
        }
        QCOMPARE(line.data().toString(), entry);
        const QPoint place = view->visualRect(line).center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, place);
        QCOMPARE(view->currentIndex(), line);

        // A question that comes up is noted and answered No, so that the chooser goes on.
        QTimer questions;
        QObject::connect(&questions, &QTimer::timeout, [&asked] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                asked = true;
                box->reject();
            }
        });
        questions.start(20);
        QTest::keyClick(view, Qt::Key_Delete);
        for (const Qt::Key yes : {Qt::Key_S, Qt::Key_Y}) {
            QTest::keyClick(view, yes);
        }
        QTest::keyClick(view, Qt::Key_F2);
        const auto* editor = view->viewport()->findChild<QLineEdit*>();
        edited = editor != nullptr && editor->isVisible();

        // A right click opens the entry's menu.
        QTimer::singleShot(0, [&offered] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) {
                return;
            }
            for (const QAction* action : menu->actions()) {
                if (action->isEnabled() && !action->text().isEmpty()) {
                    offered << action->objectName();
                }
            }
            menu->close();
        });
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, place, view->viewport()->mapToGlobal(place));
        QApplication::sendEvent(view->viewport(), &rightClick);
        QTest::qWait(100);
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    WidgetDialogService dialogs;
    if (saving) {
        dialogs.saveFileName(QStringLiteral("Stampa su file"), folder.filePath(QStringLiteral("Proposto.pdf")),
                             QStringLiteral("PDF|*.pdf"));
    } else {
        dialogs.openFileName(QStringLiteral("Selezionare il file da aprire"), folder.path() + u'/',
                             QStringLiteral("*.mdb|*.mdb;*.MRB|*.MRB"));
    }
    QVERIFY(!asked);
    QVERIFY(!edited);
    QCOMPARE(offered, QStringList{QStringLiteral("qt_show_hidden_action")});
    QVERIFY(QFileInfo(folder.filePath(QStringLiteral("Vecchi"))).isDir());
    for (const char* name : {"PROVA.MRB", "Moduli.pdf"}) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), bytes);
    }
}

QTEST_MAIN(TestFileDialog)
#include "tst_file_dialog.moc"
