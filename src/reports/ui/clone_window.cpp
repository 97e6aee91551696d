#include "reports/ui/clone_window.h"

#include "common/dialog_service.h"
#include "common/menu_entries.h"
#include "common/own_texts.h"
#include "common/program_folder.h"
#include "common/project_open_dialog.h"
#include "common/scaling.h"
#include "common/state/program_state.h"
#include "common/text_number.h"
#include "common/ui/key_filter_installer.h"
#include "common/ui/menu_artwork.h"
#include "common/ui/number_box.h"
#include "common/ui/picture_button.h"
#include "common/ui/refusal_tip.h"
#include "common/ui/screen_background.h"
#include "common/ui/text_box_guard.h"
#include "common/ui/twips.h"
#include "common/ui/window_style.h"
#include "reports/clone_rules.h"
#include "reports/clone_run.h"
#include "store/database_guard.h"
#include "store/project_database.h"
#include "store/project_template.h"
#include "texts/interface_texts.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>

#include <algorithm>

namespace quendel {

namespace {

// Catalogue texts of the window.
constexpr int missingProjectText = 34;
constexpr int warningTitle = 69;

// The menu entries that are used; 4 to 7 are never shown.
constexpr int importEntry = 1;
constexpr int cloneEntry = 2;
constexpr int groupNameEntry = 3;
constexpr int exitEntry = 8;

const QString promptText = QStringLiteral("INSERISCI CODICE");
const QString acceptCaption = QStringLiteral("ACCETTA");
const QString closeCaption = QStringLiteral("E X I T ");
constexpr int codeLength = 8;
constexpr int groupNameLength = 20;

// Places of the window's parts, in pixels of the design size.
constexpr int menuLeft = 8;
constexpr int menuWidth = 210;
constexpr int menuHeight = 34;
constexpr int listingLeft = 220;
constexpr int columnsTop = 60;
constexpr int rowHeight = 26;

QString menuCaption(int entry) {
    switch (entry) {
    case importEntry:
        return QStringLiteral("IMPORTA PROGETTO");
    case cloneEntry:
        return QStringLiteral("CLONA");
    case groupNameEntry:
        return QStringLiteral("IMPOSTA NOME");
    case exitEntry:
        return QStringLiteral("E X I T");
    default:
        return {};
    }
}

// The picture of each used entry, taken from the project window's menu artwork.
int menuArtwork(int entry) {
    switch (entry) {
    case importEntry:
        return menu::exportProject;
    case cloneEntry:
        return menu::cloneModules;
    case groupNameEntry:
        return menu::modifyModule;
    default:
        return menu::backToStart;
    }
}

QString codeBoxStyle(bool accepted) {
    // An accepted code shows on green; any other text on the ordinary window colour.
    return QStringLiteral("QLineEdit { color: #101418; background: %1; border: 1px solid #4f9fe0; padding: 1px 6px; }")
        .arg(accepted ? QStringLiteral("#00ff00") : QStringLiteral("#ffffff"));
}

QFrame* panel(const QString& name, QWidget* parent) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    styleInputPanel(*frame);
    return frame;
}

QLabel* caption(const QString& name, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    styleFieldCaption(*label);
    return label;
}

} // namespace

MACRO::MACRO(CloneWindowServices services, QWidget* parent) : QDialog(parent), services_(services) {
    setObjectName(QStringLiteral("MACRO"));
    setModal(true);
    sample_.setMessageLanguage(&services_.state.interface);
    fullScreen_.setDesignSize(
        *this, QSize(twipsToPixels(windowDesignWidthTwips), twipsToPixels(windowDesignHeightTwips)));

    background_ = new QLabel(this);
    background_->setAttribute(Qt::WA_TransparentForMouseEvents);
    shape1_ = new QFrame(this);
    shape1_->setObjectName(QStringLiteral("Shape1"));
    shape1_->setGeometry(twipsToPixels(30), twipsToPixels(30), twipsToPixels(15350) - 4, twipsToPixels(8550));
    shape1_->setStyleSheet(QStringLiteral("QFrame#Shape1 { border: 1px solid #4f9fe0; background: transparent; }"));
    shape1_->setAttribute(Qt::WA_TransparentForMouseEvents);

    buildMenu();
    buildListing();
    buildGroupPanel();

    frame7_ = panel(QStringLiteral("Frame7"), this);
    frame7_->setGeometry(listingLeft + 240, 240, 320, 90);
    auto* working = caption(QStringLiteral("Label9"), QStringLiteral("CREAZIONE MODULO"), frame7_);
    working->setGeometry(16, 8, 288, 24);
    working->setAlignment(Qt::AlignCenter);
    label7_ = new QLabel(frame7_);
    label7_->setObjectName(QStringLiteral("Label7"));
    label7_->setGeometry(16, 38, 288, 40);
    styleStatusLabel(*label7_);

    // List1 stands outside the visible area: it only keeps the clone rows' items.
    list1_ = new QListWidget(this);
    list1_->setObjectName(QStringLiteral("List1"));
    list1_->setGeometry(-400, -400, 200, 100);
    list1_->hide();

    // Form_Load.
    for (int i = 2; i <= 7; ++i) {
        image1_[static_cast<std::size_t>(i)]->hide();
    }
    frame1_->hide();
    frame4_->hide();
    frame7_->hide();
    text3_->clear();
}

MACRO::~MACRO() = default;

void MACRO::buildMenu() {
    for (int i = 1; i <= clone_layout::menuEntries; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        auto* bar = new QLabel(this);
        bar->setObjectName(controlArrayName("BOTTONE", i));
        bar->setStyleSheet(QStringLiteral("background: rgba(14, 30, 54, 220); border: 1px solid #4f9fe0;"
                                          " border-radius: 8px;"));
        bar->setAttribute(Qt::WA_TransparentForMouseEvents);
        bottone_[slot] = bar;

        auto* button = new PictureButton(this);
        button->setObjectName(controlArrayName("Image1", i));
        button->setPixmap(projectMenuPicture(menuArtwork(i), MenuPicture::Ready, menuHeight - 4));
        button->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        button->setContentsMargins(4, 2, 0, 2);
        button->setCursor(Qt::PointingHandCursor);
        connect(button, &PictureButton::clicked, this, [this, i] { Image1_Click(i); });
        image1_[slot] = button;

        auto* label = new QLabel(menuCaption(i), this);
        label->setObjectName(controlArrayName("Label2", i));
        styleMenuCaption(*label);
        QFont font = label->font();
        font.setPointSize(10);
        label->setFont(font);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        label2_[slot] = label;
    }
}

void MACRO::buildListing() {
    frame1_ = panel(QStringLiteral("Frame1"), this);
    // Inside the window's outline, as far from its bottom as from its right.
    frame1_->setGeometry(listingLeft, 40, width() - listingLeft - 14, shape1_->geometry().bottom() - 40 - 12);

    frame5_ = new QFrame(frame1_);
    frame5_->setObjectName(QStringLiteral("Frame5"));
    frame5_->setGeometry(10, 10, frame1_->width() - 20, 40);
    label4_ = caption(QStringLiteral("Label4"), QString(), frame5_);
    label4_->setGeometry(0, 4, 390, 30);
    label4_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    text3_ = new QLineEdit(frame5_);
    text3_->setObjectName(QStringLiteral("Text3"));
    text3_->setGeometry(396, 4, 80, 30);
    styleEntryBox(*text3_, 12);
    installNumberBox(*text3_, cloneNumberField, services_.texts.language());
    connect(text3_, &QLineEdit::textChanged, this,
            [this](const QString& text) { NUMERO_CLONE = static_cast<int>(numericValue(text)); });
    // "AGGIUNGI <group> Numero" names the clone number typed beside it.
    captionNames(*label4_, *text3_);
    label8_ = caption(QStringLiteral("Label8"), QString(), frame5_);
    label8_->setGeometry(496, 4, 250, 30);

    const std::array<std::pair<int, int>, 3> columns{{{440, 110}, {10, 420}, {560, 185}}};
    for (int i = 0; i < 3; ++i) {
        auto* column = new QFrame(frame1_);
        column->setObjectName(controlArrayName("Frame2", i));
        column->setGeometry(columns[static_cast<std::size_t>(i)].first, columnsTop,
                            columns[static_cast<std::size_t>(i)].second, twipsToPixels(1000));
        column->setStyleSheet(QStringLiteral("QFrame#%1 { border: 1px solid #2f6fa0; border-radius: 6px;"
                                             " background: rgba(0, 0, 0, 60); }")
                                  .arg(column->objectName()));
        frame2_[static_cast<std::size_t>(i)] = column;
    }
    auto* typeCaption = caption(QStringLiteral("Frame2Caption"), QStringLiteral("TIPO"), frame2_[0]);
    typeCaption->setGeometry(8, 0, 90, 18);
    QFont small = typeCaption->font();
    small.setPointSize(8);
    typeCaption->setFont(small);

    vScroll1_ = new QScrollBar(Qt::Vertical, frame1_);
    vScroll1_->setObjectName(QStringLiteral("VScroll1"));
    vScroll1_->setGeometry(750, columnsTop, 20, twipsToPixels(6300));
    vScroll1_->setRange(0, 10000);
    vScroll1_->setPageStep(CloneScrolling::step);
    // The rows move by whole rows: an arrow, a key or a notch of the wheel moves at least one.
    vScroll1_->setSingleStep(CloneScrolling::step);
    // A click on the bar gives it the keyboard, as on any control that acts: the arrow keys then go
    // on scrolling, and a character typed is told there rather than going into a row's box.
    vScroll1_->setFocusPolicy(Qt::StrongFocus);
    connect(vScroll1_, &QScrollBar::valueChanged, this, &MACRO::VScroll1_Change);
    // The wheel turned anywhere over the listing scrolls it.
    frame1_->installEventFilter(this);

    rows_.append(makeRow(0));
}

void MACRO::buildGroupPanel() {
    frame4_ = panel(QStringLiteral("Frame4"), this);
    frame4_->setGeometry(twipsToPixels(3300), twipsToPixels(1000), 420, 130);
    auto* title = caption(QStringLiteral("Frame4Caption"), QStringLiteral("Nome del gruppo clonato"), frame4_);
    title->setGeometry(16, 10, 388, 24);
    text2_ = new QLineEdit(frame4_);
    text2_->setObjectName(QStringLiteral("Text2"));
    text2_->setGeometry(16, 44, 388, 34);
    text2_->setMaxLength(groupNameLength);
    captionNames(*title, *text2_);
    styleEntryBox(*text2_, 13);
    installKeyFilter(*text2_, KeyFilter::NameCharacters, services_.texts.language());
    connect(text2_, &QLineEdit::textChanged, this, &MACRO::Text2_Change);
    label15_ = new PictureButton(frame4_);
    label15_->setObjectName(QStringLiteral("Label15"));
    label15_->setText(QStringLiteral("E X I T"));
    label15_->setGeometry(264, 88, 140, 30);
    label15_->setAlignment(Qt::AlignCenter);
    label15_->setCursor(Qt::PointingHandCursor);
    label15_->setStyleSheet(QStringLiteral("color: #101418; background: #9fd8ff; border-radius: 6px; font-weight: bold;"));
    connect(label15_, &PictureButton::clicked, this, &MACRO::Label15_Click);
    // Enter in the name box presses the panel's button.
    connect(text2_, &QLineEdit::returnPressed, this, [this] {
        if (label15_->isEnabled()) {
            Label15_Click();
        }
    });
}

MACRO::Row MACRO::makeRow(int k) {
    Row row;
    row.number = new QLabel(frame2_[1]);
    row.number->setObjectName(controlArrayName("Label6", k));
    row.name = new QLabel(frame2_[1]);
    row.name->setObjectName(controlArrayName("Label1", k));
    row.type = new QLabel(frame2_[0]);
    row.type->setObjectName(controlArrayName("Label3", k));
    for (QLabel* label : {row.number, row.name, row.type}) {
        styleFieldCaption(*label);
        QFont font = label->font();
        font.setPointSize(11);
        label->setFont(font);
        label->hide();
    }
    row.code = new QLineEdit(frame2_[2]);
    row.code->setObjectName(controlArrayName("Text1", k));
    QFont font = row.code->font();
    font.setPointSize(10);
    font.setBold(true);
    row.code->setFont(font);
    row.code->setStyleSheet(codeBoxStyle(false));
    installKeyFilter(*row.code, KeyFilter::Hexadecimal, services_.texts.language());
    // Installed after the character filter, so it sees each key first.
    row.code->installEventFilter(this);
    row.code->hide();
    connect(row.code, &QLineEdit::textChanged, this, [this, k] { Text1_Change(k); });
    // The row's words name its box: a click on them puts the keyboard there, for the row's new code.
    for (QLabel* words : {row.number, row.name, row.type}) {
        captionNames(*words, *row.code);
    }
    return row;
}

void MACRO::placeRow(int k) {
    // At the factors the window itself was scaled by, which fit it to the place it was given:
    // horizontal values by the horizontal one, vertical values by the vertical one, as every other
    // control, so that the name stays clear of the row number whatever the screen's shape.
    const qint32 scaleX = fullScreen_.scaleX();
    const qint32 scaleY = fullScreen_.scaleY();
    const Row& row = rows_.at(k);
    const int top = clone_layout::rowTop(k, scaleY) - scrolling_.position();
    const int y = twipsToPixels(top);
    const auto left = [&](int twips) { return twipsToPixels(clone_layout::rowLeft(twips, scaleX)); };
    const int height = scaleCoordinate(rowHeight, scaleY);
    row.number->setGeometry(left(120), y, scaleCoordinate(56, scaleX), height);
    row.name->setGeometry(left(1008), y, scaleCoordinate(340, scaleX), height);
    row.type->setGeometry(left(120), y, scaleCoordinate(90, scaleX), height);
    row.code->setGeometry(left(120), y, scaleCoordinate(170, scaleX), height);
    const bool shown = CloneScrolling::rowShown(top);
    if (!shown && row.code->hasFocus()) {
        // The box being typed into scrolls out of sight: the keyboard goes to the bar that moved it,
        // not on to the next row's box, which would take what is typed next as its own code.
        vScroll1_->setFocus(Qt::OtherFocusReason);
    }
    for (QWidget* control : {static_cast<QWidget*>(row.number), static_cast<QWidget*>(row.name),
                             static_cast<QWidget*>(row.type), static_cast<QWidget*>(row.code)}) {
        control->setVisible(shown);
    }
}

void MACRO::removeRowsAboveFirst() {
    while (rows_.size() > 1) {
        const Row row = rows_.takeLast();
        delete row.number;
        delete row.name;
        delete row.type;
        delete row.code;
    }
    const Row& first = rows_.first();
    for (QWidget* control : {static_cast<QWidget*>(first.number), static_cast<QWidget*>(first.name),
                             static_cast<QWidget*>(first.type), static_cast<QWidget*>(first.code)}) {
        control->hide();
    }
}

void MACRO::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Covering the window before it is scaled, the background then follows whatever size the window
    // manager gives the maximised window.
    coverWithScreenBackground(*background_, *this);
    fullScreen_.activated(*this, services_.state.display);
    ANIMA_PULSANTI();
}

void MACRO::done(int result) {
    services_.state.moduleEntry.CONFRONTO_IN_CORSO = false;
    QDialog::done(result);
}

bool MACRO::eventFilter(QObject* watched, QEvent* event) {
    if (watched == frame1_ && event->type() == QEvent::Wheel) {
        if (vScroll1_->isVisible()) {
            QCoreApplication::sendEvent(vScroll1_, event);
        }
        return true;
    }
    for (int k = 0; k < rows_.size(); ++k) {
        QLineEdit* box = rows_.at(k).code;
        if (watched != box) {
            continue;
        }
        switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::MouseButtonPress:
            // Text1_GotFocus and Text1_Click: the prompt makes way for the code.
            if (box->text() == promptText) {
                box->clear();
            }
            break;
        case QEvent::KeyPress: {
            // Typing replaces the prompt; a full box takes no more characters, and no Backspace
            // either; Delete still works.
            const auto* key = static_cast<QKeyEvent*>(event);
            if (box->text() == promptText) {
                box->clear();
            }
            // A shortcut (Ctrl+A to select the code, say) is no character, whatever text it carries.
            const bool shortcut = (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0;
            const bool character =
                !shortcut && (key->key() == Qt::Key_Backspace || (!key->text().isEmpty() && key->text().at(0).isPrint()));
            if (character && box->text().size() >= codeLength) {
                showRefusalTip(*box, ownText(OwnText::CloneCodeComplete, services_.texts.language()));
                return true;
            }
            break;
        }
        default:
            break;
        }
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void MACRO::Image1_Click(int index) {
    switch (index) {
    case importEntry:
        IMPORTA_PROGETTO();
        break;
    case cloneEntry:
        CLONA_MODULI();
        break;
    case groupNameEntry:
        frame1_->hide();
        frame4_->show();
        frame4_->raise();
        text2_->setFocus();
        break;
    case exitEntry:
        close();
        break;
    default:
        break;
    }
}

void MACRO::IMPORTA_PROGETTO() {
    // Said before a sample is chosen and codes are typed: a project that cannot be written takes no clone.
    if (refusingReadOnlyEdit(services_.dialogs, services_.texts, services_.database)) {
        return;
    }
    ProjectState& project = services_.state.project;
    const QString path = services_.dialogs.openFileName(openProjectTitle, services_.folder.path() + u'/',
                                                        openProjectFilter, projectTemplatePaths(services_.folder));
    if (path.isEmpty()) {
        return;
    }
    // A chosen file replaces the listing, whatever it turns out to be.
    removeRowsAboveFirst();
    cloneRows_.clear();
    list1_->clear();
    setAccepted(0, false);
    showNoSample();
    const QFileInfo file(path);
    project.NOME_PROGETTO_IMPORTA = file.fileName().chopped(qMin<qsizetype>(4, file.fileName().size()));
    project.PERCORSO_PROGETTO_IMPORTA = path;
    if (!file.exists()) {
        services_.dialogs.message(services_.texts.text(missingProjectText), QString());
        showNoSample();
        return;
    }
    if (isProjectTemplate(services_.folder, path)) {
        // The template holds no module to clone; it is not a sample.
        services_.dialogs.message(templateRefusalMessage(path, services_.texts.language()), QString(), DialogService::Buttons::Ok,
                                  DialogService::Icon::Warning);
        showNoSample();
        return;
    }
    if (APRI_DATABASE_IMPORTA()) {
        ELENCO_MODULI_IMPORTATI();
    }
    if (cloneRows_.isEmpty()) {
        // Refused, and said why: the window is left as before any choice, to choose a sample again.
        showNoSample();
        return;
    }
    // Named as the sample once its modules are listed: a file refused is never shown as chosen.
    setWindowTitle(QStringLiteral("  FILE SORGENTE SELEZIONATO =  ") + file.fileName());
    image1_[cloneEntry]->hide();
    image1_[groupNameEntry]->show();
    ANIMA_PULSANTI();
    frame1_->hide();
    frame4_->show();
    frame4_->raise();
    text2_->setFocus();
}

void MACRO::showNoSample() {
    sample_.close();
    ProjectState& project = services_.state.project;
    project.NOME_PROGETTO_IMPORTA.clear();
    project.PERCORSO_PROGETTO_IMPORTA.clear();
    setWindowTitle(QString());
    frame1_->hide();
    frame4_->hide();
    // Only a sample can be named and cloned.
    image1_[cloneEntry]->hide();
    image1_[groupNameEntry]->hide();
    ANIMA_PULSANTI();
}

bool MACRO::APRI_DATABASE_IMPORTA() {
    const QString refusal = sample_.open(services_.state.project.PERCORSO_PROGETTO_IMPORTA);
    if (!refusal.isEmpty()) {
        services_.dialogs.message(refusal, services_.texts.text(warningTitle), DialogService::Buttons::Ok,
                                  DialogService::Icon::Warning);
        return false;
    }
    return true;
}

void MACRO::ELENCO_MODULI_IMPORTATI() {
    list1_->clear();
    cloneRows_.clear();
    vScroll1_->hide();
    SCORRIMENTO_BLOCCATO = true;
    vScroll1_->setValue(0);
    scrolling_.reset();
    SCORRIMENTO_BLOCCATO = false;
    frame1_->hide();
    frame4_->hide();

    const SampleListing listing = sample_.ELENCO_MODULI_IMPORTATI();
    if (!listing.refusal.isEmpty()) {
        services_.dialogs.message(listing.refusal, listing.refusalTitle, DialogService::Buttons::Ok,
                                  DialogService::Icon::Warning);
        AGGIORNA_PULSANTE_ACCETTA();
        return;
    }
    for (int k = 0; k < listing.rows.size(); ++k) {
        const CloneRow& clone = listing.rows.at(k);
        list1_->addItem(clone.item());
        if (k >= 1) {
            rows_.append(makeRow(k));
        }
        vScroll1_->setVisible(clone_layout::scrollBarShown(k + 1));
        Row& row = rows_[k];
        row.number->setText(QStringLiteral("n° ") + QString::number(k + 1));
        row.name->setText(clone.item());
        row.type->setText(clone.typeCaption());
        row.code->setText(promptText);
        setAccepted(k, false);
        cloneRows_.append(clone);
        placeRow(k);
        const int height = twipsToPixels(clone_layout::columnHeight(k + 1, fullScreen_.scaleY()));
        for (QFrame* column : frame2_) {
            column->resize(column->width(), height);
        }
    }
    AGGIORNA_PULSANTE_ACCETTA();
}

void MACRO::AGGIORNA_PULSANTE_ACCETTA() {
    bool everyRowAccepted = !cloneRows_.isEmpty();
    for (int k = 0; k < cloneRows_.size(); ++k) {
        everyRowAccepted = everyRowAccepted && rows_.at(k).accepted;
    }
    // The window's own keyboard place, which it keeps while a message of its own is up.
    if (!everyRowAccepted && focusWidget() == image1_[cloneEntry]) {
        // "CLONA" goes away with the keyboard on it (the codes cleared by its run): the keyboard goes
        // to the clone number, typed next, not on to the entry below, which a Space or Enter typed
        // next would press.
        text3_->setFocus(Qt::OtherFocusReason);
    }
    image1_[cloneEntry]->setVisible(everyRowAccepted);
    ANIMA_PULSANTI();
}

void MACRO::ANIMA_PULSANTI() {
    const qint32 scaleX = fullScreen_.scaleX();
    std::array<bool, clone_layout::menuEntries + 1> visible{};
    for (int i = 1; i <= clone_layout::menuEntries; ++i) {
        visible[static_cast<std::size_t>(i)] = image1_[static_cast<std::size_t>(i)]->isVisibleTo(this);
    }
    const auto places = clone_layout::stackMenu(visible, fullScreen_.scaleY());
    const int left = scaleCoordinate(menuLeft, scaleX);
    const int width = scaleCoordinate(menuWidth, scaleX);
    const int height = scaleCoordinate(menuHeight, fullScreen_.scaleY());
    for (int i = 1; i <= clone_layout::menuEntries; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        const auto& place = places[slot];
        bottone_[slot]->setVisible(place.has_value());
        label2_[slot]->setVisible(place.has_value());
        if (!place) {
            continue;
        }
        const int top = twipsToPixels(place->entryTop);
        image1_[slot]->setGeometry(left, top, width, height);
        bottone_[slot]->setGeometry(left, top, width, height);
        // The caption stands beside the picture, centred on the entry's caption line and kept
        // within the entry's bar.
        const int captionTop = std::clamp(twipsToPixels(place->captionTop) - twipsToPixels(210), top, top + height / 2);
        label2_[slot]->setGeometry(left + height + 4, captionTop, width - height - 4, top + height - captionTop);
        bottone_[slot]->raise();
        image1_[slot]->raise();
        label2_[slot]->raise();
    }
}

bool MACRO::VERIFICA_NUMERO_CLONE() {
    ERRORE_NUMERO_CLONE = false;
    services_.state.moduleEntry.CONFRONTO_IN_CORSO = true;
    QList<ProjectModule> modules;
    if (!showingDatabaseErrors(services_.dialogs, services_.texts, [&] { modules = liveProjectModules(services_.database); })) {
        ERRORE_NUMERO_CLONE = true;
        return false;
    }
    const CloneNumberCheck check = checkCloneNumber(text3_->text(), modules);
    if (check != CloneNumberCheck::Free) {
        services_.dialogs.message(services_.texts.text(messageEntry(check)), services_.texts.text(warningTitle));
        ERRORE_NUMERO_CLONE = true;
        // Only the number is to be changed: every code typed stays accepted, "CLONA" with them, and
        // the number is what is typed next, the keyboard on it once the message is answered.
        text3_->setFocus(Qt::OtherFocusReason);
    }
    return !ERRORE_NUMERO_CLONE;
}

void MACRO::CLONA_MODULI() {
    if (!VERIFICA_NUMERO_CLONE()) {
        return;
    }
    QStringList codes;
    for (int k = 0; k < cloneRows_.size(); ++k) {
        codes.append(rows_.at(k).code->text());
    }
    frame7_->show();
    frame7_->raise();
    CloneRun run(services_.database, services_.state, services_.texts);
    const CloneOutcome outcome =
        run.CLONA_MODULI(sample_, {cloneRows_, codes, text2_->text(), text3_->text()}, [this](const QString& code) {
            // The installer sees which module is being created.
            label7_->setText(code);
            frame7_->repaint();
        });
    frame7_->hide();
    if (!outcome.done) {
        services_.dialogs.message(outcome.error, services_.texts.text(warningTitle), DialogService::Buttons::Ok,
                                  DialogService::Icon::Critical);
        return;
    }
    projectChanged_ = true;
    if (!outcome.skipped.isEmpty()) {
        services_.dialogs.message(ownText(OwnText::SampleModulesGone, services_.texts.language())
                                      .arg(outcome.skipped.join(QStringLiteral(", "))),
                                  services_.texts.text(warningTitle), DialogService::Buttons::Ok,
                                  DialogService::Icon::Warning);
    }
    for (int k = 0; k < cloneRows_.size(); ++k) {
        rows_.at(k).code->setText(promptText);
    }
    label8_->setText(QStringLiteral("ultima  ") + text3_->text());
    text3_->clear();
}

void MACRO::VScroll1_Change(int value) {
    if (SCORRIMENTO_BLOCCATO) {
        return;
    }
    // The bar stays enabled while the rows move: disabling it would end a drag under way.
    scrolling_.follow(value);
    for (int k = 0; k < cloneRows_.size(); ++k) {
        placeRow(k);
    }
}

void MACRO::bringRowIntoSight(int k) {
    const QLineEdit* box = rows_.at(k).code;
    const QRect sight = frame2_[2]->rect();
    while (box->geometry().bottom() > sight.bottom() && vScroll1_->value() < vScroll1_->maximum()) {
        vScroll1_->setValue(vScroll1_->value() + CloneScrolling::step);
    }
}

void MACRO::Label15_Click() {
    if (label15_->text() == acceptCaption && !cloneRows_.isEmpty()) {
        frame4_->hide();
        frame1_->show();
        label4_->setText(QStringLiteral("AGGIUNGI  ") + text2_->text() + QStringLiteral("  Numero "));
        // What is typed next is the group's number: the name box that had the focus is gone.
        text3_->setFocus();
        return;
    }
    frame4_->hide();
}

void MACRO::Text1_Change(int k) {
    if (k >= cloneRows_.size()) {
        return;
    }
    QLineEdit* box = rows_.at(k).code;
    const QString text = box->text();
    if (text.size() != codeLength) {
        setAccepted(k, false);
        AGGIORNA_PULSANTE_ACCETTA();
        return;
    }
    ProgramState& state = services_.state;
    state.moduleEntry.CONFRONTO_IN_CORSO = true;
    state.module.CODICE_MODULO = text.left(6);
    state.moduleEntry.TIPO_CODICE_MODULO = text.mid(4, 2);
    QStringList otherRows;
    for (int other = 0; other < cloneRows_.size(); ++other) {
        if (other != k && rows_.at(other).accepted) {
            otherRows.append(rows_.at(other).code->text());
        }
    }
    QList<ProjectModule> modules;
    if (!showingDatabaseErrors(services_.dialogs, services_.texts, [&] { modules = liveProjectModules(services_.database); })) {
        // The code could not be checked: it stays in its box, not accepted, for another try.
        return;
    }
    const NewCodeCheck check = checkNewCode(text, cloneRows_.at(k).type(),
                                            state.serviceMode.CONTROLLO_CODICE != u"NO", modules, otherRows);
    if (check != NewCodeCheck::Accepted) {
        services_.dialogs.message(services_.texts.text(messageEntry(check)), services_.texts.text(warningTitle));
        box->clear();
        return;
    }
    setAccepted(k, true);
    if (k + 1 < cloneRows_.size()) {
        bringRowIntoSight(k + 1);
        rows_.at(k + 1).code->setFocus();
    }
    AGGIORNA_PULSANTE_ACCETTA();
}

void MACRO::Text2_Change() {
    label15_->setText(text2_->text().isEmpty() ? closeCaption : acceptCaption);
}

void MACRO::setAccepted(int k, bool accepted) {
    Row& row = rows_[k];
    row.accepted = accepted;
    row.code->setStyleSheet(codeBoxStyle(accepted));
}

} // namespace quendel
