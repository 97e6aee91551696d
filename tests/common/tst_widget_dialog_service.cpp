#include "common/ui/widget_dialog_service.h"
#include "support/layout_audit.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

using namespace quendel;

using Answer = DialogService::Answer;
using Buttons = DialogService::Buttons;

Q_DECLARE_METATYPE(quendel::DialogService::Answer)
Q_DECLARE_METATYPE(quendel::DialogService::Buttons)
Q_DECLARE_METATYPE(std::optional<quendel::DialogService::Answer>)

namespace {

// Presses `key` on the message box once it is shown, as a person at the keyboard does.
void pressOnceShown(Qt::Key key) {
    QTimer::singleShot(0, [key] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            pressOnceShown(key);
            return;
        }
        QTest::keyClick(box, key);
    });
}

// Once a dialog is up, notes the window it stands over and closes it with Escape.
void noteOwnerOnceShown(const QWidget*& over) {
    QTimer::singleShot(0, [&over] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog) {
            noteOwnerOnceShown(over);
            return;
        }
        over = dialog->parentWidget();
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
}

} // namespace

class TestWidgetDialogService : public QObject {
    Q_OBJECT
private slots:
    void enterAndEscapeGiveTheSafeAnswer_data();
    void enterAndEscapeGiveTheSafeAnswer();
    void dialogsStandOverTheWindowThatAsks();
    void messageBoxesAreWideEnoughForTheirTitles_data();
    void messageBoxesAreWideEnoughForTheirTitles();
};

void TestWidgetDialogService::enterAndEscapeGiveTheSafeAnswer_data() {
    QTest::addColumn<Buttons>("buttons");
    QTest::addColumn<std::optional<Answer>>("safe");
    QTest::addColumn<Answer>("expected");
    QTest::newRow("yes/no") << Buttons::YesNo << std::optional<Answer>() << Answer::No;
    QTest::newRow("ok/cancel") << Buttons::OkCancel << std::optional<Answer>() << Answer::Cancel;
    QTest::newRow("yes/no/cancel") << Buttons::YesNoCancel << std::optional<Answer>() << Answer::Cancel;
    QTest::newRow("ok") << Buttons::Ok << std::optional<Answer>() << Answer::Ok;
    QTest::newRow("suspend? yes") << Buttons::YesNo << std::optional<Answer>(Answer::Yes) << Answer::Yes;
    QTest::newRow("no such button") << Buttons::YesNo << std::optional<Answer>(Answer::Cancel) << Answer::No;
}

void TestWidgetDialogService::enterAndEscapeGiveTheSafeAnswer() {
    QFETCH(Buttons, buttons);
    QFETCH(std::optional<Answer>, safe);
    QFETCH(Answer, expected);
    WidgetDialogService dialogs;
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        pressOnceShown(key);
        QCOMPARE(dialogs.message(QStringLiteral("Vuoi veramente uscire senza salvare  ?"), {}, buttons,
                                 DialogService::Icon::Question, safe),
                 expected);
    }
}

// A window asks three times in a row. No window is active right after a dialog closes, until the
// window system hands the focus back: the next dialog still stands over the window that asks.
void TestWidgetDialogService::dialogsStandOverTheWindowThatAsks() {
    QWidget window;
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    WidgetDialogService service;
    DialogService& dialogs = service;
    const QWidget* firstOver = nullptr;
    noteOwnerOnceShown(firstOver);
    dialogs.message(QStringLiteral("Codice inserito non corretto"));
    const QWidget* secondOver = nullptr;
    noteOwnerOnceShown(secondOver);
    dialogs.message(QStringLiteral("Tipo di modulo non compatibile "));
    const QWidget* chooserOver = nullptr;
    noteOwnerOnceShown(chooserOver);
    dialogs.openFileName(QStringLiteral("Selezionare il file da aprire"), QDir::tempPath(), QStringLiteral("*.MRB|*.MRB"));
    QCOMPARE(firstOver, &window);
    QCOMPARE(secondOver, &window);
    QCOMPARE(chooserOver, &window);
}

void TestWidgetDialogService::messageBoxesAreWideEnoughForTheirTitles_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::newRow("short text, long title") << "Progetto Casa Creato" << "     Creazione progetto";
    QTest::newRow("question") << "VUOI   SOSPENDERE   LA   PROGRAMMAZIONE  ?"
                              << "RILEVATI  ERRORI  DURANTE  LA  PROGRAMMAZIONE";
    QTest::newRow("short title") << "Codice inserito non corretto" << "ATTENZIONE";
}

// The title bar the window manager draws over a box shows the whole title, however short the text.
void TestWidgetDialogService::messageBoxesAreWideEnoughForTheirTitles() {
    QFETCH(QString, text);
    QFETCH(QString, title);
    QApplication::setApplicationDisplayName(QStringLiteral("Quendel"));
    QStringList faults;
    QTimer::singleShot(0, [&faults] {
        const std::function<void()> audit = [&faults, &audit] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) {
                QTimer::singleShot(10, audit);
                return;
            }
            faults = test::titleFaults(*box) + test::layoutFaults(*box);
            QTest::keyClick(box, Qt::Key_Escape);
        };
        audit();
    });
    WidgetDialogService().message(text, title, Buttons::Ok, DialogService::Icon::Information, std::nullopt);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestWidgetDialogService)
#include "tst_widget_dialog_service.moc"
