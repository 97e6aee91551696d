#pragma once

#include "bus/bus_link.h"
#include "bus/port_catalogue.h"
#include "common/state/program_state.h"
#include "support/fake_transport.h"
#include "support/scripted_dialog_service.h"
#include "support/test_folder.h"
#include "support/virtual_clock.h"
#include "texts/interface_texts.h"

namespace quendel::test {

// The bus link on a fake transport, with a catalogue of `portCount` machine ports named
// "/dev/ttyFAKE1", "/dev/ttyFAKE2"..., Italian texts and a virtual clock. Every device path exists
// but those in `goneDevices`.
struct BusFixture {
    explicit BusFixture(int portCount = 0)
        : catalogue(
              folder.folder(),
              [portCount] {
                  QList<PortCatalogue::MachinePort> ports;
                  for (int i = 1; i <= portCount; ++i) {
                      ports.append({port(i), QStringLiteral("fake port")});
                  }
                  return ports;
              },
              [this](const QString& path) { return !goneDevices.contains(path); }) {
        state.interface.INDICE_TESTI = QStringLiteral("1");
        texts.setLanguage(Language::Italian);
    }

    static QString port(int number) { return QStringLiteral("/dev/ttyFAKE%1").arg(number); }

    TestFolder folder;
    ProgramState state;
    InterfaceTexts texts{state.interface};
    QStringList goneDevices;
    PortCatalogue catalogue;
    FakeTransport transport;
    BusLink link{state.bus, state.session, transport, catalogue};
    ScriptedDialogService dialogs;
    VirtualClock clock;
};

} // namespace quendel::test
