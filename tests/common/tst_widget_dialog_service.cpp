#include "common/ui/question_letters.h"
#include "common/ui/widget_dialog_service.h"
#include "support/layout_audit.h"
#include "support/question_typing.h"
#include "support/window_test_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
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
    test::onceMessageBoxShown([key](QMessageBox& box) { QTest::keyClick(&box, key); });
}

// The key of the letter underlined in `answer`'s button: the one the toolkit's box takes, with or
// without Alt, in the language of the buttons.
Qt::Key letterOf(QMessageBox& box, QMessageBox::StandardButton answer) {
    const QKeySequence letter = box.button(answer)->shortcut();
    return letter.isEmpty() ? Qt::Key_unknown : letter[0].key();
}

QMessageBox::StandardButton standardButton(Answer answer) {
    switch (answer) {
    case Answer::Ok:
        return QMessageBox::Ok;
    case Answer::Cancel:
        return QMessageBox::Cancel;
    case Answer::Yes:
        return QMessageBox::Yes;
    case Answer::No:
        return QMessageBox::No;
    }
    return QMessageBox::NoButton;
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
    void lettersTypedAsAQuestionComesUpAnswerNothing_data();
    void lettersTypedAsAQuestionComesUpAnswerNothing();
    void theToolkitsOwnQuestionsKeepTheRule();
    void altWithALetterSpaceAndTheMouseAnswer_data();
    void altWithALetterSpaceAndTheMouseAnswer();
    void dialogsStandOverTheWindowThatAsks();
    void theKeyboardIsBackWhereItWasOnceABoxCloses();
    void messageBoxesAreWideEnoughForTheirTitles_data();
    void messageBoxesAreWideEnoughForTheirTitles();

private:
    // Held for the whole run, as the program holds it.
    const QuestionLetterGuard letters_;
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

void TestWidgetDialogService::lettersTypedAsAQuestionComesUpAnswerNothing_data() {
    QTest::addColumn<Buttons>("buttons");
    QTest::addColumn<Answer>("safe");
    QTest::newRow("yes/no") << Buttons::YesNo << Answer::No;
    QTest::newRow("yes/no/cancel") << Buttons::YesNoCancel << Answer::Cancel;
}

// A person typing a name goes on typing as a question comes up: the letters of every button, plain
// and shifted, already on their way to the box as it appears, and typed at it. None answers; the
// question is still asked afterwards, and Escape gives the safe answer.
void TestWidgetDialogService::lettersTypedAsAQuestionComesUpAnswerNothing() {
    QFETCH(Buttons, buttons);
    QFETCH(Answer, safe);
    WidgetDialogService dialogs;
    bool stillAsking = false;
    test::typeOnAsAQuestionComesUp(stillAsking, QStringLiteral("uls"));
    QCOMPARE(dialogs.message(QStringLiteral("Non hai confermato il collegamento\r\nSei sicuro di non volerlo confermare?"),
                             {}, buttons, DialogService::Icon::Question, std::nullopt),
             safe);
    QVERIFY(stillAsking);
}

// A question the toolkit asks inside one of its dialogs, as its print dialog does before it overwrites
// a file, keeps the program's rule while the service is in place: the letters typed as it comes up
// answer nothing, and Enter, like Escape, gives the answer that loses nothing.
void TestWidgetDialogService::theToolkitsOwnQuestionsKeepTheRule() {
    WidgetDialogService dialogs;
    const auto ask = [] {
        return QMessageBox::question(nullptr, QStringLiteral("Stampa"),
                                     QStringLiteral("Moduli.pdf esiste già.\nVuoi sovrascriverlo?"),
                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    };
    bool stillAsking = false;
    test::typeOnAsAQuestionComesUp(stillAsking);
    QCOMPARE(ask(), QMessageBox::No);
    QVERIFY(stillAsking);

    pressOnceShown(Qt::Key_Return);
    QCOMPARE(ask(), QMessageBox::No);
}

void TestWidgetDialogService::altWithALetterSpaceAndTheMouseAnswer_data() {
    QTest::addColumn<Buttons>("buttons");
    QTest::addColumn<QString>("way");
    QTest::addColumn<Answer>("answer");
    QTest::newRow("yes/no: Alt+letter of Yes") << Buttons::YesNo << "alt" << Answer::Yes;
    QTest::newRow("yes/no/cancel: Alt+letter of No") << Buttons::YesNoCancel << "alt" << Answer::No;
    QTest::newRow("ok/cancel: Tab to Ok, Enter") << Buttons::OkCancel << "tab enter" << Answer::Ok;
    QTest::newRow("yes/no: Space on the focused safe button") << Buttons::YesNo << "space" << Answer::No;
    QTest::newRow("yes/no/cancel: Tab to Yes, Enter") << Buttons::YesNoCancel << "tab enter" << Answer::Yes;
    QTest::newRow("yes/no/cancel: Tab to Yes, Space") << Buttons::YesNoCancel << "tab space" << Answer::Yes;
    QTest::newRow("yes/no: click on Yes") << Buttons::YesNo << "click" << Answer::Yes;
}

// The ways a person answers on purpose still answer.
void TestWidgetDialogService::altWithALetterSpaceAndTheMouseAnswer() {
    QFETCH(Buttons, buttons);
    QFETCH(QString, way);
    QFETCH(Answer, answer);
    WidgetDialogService dialogs;
    test::onceMessageBoxShown([way, answer](QMessageBox& box) {
        QAbstractButton* wanted = box.button(standardButton(answer));
        // The person answers on purpose once the box is in front, with the keyboard in it.
        if (!wanted || !QTest::qWaitForWindowActive(&box)) {
            box.reject();
            return;
        }
        if (way == u"alt") {
            QTest::keyClick(&box, letterOf(box, standardButton(answer)), Qt::AltModifier);
        } else if (way == u"space") {
            QTest::keyClick(box.focusWidget(), Qt::Key_Space);
        } else if (way.startsWith(u"tab")) {
            for (int i = 0; i < 4 && box.focusWidget() != wanted; ++i) {
                QTest::keyClick(box.focusWidget(), Qt::Key_Tab);
            }
            QCOMPARE(box.focusWidget(), wanted);
            QTest::keyClick(wanted, way.endsWith(u"enter") ? Qt::Key_Return : Qt::Key_Space);
        } else {
            QTest::mouseClick(wanted, Qt::LeftButton);
        }
    });
    QCOMPARE(dialogs.message(QStringLiteral("Vuoi veramente uscire senza salvare  ?"), {}, buttons,
                             DialogService::Icon::Question, std::nullopt),
             answer);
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

// Once a message box closes, by Enter or Escape, the keyboard is back in the box it was in when the
// box came up, and what is typed next goes there only.
void TestWidgetDialogService::theKeyboardIsBackWhereItWasOnceABoxCloses() {
    QWidget window;
    auto* first = new QLineEdit(&window);
    auto* second = new QLineEdit(&window);
    first->setGeometry(10, 10, 100, 24);
    second->setGeometry(10, 40, 100, 24);
    window.resize(200, 100);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    WidgetDialogService dialogs;
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        second->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(second, "12");
        pressOnceShown(key);
        dialogs.message(QStringLiteral("VALORE NON AMMESSO"), {}, Buttons::Ok, DialogService::Icon::Warning,
                        std::nullopt);
        test::backInFront(&window);
        QCOMPARE(window.focusWidget(), second);
        QTest::keyClicks(window.focusWidget(), "3");
        QCOMPARE(first->text(), QString());
        QVERIFY(second->text().endsWith(QStringLiteral("123")));
    }
}

QTEST_MAIN(TestWidgetDialogService)
#include "tst_widget_dialog_service.moc"
