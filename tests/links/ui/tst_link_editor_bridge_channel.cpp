#include "common/ui/text_box_guard.h"
#include "links/ui/link_editor_harness.h"
#include "store/web_bridge_channels.h"

#include "support/programmed_links.h"
#include "support/window_test_support.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace quendel;
using test::LinkEditorHarness;

namespace {

// How the person sets the channel in "FORZA CANALE TWB": not at all, or by typing after a click on the
// caption or into the box (the keyboard is in the source list before).
// AfterBoxThenAgain: typed after a click into the box, then the bridge chosen again from the list.
enum class Typing { None, AfterCaption, AfterBox, AfterBoxThenAgain };

// A project whose bridge has its channel rows, with the reference values of "Luce sala " of the
// kitchen already taken from `used` channels (each named as used).
void useChannels(LinkEditorHarness& h, const QList<int>& used) {
    CONTROLLA_PRESENZA_TWB(h.database, 8);
    int id = 100;
    for (int channel : used) {
        const QString number = QString::number(channel);
        h.database.execute(QStringLiteral("INSERT INTO associazioni (ID, identificativoRX, numero_uscita, nick_ricevente, "
                                          "identificativoTX, numero_ingresso, nick_trasmittente, opzione, note) VALUES "
                                          "(?, '0C0C11/1', '1', 'Luce sala ', ?, ?, 'TAVRO_BRIDGE', 'a', "
                                          "'IMPOSTA IL VALORE DI RIFERIMENTO')"),
                           {id++, QStringLiteral("FFFEFF/") + number, number});
        MODIFICA_TWB(h.database, channel);
    }
}

// The channel chosen in the advanced options of the pending link: the bridge picked from the source
// list, what the channel box then shows, and `typed` typed over it.
struct ChannelChoice {
    QString entry;
    QString shown;
};
void chooseBridge(AVANZATE& dialog, Typing typing, const QString& typed, ChannelChoice& choice) {
    auto* sources = dialog.findChild<QComboBox*>(QStringLiteral("Combo2"));
    auto* channel = dialog.findChild<QLineEdit*>(QStringLiteral("Text4"));
    QVERIFY(sources && sources->isVisible() && channel);
    test::chooseEntry(sources, 0);
    QVERIFY(channel->isVisible());
    choice = {sources->itemText(0), channel->text()};
    if (typing == Typing::AfterCaption) {
        test::click(dialog.findChild<QLabel*>(QStringLiteral("Label12")));
    } else if (typing != Typing::None) {
        test::click(channel);
    }
    if (typing != Typing::None) {
        QCOMPARE(QApplication::focusWidget(), channel);
        QTest::keyClicks(channel, typed);
        QCOMPARE(channel->text(), typed);
    }
    if (typing == Typing::AfterBoxThenAgain) {
        test::chooseEntry(sources, 0);
        QCOMPARE(channel->text(), typed);
    }
}

// The command numbers (channels, in hexadecimal) of the bridge links that programming presets.
QStringList presetChannels(LinkEditorHarness& h) {
    QStringList channels = test::bridgePresetChannels(h.database, h.state.modules);
    channels.sort();
    return channels;
}

} // namespace

Q_DECLARE_METATYPE(Typing)

// A reference value taken from a channel of the web bridge, in service mode: the channel the link
// editor offers, the one typed over it, and what the project then holds.
class TestLinkEditorBridgeChannel : public QObject {
    Q_OBJECT
private slots:
    void theChannelShownIsTheChannelStored_data();
    void theChannelShownIsTheChannelStored();

private:
    const TextBoxGuard guard_;
};

void TestLinkEditorBridgeChannel::theChannelShownIsTheChannelStored_data() {
    QTest::addColumn<QList<int>>("used");
    QTest::addColumn<Typing>("typing");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("offered");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("named");
    QTest::addColumn<QStringList>("presets");
    QTest::newRow("offered after 250") << QList<int>{250} << Typing::None << "" << "251" << "251"
                                       << QStringList{"250", "251"} << QStringList{"FA", "FB"};
    QTest::newRow("9 typed over 2") << QList<int>{1} << Typing::AfterCaption << "9" << "2" << "9"
                                    << QStringList{"1", "9"} << QStringList{"01", "09"};
    QTest::newRow("249 typed over 12") << QList<int>{11} << Typing::AfterBox << "249" << "12" << "249"
                                       << QStringList{"11", "249"} << QStringList{"0B", "F9"};
    QTest::newRow("9 typed, the bridge chosen again") << QList<int>{1} << Typing::AfterBoxThenAgain << "9" << "2"
                                                      << "9" << QStringList{"1", "9"} << QStringList{"01", "09"};
    QTest::newRow("the last channel used") << QList<int>{255, 1} << Typing::None << "" << "2" << "2"
                                           << QStringList{"1", "2", "255"} << QStringList{"01", "02", "FF"};
}

// The link stores the channel its box shows at OK, that channel's row is the one named as used, and
// programming presets that channel.
void TestLinkEditorBridgeChannel::theChannelShownIsTheChannelStored() {
    QFETCH(QList<int>, used);
    QFETCH(Typing, typing);
    QFETCH(QString, typed);
    QFETCH(QString, offered);
    QFETCH(QString, stored);
    QFETCH(QStringList, named);
    QFETCH(QStringList, presets);
    LinkEditorHarness h(QStringLiteral("link_editor.sql"), nullptr, {QStringLiteral("window_walk_sensors.sql")});
    h.state.serviceMode.MODO_ASSISTENZA = QStringLiteral("SI");
    useChannels(h, used);
    test::backInFront(h.window);
    std::optional<ChannelChoice> choice;
    h.onAdvancedOptions = [&](AVANZATE& dialog) {
        if (!choice) {
            choice.emplace();
            chooseBridge(dialog, typing, typed, *choice);
        }
        test::click(dialog.findChild<QWidget*>(QStringLiteral("Label29_0")));
    };
    h.pickUser(QStringLiteral("Luce sala "), 9);
    h.pickCommand(QStringLiteral("Sonda luce"));
    h.clickOption(2);
    h.clickControl(QStringLiteral("Label29_0"));
    QTRY_VERIFY(choice && !QApplication::activeModalWidget());
    QCOMPARE(choice->entry, QStringLiteral("Tavro Web Bridge  canale ") + offered);
    QCOMPARE(choice->shown, offered);
    test::backInFront(h.window);
    h.store();
    QVERIFY(h.dialogs.shown().isEmpty());

    const QueryResult link = h.database.query(
        QStringLiteral("SELECT identificativoTX, numero_ingresso FROM associazioni WHERE identificativoRX = '0A0111/1' "
                       "AND nick_trasmittente = 'TAVRO_BRIDGE'"));
    QCOMPARE(link.count(), 1);
    QCOMPARE(link.row(0).text(QStringLiteral("numero_ingresso")), stored);
    QCOMPARE(link.row(0).text(QStringLiteral("identificativoTX")), QStringLiteral("FFFEFF/") + stored);
    QStringList namedRows;
    for (const ResultRow row : h.database.query(QStringLiteral(
             "SELECT numero_filo, nick FROM nick WHERE codice = 'FFFEFF' AND nick <> '' ORDER BY ID"))) {
        const QString channel = row.text(QStringLiteral("numero_filo"));
        QCOMPARE(row.text(QStringLiteral("nick")), QStringLiteral("CANALE  ") + channel);
        namedRows.append(channel);
    }
    QCOMPARE(namedRows, named);
    QCOMPARE(presetChannels(h), presets);
}

QTEST_MAIN(TestLinkEditorBridgeChannel)
#include "tst_link_editor_bridge_channel.moc"
