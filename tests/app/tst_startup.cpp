/*
 * Runs the program's startup through `runStartup`, fed a `StartupContext` made of a real
 * `ProgramState` and `InstanceLock`, a scripted dialog service, a navigator that records how many
 * messages had shown when the start window was asked for, and a factory for the voice. Each test
 * then checks whether the program may run, which messages were shown and what became of the voice.
 * A second lock on an already locked folder, a folder path that runs through a file, and a
 * one-byte file size limit give the cases of a second copy, an unwritable folder and a full disk.
 * The last two tests build the main frame `MDIForm1` alone, from session flags and display state,
 * to check how it closes and its width.
 */
#include "common/instance_lock.h"
#include "common/navigator.h"
#include "common/program_folder.h"
#include "common/startup.h"
#include "common/state/program_state.h"
#include "common/ui/main_frame.h"
#include "common/ui/twips.h"
#include "support/file_size_limit.h"
#include "support/scripted_dialog_service.h"
#include "support/test_folder.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace quendel;

namespace {

// Only `showStartWindow` acts: it appends the number of messages shown so far, so an empty list
// means the start window never opened and {0} means it opened before any message.
class RecordingNavigator final : public Navigator {
public:
    explicit RecordingNavigator(const test::ScriptedDialogService& dialogs) : dialogs_(dialogs) {}
    void showStartWindow() override { messagesBeforeStartWindow.append(dialogs_.shown().size()); }
    void showConnectionDialog() override {}
    void showNewProjectWindow() override {}
    void showProjectWindow() override {}
    void endProgram() override {}
    void showModuleEditor() override {}
    void showSerialOutputEditor() override {}
    void showLinkEditor() override {}
    void showProgrammingWindow() override {}
    void showLineMonitor() override {}
    void showReport(int) override {}
    void closeReportWindow() override {}
    void showExportWindow() override {}
    void showCloneWindow() override {}
    void showByteGraph() override {}
    QList<qsizetype> messagesBeforeStartWindow;

private:
    // Held by reference: the dialog service must outlive the navigator, which is why each test
    // declares the dialogs first.
    const test::ScriptedDialogService& dialogs_;
};

// Keeps the texts it is asked to speak instead of speaking them; a test sets `speaking` to act as
// a voice that is still busy.
class SilentVoice final : public SpeechVoice {
public:
    bool isSpeaking() const override { return speaking; }
    void speak(const QString& text) override { spoken.append(text); }
    bool speaking = false;
    QStringList spoken;
};

} // namespace

class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void secondCopyIsRefused();
    void aProgramFolderThatCannotBeWrittenIsSaidSo();
    void aFullDiskIsSaidSo_data();
    void aFullDiskIsSaidSo();
    void missingSpeechEngineIsReportedAfterTheStartWindow();
    void voiceIsKeptAndSpeaksOnlyWhenIdle();
    void frameRefusesToCloseWhileTheProjectWindowIsLoaded();
    void frameKeepsItsWidthAndNormalState();
};

void TestStartup::secondCopyIsRefused() {
    test::TestFolder folder;
    InstanceLock running(folder.folder());
    QVERIFY(running.acquire());

    ProgramState state;
    InstanceLock second(folder.folder());
    test::ScriptedDialogService dialogs;
    RecordingNavigator navigator(dialogs);
    bool voiceAsked = false;
    // The factory marks that it was called, so the test can prove the second copy was refused
    // before any voice was asked for.
    StartupContext context{state, second, dialogs, navigator, [&] {
                               voiceAsked = true;
                               return std::unique_ptr<SpeechVoice>();
                           }};
    const StartupResult result = runStartup(context);
    QVERIFY(!result.mayRun);
    QCOMPARE(dialogs.shownTexts(), QStringList{"Non è possibile aprire più di una copia del programma"});
    QVERIFY(navigator.messagesBeforeStartWindow.isEmpty());
    QVERIFY(!voiceAsked);
}

void TestStartup::aProgramFolderThatCannotBeWrittenIsSaidSo() {
    test::TestFolder folder;
    // A folder the lock file cannot be made in, whoever runs the test: its path goes through a file.
    QFile blocker(folder.filePath("file"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The expected message starts with the native-separator form of this path.
    const ProgramFolder unwritable(folder.filePath("file/Quendel"));

    ProgramState state;
    // "TED" chooses the German texts, so the message is checked against its German opening.
    state.interface.LINGUA = QStringLiteral("TED");
    InstanceLock lock(unwritable);
    test::ScriptedDialogService dialogs;
    RecordingNavigator navigator(dialogs);
    StartupContext context{state, lock, dialogs, navigator, [] { return std::unique_ptr<SpeechVoice>(); }};
    const StartupResult result = runStartup(context);
    QVERIFY(!result.mayRun);
    QCOMPARE(dialogs.shown().size(), 1);
    QVERIFY2(dialogs.shown().first().text.startsWith(QStringLiteral("In den Programmordner ") +
                                                      QDir::toNativeSeparators(unwritable.path())),
             qPrintable(dialogs.shown().first().text));
    QVERIFY(navigator.messagesBeforeStartWindow.isEmpty());
}

void TestStartup::aFullDiskIsSaidSo_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("start");
    // An empty language gives the Italian texts.
    QTest::newRow("Italian") << "" << "Il disco della cartella del programma ";
    QTest::newRow("German") << "TED" << "Der Datenträger des Programmordners ";
}

// The lock file cannot be written for want of room: the user is told the disk is full, not that
// the folder's permissions forbid writing.
void TestStartup::aFullDiskIsSaidSo() {
    QFETCH(QString, language);
    QFETCH(QString, start);
    test::TestFolder folder;
    const ProgramFolder programFolder(folder.filePath("Quendel"));
    ProgramState state;
    state.interface.LINGUA = language;
    InstanceLock lock(programFolder);
    test::ScriptedDialogService dialogs;
    RecordingNavigator navigator(dialogs);
    StartupContext context{state, lock, dialogs, navigator, [] { return std::unique_ptr<SpeechVoice>(); }};
    // Declared outside the block so that the size limit ends before the checks, and the listing of
    // the folder below runs with no limit.
    StartupResult result;
    {
        // No file may grow past one byte: every write runs out of room as on a full disk.
        const test::FileSizeLimit full(1);
        result = runStartup(context);
    }
    QVERIFY(!result.mayRun);
    QCOMPARE(dialogs.shownTexts().size(), 1);
    const QString message = dialogs.shownTexts().first();
    QVERIFY2(message.startsWith(start + QDir::toNativeSeparators(programFolder.path())), qPrintable(message));
    QVERIFY(navigator.messagesBeforeStartWindow.isEmpty());
    // The folder is left as it was: neither the lock file nor the probe of the disk stays in it.
    QCOMPARE(QDir(programFolder.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void TestStartup::missingSpeechEngineIsReportedAfterTheStartWindow() {
    test::TestFolder folder;
    ProgramState state;
    // Set to "SI" so that the test can see startup put it back to "NO" when no voice is available.
    state.session.RICEZIONE_SOSPESA = "SI";
    InstanceLock lock(folder.folder());
    test::ScriptedDialogService dialogs;
    RecordingNavigator navigator(dialogs);
    StartupContext context{state, lock, dialogs, navigator, [] { return std::unique_ptr<SpeechVoice>(); }};
    const StartupResult result = runStartup(context);
    QVERIFY(result.mayRun);
    QVERIFY(!result.voice);
    // {0}: the start window was asked for before the speech message showed, so the message follows
    // it.
    QCOMPARE(navigator.messagesBeforeStartWindow, QList<qsizetype>{0});
    QCOMPARE(dialogs.shown().size(), 1);
    QCOMPARE(dialogs.shown().first().text, QString("SINTESI VOCALE NON DISPONIBILE: "));
    QCOMPARE(dialogs.shown().first().title, QString("TTSApp"));
    QCOMPARE(state.session.RICEZIONE_SOSPESA, QString("NO"));
    // Without a voice, speaking does nothing and fails nothing.
    PARLA(result.voice.get(), "ATTENZIONE");
}

void TestStartup::voiceIsKeptAndSpeaksOnlyWhenIdle() {
    test::TestFolder folder;
    ProgramState state;
    InstanceLock lock(folder.folder());
    test::ScriptedDialogService dialogs;
    RecordingNavigator navigator(dialogs);
    StartupContext context{state, lock, dialogs, navigator, [] { return std::make_unique<SilentVoice>(); }};
    StartupResult result = runStartup(context);
    QVERIFY(result.voice);
    QVERIFY(dialogs.shown().isEmpty());
    // The factory above makes a `SilentVoice`, so the cast reaches the test's fields.
    auto* voice = static_cast<SilentVoice*>(result.voice.get());
    PARLA(voice, "uno");
    PARLA(voice, "");
    voice->speaking = true;
    PARLA(voice, "due");
    // "uno" is spoken; the empty text is skipped; "due" is skipped because the voice reports it is
    // still speaking.
    QCOMPARE(voice->spoken, QStringList{"uno"});
}

void TestStartup::frameRefusesToCloseWhileTheProjectWindowIsLoaded() {
    SessionFlags flags;
    const DisplayState display;
    MDIForm1 frame(flags, display);
    // Changed after the frame is built: the frame reads the flag when it is asked to close, so the
    // change takes effect.
    flags.USCITA_PERMESSA = "NO";
    frame.show();
    QVERIFY(!frame.close());
    // Close is refused, yet the frame still hides.
    QVERIFY(frame.isHidden());
    flags.USCITA_PERMESSA = "SI";
    frame.show();
    QVERIFY(frame.close());
}

void TestStartup::frameKeepsItsWidthAndNormalState() {
    SessionFlags flags;
    const DisplayState display;
    MDIForm1 frame(flags, display);
    frame.show();
    // A resize to 2000 pixels does not change the width: it stays at 11900 twips converted to
    // pixels.
    frame.resize(2000, 700);
    QCOMPARE(frame.width(), twipsToPixels(11900));
    frame.showMaximized();
    // Retried until the maximised state is dropped, since the frame may undo it only after the
    // request; the width is unchanged afterwards.
    QTRY_COMPARE(frame.windowState() & Qt::WindowMaximized, Qt::WindowNoState);
    QCOMPARE(frame.width(), twipsToPixels(11900));
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
