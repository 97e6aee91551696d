// The link editor window: its menu and help, how it shows what the link editor holds, and how it
// opens and closes. Each panel is built and shown in a file of its own (link_editor_window_*.cpp).
#include "links/ui/link_editor_window.h"

#include "common/navigator.h"
#include "common/state/program_state.h"
#include "common/ui/focus_return.h"
#include "common/ui/help_marker.h"
#include "common/ui/picture_button.h"
#include "common/ui/screen_background.h"
#include "common/ui/tab_order.h"
#include "common/ui/viewing_only.h"
#include "common/ui/window_placement.h"
#include "common/ui/window_style.h"
#include "links/ui/advanced_options_dialog.h"
#include "links/ui/group_builder_window.h"
#include "links/ui/link_editor_window_kit.h"
#include "store/database_guard.h"
#include "texts/interface_texts.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTimer>

namespace quendel {

using namespace link_window;

namespace {

constexpr int windowWidth = 1100;
constexpr int windowHeight = 690;
constexpr int storeBlinkMs = 400;

} // namespace

Form9::Form9(LinkEditorWindowServices services, QWidget* parent)
    : QWidget(parent), services_(services), editor_(services.editor) {
    setObjectName(QStringLiteral("Form9"));
    setAttribute(Qt::WA_DeleteOnClose);
    showTitle();
    showingDatabaseErrors(services_.editor.dialogs, services_.editor.texts, [this] { editor_.load(); });
    editor_.showGroupBuilder = [this] { openGroupBuilder(); };
    editor_.runAdvancedOptions = [this] { return showAdvancedOptionsDialog(); };
    buildControls();
    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(storeBlinkMs);
    connect(timer1_, &QTimer::timeout, this, [this] { lightStoreButton(menuLooks_[1] != TextButtonLook::Lit); });
    refreshLineStatus();
    buildLearnMode();
    render();
    if (editor_.viewingOnly()) {
        // The point lists, their filters and the learn mode choose what is shown: they stay.
        showForViewingOnly(*this, editor_.viewingOnlyReason(), {image4_[1], label24_[0]},
                           {text8_, text18_, comboComandi_, check3_, text16_, text17_, comboUtilizzatori_});
    }
}

Form9::~Form9() {
    delete groupBuilder_.data();
}

void Form9::showTitle() {
    const ProgramState& state = services_.editor.state;
    setWindowTitle(QStringLiteral("WINDOW 4  ") + services_.editor.texts.text(306) + state.project.NOME_PROGETTO +
                   QStringLiteral("    moduli presenti  ") + QString::number(state.modules.NUMERO_MODULI));
}

void Form9::act(const std::function<void()>& work) {
    showingDatabaseErrors(services_.editor.dialogs, services_.editor.texts, [&] {
        editor_.fillListsIfUnread();
        work();
    });
    render();
}

void Form9::buildControls() {
    fullScreen_.setDesignSize(*this, QSize(windowWidth, windowHeight));
    setMouseTracking(true);
    image1_ = new QLabel(this);
    image1_->setObjectName(QStringLiteral("Image1"));
    image1_->setGeometry(rect());
    image1_->setPixmap(screenBackground(size()));
    image1_->setAttribute(Qt::WA_TransparentForMouseEvents);
    buildCommandSide();
    buildUserSide();
    buildModes();
    buildTimes();
    buildBlink();
    buildManagement();
    // The menu is made last, so that Tab goes round from it (and the help marker after it) to the
    // command side, where the job begins.
    buildMenu();
    upperRight_ = SharedPlace({frame4_, frame9_, frame12_, frame6_});
    setKeyboardOrder();
}

void Form9::setKeyboardOrder() {
    // Tab follows the job: the command side, where a person begins and where the window opens with the
    // keyboard on the command list, then the user side, the panel the chosen pair shows at the upper
    // right (the modes, the times, the blink or a stored link's review), then COLLEGA and Esci; the
    // help marker keeps itself last. Hidden controls are passed over.
    QList<QWidget*> order{text8_, text18_, comboComandi_, check3_, label26_[0], listaComandati_};
    order.append({text16_, text17_, comboUtilizzatori_, label26_[1], check2_, list1_, listaComandanti_});
    for (std::size_t i = 1; i <= 9; ++i) {
        order.append(option1_[i]);
    }
    for (std::size_t row = 0; row < 3; ++row) {
        order.append({timeBoxes_[row].begin(), timeBoxes_[row].end()});
        if (row == 0) {
            order.append(check1_);
        }
    }
    order.append(label29_[0]);
    order.append(option2_[0]);
    order.append({image6_.begin(), image6_.end()});
    order.append({option2_[1], text22_, text23_, option2_[2], label29_[1]});
    order.append({label24_[0], label24_[1]});
    order.append({image4_[1], image4_[2]});
    for (QWidget* control : order) {
        if (qobject_cast<PictureButton*>(control)) {
            control->setFocusPolicy(Qt::StrongFocus);
        }
    }
    orderTabStops(order);
    comboComandi_->setFocus(Qt::OtherFocusReason);
}

void Form9::buildMenu() {
    const InterfaceTexts& texts = services_.editor.texts;
    image4_[1] = newTextButton(this, controlArrayName("Image4", 1), texts.text(288), QRect(20, 14, 150, 40), 11);
    image4_[2] = newTextButton(this, controlArrayName("Image4", 2), texts.text(116), QRect(180, 14, 110, 40), 11);
    for (int i = 1; i <= 2; ++i) {
        connect(image4_[i], &PictureButton::clicked, this, [this, i] { Image4_Click(i); });
        connect(image4_[i], &PictureButton::pointerMoved, this, [this, i] { Image4_MouseMove(i); });
        connect(image4_[i], &PictureButton::pointerLeft, this, [this] {
            showMenuLooks(0);
            backgroundHovered(false);
        });
    }
    showMenuLooks(0);
    label8_ = newLabel(this, QStringLiteral("Label8"), QRect(300, 22, 40, 24), 11, true);
    styleLevelBadge(*label8_);
    label8_->setWordWrap(false); // one figure
    label8_->setText(QString::number(services_.editor.state.interface.LIVELLO_PROGRAMMAZIONE));
    helpMarker_ = new HelpMarker(QStringLiteral("Image13"), QStringLiteral("Label35"), QStringLiteral("Shape3"), this);
    helpMarker_->setObjectName(QStringLiteral("Frame13"));
    helpMarker_->move(460, 12);
    connect(helpMarker_, &HelpMarker::clicked, this, [this] {
        qint32& help = services_.editor.state.interface.AIUTO_ATTIVO;
        help = help != 0 ? 0 : 1;
        helpMarker_->showHelpOn(help != 0);
        showHelpPanel(help != 0);
    });
    helpMarker_->showHelpOn(services_.editor.state.interface.AIUTO_ATTIVO != 0);

    frame5_ = newFrame(this, QStringLiteral("Frame5"), QRect(20, 64, 490, 200));
    styleHelpPanel(*frame5_);
    label15_ = newLabel(frame5_, QStringLiteral("Label15"), QRect(10, 8, 470, 184), 11);
    styleHelpText(*label15_);
    label15_->setMouseTracking(true);
    label15_->installEventFilter(this);
    label15_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    showHelpPanel(services_.editor.state.interface.AIUTO_ATTIVO != 0);

    text9_ = new QLineEdit(this);
    text9_->setObjectName(QStringLiteral("Text9"));
    text9_->hide();
}

void Form9::render() {
    rendering_ = true;
    const LinkEditor::View& v = editor_.view();
    showHelpText(v.instructions);
    text9_->setText(editor_.STRINGA_GRUPPO);
    renderPoints();
    renderModes();
    renderReview();
    renderTimes();
    renderBlink();
    showUpperRightPanel();

    if (v.pending && !timer1_->isActive()) {
        timer1_->start();
    } else if (!v.pending && timer1_->isActive()) {
        timer1_->stop();
        lightStoreButton(false);
    }
    rendering_ = false;
}

void Form9::showUpperRightPanel() {
    const LinkEditor::View& v = editor_.view();
    // One panel at a time: the stored-link review over the blink editor over the times over the modes.
    QFrame* shown = v.managementShown ? frame6_
                    : v.blinkShown    ? frame12_
                    : v.timesShown    ? frame9_
                    : v.modesShown    ? frame4_
                                      : nullptr;
    // A mode chosen from the keyboard leads on to the times or the blink editor, which take the
    // keyboard in its place.
    if (shown == frame9_ || shown == frame12_) {
        showInPlaceOf(*shown, *frame4_);
    }
    upperRight_.show(shown);
}

void Form9::setMenuLook(std::size_t index, TextButtonLook look) {
    if (menuLooks_[index] != look) {
        menuLooks_[index] = look;
        styleTextButton(*image4_[index], look);
    }
}

void Form9::lightStoreButton(bool lit) {
    setMenuLook(1, lit ? TextButtonLook::Lit : TextButtonLook::Off);
}

void Form9::showMenuLooks(int lit) {
    // COLLEGA is off and Esci ready unless the pointer is over one of them.
    setMenuLook(1, lit == 1 ? TextButtonLook::Lit : TextButtonLook::Off);
    setMenuLook(2, lit == 2 ? TextButtonLook::Lit : TextButtonLook::Ready);
}

void Form9::showHelpPanel(bool shown) {
    frame5_->setVisible(shown);
}

void Form9::showHelpText(const QString& text) {
    label15_->setText(keepArrowsWhole(text));
}

void Form9::Image4_Click(int index) {
    if (index == 1) {
        act([this] { editor_.store(); });
        return;
    }
    if (index == 2) {
        close();
    }
}

void Form9::Image4_MouseMove(int index) {
    if (index == ULTIMO_PULSANTE_EVIDENZIATO) {
        return;
    }
    ULTIMO_PULSANTE_EVIDENZIATO = index;
    showMenuLooks(index);
    const bool help = services_.editor.state.interface.AIUTO_ATTIVO != 0;
    showHelpPanel(help);
    if (index == 1) {
        if (editor_.view().pending) {
            showHelpText(services_.editor.texts.text(292));
        } else {
            showHelpPanel(true);
            showHelpText(editor_.view().instructions);
        }
    } else if (index == 2) {
        showHelpText(services_.editor.texts.text(296));
    }
}

void Form9::backgroundHovered(bool showInstructions) {
    ULTIMO_PULSANTE_EVIDENZIATO = 20;
    if (showInstructions) {
        showHelpText(editor_.view().instructions);
    }
    showHelpPanel(services_.editor.state.interface.AIUTO_ATTIVO != 0);
}

void Form9::mouseMoveEvent(QMouseEvent* event) {
    // Only the background: the panels and controls in front of it have hover texts of their own.
    QWidget* under = childAt(event->position().toPoint());
    if (under == nullptr || under == image1_) {
        showMenuLooks(0);
        backgroundHovered(true);
    }
    QWidget::mouseMoveEvent(event);
}

bool Form9::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && (watched == listaComandanti_ || watched == listaComandati_)) {
        return reviewFocusedLink(*static_cast<QListWidget*>(watched), *static_cast<QKeyEvent*>(event));
    }
    if (event->type() == QEvent::MouseMove) {
        if (watched == label15_) {
            backgroundHovered(false);
        } else if (watched == frame6_ || watched == label21_) {
            // Back over the panel: the next button hovered shows its text again.
            ULTIMA_ETICHETTA_EVIDENZIATA = -1;
            editor_.showInstructions(309);
            showHelpText(editor_.view().instructions);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Form9::keyPressEvent(QKeyEvent* event) {
    // Escape closes a stored link's review as its "Chiudi" does; otherwise it leaves the editor as
    // Esci does, after the same question about a pending link.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (editor_.view().managementShown) {
            closeReview();
        } else {
            close();
        }
        return;
    }
    QWidget::keyPressEvent(event);
}

void Form9::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        fullScreen_.activated(*this, services_.editor.state.display);
    }
    QWidget::changeEvent(event);
}

void Form9::CARICA_COMBO() {
    act([this] { editor_.CARICA_COMBO(); });
}

void Form9::returnFromModuleEditor() {
    act([this] {
        editor_.countModules();
        editor_.CARICA_COMBO();
        editor_.RICARICO_OGGETTI();
    });
    showTitle();
    refreshLineStatus();
}

bool Form9::showAdvancedOptionsDialog() {
    const LinkEditorServices& s = services_.editor;
    frame2_->hide();
    label25_->hide();
    AVANZATE dialog({s.state, s.database, s.texts, s.dialogs, services_.busLink, services_.clock},
                    editor_.advancedOptionsContext(), this);
    // The dialog lies over the link editor, so that its panels look like the editor's own.
    placeAt(dialog, mapToGlobal(QPoint(0, 0)), *this);
    const AdvancedCommit commit =
        dialog.run(optionsButtonClicked_ ? AVANZATE::Opening::ForOptionsButton : AVANZATE::Opening::ForMode);
    frame2_->show();
    label25_->show();
    const QString& outcome = s.state.advancedOptions.ESITO_AVANZATE;
    if (!dialog.confirmed()) {
        return false; // left without confirming: the pending link is as it was
    }
    if (outcome.isEmpty()) {
        editor_.advancedOptionsConfirmed(commit);
    }
    return outcome == u"SI";
}

void Form9::openGroupBuilder() {
    if (!groupBuilder_) {
        groupBuilder_ = new Form17(editor_, services_.editor.dialogs, services_.editor.texts,
                                   services_.editor.state.display);
        connect(groupBuilder_, &Form17::groupChanged, this, [this] { render(); });
    }
    if (!groupBuilder_->isVisible()) {
        // It opens over the link editor, whole on the screen, rather than wherever the window
        // manager puts a window nobody placed.
        placeOver(*groupBuilder_, *this);
    }
    groupBuilder_->showFor(editor_.MODO_GRUPPO);
}

void Form9::closeEvent(QCloseEvent* event) {
    if (!closing_ && !editor_.mayDropPendingLink()) {
        // Leaving with a link not yet stored asks first; No keeps the window and the link.
        event->ignore();
        return;
    }
    if (!closing_) {
        closing_ = true;
        if (groupBuilder_) {
            groupBuilder_->Chiudi();
        }
        timer1_->stop();
        ProgramState& state = services_.editor.state;
        state.bus.AUTOSELEZIONE = QStringLiteral("N0");
        state.moduleEditor.EDITOR_COLLEGAMENTI_APERTO.clear();
        services_.editor.navigator.showProjectWindow();
    }
    event->accept();
}

} // namespace quendel
