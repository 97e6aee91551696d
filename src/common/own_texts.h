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
    // The start window's subtitle under the program's name.
    StartSubtitle,
    // The placeholder of the link editor's module code boxes.
    ModuleCodePlaceholder,
    // The title of a warning, as the catalogue gives it, for windows that have no catalogue.
    WarningTitle,
    // A typed value outside its field; "%1" and "%2" are the field's smallest and largest values.
    ValueOutOfRange,
    // The program folder ("%1") cannot be written, though no other copy of the program runs: its
    // permissions forbid it, or the disk it is on is full.
    ProgramFolderNotWritable,
    ProgramFolderDiskFull,
    // The project ("%1") is open for writing in another copy of the program.
    ProjectOpenElsewhere,
    // The project file ("%1") was deleted or moved while open.
    ProjectFileGone,
    // The open project's file "%1" was renamed or moved to "%2", kept only under another name the
    // program cannot know, deleted or moved to another disk, or replaced by another file; the program
    // closed the project, and its windows with the edits not yet saved.
    ProjectFileMoved,
    ProjectFileNameUnknown,
    ProjectFileDeleted,
    ProjectFileReplaced,
    // The open project's file "%1" was overwritten in place or cut short by another program: the
    // program closed the project without writing into the file again; then what became of the changes
    // it held in the file's log: set aside in the file "%1", none held, or still in use by another copy.
    ProjectFileOverwritten,
    OverwrittenLogSetAside,
    OverwrittenLogNothingHeld,
    OverwrittenLogInUse,
    // A change refused because the project's file "%1" was overwritten in place by another program.
    ProjectFileOverwrittenNotSaved,
    // The name the log of an overwritten project file is set aside under: "%1" the file's name, "%2"
    // when.
    OverwrittenProjectLogName,
    ProjectWindowsClosed,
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
    // An export stopped before its end.
    ExportInterrupted,
    // A failure nothing else caught, before its cause.
    OperationFailed,
    // Why a file ("%1") picked as a project cannot be opened.
    FileMissing,
    FileOldFormat,
    FileNotAProject,
    FileDamaged,
    FileWithForeignLog, // another file's log lies beside it, "%1-wal"
    // A project or sample ("%1") whose indexes disagree with the rows of its tables, wherever that is
    // found: the damage named, before what it means there.
    DamagedIndexes,
    // A project ("%1") whose rows and indexes disagree, found after it was opened: it is only viewed.
    // At once, then the damage named (DamagedIndexes) with what it means for the open project, then
    // the offer to rebuild its indexes once a copy ("%1") of it as it is has been kept.
    DamagedProjectViewingOnly,
    DamagedProjectFound,
    DamagedProjectRepairQuestion,
    // The outcome of the rebuild of the project "%1", whose copy as it was is "%2"; the copy that could
    // not be made as "%1", before why.
    DamagedProjectRepaired,
    DamagedProjectNotRepaired,
    DamagedProjectCopyNotKept,
    // What the kept copy of a damaged file is, in its name.
    CopyBeforeRepair,
    // A new project not created: a log or journal ("%1") that is not of any file lies under its name.
    NewProjectBesideForeignLog,
    // An export not written: "%2", the log or journal beside the file it would replace ("%1"), holds pages.
    ExportBesideForeignLog,
    FileLacksTable,  // "%2": the table
    FileLacksColumn, // "%2": the column, "%3": its table
    // A project database asked for while none is open, or whose connection is gone.
    NoProjectOpen,
    ProjectConnectionLost,
    // A change given up half-way, undone as a whole.
    ChangeCancelled,
    // A module's points that do not match its stored rows: the point table has fewer rows than the
    // module ("%1"); the module "%1" has "%2" rows in the project, not "%3".
    PointTableShort,
    ModuleRowsMismatch,
    // A link row that names no command point or no user point, refused by the link store.
    LinkRowWithoutPoints,
    // A new project ("%1") whose file could not be made, and why ("%2").
    ProjectNotCreated,
    // The template of new projects ("%1"), chosen where a project is asked for.
    TemplateNotAProject,
    // An export's new file that could not be made in the folder "%1", or put in the place of the file
    // "%1"; "%2" says why.
    ExportFileNotCreated,
    ExportFileNotReplaced,
    // The folder of an export ("%1") that could not be made.
    ExportFolderNotCreated,
    // A project without the module table that an export copies.
    ProjectWithoutModuleTable,
    // The checks of the sample project a clone reads from. "%1" is what was refused (one of the
    // Sample... values), "%2" where it sits, "%3" the value.
    SampleInvalidValue,
    SampleName,
    SampleDisplayText,
    SampleModuleCode,
    SampleLink,
    // Where a refused value of the sample sits: module "%1", row "%2"; link "%1".
    SampleModuleRow,
    SampleLinkRow,
    // "%1" where, "%2" the column, "%3" its length.
    SampleValueTooLong,
    // "%1" the links held, "%2" the most allowed.
    SampleTooManyLinks,
    // The sample "%1" that the database could not read, before why.
    SampleNotRead,
    // What the damage of a sample's indexes (named by DamagedIndexes before it) means for a clone.
    SampleDamagedIndexes,
    // The outcome of a clone run.
    CloneFailed,
    NothingToClone,
    CloneGroupNameInvalid,
    // A clone whose bridge links find no free channel of the web bridge in the project.
    CloneNoFreeBridgeChannel,
    // "%1": the codes of the modules left out.
    SampleModulesGone,
    // A print to the file "%1", refused: it is a project or one's log.
    PrintIntoProject,
    // The programming report saved in the file "%1", or not saved there; the reason follows the latter.
    ReportSaved,
    ReportNotSaved,
    // The badge reader's cards: a key or pasted text a card box cannot take; an event whose list
    // already holds the most cards ("%1").
    CardCodeRefused,
    ColourCodeRefused,
    ChooseFromTheList,
    CardListFull,
    // A card code ("%1") typed that the event already held: the typing took it out of the list.
    CardRemoved,
    // A card code left incomplete in a card box at a save: one line per box ("%1" the event as the
    // window shows it, "%2" what the box holds), then the question over those lines ("%1").
    IncompleteCardCodeIn,
    IncompleteCardCodes,
    // A typed key, or a character of pasted text, that a box's character set does not hold: the
    // characters a box of digits, of hexadecimal digits, of a name or of a module's name takes.
    DigitsOnly,
    HexadecimalDigitsOnly,
    NameCharactersOnly,
    ModuleNameCharactersOnly,
    // A click on a box that only shows a value: the tip at the box says it takes no typing, and where
    // the value is set when a control beside it sets it.
    ShownValueOnly,
    ShownValueSetBeside,
    // A 0 typed where 0 stands for the module's default; "%1" is that default, "%2" the field's
    // largest value.
    ZeroStandsForDefault,
    // A key that a SI / NO field does not take: the keys that switch it.
    YesNoKeys,
    // A display message ("%1", as the editor names it) whose text is too short to keep what was typed
    // for it, before the lines of what it does not keep; then the question whether to save all the same.
    ShortMessageKeepsLess,
    SaveAllTheSame,
    // A character typed on a control that is pressed, not typed into (a picture button, a switch):
    // how it is used instead.
    PressedNotTyped,
    // A character typed on a control used with the mouse and the arrow keys (a slider, a page shown).
    NotTypedHere,
    // A character typed on a list that finds no entry beginning with what was typed ("%1").
    NoEntryBeginsWith,
    // A character or Backspace typed into a clone row's code box that holds a whole code already: how
    // the code is changed.
    CloneCodeComplete,
    // A character typed into a box that holds as many as it takes ("%1").
    BoxFull,
    // The web bridge chosen as the source of a reference value with no channel in "FORZA CANALE TWB".
    BridgeChannelMissing,
    // A new text goes above this line, and lastOwnText names it when it is the last.
};

// The last of the texts, so that all of them can be walked.
inline constexpr OwnText lastOwnText = OwnText::BridgeChannelMissing;

// The text in `language`.
QString ownText(OwnText text, Language language);

// The text in `language` with "%1" replaced by `path`, written as the system writes paths.
QString ownTextWithPath(OwnText text, Language language, const QString& path);

} // namespace quendel
