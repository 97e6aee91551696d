// The scan panel of the project window: the installation scan's found and missing modules, and the
// insertion of the missing ones through the module editor.
#include "bus/bus_scan.h"
#include "common/dialog_service.h"
#include "common/navigator.h"
#include "common/state/program_state.h"
#include "common/ui/picture_button.h"
#include "common/ui/text_box_guard.h"
#include "common/ui/window_style.h"
#include "shell/shell_services.h"
#include "shell/ui/project_window.h"
#include "store/database_guard.h"
#include "texts/interface_texts.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>

namespace quendel {

namespace {

// Indices into services_.texts. offLineText is compared with the bus line status to tell that the
// line is offline. scanEntryText restores the scan entry's caption once a scan ends.
constexpr int offLineText = 101;
constexpr int scanEntryText = 45;

const QString scanningText = QStringLiteral("SCANSIONE  IN  CORSO . . . . . . . ");
const QString scanOverText = QStringLiteral("SCANSIONE  TERMINATA");
const QString stopScanCaption = QStringLiteral("SOSPENDI SCANSIONE");
const QString insertQuestion = QStringLiteral("RILEVATI MODULI NON INSERITI NEL PROGETTO\r\nVUOI INSERIRLI ?");
const QString insertTitle = QStringLiteral(" S C A N S I O N E      I M P I A N TO   ");
const QString stopInsertingQuestion = QStringLiteral("VUOI SOSPENDERE L'INSERIMENTO ?");
// The title is built from runs of 20, 17 and 32 spaces around the two spaced words.
const QString stopInsertingTitle = QString(20, u' ') + QStringLiteral("S C A N S I O N E") + QString(17, u' ') +
                                   QStringLiteral("I M P I A N TO") + QString(32, u' ');

// One of the scan panel's two code lists. The 12-point monospace font keeps codes of equal length
// lined up in columns. Qt parenting gives the list to the panel.
QListWidget* newCodeList(QFrame* panel, const QString& name, const QString& tip, const QRect& place) {
    auto* list = new QListWidget(panel);
    list->setObjectName(name);
    list->setGeometry(place);
    list->setToolTip(tip);
    QFont font = list->font();
    font.setFamily(QStringLiteral("Monospace"));
    font.setPointSize(12);
    list->setFont(font);
    list->setStyleSheet(QStringLiteral("QListWidget { background: #f4f7fb; color: #101418; border: 2px solid #4f9fe0;"
                                       " border-radius: 5px; }"));
    return list;
}

// The bold caption shown above one of the lists. Its transparent background lets the panel's own
// style show through.
QLabel* newListCaption(QFrame* panel, const QString& name, const QString& text, const QRect& place) {
    auto* caption = new QLabel(text, panel);
    caption->setObjectName(name);
    caption->setGeometry(place);
    caption->setStyleSheet(QStringLiteral("color: #9fd8ff; background: transparent; font-weight: bold;"));
    return caption;
}

// Collects the text of each row, in list order. An empty list gives an empty QStringList. It hands
// the found codes to modulesMissingFromProject.
QStringList itemTexts(const QListWidget& list) {
    QStringList texts;
    for (int i = 0; i < list.count(); ++i) {
        texts.append(list.item(i)->text());
    }
    return texts;
}

} // namespace

// Creates the panel once: a status line, two captioned lists side by side and a hidden progress
// bar. It then wires the bus scan's signals to them. Example: listWidth = (464 - 36) / 2 = 214 and
// the right column starts at 2 * 12 + 214 = 238, so 12 + 214 + 12 + 214 + 12 fills the 464-pixel
// width exactly.
void Form3::buildScanPanel() {
    scanPanel_ = new QFrame(this);
    scanPanel_->setObjectName(QStringLiteral("Frame5"));
    // Between the main menu's captions and the utility panel, below the help marker: the menu stays
    // readable while the scan runs.
    const int width = 464;
    const int margin = 12;
    const int listWidth = (width - 3 * margin) / 2;
    scanPanel_->setGeometry(330, 46, width, 400);
    styleInputPanel(*scanPanel_);
    scanStatus_ = new QLabel(scanPanel_);
    scanStatus_->setObjectName(QStringLiteral("Label9"));
    scanStatus_->setGeometry(margin, 8, width - 2 * margin, 28);
    styleMenuCaption(*scanStatus_);
    const int rightColumn = 2 * margin + listWidth;
    QLabel* foundCaption = newListCaption(scanPanel_, QStringLiteral("foundCaption"), QStringLiteral("MODULI RILEVATI"),
                                          QRect(margin, 40, listWidth, 22));
    QLabel* missingCaption = newListCaption(scanPanel_, QStringLiteral("missingCaption"),
                                            QStringLiteral("NON PRESENTI NEL PROGETTO"),
                                            QRect(rightColumn, 40, listWidth, 22));
    foundList_ = newCodeList(scanPanel_, QStringLiteral("List1"), QStringLiteral("MODULI RILEVATI"),
                             QRect(margin, 64, listWidth, 284));
    missingList_ = newCodeList(scanPanel_, QStringLiteral("List2"),
                               QStringLiteral("MODULI RILEVATI MA NON PRESENTI NEL PROGETTO"),
                               QRect(rightColumn, 64, listWidth, 284));
    // Each caption names the list under it.
    captionNames(*foundCaption, *foundList_);
    captionNames(*missingCaption, *missingList_);
    scanProgress_ = new QProgressBar(scanPanel_);
    scanProgress_->setObjectName(QStringLiteral("ProgressBar7"));
    scanProgress_->setGeometry(margin, 362, width - 2 * margin, 22);
    // BusScan::progress feeds setValue directly, so the bar is full when the reported value
    // reaches BusScan::lastSweepAddress.
    scanProgress_->setRange(0, BusScan::lastSweepAddress);
    scanProgress_->setTextVisible(false);
    // Hidden until AVVIA_SCANSIONE starts a scan.
    scanProgress_->hide();

    connect(&scan_, &BusScan::progress, scanProgress_, &QProgressBar::setValue);
    // Each found code is appended and selected, so the list follows the scan as it grows.
    connect(&scan_, &BusScan::moduleFound, this, [this](const QString& code) {
        foundList_->addItem(code);
        foundList_->setCurrentRow(foundList_->count() - 1);
    });
    connect(&scan_, &BusScan::ended, this, &Form3::scanEnded);
}

// Handler of the scan entry. Presses are ignored while a comparison runs. If the line status
// equals the offline text, the connection dialog is offered first, and the handler gives up unless
// the line is online afterwards. A press during an active scan stops it. Otherwise a fresh scan
// starts with empty lists.
void Form3::AVVIA_SCANSIONE() {
    if (comparing_) {
        return;
    }
    ProgramState& state = services_.state;
    if (state.bus.STATO_LINEA == services_.texts.text(offLineText)) {
        services_.navigator.showConnectionDialog();
        refreshLineStatus();
        if (!state.bus.onLine()) {
            return;
        }
    }
    // The panel is shown before the active check, so the stop branch also leaves it visible.
    showScanPanel(true);
    if (scan_.active()) {
        scan_.stop();
        return;
    }
    // A refused start hides the panel again and warns the user. The lists keep whatever the last
    // scan left in them.
    if (scan_.start() == BusScan::Start::RefusedDuringProgramming) {
        showScanPanel(false);
        services_.dialogs.message(QString::fromLatin1(scanRefusedDuringProgrammingText), {},
                                  DialogService::Buttons::Ok, DialogService::Icon::Warning);
        return;
    }
    // While the scan runs, the entry's caption reads as a stop, and the same entry now takes the
    // stop branch above.
    scanCaption_->setText(stopScanCaption);
    scanStatus_->setText(scanningText);
    foundList_->clear();
    missingList_->clear();
    scanProgress_->setValue(0);
    scanProgress_->show();
}

// Restores the entry caption and status line and hides the bar, then compares the found codes with
// the project.
void Form3::scanEnded() {
    scanProgress_->hide();
    scanCaption_->setText(services_.texts.text(scanEntryText));
    scanStatus_->setText(scanOverText);
    CONFRONTA_MODULI_RILEVATI();
}

// Fills the missing list with the found codes that the project's module combo lacks.
// CONFRONTO_IN_CORSO is set in the shared state only for the length of that fill. Then, if any are
// missing, it may ask to insert them. finishComparison runs after every outcome: empty list,
// read-only project, No, or insertion.
void Form3::CONFRONTA_MODULI_RILEVATI() {
    ModuleEntryState& entry = services_.state.moduleEntry;
    entry.CONFRONTO_IN_CORSO = true;
    missingList_->clear();
    QStringList projectEntries;
    for (int i = 0; i < moduleList_->count(); ++i) {
        projectEntries.append(moduleList_->itemText(i));
    }
    missingList_->addItems(modulesMissingFromProject(itemTexts(*foundList_), projectEntries));
    entry.CONFRONTO_IN_CORSO = false;

    // comparing_ stays true through the dialogs and the insertion, so a scan entry press meanwhile
    // returns at once.
    comparing_ = true;
    // A project that cannot be written takes no module: the user is told so rather than asked.
    if (missingList_->count() > 0 && !refusingReadOnlyEdit(services_.dialogs, services_.texts, services_.database) &&
        services_.dialogs.message(insertQuestion, insertTitle, DialogService::Buttons::YesNo,
                                  DialogService::Icon::Question) == DialogService::Answer::Yes) {
        // Reached only with a non-empty list, a writable project and a Yes. The count is checked
        // first, so an empty list shows neither dialog.
        insertMissingModules();
    }
    finishComparison();
}

// Inserts the missing codes one by one. For each, it selects the row, adds the code to the
// project's combo and sets the shared module code and its type. It then opens the module editor
// through APRI_FORM, which works on that shared state.
void Form3::insertMissingModules() {
    ProgramState& state = services_.state;
    for (int i = 0; i < missingList_->count(); ++i) {
        missingList_->setCurrentRow(i);
        // left(6) takes a text shorter than six characters whole. mid(4, 2) then gives fewer
        // characters or none. Example: "ABCD12" gives type "12".
        const QString code = missingList_->item(i)->text().left(6);
        moduleList_->addItem(code);
        state.module.CODICE_MODULO = code;
        state.moduleEntry.TIPO_CODICE_MODULO = code.mid(4, 2);
        if (!APRI_FORM()) {
            // The project failed (the user has been told why): the next modules would fail alike.
            return;
        }
        // No question follows the last module, since i + 1 < count fails there. A Yes returns at
        // once, leaving the later rows out of the project.
        if (i + 1 < missingList_->count() &&
            services_.dialogs.message(stopInsertingQuestion, stopInsertingTitle, DialogService::Buttons::YesNo,
                                      DialogService::Icon::Question,
                                      DialogService::Answer::Yes) == DialogService::Answer::Yes) {
            return;
        }
    }
}

void Form3::finishComparison() {
    comparing_ = false;
    // The scan panel closes with the utility panel that started the scan: the keyboard in one of its
    // lists goes to the entry that opens the utility panel, where it goes from the scan entry, rather
    // than on to the next control (the line monitor's button, which a Space typed next would press).
    const QWidget* keyboard = QApplication::focusWidget();
    // Focus is sampled before load() and before the panel is hidden, because hiding the panel
    // moves the keyboard out of it.
    const bool keyboardInScan = keyboard != nullptr && scanPanel_->isAncestorOf(keyboard);
    load();
    showScanPanel(false);
    if (keyboardInScan) {
        menu_[static_cast<std::size_t>(menu::utility)]->setFocus(Qt::OtherFocusReason);
    }
}

// Showing swaps the help panel for the scan panel and raises the scan panel above its siblings.
// Hiding restores the help panel only when AIUTO_ATTIVO is non-zero.
void Form3::showScanPanel(bool shown) {
    if (shown) {
        helpPanel_->hide();
        scanPanel_->show();
        scanPanel_->raise();
        return;
    }
    scanPanel_->hide();
    helpPanel_->setVisible(services_.state.interface.AIUTO_ATTIVO != 0);
}

} // namespace quendel
