#include "common/ui/widget_dialog_service.h"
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

QTEST_MAIN(TestFileDialog)
#include "tst_file_dialog.moc"
