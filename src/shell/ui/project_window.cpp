#include "shell/ui/project_window.h"

#include "bus/bus_scan.h"
#include "bus/bus_test_requests.h"
#include "common/clock.h"
#include "common/dialog_service.h"
#include "common/navigator.h"
#include "common/state/program_state.h"
#include "common/ui/twips.h"
#include "common/ui/viewing_only.h"
#include "shell/help_switch.h"
#include "shell/project_menu_actions.h"
#include "shell/project_opening.h"
#include "shell/service_mode.h"
#include "shell/shell_services.h"
#include "shell/start_rules.h"
#include "common/ui/help_marker.h"
#include "common/ui/menu_artwork.h"
#include "common/ui/picture_button.h"
#include "common/ui/screen_background.h"
#include "common/ui/tab_order.h"
#include "common/ui/window_style.h"
#include "store/database_guard.h"
#include "store/database_messages.h"
#include "store/project_database.h"
#include "store/module_lookups.h"
#include "store/powerline.h"
#include "texts/interface_texts.h"

#include <QComboBox>
#include <QCursor>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace quendel {

namespace {

constexpr int mainPictureSize = 50;
constexpr int mainMenuTop = 58;
constexpr int mainMenuStep = 60;
constexpr int utilityPictureSize = 40;
constexpr int utilityStep = 53;

// Catalogue entries of the window.
constexpr int mainCaptionsFirstText = 63;   // Label2..Label7: entries 63 to 68
constexpr int utilityCaptionsFirstText = 39; // entries 39 to 46
constexpr int projectCaptionText = 62;
constexpr int serialPanelText = 54;
constexpr int listsPanelText = 55;
constexpr int windowCaptionText = 306;

// Caption labels of the utility entries 6 to 13 (entry 14 has none).
constexpr std::array<const char*, 8> utilityCaptionNames{"Label18", "Label16", "Label15", "label22",
                                                         "Label14", "Label11", "Label33", "Label24"};

QLabel* newLabel(QWidget* parent, const QString& name, const QRect& place) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(place);
    return label;
}

} // namespace

Form3::Form3(ShellServices& services, ServiceMode& serviceMode, BusScan& scan, BusTestRequests& busTests,
             QWidget* parent)
    : ProgramClosedWindow(parent),
      services_(services),
      serviceMode_(serviceMode),
      scan_(scan),
      busTests_(busTests),
      moduleEntry_(services) {
    setObjectName(QStringLiteral("Form3"));
    setAttribute(Qt::WA_DeleteOnClose);
    background_ = new QLabel(this);
    background_->setObjectName(QStringLiteral("Image4"));
    background_->setMouseTracking(true);
    background_->installEventFilter(this);
    buildMenu();
    buildPanels();
    buildEntryPanels();
    buildStatus();
    load();
}

void Form3::buildMenu() {
    const auto addEntry = [this](QWidget* parent, int entry, const QRect& picture, const QRect& area) {
        auto* image = new QLabel(parent);
        image->setObjectName(controlArrayName("Image2", entry));
        image->setGeometry(picture);
        image->setAttribute(Qt::WA_TransparentForMouseEvents);
        pictures_[static_cast<std::size_t>(entry)] = image;
        auto* button = new PictureButton(parent);
        button->setObjectName(controlArrayName("Image1", entry));
        button->setGeometry(area);
        connect(button, &PictureButton::clicked, this, [this, entry] { menuClicked(entry); });
        connect(button, &PictureButton::pointerMoved, this, [this, entry] { pointerOverEntry(entry); });
        connect(button, &PictureButton::pointerLeft, this, &Form3::pointerOverBackground);
        menu_[static_cast<std::size_t>(entry)] = button;
    };

    for (int entry = menu::addModule; entry <= menu::backToStart; ++entry) {
        const int top = mainMenuTop + entry * mainMenuStep;
        auto* caption = newLabel(this, QStringLiteral("Label%1").arg(entry + 2), QRect(84, top + 8, 240, 34));
        styleMenuCaption(*caption);
        caption->setAttribute(Qt::WA_TransparentForMouseEvents);
        // The area that takes the clicks holds the picture and the whole caption.
        addEntry(this, entry, QRect(28, top, mainPictureSize, mainPictureSize), QRect(22, top - 4, 302, 58));
    }

    utilityPanel_ = new QFrame(this);
    utilityPanel_->setObjectName(QStringLiteral("Frame4"));
    utilityPanel_->setGeometry(800, 40, 214, 500);
    styleInputPanel(*utilityPanel_);
    utilityPanel_->setMouseTracking(true);
    utilityPanel_->installEventFilter(this);
    for (int entry = menu::firstReport; entry <= menu::unused; ++entry) {
        const int top = 14 + (entry - menu::firstReport) * utilityStep;
        if (entry < menu::unused) {
            auto* caption = newLabel(utilityPanel_, QString::fromLatin1(utilityCaptionNames.at(
                                                        static_cast<std::size_t>(entry - menu::firstReport))),
                                     QRect(62, top - 3, 146, utilityPictureSize + 6));
            caption->setWordWrap(true);
            caption->setAttribute(Qt::WA_TransparentForMouseEvents);
            caption->setStyleSheet(QStringLiteral("color: #e8eef7; background: transparent;"));
            QFont font = caption->font();
            font.setPointSize(9);
            font.setBold(true);
            caption->setFont(font);
            if (entry == menu::connection) {
                connectionCaption_ = caption;
            }
            if (entry == menu::busScan) {
                scanCaption_ = caption;
            }
        }
        addEntry(utilityPanel_, entry, QRect(12, top, utilityPictureSize, utilityPictureSize),
                 QRect(8, top - 3, 200, utilityPictureSize + 6));
    }
    // The last entry has no caption and nothing behind it: it is not shown, so that it does not
    // look like a button that fails to work.
    pictures_[menu::unused]->hide();
    menu_[menu::unused]->hide();

    // Below the service-mode area, clear of the bus drawn along the background's bottom edge.
    const int cloneTop = 468;
    auto* wizard = newLabel(this, QStringLiteral("Label26"), QRect(84, cloneTop + 8, 240, 34));
    wizard->setText(QStringLiteral("Wizard"));
    styleMenuCaption(*wizard);
    wizard->setAttribute(Qt::WA_TransparentForMouseEvents);
    addEntry(this, menu::cloneModules, QRect(28, cloneTop, mainPictureSize, mainPictureSize),
             QRect(22, cloneTop - 4, 302, 58));

    // The invisible area of the service mode, below the main menu.
    serviceArea_ = new PictureButton(this);
    serviceArea_->setObjectName(QStringLiteral("Label25"));
    serviceArea_->setGeometry(twipsToPixels(456), twipsToPixels(6456), twipsToPixels(2868), twipsToPixels(492));
    serviceArea_->setCursor(Qt::ArrowCursor);
    serviceArea_->setStyleSheet(QStringLiteral("color: #ff0000; background: transparent;"));
    connect(serviceArea_, &PictureButton::doubleClicked, &serviceMode_, &ServiceMode::doubleClicked);
    serviceArea_->setText(serviceMode_.caption());
    connect(&serviceMode_, &ServiceMode::captionChanged, serviceArea_, &QLabel::setText);
}

void Form3::buildPanels() {
    helpPanel_ = new QFrame(this);
    helpPanel_->setObjectName(QStringLiteral("Frame1"));
    helpPanel_->setGeometry(twipsToPixels(4920), twipsToPixels(600), 440, 140);
    styleHelpPanel(*helpPanel_);
    helpText_ = new QLabel(helpPanel_);
    helpText_->setObjectName(QStringLiteral("Label10"));
    styleHelpText(*helpText_);
    auto* helpLayout = new QVBoxLayout(helpPanel_);
    helpLayout->setContentsMargins(16, 12, 16, 12);
    helpLayout->addWidget(helpText_);

    helpMarker_ = new HelpMarker(QStringLiteral("Image13"), QStringLiteral("Label21"), QStringLiteral("Shape3"), this);
    // Beside the help panel, clear of its corner.
    helpMarker_->move(286, 0);
    connect(helpMarker_, &HelpMarker::clicked, this, &Form3::toggleHelp);

    buildScanPanel();
}

void Form3::buildStatus() {
    auto* projectCaption = newLabel(this, QStringLiteral("Label8"), QRect(340, 8, 120, 30));
    styleFieldCaption(*projectCaption);
    projectCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    projectName_ = newLabel(this, QStringLiteral("Label1"), QRect(468, 6, 440, 32));
    styleMenuCaption(*projectName_);
    QFont nameFont = projectName_->font();
    nameFont.setPointSize(16);
    projectName_->setFont(nameFont);

    level_ = newLabel(this, QStringLiteral("Label20"), QRect(954, 3, 52, 34));
    styleLevelBadge(*level_);

    lineStatus_ = newLabel(this, QStringLiteral("Label23"), QRect(790, 566, 222, 24));
    styleStatusLabel(*lineStatus_);

    auto* monitor = new PictureButton(this);
    monitor->setObjectName(QStringLiteral("Label17"));
    monitor->setText(QStringLiteral("Monitor"));
    monitor->setGeometry(28, 552, 120, 28);
    monitor->setStyleSheet(QStringLiteral("QLabel { color: #9fd8ff; background: rgba(0,0,0,120);"
                                          " border: 1px solid #4f9fe0; border-radius: 6px; font-weight: bold; }"));
    connect(monitor, &PictureButton::clicked, this, &Form3::lineMonitorClicked);

    auto* graph = new PictureButton(this);
    graph->setObjectName(QStringLiteral("Command10"));
    graph->setText(QStringLiteral("Grafico"));
    graph->setAlignment(Qt::AlignCenter);
    graph->setGeometry(156, 552, 120, 28);
    graph->setStyleSheet(monitor->styleSheet());
    connect(graph, &PictureButton::clicked, this, [this] { services_.navigator.showByteGraph(); });

    // The "OPTO CODE" service toggle: down while the code is on. Off line nothing is sent and the
    // toggle stays as it was.
    auto* optoCode = new QPushButton(QStringLiteral("OPTO CODE"), this);
    optoCode->setObjectName(QStringLiteral("Command1"));
    optoCode->setCheckable(true);
    optoCode->setChecked(busTests_.optoCodeOn());
    optoCode->setAutoDefault(false);
    optoCode->setGeometry(284, 552, 120, 28);
    optoCode->setStyleSheet(QStringLiteral("QPushButton { color: #9fd8ff; background: rgba(0,0,0,120); border: 1px solid "
                                           "#4f9fe0; border-radius: 6px; font-weight: bold; }"
                                           "QPushButton:checked { color: #000000; background: #ffd070; }"));
    connect(optoCode, &QPushButton::clicked, this, [this, optoCode](bool down) {
        busTests_.setOptoCode(down);
        optoCode->setChecked(busTests_.optoCodeOn());
    });

    // Tab goes round in reading order from the menu's first entry, which has the keyboard as the
    // window opens: the menu and the clone entry down the left, then the panel shown in the middle
    // (in the order they are made), the utility panel on the right, these service buttons along the
    // bottom and last the help marker on the top line (it keeps itself last), from which Tab comes
    // round to the menu.
    QList<QWidget*> order{pointList_}; // the last control of the panels in the middle
    for (int entry = menu::firstReport; entry <= menu::unused; ++entry) {
        order.append(menu_[static_cast<std::size_t>(entry)]);
    }
    order.append({monitor, graph, optoCode});
    orderTabStops(order);
}

void Form3::load() {
    services_.state.session.USCITA_PERMESSA = QStringLiteral("NO");
    QCursor::setPos(QCursor::pos() + QPoint(200, 0));
    PREPARA_FINESTRA();
    const bool opening = services_.state.project.DATABASE_APERTO != u"SI";
    if (!openProjectDatabase()) {
        return;
    }
    // Keeping the mains-modulator links in step writes to the project: a project that cannot be
    // written is only shown.
    bool read = true;
    if (!services_.database.isReadOnly()) {
        read = showingDatabaseErrors(services_.dialogs, services_.texts,
                                     [this] { Powerline(services_.database, services_.state).POWERLINE(); });
    }
    read = CERCA_MODULI() && read;
    if (services_.database.isReadOnly()) {
        // Shown as its editors show it, for as long as the window is loaded; the lists, the code entry
        // and the menu stay usable to look at the modules, whose editors say the same.
        showForViewingOnly(*this, readOnlyProjectMessage(services_.database, services_.texts.language()), {},
                           {serialBox_, moduleList_, pointList_});
    }
    if (opening && !read) {
        // A project that fails its first reading is not opened: the user, told why, is back at the
        // start, and the file is left as it is.
        abandonUnreadProject(services_.database, services_.state.project);
        backToStart();
    }
}

bool Form3::openProjectDatabase() {
    const bool alreadyOpen = services_.state.project.DATABASE_APERTO == u"SI";
    const QString refusal = openProjectOnce(services_.database, services_.state.project, services_.folder);
    if (!refusal.isEmpty()) {
        // Without its database the window has nothing to show: the user is back at the start.
        services_.dialogs.message(refusal, {}, DialogService::Buttons::Ok, DialogService::Icon::Warning);
        backToStart();
        return false;
    }
    if (!alreadyOpen && services_.database.isReadOnly()) {
        // Said as the project opens: the user may look, but nothing will be saved.
        services_.dialogs.message(readOnlyProjectMessage(services_.database, services_.texts.language()), {},
                                  DialogService::Buttons::Ok, DialogService::Icon::Warning);
    }
    return true;
}

void Form3::backToStart() {
    QTimer::singleShot(0, this, [this] {
        services_.navigator.showStartWindow();
        unload();
    });
}

void Form3::PREPARA_FINESTRA() {
    setStyleSheet(QStringLiteral("QWidget#Form3 { background: #000000; }"));
    helpPanel_->hide();
    serialPanel_->hide();
    listsPanel_->hide();
    utilityPanel_->hide();
    scanPanel_->hide();
    // Loaded again (at the end of a scan, say), a window that fills the screen keeps filling it.
    fullScreen_.setDesignSize(
        *this, QSize(twipsToPixels(windowDesignWidthTwips), twipsToPixels(windowDesignHeightTwips)));

    ProgramState& state = services_.state;
    state.interface.AIUTO_ATTIVO = 0;
    helpMarker_->showHelpOn(false);
    const InterfaceTexts& texts = services_.texts;
    helpText_->setText(texts.text(projectRestingHelpText));

    projectName_->setText(state.project.NOME_PROGETTO);
    for (int entry = menu::addModule; entry <= menu::backToStart; ++entry) {
        findChild<QLabel*>(QStringLiteral("Label%1").arg(entry + 2))->setText(texts.text(mainCaptionsFirstText + entry));
    }
    findChild<QLabel*>(QStringLiteral("Label12"))->setText(texts.text(serialPanelText));
    findChild<QLabel*>(QStringLiteral("Label13"))->setText(texts.text(listsPanelText));
    for (std::size_t k = 0; k < utilityCaptionNames.size(); ++k) {
        findChild<QLabel*>(QString::fromLatin1(utilityCaptionNames.at(k)))
            ->setText(texts.text(utilityCaptionsFirstText + static_cast<int>(k)));
    }
    findChild<QLabel*>(QStringLiteral("Label8"))->setText(texts.text(projectCaptionText));

    refreshLineStatus();
    level_->setText(QString::number(state.interface.LIVELLO_PROGRAMMAZIONE));
    moduleList_->setEditText(texts.text(moduleListPromptText));
    pointList_->setEditText(texts.text(pointListPromptText));
    showPictures();
}

bool Form3::CERCA_MODULI() {
    const InterfaceTexts& texts = services_.texts;
    ModuleListing listing;
    if (!showingDatabaseErrors(services_.dialogs, services_.texts, [&] {
            listing = ModuleLookups(services_.database, services_.state).ELENCO_MODULI(texts);
        })) {
        return false;
    }
    moduleList_->clear();
    moduleList_->addItems(listing.moduleEntries);
    moduleList_->setCurrentIndex(-1);
    moduleList_->setEditText(listing.modulePrompt);
    pointList_->setCurrentIndex(-1);
    pointList_->setEditText(listing.pointPrompt);
    // The point picker is listed again when it is next seen, or now when it is in sight.
    pointsStale_ = true;
    if (listsPanel_->isVisible()) {
        listPoints();
    }

    menuPictures_.modulesListed(projectIsEmpty());
    showPictures();
    const ProgramState& state = services_.state;
    setWindowTitle(QStringLiteral("WINDOW 3  ") + texts.text(windowCaptionText) + state.project.NOME_PROGETTO +
                   QStringLiteral("    moduli presenti  ") + QString::number(state.modules.NUMERO_MODULI));
    return true;
}

void Form3::listPoints() {
    if (!pointsStale_) {
        return;
    }
    pointsStale_ = false;
    PickerEntries entries;
    if (!showingDatabaseErrors(services_.dialogs, services_.texts,
                               [&] { entries = ModuleLookups(services_.database, services_.state).ELENCO_PUNTI(); })) {
        // Tried again the next time the picker is about to be seen.
        pointsStale_ = true;
        return;
    }
    pointEntries_->reset(std::move(entries));
    pointList_->setCurrentIndex(-1);
    pointList_->setEditText(services_.texts.text(pointListPromptText));
}

bool Form3::projectIsEmpty() const {
    return services_.state.modules.PROGETTO_VUOTO != u"NO";
}

void Form3::showPictures() {
    for (int entry = 0; entry < menu::entryCount; ++entry) {
        QLabel* picture = pictures_[static_cast<std::size_t>(entry)];
        // The pictures are painted at the size of their place, which full-screen mode enlarges.
        const int size = std::min(picture->width(), picture->height());
        const MenuPicture state = menuPictures_.picture(entry);
        const qint64 key = (static_cast<qint64>(size) << 16) | (entry << 4) | static_cast<int>(state);
        auto cached = pictureCache_.constFind(key);
        if (cached == pictureCache_.constEnd()) {
            cached = pictureCache_.insert(key, projectMenuPicture(entry, state, size));
        }
        picture->setPixmap(*cached);
    }
}

void Form3::menuClicked(int entry) {
    serialPanel_->hide();
    listsPanel_->hide();
    // The keyboard comes back to this entry when a window it opens closes; going back to the start
    // leaves the project, and a project opened afterwards starts at its first entry.
    int& entryLeft = services_.projectMenuEntryLeft;
    entryLeft = entry == menu::backToStart ? -1 : entry;
    const QPointer<Form3> self(this);
    const ProjectMenuOutcome outcome =
        clickProjectMenu(entry, projectIsEmpty(), services_.state, services_.navigator);
    if (self.isNull()) {
        return;
    }
    // A window shown modal has closed by now, and one shown in front leaves the project window where
    // it is: the keyboard goes back to the entry here at once. A window shown in place of this one
    // (which is hidden, or unloads now), or opened later from a panel the entry shows, finds the entry
    // when the project window is seen again.
    if (isVisible() && !outcome.closeWindow && outcome.show == ProjectMenuOutcome::Panel::None) {
        returnToMenuEntry();
    }
    if (outcome.refused) {
        return;
    }
    if (outcome.hideUtilityPanel) {
        utilityPanel_->hide();
    }
    switch (outcome.show) {
    case ProjectMenuOutcome::Panel::SerialCode:
        serialPanel_->show();
        serialPanel_->raise();
        serialBox_->setFocus();
        break;
    case ProjectMenuOutcome::Panel::ModuleLists:
        listsPanel_->show();
        listsPanel_->raise();
        // The keyboard goes where the choice is made, as it goes into the serial-code box.
        moduleList_->setFocus(Qt::TabFocusReason);
        break;
    case ProjectMenuOutcome::Panel::Utility:
        utilityPanel_->show();
        utilityPanel_->raise();
        menu_[static_cast<std::size_t>(menu::firstReport)]->setFocus();
        break;
    case ProjectMenuOutcome::Panel::None:
        break;
    }
    if (outcome.lineStatusChanged) {
        refreshLineStatus();
    }
    if (outcome.connectionCaptionShowsStatus) {
        connectionCaption_->setText(services_.state.bus.STATO_LINEA);
    }
    if (!outcome.refusal.isEmpty()) {
        services_.dialogs.message(outcome.refusal, {}, DialogService::Buttons::Ok, DialogService::Icon::Warning);
    }
    if (outcome.toggleScan) {
        AVVIA_SCANSIONE();
    }
    if (entry == menu::cloneModules) {
        // Modules the clone window added are listed at once.
        CERCA_MODULI();
    }
    if (outcome.closeWindow) {
        unload();
    }
}

void Form3::pointerOverEntry(int entry) {
    menuPictures_.pointerOverEntry(entry);
    showPictures();
    applyHelp(helpOverMenuEntry(entry, services_.state.interface.AIUTO_ATTIVO != 0));
}

void Form3::pointerOverBackground() {
    menuPictures_.pointerOverBackground();
    showPictures();
    applyHelp(helpOverBackground(services_.state.interface.AIUTO_ATTIVO != 0));
}

void Form3::applyHelp(const HelpPanelUpdate& update) {
    switch (update.text) {
    case HelpPanelUpdate::Text::Entry:
        helpText_->setText(services_.texts.text(update.entry));
        break;
    case HelpPanelUpdate::Text::Empty:
        helpText_->clear();
        break;
    case HelpPanelUpdate::Text::Unchanged:
        break;
    }
    if (update.panel == HelpPanelUpdate::Panel::Show && !scanPanel_->isVisible()) {
        helpPanel_->show();
        helpPanel_->raise();
    } else if (update.panel == HelpPanelUpdate::Panel::Hide) {
        helpPanel_->hide();
    }
}

void Form3::toggleHelp() {
    const bool helpOn = switchHelp(services_.state.interface);
    helpMarker_->showHelpOn(helpOn);
    helpPanel_->setVisible(helpOn && !scanPanel_->isVisible());
}

void Form3::lineMonitorClicked() {
    if (openLineMonitor(services_.state, services_.navigator)) {
        refreshLineStatus();
    }
}

void Form3::refreshLineStatus() {
    lineStatus_->setText(services_.state.bus.STATO_LINEA);
}

void Form3::returnToMenuEntry() {
    int& entryLeft = services_.projectMenuEntryLeft;
    if (entryLeft < 0 || entryLeft >= menu::entryCount) {
        return;
    }
    QWidget* entry = menu_[static_cast<std::size_t>(entryLeft)];
    entryLeft = -1;
    // An entry of the utility panel, which has closed meanwhile, gives the keyboard to the entry that
    // opens the panel.
    if (!entry->isVisibleTo(this)) {
        entry = menu_[static_cast<std::size_t>(menu::utility)];
    }
    entry->setFocus(Qt::OtherFocusReason);
}

void Form3::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    fullScreen_.activated(*this, services_.state.display);
    // The pictures show where the pointer is now, not where it was when the window was last in sight.
    const auto under = std::find_if(menu_.cbegin(), menu_.cend(),
                                    [](const PictureButton* entry) { return isUnderPointer(*entry); });
    if (under != menu_.cend()) {
        menuPictures_.pointerOverEntry(static_cast<int>(under - menu_.cbegin()));
    } else {
        menuPictures_.pointerOverBackground();
    }
    showPictures();
    returnToMenuEntry();
}

void Form3::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    coverWithScreenBackground(*background_, *this);
    // Full screen fits the window again when the window manager frames it late: its places shrink.
    showPictures();
}

void Form3::unloading() {
    // A scan belongs to its panel: it ends with the window, without comparing.
    scan_.disconnect(this);
    scan_.stop();
    services_.clock.cancel(editorTimer_);
    editorTimer_ = 0;
    services_.state.session.USCITA_PERMESSA = QStringLiteral("SI");
}

void Form3::keyPressEvent(QKeyEvent* event) {
    const bool entryPanelOpen = serialPanel_->isVisible() || listsPanel_->isVisible();
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && entryPanelOpen) {
        // Leaving the serial-code panel drops the code half typed there; leaving the module lists
        // keeps a code waiting in the serial-code panel behind them.
        if (serialPanel_->isVisible()) {
            serialBox_->clear();
        }
        serialPanel_->hide();
        listsPanel_->hide();
        event->accept();
        return;
    }
    ProgramClosedWindow::keyPressEvent(event);
}

bool Form3::eventFilter(QObject* watched, QEvent* event) {
    if (watched == serialBox_ && event->type() == QEvent::KeyPress &&
        serialBox_->text().size() >= serialBox_->maxLength()) {
        // A full code is being handled: no key counts, Backspace included.
        event->accept();
        return true;
    }
    if (event->type() == QEvent::MouseButtonPress &&
        (watched == moduleList_->lineEdit() || watched == pointList_->lineEdit()) &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // The prompt is no text to edit: a click on it opens the list, as one on the arrow does.
        QComboBox* list = watched == moduleList_->lineEdit() ? moduleList_ : pointList_;
        list->setFocus(Qt::MouseFocusReason);
        list->showPopup();
        return true;
    }
    if (event->type() == QEvent::FocusIn && (watched == moduleList_ || watched == pointList_)) {
        // The prompt is not selected as a text to replace.
        QLineEdit* field = static_cast<QComboBox*>(watched)->lineEdit();
        QTimer::singleShot(0, field, [field] {
            field->deselect();
            field->setCursorPosition(0);
        });
    }
    const bool pointer = event->type() == QEvent::MouseMove || event->type() == QEvent::Enter;
    if (pointer && watched == background_) {
        pointerOverBackground();
    } else if (watched == listsPanel_ && event->type() == QEvent::Show) {
        // The point picker can be used only while its panel is in sight.
        listPoints();
    } else if (pointer && (watched == serialPanel_ || watched == listsPanel_ || watched == utilityPanel_)) {
        helpPanel_->hide();
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace quendel
