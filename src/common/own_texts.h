#pragma once

#include "common/language.h"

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
    // The title of a warning, as the catalogue gives it, for windows that have no catalogue.
    WarningTitle,
    // A typed value outside its field; "%1" is the field's largest value.
    ValueOutOfRange,
    // The program folder ("%1") cannot be written, though no other copy of the program runs.
    ProgramFolderNotWritable,
    // The project ("%1") is open for writing in another copy of the program.
    ProjectOpenElsewhere,
    // The project file ("%1") was deleted or moved while open.
    ProjectFileGone,
    // The project ("%1") or its folder cannot be written.
    ReadOnlyProject,
    // A failed save or read of the project: what failed, then why.
    ProjectChangesNotSaved,
    ProjectNotRead,
    FailureReadOnly,
    FailureLocked,
    FailureDiskFull,
    FailureRefused,
    FailureDamaged,
    FailureUnreachable,
    FailureUnexpected,
    // The database's own words ("%1") after the sentence that explains them.
    TechnicalDetails,
    // A failed export to the file "%1".
    ExportFailed,
};

// The text in `language`.
QString ownText(OwnText text, Language language);

// The text in `language` with "%1" replaced by `path`, written as the system writes paths.
QString ownTextWithPath(OwnText text, Language language, const QString& path);

} // namespace quendel
