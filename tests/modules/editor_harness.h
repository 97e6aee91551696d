/*
 * Gathers in one struct the objects a module-editor test needs: a project built from a fixture in
 * a temporary folder and opened in the database, program state primed with five module codes, and
 * the module editor wired to all of them. Members are initialised in declaration order, so each is
 * declared after what it is built from: the link comes after the transport and the catalogue, the
 * commands after the link, and the editor last. Tests call open to load a module and goOnLine to
 * open the link on port 1. They then read back frames and rows.
 */
#pragma once

#include "bus/bus_link.h"
#include "bus/module_commands.h"
#include "bus/port_catalogue.h"
#include "common/state/program_state.h"
#include "modules/module_editor.h"
#include "modules/serial_check.h"
#include "store/project_database.h"
#include "support/fake_transport.h"
#include "support/fixtures.h"
#include "support/recording_navigator.h"
#include "support/scripted_dialog_service.h"
#include "support/test_folder.h"
#include "support/virtual_clock.h"
#include "texts/interface_texts.h"

#include <QStringList>

namespace quendel::test {

// The module editor's world: the editor project of tests/fixtures, Italian texts, a scripted dialog
// service, a recording navigator and the bus link on a fake transport with one port.
struct EditorHarness {
    EditorHarness()
        : catalogue(folder.folder(), [] { return QList<PortCatalogue::MachinePort>{{port, QStringLiteral("fake")}}; }) {
        state.interface.INDICE_TESTI = QStringLiteral("1");
        texts.setLanguage(Language::Italian);
        const QString path = folder.filePath(QStringLiteral("Prova.MRB"));
        buildProjectFromFixture(path, QStringLiteral("module_editor.sql"));
        database.open(path);
        // Six entries with index 0 left empty, so the five codes sit at indexes 1 to 5, matching
        // NUMERO_MODULI.
        state.modules.CODICI_MODULI = QStringList{QString(), "0A0A15", "0B0B11", "0C0C4A", "0D0D4A", "0E0E34"};
        state.modules.NUMERO_MODULI = 5;
    }

    // The editor opened on `code`, as the project window opens it.
    void open(const QString& code) {
        state.module.CODICE_MODULO = code;
        // The type is the two characters after the first four: for "0A0A15" it is "15".
        state.moduleEntry.TIPO_MODULO = code.mid(4, 2);
        editor.load();
        editor.activated();
    }

    void goOnLine() {
        state.bus.PORTA_COM = 1;
        link.setPortNumber(1);
        link.open();
    }

    QByteArrayList frames() const {
        // Only the bytes of each write are kept, in the order the fake transport recorded them.
        QByteArrayList written;
        for (const FakeTransport::Write& write : transport.writes()) {
            written.append(write.bytes);
        }
        return written;
    }

    // Every row of a query, its values joined by "|"; the select list names plain columns.
    QStringList rows(const QString& sql) const {
        // Column names are cut from between "SELECT " (7 characters) and " FROM ". Each keeps what
        // follows its last " AS ", without "DISTINCT ", so "SELECT DISTINCT a, b AS c FROM t"
        // reads columns a and c.
        const qsizetype from = sql.indexOf(QStringLiteral(" FROM "));
        QStringList columns = sql.mid(7, from - 7).split(u',');
        for (QString& column : columns) {
            column = column.section(QStringLiteral(" AS "), -1).remove(QStringLiteral("DISTINCT ")).trimmed();
        }
        QStringList lines;
        for (const ResultRow row : database.query(sql)) {
            QStringList values;
            for (const QString& column : columns) {
                values.append(row.text(column));
            }
            lines.append(values.join(u'|'));
        }
        return lines;
    }

    // A serial is the code with the checksum CALCOLA_CHECKSUM_CODICE computes for it appended.
    static QString serialOf(const QString& code) { return code + CALCOLA_CHECKSUM_CODICE(code); }

    inline static const QString port = QStringLiteral("/dev/ttyFAKE1");
    TestFolder folder;
    ProgramState state;
    InterfaceTexts texts{state.interface};
    ProjectDatabase database;
    ScriptedDialogService dialogs;
    RecordingNavigator navigator;
    PortCatalogue catalogue;
    FakeTransport transport;
    // Declared after the transport and the catalogue it is built from, so both exist when it is
    // constructed.
    BusLink link{state.bus, state.session, transport, catalogue};
    ModuleCommands commands{state.bus, link, dialogs, texts};
    VirtualClock clock;
    ModuleEditor editor{ModuleEditorServices{state, database, dialogs, texts, navigator, commands, clock}};
};

} // namespace quendel::test
