#pragma once

#include "bus/bus_link.h"
#include "bus/port_catalogue.h"
#include "common/state/program_state.h"
#include "common/ui/picture_button.h"
#include "links/ui/advanced_options_dialog.h"
#include "links/ui/link_editor_window.h"
#include "store/project_database.h"
#include "support/fake_transport.h"
#include "support/fixtures.h"
#include "support/recording_navigator.h"
#include "support/scripted_dialog_service.h"
#include "support/test_folder.h"
#include "support/virtual_clock.h"
#include "support/visible_window.h"
#include "support/window_test_support.h"
#include "texts/interface_texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTimer>
#include <QApplication>
#include <QRadioButton>
#include <QTest>

namespace quendel::test {

// The link editor window on the link editor project, in Italian at the advanced level, with a
// scripted dialog service (or the given one, the program's real message boxes, say) and a recording
// navigator. `moreRows` names fixtures whose rows are added to the project.
struct LinkEditorHarness {
    explicit LinkEditorHarness(const QString& fixture = QStringLiteral("link_editor.sql"),
                               DialogService* askingInstead = nullptr, const QStringList& moreRows = {})
        : catalogue(folder.folder(), [] { return QList<PortCatalogue::MachinePort>{}; }) {
        state.interface.INDICE_TESTI = QStringLiteral("1");
        state.interface.LIVELLO_PROGRAMMAZIONE = 3;
        texts.setLanguage(Language::Italian);
        const QString path = folder.filePath(QStringLiteral("Prova.MRB"));
        buildProjectFromFixture(path, fixture);
        for (const QString& rows : moreRows) {
            buildProjectFromFixture(path, rows, false);
        }
        database.open(path);
        window = new Form9(
            LinkEditorWindowServices{LinkEditorServices{state, database, askingInstead ? *askingInstead : dialogs,
                                                        texts, navigator},
                                     link, clock});
        window->show();
        window->CARICA_COMBO();
        // A person who confirms the advanced-options dialog as soon as it shows, unless a test
        // takes the dialog in hand itself.
        advancedOptionsConfirmer.setInterval(5);
        QObject::connect(&advancedOptionsConfirmer, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<AVANZATE*>(QApplication::activeModalWidget());
            // The person acts once the dialog has come up in front, with the keyboard in it.
            if (dialog && dialog->isVisible() &&
                QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; })) {
                if (onAdvancedOptions) {
                    onAdvancedOptions(*dialog);
                } else {
                    // The OK of the panel shown: the options' or the effect's.
                    auto* options = dialog->findChild<QWidget*>(QStringLiteral("Frame1"));
                    click(dialog->findChild<QWidget*>(options && options->isVisible()
                                                          ? QStringLiteral("Label29_0")
                                                          : QStringLiteral("Label29_1")));
                }
            }
        });
        advancedOptionsConfirmer.start();
    }
    ~LinkEditorHarness() { delete window.data(); }

    template <typename T = QWidget> T* control(const QString& name) const {
        T* found = window->findChild<T*>(name);
        if (!found) {
            qFatal("no control %s", qPrintable(name));
        }
        return found;
    }
    QComboBox* users() const { return control<QComboBox>(QStringLiteral("Combo_UTILIZZATORI")); }
    QComboBox* commands() const { return control<QComboBox>(QStringLiteral("Combo_COMANDI")); }
    QRadioButton* option(int i) const { return control<QRadioButton>(controlArrayName("Option1", i)); }

    // Types `text` into a time box in place of what it holds.
    void typeTime(const QString& box, const QString& text) { retype(control<QLineEdit>(box), text); }
    // Picks the entry with `text` (the first, or the one with `key` when given) from the open list.
    static void pick(QComboBox* list, const QString& text, qint64 key = -1) {
        chooseEntry(list, text, key < 0 ? QVariant() : QVariant(key));
    }
    void pickUser(const QString& text, qint64 key = -1) { pick(users(), text, key); }
    void pickCommand(const QString& text, qint64 key = -1) { pick(commands(), text, key); }
    void clickOption(int i) { click(option(i)); }
    void clickControl(const QString& name) { click(control(name)); }
    void store() { clickControl(QStringLiteral("Image4_1")); }
    // The group builder opened from the user list and brought in front, with RELE chosen from the
    // keyboard (Tab to it, Space); nullptr when it did not come up or Tab did not reach RELE.
    QWidget* openGroupBuilderOnRelaysByKeyboard() {
        pickUser(QStringLiteral("CREA GRUPPO"));
        QWidget* builder = visibleWindow("Form17");
        if (builder == nullptr) {
            return nullptr;
        }
        builder->activateWindow();
        auto* relays = builder->findChild<QRadioButton*>(QStringLiteral("Option1_1"));
        if (!QTest::qWaitForWindowActive(builder) || !tabTo(relays)) {
            return nullptr;
        }
        QTest::keyClick(relays, Qt::Key_Space);
        return builder;
    }
    // The alarm light driven by a switch, in the first mode offered, with its blink panel open.
    void openAlarmLightBlink() {
        pickUser(QStringLiteral("Spia allarme"), 200040);
        pickCommand(QStringLiteral("Interruttore"));
        clickOption(option(1)->isVisible() ? 1 : 2);
        clickControl(QStringLiteral("Option2_1"));
    }
    QStringList visibleOptions() const {
        QStringList shown;
        for (int i = 1; i <= 9; ++i) {
            if (option(i)->isVisible()) {
                shown.append(option(i)->text());
            }
        }
        return shown;
    }
    QStringList lines(const QString& listName) const {
        QStringList out;
        auto* list = control<QListWidget>(listName);
        for (int i = 0; i < list->count(); ++i) {
            out.append(list->item(i)->text());
        }
        return out;
    }

    // The link editor on line: the bus link open on a device of the test's folder.
    void goOnLine() {
        const QString device = folder.filePath(QStringLiteral("tty-bus"));
        QFile file(device);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(catalogue.addDevicePath(device));
        link.setPortNumber(1);
        QVERIFY(link.open());
    }
    // The bytes of each write to the bus since the `from`th.
    QList<QByteArray> sentSince(qsizetype from) const {
        QList<QByteArray> sent;
        for (qsizetype i = from; i < transport.writes().size(); ++i) {
            sent.append(transport.writes().at(i).bytes);
        }
        return sent;
    }

    // Every row of `associazioni` in ID order: ID and then every column, joined by "|".
    QStringList linkRows() const {
        QStringList out;
        const QueryResult result = database.query(QStringLiteral(
            "SELECT ID, identificativoRX, numero_uscita, nick_ricevente, identificativoTX, numero_ingresso, "
            "nick_trasmittente, opzione, tempo_on1, tempo_on2, modo_, on_, off_, note, tempo_off1, tempo_off2, "
            "\"and\", minuto, ora, giorno, settimana, dato13 FROM associazioni ORDER BY ID"));
        const QStringList columns{"ID", "identificativoRX", "numero_uscita", "nick_ricevente", "identificativoTX",
                                  "numero_ingresso", "nick_trasmittente", "opzione", "tempo_on1", "tempo_on2", "modo_",
                                  "on_", "off_", "note", "tempo_off1", "tempo_off2", "and", "minuto", "ora", "giorno",
                                  "settimana", "dato13"};
        for (qsizetype r = 0; r < result.count(); ++r) {
            QStringList values;
            for (const QString& column : columns) {
                values.append(result.row(r).text(column));
            }
            out.append(values.join(u'|'));
        }
        return out;
    }

    TestFolder folder;
    ProgramState state;
    InterfaceTexts texts{state.interface};
    ProjectDatabase database;
    ScriptedDialogService dialogs;
    RecordingNavigator navigator;
    PortCatalogue catalogue;
    FakeTransport transport;
    BusLink link{state.bus, state.session, transport, catalogue};
    VirtualClock clock;
    QTimer advancedOptionsConfirmer;
    std::function<void(AVANZATE&)> onAdvancedOptions;
    QPointer<Form9> window;
};

// A plain link between a push-button and a relay, its times panel open.
inline void openTimes(LinkEditorHarness& h) {
    h.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(h.window));
    h.pickUser(QStringLiteral("Luce sala "), 9);
    h.pickCommand(QStringLiteral("Puls sala"));
    h.clickOption(2);
    QVERIFY(h.control("Frame9")->isVisible());
}

// A click on the part of a swatch band that shows beside its row of fields, where a person clicks it.
inline void clickBand(QWidget* band) {
    QVERIFY(band && band->isVisible());
    const QPoint at(3, band->height() / 2);
    QCOMPARE(band->parentWidget()->childAt(band->mapToParent(at)), band);
    QTest::mouseClick(band, Qt::LeftButton, {}, at);
}

// Columns of a row of LinkEditorHarness::linkRows().
enum LinkColumn { TempoOn1 = 8, TempoOn2 = 9, Modo = 10, On = 11, Off = 12, TempoOff1 = 14, TempoOff2 = 15, And = 16,
                  Minuto = 17 };

inline QString column(const QString& row, int index) {
    return row.section(u'|', index, index);
}

// A row of the light effect of a stored RGB link (On MAX, Off MIN, Minuto START) from its three
// parameter rows, red, green and blue; a dimmer link has the one.
inline QStringList storedRow(const QStringList& rows, int index) {
    QStringList colour;
    for (qsizetype k = 0; k < 3 && 2 * k + 1 < rows.size(); ++k) {
        colour.append(column(rows.at(2 * k + 1), index));
    }
    return colour;
}

} // namespace quendel::test
