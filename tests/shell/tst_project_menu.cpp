/*
 * Tests two parts of the project menu that need no window. ProjectMenuPictures decides whether
 * each of the menu::entryCount entries shows its off, ready or lit picture, from whether the
 * project has modules and where the pointer is. helpOverMenuEntry and helpOverBackground give the
 * help panel update for a pointer position: which text to show, its index and whether the panel is
 * shown or hidden.
 */
#include "shell/project_menu.h"

#include <QTest>

using namespace quendel;

// Registered so HelpPanelUpdate can be a QTest data column.
Q_DECLARE_METATYPE(quendel::HelpPanelUpdate)

namespace {

// Writes one letter for each entry, entry 0 first, so a whole menu state compares as one string.
QString picturesOf(const ProjectMenuPictures& pictures) {
    QString text;
    for (int k = 0; k < menu::entryCount; ++k) {
        switch (pictures.picture(k)) {
        case MenuPicture::Off:
            text += u'o';
            break;
        case MenuPicture::Ready:
            text += u'r';
            break;
        case MenuPicture::Lit:
            text += u'L';
            break;
        }
    }
    return text;
}

} // namespace

class TestProjectMenu : public QObject {
    Q_OBJECT
private slots:
    void pictures_data();
    void pictures();
    void help_data();
    void help();
};

// Pictures of entries 0..15 as letters: o off, r ready, L lit.
void TestProjectMenu::pictures_data() {
    QTest::addColumn<bool>("empty");
    QTest::addColumn<int>("pointerOver"); // -1: background, -2: nothing yet
    QTest::addColumn<QString>("expected");
    // On load, an empty project has only entry 0 ready; with modules, entries 0 and 1 are ready.
    QTest::newRow("load, empty project") << true << -2 << "rooooooooooooooo";
    QTest::newRow("load, with modules") << false << -2 << "rroooooooooooooo";
    // In an empty project, entries 1, 2, 4 and 13 to 15 stay off when the pointer is over entry 2,
    // so the link entry does not light.
    QTest::newRow("empty: link entry is never lit") << true << 2 << "roororrrrrrrrooo";
    QTest::newRow("empty: add entry lit") << true << 0 << "Loororrrrrrrrooo";
    QTest::newRow("modules: link entry lit") << false << 2 << "rrLrrrrrrrrrrooo";
    QTest::newRow("modules: scan entry lit") << false << 12 << "rrrrrrrrrrrrLooo";
    // The pointer over entry 13 lights nothing, and the entry keeps its ready picture.
    QTest::newRow("export keeps its picture") << false << 13 << "rrrrrrrrrrrrrooo";
    // Over the background, entry 14 is off and entry 15 is ready, whether or not the project has
    // modules.
    QTest::newRow("background, modules") << false << -1 << "rrrrrrrrrrrrrror";
    QTest::newRow("background, empty") << true << -1 << "roororrrrrrrrror";
}

// A pointerOver of -2 makes neither pointer call, so only modulesListed has acted.
void TestProjectMenu::pictures() {
    QFETCH(bool, empty);
    QFETCH(int, pointerOver);
    QFETCH(QString, expected);
    ProjectMenuPictures pictures;
    pictures.modulesListed(empty);
    if (pointerOver == -1) {
        pictures.pointerOverBackground();
    } else if (pointerOver >= 0) {
        pictures.pointerOverEntry(pointerOver);
    }
    QCOMPARE(picturesOf(pictures), expected);
}

void TestProjectMenu::help_data() {
    using T = HelpPanelUpdate::Text;
    using P = HelpPanelUpdate::Panel;
    QTest::addColumn<int>("entry");
    QTest::addColumn<bool>("helpOn");
    QTest::addColumn<HelpPanelUpdate>("expected");
    // Each expected value is the text kind, the text index and the panel action. Help off gives
    // the default update for entry 0, yet entry 6 still shows text 77 with help off.
    QTest::newRow("add, help on") << 0 << true << HelpPanelUpdate{T::Entry, 48, P::Show};
    QTest::newRow("add, help off") << 0 << false << HelpPanelUpdate{};
    QTest::newRow("utility keeps text") << 3 << true << HelpPanelUpdate{T::Unchanged, 0, P::Show};
    QTest::newRow("program") << 4 << true << HelpPanelUpdate{T::Entry, 52, P::Show};
    QTest::newRow("back to start") << 5 << true << HelpPanelUpdate{T::Entry, 53, P::Show};
    QTest::newRow("first report, help off") << 6 << false << HelpPanelUpdate{T::Entry, 77, P::Show};
    QTest::newRow("scan") << 12 << false << HelpPanelUpdate{T::Entry, 83, P::Show};
    QTest::newRow("export empties") << 13 << true << HelpPanelUpdate{T::Empty, 0, P::Show};
    QTest::newRow("unused") << 14 << false << HelpPanelUpdate{T::Unchanged, 0, P::Show};
    QTest::newRow("clone hides") << 15 << true << HelpPanelUpdate{T::Unchanged, 0, P::Hide};
}

void TestProjectMenu::help() {
    QFETCH(int, entry);
    QFETCH(bool, helpOn);
    QFETCH(HelpPanelUpdate, expected);
    // For every row, the background always gives text 57, and the panel is shown only when help is
    // on.
    QVERIFY(helpOverMenuEntry(entry, helpOn) == expected);
    QVERIFY(helpOverBackground(true) ==
            (HelpPanelUpdate{HelpPanelUpdate::Text::Entry, 57, HelpPanelUpdate::Panel::Show}));
    QVERIFY(helpOverBackground(false) ==
            (HelpPanelUpdate{HelpPanelUpdate::Text::Entry, 57, HelpPanelUpdate::Panel::Hide}));
}

QTEST_GUILESS_MAIN(TestProjectMenu)
#include "tst_project_menu.moc"
