#include "clone_fixture.h"
#include "common/ui/text_box_guard.h"
#include "common/ui/refusal_tip.h"
#include "common/own_texts.h"
#include "common/ui/widget_dialog_service.h"
#include "reports/ui/clone_window.h"
#include "common/state/project_state.h"
#include "store/project_opener.h"
#include "store/web_bridge_channels.h"
#include "store/project_template.h"
#include "support/programmed_links.h"
#include "support/damaged_index.h"
#include "support/fixtures.h"
#include "support/refusal_tips.h"
#include "support/scripted_dialog_service.h"
#include "support/second_process.h"
#include "support/window_test_support.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QScreen>
#include <QSet>
#include <QTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

using namespace quendel;
using test::serial;

class TestCloneWindow : public QObject {
    Q_OBJECT
private slots:
    void importListsTheSampleAndAsksForTheGroup();
    void theOpenProjectChosenAsSampleKeepsItsLocks();
    void codesAreCheckedAsTyped();
    void aWholeCodeTellsHowItIsChanged();
    void cloneWritesTheProjectAndClearsTheCodes();
    void cloneNumberIsTakenAsTyped_data();
    void cloneNumberIsTakenAsTyped();
    void cloneGoneUnderTheKeyboardHandsItToTheNumber_data();
    void cloneGoneUnderTheKeyboardHandsItToTheNumber();
    void aNumberInUseToldByItsMessageLeavesTheKeyboardOnIt();
    void bridgeLinksClonedTakeChannelsFreeInTheProject();
    void refusedSampleListsNothing();
    void aRefusedSampleLeavesNoSampleChosen_data();
    void aRefusedSampleLeavesNoSampleChosen();
    void aRowsWordsGiveTheKeyboardToItsCodeBox();
    void aDamagedSampleIsRefusedInTheUsersLanguage();
    void aDamagedSampleIsNamedAsItsOpeningNamesIt_data();
    void aDamagedSampleIsNamedAsItsOpeningNamesIt();
    void aReadOnlyProjectIsSaidSoBeforeASampleIsChosen();
    void aProjectThatFailsKeepsTheWindowAndTheProject_data();
    void aProjectThatFailsKeepsTheWindowAndTheProject();
    void longListingScrolls();
    void scrollingTakesTheKeyboardOutOfTheRowsItHides_data();
    void scrollingTakesTheKeyboardOutOfTheRowsItHides();
    void theNextRowsBoxComesIntoSightForItsCode();
    void screenshot();
    void groupNameTakenByEnterAndNumberByPaste();
    void dialogsOfTheWindowPaintAtOnce();
};

namespace {

struct WindowFixture {
    WindowFixture() : window(CloneWindowServices{f.target.state, f.target.db, folder, dialogs, f.texts}) {}

    template <typename T> T* child(const QString& name) {
        T* found = window.findChild<T*>(name);
        if (!found) {
            qFatal("no control %s", qPrintable(name));
        }
        return found;
    }
    void click(const QString& name) { QTest::mouseClick(child<QLabel>(name), Qt::LeftButton); }
    QLineEdit* code(int k) { return child<QLineEdit>(QStringLiteral("Text1_%1").arg(k)); }

    // `modules` more modules in the sample: nine make its listing scroll, more run past the rows in
    // sight.
    void lengthenSample(int modules = 9) {
        ProjectDatabase writer;
        writer.open(f.samplePath);
        for (int i = 0; i < modules; ++i) {
            writer.execute("INSERT INTO nick (ID, codice, campo, nick, note, riserva) VALUES (?, ?, '1', '', 'M', '')",
                           {200 + i, QStringLiteral("01%1").arg(i, 2, 10, QChar(u'0')) + "11"});
        }
    }

    // Imports the fixture's sample and names the group, so that the rows show.
    void importAndName(const QString& group = "Sala") {
        dialogs.queueFile(f.samplePath);
        click("Image1_1");
        QTest::keyClicks(child<QLineEdit>("Text2"), group);
        click("Label15");
    }

    test::CloneFixture f;
    ProgramFolder folder{f.target.folder.path()};
    test::ScriptedDialogService dialogs;
    MACRO window;
};

// What a person sees of a window: the pixels its window surface holds, not a fresh rendering of
// the widget.
QImage shownPixels(QWidget& window) {
    return window.screen()->grabWindow(window.winId()).toImage();
}

// Whether an image shows something drawn: more than a couple of colours.
bool painted(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height() && colours.size() < 3; y += 2) {
        for (int x = 0; x < image.width() && colours.size() < 3; x += 2) {
            colours.insert(image.pixel(x, y));
        }
    }
    return colours.size() >= 3;
}

// A dialog as a person saw it: its pixels and the window it stood over.
struct ShownDialog {
    QImage pixels;
    const QWidget* over = nullptr;
};

// Once a modal dialog of type T is up: waits until it is exposed, takes what it shows into `shown`,
// then lets `answer` close it as a person would.
template <typename T> void whenShown(ShownDialog& shown, std::function<void(T&)> answer) {
    QTimer::singleShot(0, [&shown, answer] {
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!dialog) {
            whenShown<T>(shown, answer);
            return;
        }
        shown.over = dialog->parentWidget();
        if (QTest::qWaitForWindowExposed(dialog)) {
            QTest::qWait(50);
            shown.pixels = shownPixels(*dialog);
        }
        answer(*dialog);
    });
}

// Writes bytes that make no page over the first page of `object`, a table or an index of the file at
// `path`: the file keeps its header and its size, and that tree cannot be read.
void overwriteRootPage(const QString& path, const QString& object) {
    qint64 pageSize = 0;
    qint64 rootPage = 0;
    {
        ProjectDatabase sample;
        sample.openReadOnly(path);
        pageSize = sample.query("PRAGMA page_size").first().integer("page_size");
        rootPage = sample.query("SELECT rootpage FROM sqlite_master WHERE name = ?", {object}).first().integer("rootpage");
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.seek((rootPage - 1) * pageSize));
    QCOMPARE(file.write(QByteArray(int(pageSize), '\x7f')), pageSize);
}

} // namespace

void TestCloneWindow::importListsTheSampleAndAsksForTheGroup() {
    WindowFixture w;
    w.window.show();
    QVERIFY(w.child<QLabel>("Image1_1")->isVisible());
    QVERIFY(!w.child<QLabel>("Image1_3")->isVisible());
    w.dialogs.queueFile(w.f.samplePath);
    w.click("Image1_1");

    QCOMPARE(w.dialogs.fileRequests().first().title, QString("Selezionare il file da aprire"));
    QCOMPARE(w.dialogs.fileRequests().first().filter, QString("*.mdb|*.mdb;*.MRB|*.MRB"));
    QCOMPARE(w.window.windowTitle(), QString("  FILE SORGENTE SELEZIONATO =  Campione.MRB"));
    QCOMPARE(w.f.target.state.project.NOME_PROGETTO_IMPORTA, QString("Campione"));
    auto* list = w.child<QListWidget>("List1");
    QCOMPARE(list->count(), 3);
    QCOMPARE(list->item(2)->text(), QString("00031A  Lettore"));
    QCOMPARE(w.child<QLabel>("Label6_2")->text(), QString("n° 3"));
    QCOMPARE(w.child<QLabel>("Label1_2")->text(), QString("00031A  Lettore"));
    QCOMPARE(w.child<QLabel>("Label3_2")->text(), QString("MB-1A"));
    QCOMPARE(w.code(2)->text(), QString("INSERISCI CODICE"));
    // The group is named first; the menu now offers the group name but not the clone.
    QVERIFY(w.child<QFrame>("Frame4")->isVisible());
    QVERIFY(!w.child<QFrame>("Frame1")->isVisible());
    QVERIFY(!w.child<QLabel>("Image1_2")->isVisible());
    QVERIFY(w.child<QLabel>("Image1_3")->isVisible());
    QCOMPARE(w.child<QLabel>("Image1_3")->y(), 40 + 8);

    // An empty name only closes the panel; a name shows the rows.
    auto* accept = w.child<QLabel>("Label15");
    w.click("Label15");
    QVERIFY(!w.child<QFrame>("Frame4")->isVisible());
    QVERIFY(!w.child<QFrame>("Frame1")->isVisible());
    w.click("Image1_3");
    QTest::keyClicks(w.child<QLineEdit>("Text2"), "Sala<1>");
    QCOMPARE(w.child<QLineEdit>("Text2")->text(), QString("Sala1"));
    QCOMPARE(accept->text(), QString("ACCETTA"));
    w.click("Label15");
    QVERIFY(w.child<QFrame>("Frame1")->isVisible());
    QCOMPARE(w.child<QLabel>("Label4")->text(), QString("AGGIUNGI  Sala1  Numero "));
}

// The sample chooser looks at the file chosen before opening it; the project in use, chosen as its
// own sample, is looked at through its connection, so that another process still cannot take it.
void TestCloneWindow::theOpenProjectChosenAsSampleKeepsItsLocks() {
    WindowFixture w;
    ProjectDatabase& project = w.f.target.db;
    project.transaction([&] { project.execute("UPDATE nick SET note = 'x' WHERE ID = 1"); });
    QVERIFY(test::anotherProcessIsKeptOut(project.path()));
    w.window.show();
    w.dialogs.queueFile(project.path());
    w.click("Image1_1");
    QCOMPARE(w.f.target.state.project.NOME_PROGETTO_IMPORTA, QString("Prova"));
    QVERIFY(test::anotherProcessIsKeptOut(project.path()));
    // Choosing another sample afterwards closes the look at the project, and still takes nothing.
    w.importAndName();
    QVERIFY(w.child<QListWidget>("List1")->count() > 0);
    QVERIFY(test::anotherProcessIsKeptOut(project.path()));
}

void TestCloneWindow::codesAreCheckedAsTyped() {
    WindowFixture w;
    w.window.show();
    w.importAndName();
    QLineEdit* first = w.code(0);
    QTest::mouseClick(first, Qt::LeftButton);
    QCOMPARE(first->text(), QString());
    const QString code = serial("0D0111");
    QTest::keyClicks(first, code.toLower() + "7");
    QCOMPARE(first->text(), code);
    QVERIFY(first->styleSheet().contains("#00ff00"));
    QVERIFY(w.dialogs.shown().isEmpty());
    QCOMPARE(w.window.focusWidget(), w.code(1));
    // A full box takes no Backspace either; Delete still clears it.
    QTest::keyClick(first, Qt::Key_Backspace);
    QCOMPARE(first->text(), code);

    // The second row refuses the first row's code, then a code of another type.
    QTest::keyClicks(w.code(1), code);
    QCOMPARE(w.dialogs.shownTexts(), QStringList({"Questo modulo esiste già "}));
    QCOMPARE(w.code(1)->text(), QString());
    QTest::keyClicks(w.code(1), serial("0E001A"));
    QCOMPARE(w.dialogs.shownTexts().last(), QString("Tipo di modulo non compatibile "));
    QCOMPARE(w.dialogs.shown().last().title, QString("ATTENZIONE"));
    QTest::keyClicks(w.code(1), serial("0A0111"));
    QCOMPARE(w.dialogs.shownTexts().last(), QString("Questo modulo esiste già "));
    QVERIFY(!w.child<QLabel>("Image1_2")->isVisible());
}

// A row's box that holds a whole code takes no more characters, nor Backspace: each key is told in
// the tip, which says how the code is changed; selected and deleted, the box takes a new code.
void TestCloneWindow::aWholeCodeTellsHowItIsChanged() {
    test::RefusalTipRecorder tips;
    WindowFixture w;
    w.window.show();
    test::backInFront(&w.window);
    w.importAndName();
    const QString code = serial("0D0111");
    test::click(w.code(0));
    QTest::keyClicks(w.code(0), code);
    QCOMPARE(QApplication::focusWidget(), w.code(1));
    test::click(w.code(0));
    tips.clear();
    QTest::keyClicks(w.code(0), "5");
    QTest::keyClick(w.code(0), Qt::Key_Backspace);
    QCOMPARE(w.code(0)->text(), code);
    const QString told = ownText(OwnText::CloneCodeComplete, Language::Italian);
    QCOMPARE(tips.told(), QStringList({told, told}));
    QCOMPARE(tipShownAt(*w.code(0)), told);

    QTest::keyClick(w.code(0), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(w.code(0), Qt::Key_Delete);
    QCOMPARE(w.code(0)->text(), QString());
    const QString other = serial("0E0111");
    QTest::keyClicks(w.code(0), other);
    QCOMPARE(w.code(0)->text(), other);
    QVERIFY(w.code(0)->styleSheet().contains("#00ff00"));
    QVERIFY(w.dialogs.shown().isEmpty());
}

void TestCloneWindow::cloneWritesTheProjectAndClearsTheCodes() {
    WindowFixture w;
    w.window.show();
    w.importAndName();
    const QStringList codes{serial("0D0111"), serial("0E0011"), serial("00051A")};
    for (int k = 0; k < codes.size(); ++k) {
        QTest::keyClicks(w.code(k), codes.at(k));
    }
    QVERIFY(w.child<QLabel>("Image1_2")->isVisible());
    QCOMPARE(w.child<QLabel>("Image1_2")->y(), 40 + 8);
    QTest::keyClicks(w.child<QLineEdit>("Text3"), "3");
    w.click("Image1_2");

    QVERIFY2(w.dialogs.shown().isEmpty(), qPrintable(w.dialogs.shownTexts().join('\n')));
    QVERIFY(w.window.projectChanged());
    QCOMPARE(w.f.target.rows("SELECT codice, note FROM nick WHERE ID IN (5, 8, 10) ORDER BY ID"),
             QStringList({"0D0111|Clone_Sala <3> Ingresso", "0E0011|Clone_Sala <3> Sala",
                          "00051A|Clone_Sala <3> Lettore"}));
    QCOMPARE(w.f.target.rows("SELECT n FROM (SELECT count(*) AS n FROM associazioni)"), QStringList({"9"}));
    for (int k = 0; k < codes.size(); ++k) {
        QCOMPARE(w.code(k)->text(), QString("INSERISCI CODICE"));
    }
    QVERIFY(!w.child<QLabel>("Image1_2")->isVisible());
    QCOMPARE(w.child<QLabel>("Label8")->text(), QString("ultima  3"));
    QCOMPARE(w.child<QLineEdit>("Text3")->text(), QString());
    QVERIFY(!w.child<QFrame>("Frame7")->isVisible());

    // Closing leaves the project window's list working.
    w.f.target.state.moduleEntry.CONFRONTO_IN_CORSO = true;
    w.click("Image1_8");
    QVERIFY(!w.window.isVisible());
    QVERIFY(!w.f.target.state.moduleEntry.CONFRONTO_IN_CORSO);
}

void TestCloneWindow::cloneNumberIsTakenAsTyped_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("refusal"); // empty when the clone is made
    QTest::addColumn<QString>("numberLeft");
    QTest::addColumn<QString>("moduleName");
    QTest::addColumn<QString>("pointName");
    const QString missing = QStringLiteral("Inserire il N° clone");
    const QString inUse = QStringLiteral("Questo numero clone esiste già ");
    // The names carry the number as typed, leading zeros too; the module's tag carries its value.
    QTest::newRow("03") << "03" << "" << "" << "Clone_Sala <3> Ingresso" << "Pulsante>Sala 03";
    QTest::newRow("3") << "3" << "" << "" << "Clone_Sala <3> Ingresso" << "Pulsante>Sala 3";
    QTest::newRow("0003") << "0003" << "" << "" << "Clone_Sala <3> Ingresso" << "Pulsante>Sala 0003";
    // 7 is in use ("Clone_Sala <7> Camera"), 70 is not.
    QTest::newRow("70") << "70" << "" << "" << "Clone_Sala <70> Ingresso" << "Pulsante>Sala 70";
    // The fifth and sixth digits are refused as they are typed, beside the box and not in a message.
    QTest::newRow("123456") << "123456" << "" << "" << "Clone_Sala <1234> Ingresso" << "Pulsante>Sala 1234";
    // A number of zeros only numbers no clone: typed as it is, refused at CLONA.
    QTest::newRow("0") << "0" << missing << "0" << "" << "";
    QTest::newRow("00") << "00" << missing << "00" << "" << "";
    QTest::newRow("none") << "" << missing << "" << "" << "";
    QTest::newRow("7, in use") << "7" << inUse << "7" << "" << "";
    QTest::newRow("07, in use") << "07" << inUse << "07" << "" << "";
}

// The clone number typed into its box, every row's code typed, CLONA clicked: the number is taken as
// typed. A refused number is told, nothing is cloned, and only the number is to be typed again: every
// code stays accepted in its box, "CLONA" stays offered, and the keyboard is on the number.
void TestCloneWindow::cloneNumberIsTakenAsTyped() {
    QFETCH(QString, typed);
    QFETCH(QString, refusal);
    QFETCH(QString, numberLeft);
    QFETCH(QString, moduleName);
    QFETCH(QString, pointName);
    WindowFixture w;
    w.window.show();
    test::backInFront(&w.window);
    w.importAndName();
    const QStringList codes{serial("0D0111"), serial("0E0011"), serial("00051A")};
    for (int k = 0; k < codes.size(); ++k) {
        QTest::keyClicks(w.code(k), codes.at(k));
    }
    const QStringList before = test::everyRow(w.f.target);
    auto* number = w.child<QLineEdit>("Text3");
    test::click(number);
    QTest::keyClicks(number, typed);
    test::click(w.child<QLabel>("Image1_2"));
    QCOMPARE(w.child<QLineEdit>("Text3")->text(), numberLeft);
    if (refusal.isEmpty()) {
        QVERIFY2(w.dialogs.shown().isEmpty(), qPrintable(w.dialogs.shownTexts().join('\n')));
        QCOMPARE(w.f.target.rows("SELECT note, nick FROM nick WHERE codice = '0D0111' ORDER BY ID").first(),
                 moduleName + u'|' + pointName);
        QCOMPARE(w.child<QLabel>("Label8")->text(), QStringLiteral("ultima  ") + typed.left(4));
        return;
    }
    QCOMPARE(w.dialogs.shownTexts(), QStringList{refusal});
    QCOMPARE(test::everyRow(w.f.target), before);
    for (int k = 0; k < codes.size(); ++k) {
        QCOMPARE(w.code(k)->text(), codes.at(k));
        QVERIFY(w.code(k)->styleSheet().contains("#00ff00"));
    }
    QVERIFY(w.child<QLabel>("Image1_2")->isVisible());
    QCOMPARE(QApplication::focusWidget(), number);
    // Another number typed over it, CLONA again: the codes as they stand are cloned.
    QTest::keyClicks(number, "12");
    test::click(w.child<QLabel>("Image1_2"));
    QCOMPARE(w.dialogs.shownTexts(), QStringList{refusal});
    QCOMPARE(w.f.target.rows("SELECT note FROM nick WHERE codice IN ('0D0111', '0E0011', '00051A') AND campo = '1' "
                             "ORDER BY ID"),
             QStringList({"Clone_Sala <12> Ingresso", "Clone_Sala <12> Sala", "Clone_Sala <12> Lettore"}));
}

void TestCloneWindow::cloneGoneUnderTheKeyboardHandsItToTheNumber_data() {
    QTest::addColumn<QString>("number");
    QTest::addColumn<bool>("cloned");
    QTest::newRow("the run done") << "3" << true;
    QTest::newRow("the number in use") << "7" << false;
}

// "CLONA" clicked goes away under the keyboard once the run has cleared the codes, or stays when a
// clone number in use keeps them: either way the keyboard goes to the clone number, to be typed next,
// not on to "IMPOSTA NOME", which the Space typed next would press.
void TestCloneWindow::cloneGoneUnderTheKeyboardHandsItToTheNumber() {
    QFETCH(QString, number);
    QFETCH(bool, cloned);
    WindowFixture w;
    w.window.show();
    test::backInFront(&w.window);
    w.importAndName();
    for (int k = 0; k < 3; ++k) {
        QTest::keyClicks(w.code(k), serial(QStringList{"0D0111", "0E0011", "00051A"}.at(k)));
    }
    auto* numberBox = w.child<QLineEdit>("Text3");
    test::click(numberBox);
    QTest::keyClicks(numberBox, number);
    test::click(w.child<QLabel>("Image1_2"));
    QCOMPARE(w.window.projectChanged(), cloned);
    QCOMPARE(w.child<QLabel>("Image1_2")->isVisible(), !cloned);
    QCOMPARE(QApplication::focusWidget(), numberBox);
    QTest::keyClick(numberBox, Qt::Key_Space);
    QVERIFY(w.child<QFrame>("Frame1")->isVisible());
    QVERIFY(!w.child<QFrame>("Frame4")->isVisible());
}

namespace {

// The file chooser answered at once with the sample; every message a real box, answered by a person.
class RealMessageBoxes final : public DialogService {
public:
    explicit RealMessageBoxes(QString sample) : sample_(std::move(sample)) {}
    Answer message(const QString& text, const QString& title, Buttons buttons, Icon icon,
                   std::optional<Answer> safeAnswer) override {
        return boxes_.message(text, title, buttons, icon, safeAnswer);
    }
    QString openFileName(const QString&, const QString&, const QString&, const QStringList&) override {
        return sample_;
    }
    QString saveFileName(const QString&, const QString&, const QString&) override { return {}; }

private:
    QString sample_;
    WidgetDialogService boxes_;
};

} // namespace

// The message of a clone number in use takes the window's keyboard while it is up; once it is
// answered, the keyboard is back on the number, which is what the person changes next.
void TestCloneWindow::aNumberInUseToldByItsMessageLeavesTheKeyboardOnIt() {
    test::CloneFixture f;
    ProgramFolder folder{f.target.folder.path()};
    RealMessageBoxes dialogs(f.samplePath);
    MACRO window(CloneWindowServices{f.target.state, f.target.db, folder, dialogs, f.texts});
    window.show();
    test::backInFront(&window);
    test::click(window.findChild<QLabel*>("Image1_1"));
    QTest::keyClicks(window.findChild<QLineEdit*>("Text2"), "Sala");
    QTest::keyClick(window.findChild<QLineEdit*>("Text2"), Qt::Key_Return);
    for (int k = 0; k < 3; ++k) {
        auto* code = window.findChild<QLineEdit*>(QStringLiteral("Text1_%1").arg(k));
        test::click(code);
        QTest::keyClicks(code, serial(QStringList{"0D0111", "0E0011", "00051A"}.at(k)));
    }
    auto* number = window.findChild<QLineEdit*>("Text3");
    test::click(number);
    QTest::keyClicks(number, "7");

    ShownDialog told;
    QString text;
    whenShown<QMessageBox>(told, [&text](QMessageBox& box) {
        text = box.text();
        QTest::keyClick(&box, Qt::Key_Return);
    });
    test::click(window.findChild<QLabel*>("Image1_2"));
    QCOMPARE(text, QString("Questo numero clone esiste già "));
    test::backInFront(&window);
    QCOMPARE(QApplication::focusWidget(), number);
    // The number stands selected, as the keyboard arriving leaves it: the number typed replaces it.
    QTest::keyClicks(QApplication::focusWidget(), "12");
    QCOMPARE(number->text(), QString("12"));
}

// A sample's bridge links cloned into a project whose bridge links use their channels: each takes a
// channel no link of the project uses (the sample's own while it is free), named as used, and the
// programming sends one preset for each link, no two on one channel.
void TestCloneWindow::bridgeLinksClonedTakeChannelsFreeInTheProject() {
    WindowFixture w;
    {
        // The sample's bridge links: 000211/9 on channel 7 (its link 4), 000111/9 on channel 2 (a
        // reference value as the link editor stores it) and on channel 5.
        ProjectDatabase sample;
        sample.open(w.f.samplePath);
        sample.execute(
            "INSERT INTO associazioni (ID, identificativoRX, numero_uscita, nick_ricevente, identificativoTX, "
            "numero_ingresso, nick_trasmittente, opzione, modo_, on_, off_, note, dato13) VALUES "
            "(8, '000111/9', '9', 'Luce ', '000111/1', '1', 'Pulsante', 'P', '010000000', '9', '0', '', '000000'),"
            "(9, '', '', '', '', '', '', '', '', '', '', 'SECONDA PAGINA', '000000'),"
            "(10, '000111/9', '9', 'Luce ', 'FFFEFF/2', '2', 'TAVRO_BRIDGE', 'a', '01000000X', '0', '9', "
            " 'IMPOSTA IL VALORE DI RIFERIMENTO', '000000'),"
            "(11, '', '', '', '', '', '', '', '', '', '', 'SECONDA PAGINA', '000000'),"
            "(12, '000111/9', '9', 'Luce ', 'FFFEFF/5', '5', 'TAVRO_BRIDGE', 'a', '01000000X', '0', '9', "
            " 'IMPOSTA IL VALORE DI RIFERIMENTO', '000000')");
    }
    // The project's own bridge links use channels 2 and 7.
    ProjectDatabase& project = w.f.target.db;
    CONTROLLA_PRESENZA_TWB(project, 12);
    for (const int channel : {2, 7}) {
        project.execute("INSERT INTO associazioni (ID, identificativoRX, numero_uscita, nick_ricevente, "
                        "identificativoTX, numero_ingresso, nick_trasmittente, opzione, note) VALUES "
                        "(?, '0A0111/9', '9', 'Faretto ', ?, ?, 'TAVRO_BRIDGE', 'a', '')",
                        {10 + channel, "FFFEFF/" + QString::number(channel), QString::number(channel)});
        MODIFICA_TWB(project, channel);
    }

    w.window.show();
    w.importAndName();
    for (int k = 0; k < 3; ++k) {
        QTest::keyClicks(w.code(k), serial(QStringList{"0D0111", "0E0011", "00051A"}.at(k)));
    }
    QTest::keyClicks(w.child<QLineEdit>("Text3"), "3");
    w.click("Image1_2");
    QVERIFY2(w.dialogs.shown().isEmpty(), qPrintable(w.dialogs.shownTexts().join('\n')));

    // Channel 7 and 2 are the project's: the clones take 8 and 9, the proposals a new link would get;
    // channel 5 is free and stays.
    QCOMPARE(w.f.target.rows("SELECT identificativoRX, identificativoTX, numero_ingresso FROM associazioni "
                             "WHERE nick_trasmittente = 'TAVRO_BRIDGE' ORDER BY ID"),
             QStringList({"0A0111/9|FFFEFF/2|2", "0A0111/9|FFFEFF/7|7", "0E0011/9|FFFEFF/8|8",
                          "0D0111/9|FFFEFF/9|9", "0D0111/9|FFFEFF/5|5"}));
    QCOMPARE(w.f.target.rows("SELECT numero_filo, nick FROM nick WHERE codice = 'FFFEFF' AND nick <> '' ORDER BY ID"),
             QStringList({"2|CANALE  2", "5|CANALE  5", "7|CANALE  7", "8|CANALE  8", "9|CANALE  9"}));

    // The presets the programming sends: one for each bridge link, each on a channel of its own.
    const QStringList presets = test::bridgePresetChannels(project, w.f.target.state.modules);
    QCOMPARE(presets, QStringList({"02", "07", "08", "09", "05"}));
}

void TestCloneWindow::refusedSampleListsNothing() {
    WindowFixture w;
    w.window.show();
    w.importAndName();
    QCOMPARE(w.child<QListWidget>("List1")->count(), 3);
    {
        ProjectDatabase writer;
        writer.open(w.f.samplePath);
        writer.execute("UPDATE nick SET connesso = '' WHERE codice = '00031A'");
    }
    w.dialogs.queueFile(w.f.samplePath);
    w.click("Image1_1");
    QCOMPARE(w.dialogs.shown().last().text, QString("OCCORRE DEFINIRE SE IL LETTORE é INTERNO O ESTERNO "));
    QCOMPARE(w.dialogs.shown().last().title, QString("ATTENZIONE PROCESSO ABORTITO  "));
    QCOMPARE(w.child<QListWidget>("List1")->count(), 0);
    QVERIFY(!w.window.findChild<QLineEdit*>("Text1_1"));
    QVERIFY(!w.child<QFrame>("Frame4")->isVisible());
    QVERIFY(!w.child<QLabel>("Image1_2")->isVisible());

    // A file that is not there.
    w.dialogs.queueFile(w.f.target.folder.filePath("Manca.MRB"));
    w.click("Image1_1");
    QCOMPARE(w.dialogs.shown().last().text, QString(" Questo progetto non esiste"));

    // The templates of new projects are not offered, and one typed in by name is not a sample.
    const QStringList templates{w.f.target.folder.filePath("DATIBASE.BAW"),
                                w.f.target.folder.filePath("domotica_base.MDB")};
    createEmptyProject(templates.first());
    QCOMPARE(w.dialogs.fileRequests().last().hiddenFiles, templates);
    w.dialogs.queueFile(templates.first());
    w.click("Image1_1");
    QVERIFY(w.dialogs.shown().last().text.contains("modello dei nuovi progetti"));
    QCOMPARE(w.child<QListWidget>("List1")->count(), 0);
    QVERIFY(!w.child<QFrame>("Frame4")->isVisible());
}

void TestCloneWindow::aRefusedSampleLeavesNoSampleChosen_data() {
    QTest::addColumn<QString>("refused");
    QTest::addColumn<QString>("told");
    QTest::newRow("badge reader not set") << "reader" << "OCCORRE DEFINIRE SE IL LETTORE é INTERNO O ESTERNO ";
    QTest::newRow("more than 30 modules") << "too many" << "IL PROGETTO CAMPIONE CONTIENE PIU' DI 30 MODULI ";
    QTest::newRow("no live module") << "empty" << "Nessun modulo da clonare.";
    QTest::newRow("a table's first page damaged") << "table page" << "non può essere letto";
    QTest::newRow("an index's first page damaged") << "index page" << "danneggiato";
    QTest::newRow("indexes that miss rows") << "indexes" << "alcuni suoi indici non corrispondono";
    QTest::newRow("unreadable file") << "text" << "non è un progetto valido";
    QTest::newRow("missing file") << "missing" << " Questo progetto non esiste";
    QTest::newRow("template of new projects") << "template" << "modello dei nuovi progetti";
}

// A sample refused as it is chosen, with its reason told, leaves the window as it was before any
// choice, even after a sample was listed and named: the title names no file, the menu offers only the
// choice of a sample (no group name, no clone), and Enter on that entry chooses again; a sound sample
// chosen then is listed, and Enter in the name box (which kept the name typed) shows its rows.
void TestCloneWindow::aRefusedSampleLeavesNoSampleChosen() {
    QFETCH(QString, refused);
    QFETCH(QString, told);
    WindowFixture w;
    QString path = w.f.target.folder.filePath("Rifiutato.MRB");
    test::buildProjectFromFixture(path, "clone_sample.sql");
    {
        ProjectDatabase writer;
        writer.open(path);
        if (refused == u"reader") {
            writer.execute("UPDATE nick SET connesso = '' WHERE codice = '00031A'");
        } else if (refused == u"too many") {
            for (int i = 0; i < 27; ++i) {
                writer.execute("INSERT INTO nick (ID, codice, campo, nick, note, riserva) VALUES (?, ?, '1', '', 'M', '')",
                               {200 + i, QStringLiteral("01%1").arg(i, 2, 10, QChar(u'0')) + "11"});
            }
        } else if (refused == u"empty") {
            writer.execute("UPDATE nick SET riserva = 'K'");
        }
    }
    if (refused == u"table page") {
        overwriteRootPage(path, QStringLiteral("nick"));
    } else if (refused == u"index page") {
        overwriteRootPage(path, QStringLiteral("nick_by_kind_name_and_row"));
    } else if (refused == u"indexes") {
        QVERIFY(test::damageIndexEntry(path, QStringLiteral("nick_by_kind_name_and_row")).isValid());
    } else if (refused == u"text") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("not a project");
    } else if (refused == u"missing") {
        QVERIFY(QFile::remove(path));
    } else if (refused == u"template") {
        path = w.f.target.folder.filePath("DATIBASE.BAW");
        createEmptyProject(path);
    }
    w.window.show();
    test::backInFront(&w.window);
    w.importAndName();
    QCOMPARE(w.child<QListWidget>("List1")->count(), 3);

    w.dialogs.queueFile(path);
    test::click(w.child<QLabel>("Image1_1"));
    QCOMPARE(w.dialogs.shown().size(), 1);
    QVERIFY2(w.dialogs.shownTexts().first().contains(told), qPrintable(w.dialogs.shownTexts().first()));
    QCOMPARE(w.window.windowTitle(), QString());
    QCOMPARE(w.f.target.state.project.PERCORSO_PROGETTO_IMPORTA, QString());
    QCOMPARE(w.child<QListWidget>("List1")->count(), 0);
    QVERIFY(!w.window.findChild<QLineEdit*>("Text1_1"));
    for (const char* gone : {"Image1_2", "Image1_3", "Label2_2", "Label2_3", "Frame1", "Frame4"}) {
        QVERIFY2(!w.child<QWidget>(gone)->isVisible(), gone);
    }
    for (const char* offered : {"Image1_1", "Image1_8"}) {
        QVERIFY2(w.child<QWidget>(offered)->isVisible(), offered);
    }

    // Enter on the entry clicked chooses a sample again.
    QCOMPARE(QApplication::focusWidget(), w.child<QWidget>("Image1_1"));
    w.dialogs.queueFile(w.f.samplePath);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(w.window.windowTitle(), QString("  FILE SORGENTE SELEZIONATO =  Campione.MRB"));
    QVERIFY(w.child<QLabel>("Image1_3")->isVisible());
    auto* name = w.child<QLineEdit>("Text2");
    QCOMPARE(QApplication::focusWidget(), name);
    QCOMPARE(name->text(), QString("Sala"));
    QTest::keyClick(name, Qt::Key_Return);
    QVERIFY(w.child<QFrame>("Frame1")->isVisible());
    QVERIFY(w.code(2)->isVisible());
    QCOMPARE(w.dialogs.shown().size(), 1);
}

// The words of a listed module's row (its number, its name, its type) name its new-code box: a click
// on them puts the keyboard there, whatever box had it (the clone number, the row before), and the code
// typed next goes into that row. The captions of the clone number and of the group name name theirs.
void TestCloneWindow::aRowsWordsGiveTheKeyboardToItsCodeBox() {
    const TextBoxGuard guard;
    WindowFixture w;
    w.window.show();
    test::backInFront(&w.window);
    w.importAndName();
    auto* number = w.child<QLineEdit>("Text3");
    test::click(number);
    QTest::keyClicks(number, "3");
    struct Click {
        const char* words;
        int row;
    };
    // The first row's code, once accepted, hands the keyboard on to the second row's box.
    QTest::mouseClick(w.child<QLabel>("Label1_0"), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), w.code(0));
    QTest::keyClicks(QApplication::focusWidget(), serial("0D0111"));
    QCOMPARE(QApplication::focusWidget(), w.code(1));
    for (const Click click : {Click{"Label3_2", 2}, Click{"Label6_1", 1}, Click{"Label1_2", 2}}) {
        QTest::mouseClick(w.child<QLabel>(click.words), Qt::LeftButton);
        QVERIFY2(QApplication::focusWidget() == w.code(click.row), click.words);
        QCOMPARE(w.code(click.row)->text(), QString());
        QTest::keyClicks(QApplication::focusWidget(), "0E");
        QCOMPARE(w.code(click.row)->text(), QString("0E"));
        w.code(click.row)->clear();
    }
    QCOMPARE(number->text(), QString("3"));
    QCOMPARE(w.code(0)->text(), serial("0D0111"));

    // "AGGIUNGI <group> Numero" gives the keyboard to the clone number, with the number selected.
    QTest::mouseClick(w.child<QLabel>("Label4"), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), number);
    QTest::keyClicks(number, "5");
    QCOMPARE(number->text(), QString("5"));
    QCOMPARE(w.code(2)->text(), QString());

    // The group name's caption, once the name is asked for again.
    w.click("Image1_3");
    test::click(w.child<QLabel>("Image1_1"));
    QTest::mouseClick(w.child<QLabel>("Frame4Caption"), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), w.child<QLineEdit>("Text2"));
}

// A sample whose module table is damaged (its header and size sound, its pages not): the refusal
// is the program's own, in the user's language, the database's words only as the technical detail.
void TestCloneWindow::aDamagedSampleIsRefusedInTheUsersLanguage() {
    WindowFixture w;
    w.f.texts.setLanguage(Language::French);
    overwriteRootPage(w.f.samplePath, QStringLiteral("nick"));
    w.window.show();
    w.dialogs.queueFile(w.f.samplePath);
    w.click("Image1_1");
    QCOMPARE(w.dialogs.shown().size(), 1);
    const QStringList lines = w.dialogs.shownTexts().first().split(u'\n');
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines.at(0), "Le projet modèle " + QDir::toNativeSeparators(w.f.samplePath) + " ne peut pas être lu.");
    QCOMPARE(lines.at(1), QString("Le fichier est endommagé ou n'est pas une base de données."));
    QVERIFY2(lines.at(2).startsWith("Détails techniques : "), qPrintable(lines.at(2)));
    QCOMPARE(w.child<QListWidget>("List1")->count(), 0);
    QVERIFY(!w.child<QFrame>("Frame4")->isVisible());
}

void TestCloneWindow::aDamagedSampleIsNamedAsItsOpeningNamesIt_data() {
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("indexes that miss rows")
        << "indexes"
        << "Le projet %1 est endommagé : certains de ses index ne correspondent pas aux lignes des tables. Un clone "
           "pourrait perdre certaines de ses lignes : rien n'est cloné de ce projet. S'il est ouvert comme projet, le "
           "programme propose de le réparer. Le fichier n'a pas été modifié.";
    QTest::newRow("a page of an index")
        << "page"
        << "Le fichier %1 est endommagé ou incomplet (par exemple une copie interrompue) et ne peut pas être ouvert. "
           "Le fichier n'a pas été modifié.";
}

// A sample damaged as a file the program reads through is damaged: indexes that miss rows of their
// tables (opening the file as the project says so and offers the repair), or a page that no longer
// makes up its index (opening it as the project refuses it). The clone window names the damage in
// the words the opening uses, in the user's language, lists nothing and offers no repair: a sample
// is only read.
void TestCloneWindow::aDamagedSampleIsNamedAsItsOpeningNamesIt() {
    QFETCH(QString, damage);
    QFETCH(QString, refusal);
    WindowFixture w;
    w.f.texts.setLanguage(Language::French);
    const QString index = QStringLiteral("nick_by_kind_name_and_row");
    if (damage == u"indexes") {
        QVERIFY(test::damageIndexEntry(w.f.samplePath, index).isValid());
    } else {
        overwriteRootPage(w.f.samplePath, index);
    }
    w.window.show();
    w.dialogs.queueFile(w.f.samplePath);
    w.click("Image1_1");
    QCOMPARE(w.dialogs.shownTexts(), QStringList{refusal.arg(QDir::toNativeSeparators(w.f.samplePath))});
    QCOMPARE(w.dialogs.shown().first().title, QString("ATTENZIONE PROCESSO ABORTITO  "));
    QCOMPARE(w.child<QListWidget>("List1")->count(), 0);
    QVERIFY(!w.child<QFrame>("Frame4")->isVisible());

    // Opened as the project, the same file is refused in the same words, or opens to have its
    // indexes checked and repaired.
    w.f.target.state.interface.LINGUA = QStringLiteral("FRA");
    ProjectDatabase opened;
    opened.setMessageLanguage(&w.f.target.state.interface);
    ProjectState project;
    project.PERCORSO_PROGETTO = w.f.samplePath;
    const QString opening = APRI_DATABASE_NICK(opened, project);
    QCOMPARE(opening, damage == u"indexes" ? QString() : w.dialogs.shownTexts().first());
}

void TestCloneWindow::aReadOnlyProjectIsSaidSoBeforeASampleIsChosen() {
    WindowFixture w;
    w.f.target.db.openReadOnly(w.f.target.db.path());
    w.window.show();
    w.dialogs.queueFile(w.f.samplePath);
    w.click("Image1_1");
    QVERIFY(w.dialogs.fileRequests().isEmpty());
    QCOMPARE(w.dialogs.shown().size(), 1);
    QVERIFY(w.dialogs.shownTexts().first().contains("è in sola lettura"));
    QVERIFY(!w.child<QLabel>("Image1_3")->isVisible());
    w.click("Image1_8");
    QVERIFY(!w.window.isVisible());
}

void TestCloneWindow::aProjectThatFailsKeepsTheWindowAndTheProject_data() {
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("message");
    QTest::newRow("insert refused by the database") << "trigger" << "inserimento rifiutato";
    QTest::newRow("locked by another program") << "lock" << "locked";
    QTest::newRow("module list unreadable while typing") << "no table" << "nick";
}

void TestCloneWindow::aProjectThatFailsKeepsTheWindowAndTheProject() {
    QFETCH(QString, failure);
    QFETCH(QString, message);
    WindowFixture w;
    const QString path = w.f.target.db.path();
    w.window.show();
    w.importAndName();
    const QStringList codes{serial("0D0111"), serial("0E0011"), serial("00051A")};
    if (failure == u"no table") {
        w.f.target.db.execute("ALTER TABLE nick RENAME TO altro");
    } else if (failure == u"trigger") {
        w.f.target.db.execute("CREATE TRIGGER refuse BEFORE INSERT ON nick BEGIN "
                              "SELECT RAISE(ABORT, 'inserimento rifiutato'); END");
    }
    const QByteArray before = test::projectRowHash(path);
    for (int k = 0; k < codes.size(); ++k) {
        QTest::keyClicks(w.code(k), codes.at(k));
    }
    QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
    if (failure == u"lock") {
        other.setDatabaseName(path);
        QVERIFY(other.open());
        QVERIFY(QSqlQuery(other).exec(QStringLiteral("BEGIN EXCLUSIVE")));
    }
    if (failure != u"no table") {
        QTest::keyClicks(w.child<QLineEdit>("Text3"), "3");
        w.click("Image1_2");
    }
    if (failure == u"lock") {
        QSqlQuery(other).exec(QStringLiteral("ROLLBACK"));
        other.close();
    }
    other = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("other"));

    QVERIFY(!w.dialogs.shown().isEmpty());
    QVERIFY2(w.dialogs.shownTexts().last().contains(message), qPrintable(w.dialogs.shownTexts().join(u'|')));
    QCOMPARE(test::projectRowHash(path), before);
    QVERIFY(!w.window.projectChanged());
    QVERIFY(w.window.isVisible());
    QVERIFY(!w.child<QFrame>("Frame7")->isVisible());

    // Once the project is sound again the same window clones.
    if (failure == u"no table") {
        w.f.target.db.execute("ALTER TABLE altro RENAME TO nick");
        for (int k = 0; k < codes.size(); ++k) {
            test::retype(w.code(k), codes.at(k));
        }
        QTest::keyClicks(w.child<QLineEdit>("Text3"), "3");
    } else if (failure == u"trigger") {
        w.f.target.db.execute("DROP TRIGGER refuse");
    }
    w.dialogs.clear();
    w.click("Image1_2");
    QVERIFY2(w.dialogs.shown().isEmpty(), qPrintable(w.dialogs.shownTexts().join(u'|')));
    QVERIFY(w.window.projectChanged());
}

void TestCloneWindow::longListingScrolls() {
    WindowFixture w;
    w.lengthenSample();
    w.window.show();
    w.importAndName();
    auto* scroll = w.child<QScrollBar>("VScroll1");
    QVERIFY(scroll->isVisible());
    QCOMPARE(w.child<QFrame>("Frame2_1")->height(), 6300 / 15);
    QLineEdit* first = w.code(0);
    const int firstTop = first->y();
    test::dragSlider(scroll, 700);
    QVERIFY(!first->isVisible());
    // One step of 500 twips: the second row stands where the first stood.
    QCOMPARE(w.code(1)->y(), firstTop);
    test::dragSlider(scroll, 0);
    QVERIFY(first->isVisible());
    QCOMPARE(first->y(), firstTop);

    // The wheel turned over the listing, and the bar's arrow clicked, move it by whole rows. (The
    // rows' boxes and captions leave the wheel to the listing they stand in.)
    auto* listing = w.child<QFrame>("Frame1");
    test::turnWheel(listing, -1);
    QVERIFY(!first->isVisible());
    QCOMPARE(w.code(1)->y(), firstTop);
    test::turnWheel(listing, 1);
    QCOMPARE(first->y(), firstTop);
    const QRect down = test::sliderPart(scroll, QStyle::SC_ScrollBarAddLine);
    QTest::mouseClick(scroll, Qt::LeftButton, {}, down.center());
    QCOMPARE(w.code(1)->y(), firstTop);
}

void TestCloneWindow::scrollingTakesTheKeyboardOutOfTheRowsItHides_data() {
    QTest::addColumn<bool>("byWheel");
    QTest::newRow("the bar's arrow clicked") << false;
    QTest::newRow("the wheel turned over the listing") << true;
}

// A code half typed in the first row, then the listing scrolled by a row: the box leaves the sight,
// and what is typed next goes into no other row's box. The keyboard is on the bar, whose arrow keys
// scroll the rows; a character is told there, and the half-typed code waits in its row.
void TestCloneWindow::scrollingTakesTheKeyboardOutOfTheRowsItHides() {
    QFETCH(bool, byWheel);
    const TextBoxGuard guard;
    test::RefusalTipRecorder tips;
    WindowFixture w;
    w.lengthenSample();
    w.window.show();
    test::backInFront(&w.window);
    w.importAndName();
    test::click(w.code(0));
    QTest::keyClicks(w.code(0), "0102");
    auto* scroll = w.child<QScrollBar>("VScroll1");
    if (byWheel) {
        test::turnWheel(w.child<QFrame>("Frame1"), -1);
    } else {
        QTest::mouseClick(scroll, Qt::LeftButton, {}, test::sliderPart(scroll, QStyle::SC_ScrollBarAddLine).center());
    }
    QVERIFY(!w.code(0)->isVisible());
    QCOMPARE(QApplication::focusWidget(), scroll);
    tips.clear();
    QTest::keyClicks(QApplication::focusWidget(), "11");
    QCOMPARE(tips.told().size(), 2);
    for (int k = 1; k < 11; ++k) {
        QVERIFY2(!w.code(k)->text().contains(u'1'), qPrintable(w.code(k)->text()));
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QVERIFY(w.code(0)->isVisible());
    QCOMPARE(w.code(0)->text(), QString("0102"));
}

// Codes typed row after row: each accepted code hands the keyboard to the next row's box, which the
// listing brings into sight when it lies below the rows shown, so that the next code goes where the
// person sees it being typed.
void TestCloneWindow::theNextRowsBoxComesIntoSightForItsCode() {
    WindowFixture w;
    w.lengthenSample(12);
    w.window.show();
    test::backInFront(&w.window);
    w.importAndName();
    const int rows = w.child<QListWidget>("List1")->count();
    QVERIFY(rows > 12);
    auto* column = w.child<QFrame>("Frame2_2");
    test::click(w.code(0));
    for (int k = 0; k + 1 < rows; ++k) {
        const QString type = w.child<QLabel>(QStringLiteral("Label3_%1").arg(k))->text().right(2);
        const QString code = serial(QStringLiteral("0D%1").arg(k + 1, 2, 16, QChar(u'0')).toUpper() + type);
        QTest::keyClicks(QApplication::focusWidget(), code);
        QCOMPARE(w.code(k)->text(), code);
        QCOMPARE(QApplication::focusWidget(), w.code(k + 1));
        QVERIFY(w.code(k + 1)->isVisible());
        QVERIFY2(column->rect().contains(w.code(k + 1)->geometry()), qPrintable(QString::number(k + 1)));
    }
    QVERIFY(w.dialogs.shown().isEmpty());
}

void TestCloneWindow::screenshot() {
    const QString target = qEnvironmentVariable("QUENDEL_SCREENSHOTS");
    if (target.isEmpty()) {
        QSKIP("set QUENDEL_SCREENSHOTS to write the window's picture");
    }
    WindowFixture w;
    w.window.show();
    w.dialogs.queueFile(w.f.samplePath);
    w.click("Image1_1");
    QVERIFY(w.window.grab().save(target + "/MACRO-group.png"));
    QTest::keyClicks(w.child<QLineEdit>("Text2"), "Sala");
    w.click("Label15");
    QTest::keyClicks(w.code(0), serial("0D0111"));
    QTest::keyClicks(w.code(1), "0E00");
    QTest::keyClicks(w.child<QLineEdit>("Text3"), "3");
    QVERIFY(w.window.grab().save(target + "/MACRO-rows.png"));
}

// Enter in the group-name box presses the panel's button and hands the focus to the clone number;
// a number pasted into it is taken whole, and a text with other characters is refused whole.
void TestCloneWindow::groupNameTakenByEnterAndNumberByPaste() {
    WindowFixture w;
    w.window.show();
    test::backInFront(&w.window);
    w.dialogs.queueFile(w.f.samplePath);
    w.click("Image1_1");
    auto* name = w.child<QLineEdit>("Text2");
    QTest::keyClicks(name, "Sala");
    QTest::keyClick(name, Qt::Key_Return);
    QVERIFY(!w.child<QFrame>("Frame4")->isVisible());
    QVERIFY(w.child<QFrame>("Frame1")->isVisible());
    QCOMPARE(w.child<QLabel>("Label4")->text(), QString("AGGIUNGI  Sala  Numero "));

    auto* number = w.child<QLineEdit>("Text3");
    QCOMPARE(QApplication::focusWidget(), number);
    QApplication::clipboard()->setText("1a2b;3");
    QTest::keyClick(number, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(number->text(), QString());
    QCOMPARE(test::refusalTip(number->window()), QString("VALORE NON AMMESSO: SCRIVERE UN NUMERO DA 1 A 9999"));
    QVERIFY(w.dialogs.shown().isEmpty());
    QApplication::clipboard()->setText("123");
    QTest::keyClick(number, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(number->text(), QString("123"));
}

// The file chooser and the message boxes the window raises, through the program's own dialog
// service, stand over the clone window and show their contents as soon as they are up; the message
// that follows the chooser at once too, while the window manager has not yet handed the focus back.
void TestCloneWindow::dialogsOfTheWindowPaintAtOnce() {
    test::CloneFixture f;
    ProgramFolder folder{f.target.folder.path()};
    WidgetDialogService dialogs;
    MACRO window(CloneWindowServices{f.target.state, f.target.db, folder, dialogs, f.texts});
    window.show();
    test::backInFront(&window);
    // The file chooser, answered by typing the sample's path and Enter.
    const auto chooseSample = [&f](QFileDialog& dialog) {
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QTest::keyClicks(name, f.samplePath);
        QTest::keyClick(name, Qt::Key_Return);
    };
    const auto pressEnter = [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); };
    const auto shownOverTheWindow = [&window](const ShownDialog& shown) {
        return shown.over == &window && painted(shown.pixels);
    };

    ShownDialog chooser;
    whenShown<QFileDialog>(chooser, chooseSample);
    QTest::mouseClick(window.findChild<QLabel*>(QStringLiteral("Image1_1")), Qt::LeftButton);
    QVERIFY(shownOverTheWindow(chooser));
    QCOMPARE(window.windowTitle(), QString("  FILE SORGENTE SELEZIONATO =  Campione.MRB"));

    // "Tipo di modulo non compatibile", raised while a code is typed.
    auto* group = window.findChild<QLineEdit*>(QStringLiteral("Text2"));
    QTest::keyClicks(group, "Sala");
    QTest::keyClick(group, Qt::Key_Return);
    auto* code = window.findChild<QLineEdit*>(QStringLiteral("Text1_0"));
    QTest::mouseClick(code, Qt::LeftButton);
    ShownDialog incompatible;
    whenShown<QMessageBox>(incompatible, pressEnter);
    QTest::keyClicks(code, serial("0E001A"));
    QVERIFY(shownOverTheWindow(incompatible));
    QCOMPARE(code->text(), QString());

    // "ATTENZIONE PROCESSO ABORTITO", raised right after the chooser closes on a refused sample.
    {
        ProjectDatabase writer;
        writer.open(f.samplePath);
        writer.execute("UPDATE nick SET connesso = '' WHERE codice = '00031A'");
    }
    ShownDialog secondChooser;
    ShownDialog aborted;
    whenShown<QFileDialog>(secondChooser, [&](QFileDialog& dialog) {
        whenShown<QMessageBox>(aborted, pressEnter);
        chooseSample(dialog);
    });
    QTest::mouseClick(window.findChild<QLabel*>(QStringLiteral("Image1_1")), Qt::LeftButton);
    QVERIFY(shownOverTheWindow(secondChooser));
    QVERIFY(shownOverTheWindow(aborted));
    QCOMPARE(window.findChild<QListWidget*>(QStringLiteral("List1"))->count(), 0);
}

QTEST_MAIN(TestCloneWindow)
#include "tst_clone_window.moc"
