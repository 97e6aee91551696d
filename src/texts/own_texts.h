#pragma once

#include "texts/language.h"

#include <QString>

namespace quendel {

// The texts of controls and messages this program has beyond the numbered catalogue (the service
// tests, the device list of the connection window, the pulled-out adapter...), each in the four
// languages. Captions whose Italian wording is part of the product stay where they are used.
enum class OwnText {
    // The connection window's device list.
    DevicePathPlaceholder,
    AddDevice,
    RemoveDevice,
    RemoveDeviceTip,
    RefreshListTip,
    DeviceNotAdded,
    // The pulled-out adapter; "%1" is its device path.
    PortLost,
    // The start window's service tests.
    TestAddressTip,
    ReadRegister,
    ReadRegisterTip,
    TestRecord1,
    TestRecord1Tip,
    TestRecord2,
    TestRecord2Tip,
    TestAddressNeedsFourDigits,
    // The placeholder of the link editor's module code boxes.
    ModuleCodePlaceholder,
};

// The text in `language`.
QString ownText(OwnText text, Language language);

} // namespace quendel
