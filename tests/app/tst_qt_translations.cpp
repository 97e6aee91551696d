// Qt's own texts (message-box buttons, the file dialog) speak the language chosen on the start window.
#include "app/application.h"
#include "support/scripted_dialog_service.h"
#include "support/test_folder.h"
#include "support/visible_window.h"

#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

using namespace quendel;

namespace {

// Builds a throwaway box with Yes and No so the Yes label comes from whichever Qt translation is
// installed at the call; the expected texts include the mnemonic ampersand.
QString yesButtonText() {
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    return box.button(QMessageBox::Yes)->text();
}

// Forces Qt's own widget dialog so its buttons exist as children; the first labelled button that
// is not the Accept button counts as Cancel, and an empty string returns if there is none.
QString fileDialogCancelText() {
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    const QList<QPushButton*> buttons = dialog.findChildren<QPushButton*>();
    for (QPushButton* button : buttons) {
        if (!button->text().isEmpty() && button->text() != dialog.labelText(QFileDialog::Accept)) {
            return button->text();
        }
    }
    return {};
}

} // namespace

class TestQtTranslations : public QObject {
    Q_OBJECT
private slots:
    void followTheChosenLanguage();
};

void TestQtTranslations::followTheChosenLanguage() {
    test::TestFolder folder;
    test::ScriptedDialogService dialogs;
    // The voice factory returns an empty pointer, so this run has no speech voice.
    Application application(folder.folder(), dialogs, [] { return std::unique_ptr<SpeechVoice>(); });
    QVERIFY(application.start());
    QTRY_VERIFY(test::visibleWindow("Form1"));
    // The start window begins in Italian.
    QCOMPARE(yesButtonText(), QStringLiteral("&Sì"));
    QCOMPARE(fileDialogCancelText(), QStringLiteral("Annulla"));

    // Each entry pairs a flag on the start window with the Yes and Cancel texts expected after
    // clicking it; Italian comes last, so the loop ends on the starting language.
    const struct {
        const char* flag;
        QString yes;
        QString cancel;
    } languages[] = {{"Image3_3", QStringLiteral("&Ja"), QStringLiteral("Abbrechen")},
                     {"Image3_2", QStringLiteral("&Oui"), QStringLiteral("Annuler")},
                     {"Image3_1", QStringLiteral("&Sí"), QStringLiteral("Cancelar")},
                     {"Image3_0", QStringLiteral("&Sì"), QStringLiteral("Annulla")}};
    for (const auto& language : languages) {
        QWidget* flag = test::visibleWindow("Form1")->findChild<QWidget*>(QString::fromLatin1(language.flag));
        // Stops with the control's name before a missing flag could be dereferenced.
        QVERIFY2(flag, language.flag);
        QTest::mouseClick(flag, Qt::LeftButton, {}, flag->rect().center());
        // These checks are not retried, so the language must switch before the click returns.
        QCOMPARE(yesButtonText(), language.yes);
        QCOMPARE(fileDialogCancelText(), language.cancel);
    }
}

QTEST_MAIN(TestQtTranslations)
#include "tst_qt_translations.moc"
