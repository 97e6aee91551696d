// The module entry panels of the project window: the serial-code box and the two module lists.
#include "common/clock.h"
#include "common/state/program_state.h"
#include "common/own_texts.h"
#include "common/ui/key_filter_installer.h"
#include "common/ui/refusal_tip.h"
#include "common/ui/twips.h"
#include "shell/shell_services.h"
#include "shell/ui/project_window.h"
#include "common/ui/window_style.h"
#include "common/ui/text_box_guard.h"
#include "store/database_guard.h"
#include "store/picker_entries.h"
#include "texts/interface_texts.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListView>

namespace quendel {

namespace {

constexpr int serialLength = 8;

// A list that takes only choices: whatever is typed into its edit field gives way to the prompt.
QComboBox* newPicker(QWidget* parent, const QString& name, const QRect& place) {
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    list->setGeometry(place);
    list->setEditable(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    list->setMaxVisibleItems(20);
    QFont font = list->font();
    font.setPointSize(11);
    font.setFamily(QStringLiteral("Monospace"));
    list->setFont(font);
    list->setStyleSheet(QStringLiteral("QComboBox { background: #f4f7fb; color: #101418; border: 2px solid #4f9fe0;"
                                       " border-radius: 5px; padding: 2px 6px; }"));
    return list;
}

QLabel* newPanelCaption(QFrame* panel, const QString& name, const QRect& place) {
    auto* caption = new QLabel(panel);
    caption->setObjectName(name);
    caption->setGeometry(place);
    caption->setWordWrap(true);
    styleHelpText(*caption);
    return caption;
}

} // namespace

void Form3::buildEntryPanels() {
    serialPanel_ = new QFrame(this);
    serialPanel_->setObjectName(QStringLiteral("Frame2"));
    // Right of the menu's longest caption in every language, level with the help panel.
    serialPanel_->setGeometry(twipsToPixels(4920), twipsToPixels(3500), 430, 170);
    styleInputPanel(*serialPanel_);
    serialPanel_->setMouseTracking(true);
    serialPanel_->installEventFilter(this);
    QLabel* serialCaption = newPanelCaption(serialPanel_, QStringLiteral("Label12"), QRect(18, 12, 394, 60));
    serialBox_ = new QLineEdit(serialPanel_);
    captionNames(*serialCaption, *serialBox_);
    serialBox_->setObjectName(QStringLiteral("Text3"));
    serialBox_->setGeometry(95, 90, 240, 50);
    serialBox_->setAlignment(Qt::AlignCenter);
    serialBox_->setMaxLength(serialLength);
    styleEntryBox(*serialBox_, 20);
    QFont serialFont = serialBox_->font();
    serialFont.setFamily(QStringLiteral("Monospace"));
    serialFont.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    serialBox_->setFont(serialFont);
    installKeyFilter(*serialBox_, KeyFilter::Hexadecimal, services_.texts.language());
    serialBox_->installEventFilter(this);
    connect(serialBox_, &QLineEdit::textChanged, this, &Form3::serialChanged);

    listsPanel_ = new QFrame(this);
    listsPanel_->setObjectName(QStringLiteral("Frame3"));
    // Right of the menu's longest caption in every language, level with the help panel.
    listsPanel_->setGeometry(twipsToPixels(4920), twipsToPixels(3500), 560, 190);
    styleInputPanel(*listsPanel_);
    listsPanel_->setMouseTracking(true);
    listsPanel_->installEventFilter(this);
    QLabel* listsCaption = newPanelCaption(listsPanel_, QStringLiteral("Label13"), QRect(18, 12, 524, 60));
    moduleList_ = newPicker(listsPanel_, QStringLiteral("Combo1"), QRect(18, 82, 524, 36));
    // The caption asks for a module by its code or its name: the module list.
    captionNames(*listsCaption, *moduleList_);
    pointList_ = newPicker(listsPanel_, QStringLiteral("Combo2"), QRect(18, 134, 524, 36));
    // Thousands of points: their texts are made as the list shows them, all of one height.
    pointEntries_ = new PickerEntriesModel(pointList_);
    pointList_->setModel(pointEntries_);
    if (auto* view = qobject_cast<QListView*>(pointList_->view())) {
        view->setUniformItemSizes(true);
    }
    connect(moduleList_, &QComboBox::activated, this, &Form3::moduleListChosen);
    connect(pointList_, &QComboBox::activated, this, &Form3::pointListChosen);
    const auto keepPrompt = [this](QComboBox* list, int promptText) {
        // The list takes the focus and hands it to its text box behind the event filters' back.
        list->installEventFilter(this);
        list->lineEdit()->installEventFilter(this);
        connect(list->lineEdit(), &QLineEdit::textEdited, this, [this, list, promptText] {
            list->setEditText(services_.texts.text(promptText));
            // No key is dropped in silence: the person is told how the list is chosen from.
            showRefusalTip(*list, ownText(OwnText::ChooseFromTheList, services_.texts.language()));
        });
    };
    keepPrompt(moduleList_, moduleListPromptText);
    keepPrompt(pointList_, pointListPromptText);
}

void Form3::serialChanged(const QString& text) {
    switch (moduleEntry_.serialChanged(text)) {
    case ModuleEntry::Typed::Incomplete:
        break;
    case ModuleEntry::Typed::Refused:
        serialBox_->clear();
        break;
    case ModuleEntry::Typed::Accepted:
        startEditorTimer();
        break;
    }
}

void Form3::startEditorTimer() {
    services_.clock.cancel(editorTimer_);
    editorTimer_ = services_.clock.callAfter(ModuleEntry::editorDelayMs, this, [this] { editorTimerTicked(); });
}

void Form3::editorTimerTicked() {
    editorTimer_ = 0;
    bool editorTookOver = false;
    showingDatabaseErrors(services_.dialogs, services_.texts, [&] { editorTookOver = moduleEntry_.openChosenModule(); });
    serialBox_->clear();
    if (editorTookOver) {
        unload();
    }
}

void Form3::moduleListChosen(int index) {
    if (services_.state.moduleEntry.CONFRONTO_IN_CORSO || index < 0) {
        return;
    }
    moduleEntry_.moduleChosen(moduleList_->itemText(index));
    startEditorTimer();
}

void Form3::pointListChosen(int index) {
    if (index < 0) {
        return;
    }
    if (!moduleEntry_.pointChosen(pointList_->itemData(index).toLongLong())) {
        // A group header: nothing is chosen.
        pointList_->setCurrentIndex(-1);
        pointList_->setEditText(services_.texts.text(pointListPromptText));
        return;
    }
    startEditorTimer();
}

bool Form3::APRI_FORM() {
    services_.state.module.ESITO_MODULO = QStringLiteral("NUOVO_MODULO");
    if (!CERCA_MODULI()) {
        return false;
    }
    bool refused = false;
    const bool done =
        showingDatabaseErrors(services_.dialogs, services_.texts, [&] { refused = moduleEntry_.openNewModuleAndWait(); });
    if (refused) {
        serialBox_->clear();
    }
    return done;
}

} // namespace quendel
