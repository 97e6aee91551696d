// The link editor window: its controls and how it shows what the link editor holds.
#include "links/ui/link_editor_window.h"

#include "bus/bus_link.h"
#include "common/navigator.h"
#include "common/state/program_state.h"
#include "common/ui/help_marker.h"
#include "common/ui/key_filter_installer.h"
#include "common/ui/picture_button.h"
#include "common/ui/screen_background.h"
#include "common/ui/window_style.h"
#include "links/learn_mode.h"
#include "links/point_list_keys.h"
#include "links/ui/advanced_options_dialog.h"
#include "links/ui/group_builder_window.h"
#include "links/ui/point_list_filler.h"
#include "texts/interface_texts.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QEventLoop>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QRadialGradient>
#include <QListWidget>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimer>

#include <cmath>

namespace quendel {

namespace {

constexpr int windowWidth = 1100;
constexpr int windowHeight = 690;
// The upper-right place the modes, times, blink and management panels share.
const QRect panelPlace(520, 10, 570, 280);
constexpr int storeBlinkMs = 400;

const QString panelStyle = QStringLiteral("QFrame#%1 { background: #000000; border: 1px solid #4f9fe0;"
                                          " border-radius: 8px; }");
const QString greyPanelStyle = QStringLiteral("QFrame#%1 { background: #404040; border-radius: 6px; }");
const QString plainText = QStringLiteral("color: #e8eef7; background: transparent;");
// Check and option buttons on the black panels: light marks with a visible border.
const QString buttonText = QStringLiteral(
    "QCheckBox, QRadioButton { color: #e8eef7; background: transparent; }"
    " QCheckBox::indicator, QRadioButton::indicator { width: 13px; height: 13px; border: 1px solid #9fd8ff;"
    " background: #101820; } QCheckBox::indicator:checked, QRadioButton::indicator:checked { background: #ffd84f; }");
const QString listStyle = QStringLiteral("QComboBox { background: #e0e0e0; color: #101418; border: 1px solid #4f9fe0;"
                                         " border-radius: 4px; padding: 1px 4px; }");
const QString listBoxStyle = QStringLiteral("QListWidget { background: #101820; color: #e8eef7; border: 1px solid "
                                            "#4f9fe0; } QListWidget::item:selected { background: #2d6da3; }");

QFrame* newFrame(QWidget* parent, const QString& name, const QRect& place, const QString& style = panelStyle) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setGeometry(place);
    frame->setStyleSheet(style.arg(name));
    return frame;
}

QLabel* newLabel(QWidget* parent, const QString& name, const QRect& place, int pointSize = 10, bool bold = false) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(place);
    QFont font = label->font();
    font.setPointSize(pointSize);
    font.setBold(bold);
    label->setFont(font);
    label->setStyleSheet(plainText);
    label->setWordWrap(true);
    return label;
}

QLineEdit* newBox(QWidget* parent, const QString& name, const QRect& place) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setGeometry(place);
    box->setStyleSheet(QStringLiteral("QLineEdit { color: #101418; background: #e0e0e0; border: 1px solid #4f9fe0;"
                                      " border-radius: 3px; padding: 0 3px; }"));
    return box;
}

QListWidget* newListBox(QWidget* parent, const QString& name, const QRect& place) {
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    list->setGeometry(place);
    list->setStyleSheet(listBoxStyle);
    return list;
}

void setTextQuietly(QLineEdit& box, const QString& text) {
    if (box.text() != text) {
        const QSignalBlocker quiet(box);
        box.setText(text);
    }
}

// LED_ACCESO and LED_SPENTO: the preview lamp, a red light glowing or dark.
QPixmap lampPicture(bool lit) {
    constexpr int side = 44;
    QPixmap picture(side, side);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    if (lit) {
        QRadialGradient glow(side / 2.0, side / 2.0, side / 2.0);
        glow.setColorAt(0.0, QColor(255, 120, 100, 200));
        glow.setColorAt(1.0, QColor(255, 40, 20, 0));
        painter.setPen(Qt::NoPen);
        painter.setBrush(glow);
        painter.drawEllipse(0, 0, side, side);
    }
    QRadialGradient body(side * 0.42, side * 0.38, side * 0.3);
    body.setColorAt(0.0, lit ? QColor(255, 235, 220) : QColor(120, 40, 40));
    body.setColorAt(0.45, lit ? QColor(255, 50, 30) : QColor(80, 16, 16));
    body.setColorAt(1.0, lit ? QColor(190, 10, 0) : QColor(40, 8, 8));
    painter.setPen(QPen(QColor(150, 150, 150), 1.5));
    painter.setBrush(body);
    painter.drawEllipse(QRectF(9, 9, side - 18, side - 18));
    return picture;
}

// ImageALTO and ImageBASSO: a cell of the composite blink drawn as a step of a signal, high (lit)
// or low (dark).
QPixmap cellPicture(bool high) {
    constexpr int width = 22;
    constexpr int height = 30;
    QPixmap picture(width, height);
    picture.fill(QColor(16, 24, 32));
    QPainter painter(&picture);
    painter.setPen(QPen(QColor(80, 90, 100), 1));
    painter.drawRect(0, 0, width - 1, height - 1);
    if (high) {
        painter.fillRect(3, 5, width - 6, height - 9, QColor(255, 216, 79));
    } else {
        painter.fillRect(3, height - 7, width - 6, 3, QColor(110, 120, 130));
    }
    return picture;
}

// A drop-down list that asks before it opens: a pending link may be kept.
class GuardedCombo final : public QComboBox {
public:
    using QComboBox::QComboBox;
    std::function<bool()> beforePopup;
    void showPopup() override {
        if (!beforePopup || beforePopup()) {
            QComboBox::showPopup();
        }
    }
};

} // namespace

Form9::Form9(LinkEditorWindowServices services, QWidget* parent)
    : QWidget(parent), services_(services), editor_(services.editor) {
    setObjectName(QStringLiteral("Form9"));
    setAttribute(Qt::WA_DeleteOnClose);
    ProgramState& state = services_.editor.state;
    setWindowTitle(QStringLiteral("WINDOW 4  ") + services_.editor.texts.text(306) + state.project.NOME_PROGETTO +
                   QStringLiteral("    moduli presenti  ") + QString::number(state.modules.NUMERO_MODULI));
    editor_.load();
    editor_.showGroupBuilder = [this] { openGroupBuilder(); };
    editor_.runAdvancedOptions = [this] { return showAdvancedOptionsDialog(); };
    buildControls();
    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(storeBlinkMs);
    connect(timer1_, &QTimer::timeout, this, [this] { lightStoreButton(!storeLit_); });
    refreshLineStatus();
    LearnModeHooks hooks;
    hooks.untick = [this] {
        check3_->setChecked(false);
        services_.editor.state.bus.AUTOSELEZIONE = QStringLiteral("N0");
    };
    hooks.showCommandPoint = [this](const QString& identity, const QString& caption) {
        editor_.showCommandPoint(identity, caption);
        render();
    };
    hooks.openKnownModule = [this] { Label26_Click(1000); };
    hooks.openNewModule = [this] { openNewModuleFromLearnMode(); };
    hooks.reloadCommands = [this] {
        editor_.reloadCommandList();
        render();
    };
    hooks.chooseCommand = [this](const QString& name) {
        const bool found = editor_.chooseCommandByName(name);
        if (found) {
            editor_.setCODICE_COMANDO(services_.editor.state.modules.CODICE_TROVATO);
        }
        render();
        return found;
    };
    learnMode_ = new LearnMode(services_.editor.state, services_.editor.database, services_.busLink, std::move(hooks),
                               this);
    render();
}

Form9::~Form9() {
    delete groupBuilder_.data();
}

void Form9::buildControls() {
    resize(windowWidth, windowHeight);
    setMouseTracking(true);
    image1_ = new QLabel(this);
    image1_->setObjectName(QStringLiteral("Image1"));
    image1_->setGeometry(rect());
    image1_->setPixmap(screenBackground(size()));
    image1_->setAttribute(Qt::WA_TransparentForMouseEvents);
    buildMenu();
    buildCommandSide();
    buildUserSide();
    buildModes();
    buildTimes();
    buildBlink();
    buildManagement();
}

void Form9::buildMenu() {
    const InterfaceTexts& texts = services_.editor.texts;
    image4_[1] = newTextButton(this, controlArrayName("Image4", 1), texts.text(288), QRect(20, 14, 150, 40), 11);
    image4_[2] = newTextButton(this, controlArrayName("Image4", 2), texts.text(116), QRect(180, 14, 110, 40), 11);
    for (int i = 1; i <= 2; ++i) {
        connect(image4_[i], &PictureButton::clicked, this, [this, i] { Image4_Click(i); });
        connect(image4_[i], &PictureButton::pointerMoved, this, [this, i] { Image4_MouseMove(i); });
    }
    label8_ = newLabel(this, QStringLiteral("Label8"), QRect(300, 22, 40, 24), 11, true);
    styleLevelBadge(*label8_);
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

void Form9::buildCommandSide() {
    const InterfaceTexts& texts = services_.editor.texts;
    const bool filters = services_.editor.state.interface.LIVELLO_PROGRAMMAZIONE >= 2;
    frame3_ = newFrame(this, QStringLiteral("Frame3"), QRect(10, 300, 530, 350));
    label17_ = newLabel(frame3_, QStringLiteral("Label17"), QRect(10, 6, 510, 22), 11, true);
    label17_->setText(texts.text(192));
    label17_->setStyleSheet(QStringLiteral("color: #9fd8ff; background: transparent;"));
    auto* text14 = newLabel(frame3_, QStringLiteral("Text14"), QRect(10, 32, 110, 22), 9);
    text14->setText(texts.text(194));
    text8_ = newBox(frame3_, QStringLiteral("Text8"), QRect(120, 32, 200, 24));
    text18_ = newBox(frame3_, QStringLiteral("Text18"), QRect(340, 32, 90, 24));
    text18_->setMaxLength(6);
    text18_->setPlaceholderText(QStringLiteral("codice"));
    installKeyFilter(*text18_, KeyFilter::Hexadecimal);
    text14->setVisible(filters);
    text8_->setVisible(filters);
    const auto commandFilters = [this] { editor_.setCommandFilters(text8_->text(), text18_->text()); render(); };
    connect(text8_, &QLineEdit::textEdited, this, commandFilters);
    connect(text18_, &QLineEdit::textEdited, this, commandFilters);

    auto* combo = new GuardedCombo(frame3_);
    combo->beforePopup = [this] {
        const bool open = editor_.openingList(false);
        render();
        return open;
    };
    comboComandi_ = combo;
    comboComandi_->setObjectName(QStringLiteral("Combo_COMANDI"));
    comboComandi_->setGeometry(10, 62, 400, 28);
    comboComandi_->setStyleSheet(listStyle);
    comboComandi_->setMaxVisibleItems(25);
    // A choice of the user, also of the entry already chosen.
    connect(comboComandi_, &QComboBox::activated, this, [this](int index) {
        editor_.chooseCommand(index);
        render();
    });
    check3_ = new QCheckBox(QStringLiteral("AUTOSELECT"), frame3_);
    check3_->setObjectName(QStringLiteral("Check3"));
    check3_->setGeometry(418, 64, 110, 24);
    check3_->setStyleSheet(buttonText);
    connect(check3_, &QCheckBox::clicked, this, [this] { Check3_Click(); });

    label26_[0] = new PictureButton(frame3_);
    label26_[0]->setObjectName(controlArrayName("Label26", 0));
    label26_[0]->setGeometry(10, 96, 200, 22);
    label26_[0]->setStyleSheet(QStringLiteral("color: #ffd84f; background: transparent;"));
    label26_[0]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    connect(label26_[0], &PictureButton::clicked, this, [this] { Label26_Click(0); });
    label6_ = newLabel(frame3_, QStringLiteral("Label6"), QRect(10, 120, 510, 22), 10, true);
    listaComandati_ = newListBox(frame3_, QStringLiteral("LISTA_COMANDATI"), QRect(10, 146, 510, 194));
    connect(listaComandati_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        editor_.clickCommandLinkLine(listaComandati_->row(item));
        render();
    });
    connect(listaComandati_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        editor_.doubleClickCommandLinkLine(listaComandati_->row(item));
        render();
    });
    label25_ = newLabel(this, QStringLiteral("Label25"), QRect(10, 656, 530, 26), 11, true);
    label25_->setStyleSheet(QStringLiteral("color: #7dff7d; background: #000000;"));
}

void Form9::buildUserSide() {
    const InterfaceTexts& texts = services_.editor.texts;
    const bool filters = services_.editor.state.interface.LIVELLO_PROGRAMMAZIONE >= 2;
    frame2_ = newFrame(this, QStringLiteral("Frame2"), QRect(560, 300, 530, 350));
    label18_ = newLabel(frame2_, QStringLiteral("Label18"), QRect(10, 6, 510, 22), 11, true);
    label18_->setStyleSheet(QStringLiteral("color: #9fd8ff; background: transparent;"));
    auto* text15 = newLabel(frame2_, QStringLiteral("Text15"), QRect(10, 32, 110, 22), 9);
    text15->setText(texts.text(194));
    text16_ = newBox(frame2_, QStringLiteral("Text16"), QRect(120, 32, 200, 24));
    text17_ = newBox(frame2_, QStringLiteral("Text17"), QRect(340, 32, 90, 24));
    text17_->setMaxLength(6);
    text17_->setPlaceholderText(QStringLiteral("codice"));
    installKeyFilter(*text17_, KeyFilter::Hexadecimal);
    text15->setVisible(filters);
    text16_->setVisible(filters);
    const auto userFilters = [this] { editor_.setUserFilters(text16_->text(), text17_->text()); render(); };
    connect(text16_, &QLineEdit::textEdited, this, userFilters);
    connect(text17_, &QLineEdit::textEdited, this, userFilters);

    auto* combo = new GuardedCombo(frame2_);
    combo->beforePopup = [this] {
        const bool open = editor_.openingList(true);
        render();
        return open;
    };
    comboUtilizzatori_ = combo;
    comboUtilizzatori_->setObjectName(QStringLiteral("Combo_UTILIZZATORI"));
    comboUtilizzatori_->setGeometry(10, 62, 420, 28);
    comboUtilizzatori_->setStyleSheet(listStyle);
    comboUtilizzatori_->setMaxVisibleItems(25);
    connect(comboUtilizzatori_, &QComboBox::activated, this, [this](int index) {
        editor_.chooseUser(index);
        render();
    });
    check2_ = new QCheckBox(QStringLiteral("USA MODALITA' EMERGENZA"), frame2_);
    check2_->setObjectName(QStringLiteral("Check2"));
    check2_->setGeometry(300, 96, 220, 22);
    check2_->setStyleSheet(buttonText);
    connect(check2_, &QCheckBox::toggled, this, [this](bool on) { editor_.setEmergency(on); });

    label26_[1] = new PictureButton(frame2_);
    label26_[1]->setObjectName(controlArrayName("Label26", 1));
    label26_[1]->setGeometry(10, 96, 200, 22);
    label26_[1]->setStyleSheet(QStringLiteral("color: #ffd84f; background: transparent;"));
    label26_[1]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    connect(label26_[1], &PictureButton::clicked, this, [this] { Label26_Click(1); });
    label5_ = newLabel(frame2_, QStringLiteral("Label5"), QRect(10, 120, 510, 22), 10, true);
    listaComandanti_ = newListBox(frame2_, QStringLiteral("LISTA_COMANDANTI"), QRect(10, 146, 510, 194));
    connect(listaComandanti_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        editor_.clickUserLinkLine(listaComandanti_->row(item));
        render();
    });
    connect(listaComandanti_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        editor_.doubleClickUserLinkLine(listaComandanti_->row(item));
        render();
    });

    // The messages of a display module, over the lists below the user list.
    list1_ = newListBox(frame2_, QStringLiteral("List1"), QRect(10, 96, 420, 244));
    list1_->setSelectionMode(QAbstractItemView::MultiSelection);
    list1_->hide();
    connect(list1_, &QListWidget::itemSelectionChanged, this, [this] {
        if (rendering_) {
            return;
        }
        QList<int> ticked;
        for (QListWidgetItem* item : list1_->selectedItems()) {
            ticked.append(item->data(pointKeyRole).toInt());
        }
        editor_.setSelectedMessages(ticked);
    });
}

void Form9::buildModes() {
    frame4_ = newFrame(this, QStringLiteral("Frame4"), panelPlace);
    label9_ = newLabel(frame4_, QStringLiteral("Label9"), QRect(10, 6, 430, 40), 10, true);
    label9_->setStyleSheet(QStringLiteral("color: #ffd84f; background: transparent;"));
    for (int i = 1; i <= 9; ++i) {
        auto* option = new QRadioButton(frame4_);
        option->setObjectName(controlArrayName("Option1", i));
        option->setAutoExclusive(false);
        option->setGeometry(14, 30 + i * 26, 540, 24);
        option->hide();
        connect(option, &QRadioButton::clicked, this, [this, i] {
            editor_.clickMode(i);
            render();
        });
        option1_[static_cast<std::size_t>(i)] = option;
    }
    for (int i = 0; i < 2; ++i) {
        label29_[static_cast<std::size_t>(i)] =
            newTextButton(i == 0 ? static_cast<QWidget*>(frame4_) : this, controlArrayName("Label29", i),
                          QStringLiteral("OPZIONI"), i == 0 ? QRect(450, 8, 110, 30) : QRect(350, 14, 100, 40), 11);
        connect(label29_[static_cast<std::size_t>(i)], &PictureButton::clicked, this, [this] {
            editor_.openAdvancedOptions();
            render();
        });
    }
}

void Form9::buildTimes() {
    const InterfaceTexts& texts = services_.editor.texts;
    frame9_ = newFrame(this, QStringLiteral("Frame9"), panelPlace);
    frame9_->hide();
    label22_ = newLabel(frame9_, QStringLiteral("label22"), QRect(10, 4, 550, 40), 10, true);
    label22_->setStyleSheet(QStringLiteral("color: #ffd84f; background: transparent;"));
    label19_ = newLabel(frame9_, QStringLiteral("Label19"), QRect(10, 254, 430, 22), 10, true);
    // The OPZIONI button belongs to the times panel, which is what shows once a mode is chosen.
    label29_[0]->setParent(frame9_);
    label29_[0]->setGeometry(450, 248, 110, 28);
    const std::array<const char*, 3> frameNames{"Frame1", "Frame7", "Frame10"};
    const std::array<const char*, 3> captionNames{"Label3", "Label10", "Label20"};
    const std::array<int, 3> captions{301, 302, 303};
    const std::array<std::array<const char*, 4>, 3> boxNames{{{"Text1", "Text2", "Text3", "Text3bis"},
                                                              {"Text4", "Text5", "Text6", "Text6bis"},
                                                              {"Text11", "Text12", "Text13", "Text13bis"}}};
    const std::array<const char*, 3> tenthsNames{"Label34", "Label27", "Label33"};
    for (std::size_t row = 0; row < 3; ++row) {
        QFrame* frame = newFrame(frame9_, QString::fromLatin1(frameNames[row]),
                                 QRect(10, 48 + static_cast<int>(row) * 68, 550, 62), greyPanelStyle);
        timeFrames_[row] = frame;
        QLabel* caption = newLabel(frame, QString::fromLatin1(captionNames[row]), QRect(8, 4, 260, 20), 10, true);
        caption->setText(texts.text(captions[row]));
        newLabel(frame, QStringLiteral("Label_hms%1").arg(row), QRect(8, 22, 200, 14), 8)
            ->setText(QStringLiteral("h       m       s"));
        for (std::size_t b = 0; b < 4; ++b) {
            QLineEdit* box = newBox(frame, QString::fromLatin1(boxNames[row][b]),
                                    QRect(8 + static_cast<int>(b) * 48, 36, 40, 22));
            box->setMaxLength(3);
            installKeyFilter(*box, KeyFilter::Digits);
            connect(box, &QLineEdit::textChanged, this, [this, row] {
                if (!rendering_) {
                    timeEdited(static_cast<int>(row));
                }
            });
            timeBoxes_[row][b] = box;
        }
        tenthsLabels_[row] = newLabel(frame, QString::fromLatin1(tenthsNames[row]), QRect(152, 22, 40, 14), 8);
        tenthsLabels_[row]->setText(QStringLiteral("1/10"));
    }
    check1_ = new QCheckBox(timeFrames_[0]);
    check1_->setObjectName(QStringLiteral("Check1"));
    check1_->setGeometry(400, 30, 60, 26);
    connect(check1_, &QCheckBox::toggled, this, [this](bool on) {
        if (!rendering_) {
            editor_.setRetriggerable(on);
            render();
        }
    });
    label1_ = newLabel(timeFrames_[0], QStringLiteral("Label1"), QRect(300, 34, 100, 20), 10, true);
    label1_->setText(texts.text(304));
    frame11_ = newFrame(frame9_, QStringLiteral("Frame11"), QRect(10, 48, 550, 40), greyPanelStyle);
    newLabel(frame11_, QStringLiteral("Label36"), QRect(8, 8, 530, 24), 11, true)
        ->setText(QStringLiteral("I rele flag non dispongono di timer"));
    frame11_->hide();
}

void Form9::buildBlink() {
    frame12_ = newFrame(this, QStringLiteral("Frame12"), panelPlace);
    frame12_->hide();
    // The three patterns, each in its own frame with its preview lamp at the right.
    const std::array<QRect, 3> shapes{QRect(8, 8, 554, 84), QRect(8, 100, 554, 84), QRect(8, 192, 554, 64)};
    const std::array<const char*, 3> shapeNames{"Shape5", "Shape7", "Shape13"};
    const std::array<const char*, 3> lampNames{"Image8", "Image2", "Image5"};
    for (std::size_t i = 0; i < 3; ++i) {
        auto* shape = new QFrame(frame12_);
        shape->setObjectName(QString::fromLatin1(shapeNames[i]));
        shape->setGeometry(shapes[i]);
        blinkShapes_[i] = shape;
        auto* lamp = new QLabel(frame12_);
        lamp->setObjectName(QString::fromLatin1(lampNames[i]));
        lamp->setGeometry(shapes[i].right() - 60, shapes[i].center().y() - 22, 44, 44);
        lamp->setPixmap(lampPicture(i == 2));
        lamp->hide();
        blinkLamps_[i] = lamp;
    }
    const std::array<const char*, 3> captions{"Lampeggio composito", "Lampeggio  semplice", "Luce fissa"};
    for (int i = 0; i < 3; ++i) {
        auto* option = new QRadioButton(QString::fromLatin1(captions[static_cast<std::size_t>(i)]), frame12_);
        option->setObjectName(controlArrayName("Option2", i));
        option->setGeometry(20, shapes[static_cast<std::size_t>(i)].top() + 6, 200, 24);
        option->setStyleSheet(buttonText);
        connect(option, &QRadioButton::toggled, this, [this](bool on) {
            if (on && !rendering_) {
                blinkEdited();
            }
        });
        option2_[static_cast<std::size_t>(i)] = option;
    }
    for (int c = 0; c < 16; ++c) {
        auto* cell = new PictureButton(frame12_);
        cell->setObjectName(controlArrayName("Image6", c));
        cell->setGeometry(20 + c * 26, 40, 22, 30);
        connect(cell, &PictureButton::clicked, this, [this, c] {
            BlinkPattern blink = editor_.view().blink;
            blink.cells[static_cast<std::size_t>(c)] = !blink.cells[static_cast<std::size_t>(c)];
            editor_.setBlink(blink);
            renderBlink();
        });
        image6_[static_cast<std::size_t>(c)] = cell;
    }
    newLabel(frame12_, QStringLiteral("Label_Ton"), QRect(20, 130, 60, 18), 9)->setText(QStringLiteral("T on"));
    newLabel(frame12_, QStringLiteral("Label_Toff"), QRect(90, 130, 60, 18), 9)->setText(QStringLiteral("T off"));
    text22_ = newBox(frame12_, QStringLiteral("Text22"), QRect(20, 150, 56, 22));
    text23_ = newBox(frame12_, QStringLiteral("Text23"), QRect(90, 150, 56, 22));
    for (QLineEdit* box : {text22_, text23_}) {
        box->setMaxLength(4);
        installKeyFilter(*box, KeyFilter::Digits);
        connect(box, &QLineEdit::editingFinished, this, [this] { blinkEdited(); });
    }

    const auto newTimer = [this](const char* name, int intervalMs) {
        auto* timer = new QTimer(this);
        timer->setObjectName(QString::fromLatin1(name));
        timer->setInterval(intervalMs);
        return timer;
    };
    timer9_ = newTimer("Timer9", BlinkPreview::compositeTickMs);
    timer7_ = newTimer("Timer7", preview_.onPhaseMs);
    timer8_ = newTimer("Timer8", preview_.offPhaseMs);
    connect(timer9_, &QTimer::timeout, this, [this] {
        blinkLamps_[0]->setPixmap(lampPicture(preview_.compositeTick(editor_.view().blink.cells)));
    });
    // The simple preview: the end of each phase starts the other one.
    const auto handOver = [this](QTimer* ending, QTimer* next, const BlinkPreview::Phase& phase) {
        next->setInterval(phase.nextMs);
        if (phase.lamp) {
            blinkLamps_[1]->setPixmap(lampPicture(*phase.lamp));
        }
        next->start();
        ending->stop();
    };
    connect(timer7_, &QTimer::timeout, this,
            [this, handOver] { handOver(timer7_, timer8_, preview_.endOnPhase(text23_->text())); });
    connect(timer8_, &QTimer::timeout, this,
            [this, handOver] { handOver(timer8_, timer7_, preview_.endOffPhase(text22_->text())); });
}

void Form9::applyBlinkLook(bool shown, BlinkPattern::Kind kind) {
    if (!shown) {
        timer7_->stop();
        timer8_->stop();
        timer9_->stop();
        blinkLook_.reset();
        return;
    }
    if (blinkLook_ == kind) {
        return; // the chosen pattern's preview is already running
    }
    blinkLook_ = kind;
    const BlinkPanelLook look = blinkPanelLook(kind);
    for (std::size_t i = 0; i < 3; ++i) {
        const bool chosen = static_cast<int>(i) == look.highlighted;
        blinkShapes_[i]->setStyleSheet(
            QStringLiteral("QFrame#%1 { background: transparent; border: %2; border-radius: 4px; }")
                .arg(blinkShapes_[i]->objectName(),
                     chosen ? QStringLiteral("4px solid #ffff00") : QStringLiteral("1px solid #5a6470")));
        blinkLamps_[i]->setVisible(chosen);
    }
    if (look.compositePreview) {
        timer9_->start();
    } else {
        timer9_->stop();
    }
    if (look.simplePreview) {
        // The first phase is an on phase, as long as the last one the preview showed.
        blinkLamps_[1]->setPixmap(lampPicture(true));
        timer7_->setInterval(preview_.onPhaseMs);
        timer7_->start();
    } else {
        timer7_->stop();
        timer8_->stop();
    }
}

void Form9::buildManagement() {
    frame6_ = newFrame(this, QStringLiteral("Frame6"), panelPlace);
    frame6_->hide();
    label23_ = newLabel(frame6_, QStringLiteral("Label23"), QRect(10, 6, 200, 20), 10, true);
    text10_ = newBox(frame6_, QStringLiteral("Text10"), QRect(220, 4, 90, 22));
    text10_->setReadOnly(true);
    label21_ = newLabel(frame6_, QStringLiteral("Label21"), QRect(10, 32, 420, 240), 9);
    label21_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    QFont mono = label21_->font();
    mono.setFamily(QStringLiteral("Monospace"));
    label21_->setFont(mono);
    label24_[0] = newTextButton(frame6_, controlArrayName("Label24", 0), QStringLiteral("Elimina"),
                                QRect(440, 40, 120, 34), 11);
    label24_[1] = newTextButton(frame6_, controlArrayName("Label24", 1), QStringLiteral("Chiudi"),
                                QRect(440, 84, 120, 34), 11);
    connect(label24_[0], &PictureButton::clicked, this, [this] {
        editor_.deleteShownLink();
        frame5_->hide();
        render();
    });
    connect(label24_[1], &PictureButton::clicked, this, [this] {
        editor_.closeShownLink();
        render();
    });
    // Hover help of the panel: what the panel is for, and what each of its buttons does.
    for (std::size_t i = 0; i < 2; ++i) {
        connect(label24_[i], &PictureButton::pointerMoved, this, [this, i] {
            if (static_cast<int>(i) == ULTIMA_ETICHETTA_EVIDENZIATA) {
                return;
            }
            ULTIMA_ETICHETTA_EVIDENZIATA = static_cast<int>(i);
            editor_.showInstructions(i == 0 ? 310 : 311);
            label15_->setText(editor_.view().instructions);
        });
    }
    // The panel itself, and the stored link's description, say what can be done here.
    for (QWidget* area : std::initializer_list<QWidget*>{frame6_, label21_}) {
        area->setMouseTracking(true);
        area->installEventFilter(this);
    }
}

void Form9::render() {
    rendering_ = true;
    const LinkEditor::View& v = editor_.view();
    if (v.userRevision != lastUserRevision_) {
        fillPointList(*comboUtilizzatori_, v.userEntries);
        lastUserRevision_ = v.userRevision;
    }
    if (v.commandRevision != lastCommandRevision_) {
        fillPointList(*comboComandi_, v.commandEntries);
        lastCommandRevision_ = v.commandRevision;
    }
    if (comboUtilizzatori_->currentIndex() != v.userIndex) {
        comboUtilizzatori_->setCurrentIndex(v.userIndex);
    }
    if (comboComandi_->currentIndex() != v.commandIndex) {
        comboComandi_->setCurrentIndex(v.commandIndex);
    }
    if (v.messagesRevision != lastMessagesRevision_) {
        fillPointList(*list1_, v.messages);
        lastMessagesRevision_ = v.messagesRevision;
    }
    list1_->setVisible(v.messagesShown);
    label15_->setText(v.instructions);
    label5_->setText(v.userCaption);
    label6_->setText(v.commandCaption);
    label9_->setText(v.modeSentence);
    label18_->setText(v.userListCaption);
    label26_[0]->setText(v.pointIds[0]);
    label26_[1]->setText(v.pointIds[1]);
    text9_->setText(editor_.STRINGA_GRUPPO);

    const auto fillLinks = [](QListWidget& list, const QList<StoredLinkLine>& lines) {
        list.clear();
        for (const StoredLinkLine& line : lines) {
            auto* item = new QListWidgetItem(line.text, &list);
            item->setData(Qt::UserRole, line.id);
        }
    };
    fillLinks(*listaComandati_, v.commandLinks);
    fillLinks(*listaComandanti_, v.userLinks);

    // DISPONI_OPZIONI: the visible options stacked from the top, whatever their indexes.
    int position = 0;
    for (std::size_t i = 1; i <= 9; ++i) {
        QRadioButton* option = option1_[i];
        option->setVisible(v.optionVisible[i]);
        option->setText(v.optionCaption[i]);
        option->setChecked(v.optionGreen == static_cast<int>(i) && v.optionVisible[i]);
        option->setStyleSheet(v.optionGreen == static_cast<int>(i) ? QStringLiteral("color: #00ff00;")
                                                                    : QStringLiteral("color: #ffffff;"));
        if (v.optionVisible[i]) {
            ++position;
            option->move(14, 24 + position * 26);
        }
    }
    frame6_->setVisible(v.managementShown);
    frame12_->setVisible(v.blinkShown && !v.managementShown);
    frame9_->setVisible(v.timesShown && !v.managementShown && !v.blinkShown);
    frame4_->setVisible(v.modesShown && !v.managementShown && !v.timesShown && !v.blinkShown);
    label21_->setText(v.linkDescription);
    label23_->setText(v.shownLinkId != 0 ? QString::number(v.shownLinkId) : QString());
    text10_->setText(v.shownLinkId != 0 ? QString::number(v.shownLinkId) : QString());
    check2_->setVisible(v.emergencyShown);
    renderTimes();
    renderBlink();

    if (v.pending && !timer1_->isActive()) {
        timer1_->start();
    } else if (!v.pending && timer1_->isActive()) {
        timer1_->stop();
        lightStoreButton(false);
    }
    rendering_ = false;
}

void Form9::renderTimes() {
    const LinkEditor::View& v = editor_.view();
    label22_->setText(v.modeSummary);
    label19_->setText(v.optionsNote);
    label29_[0]->setVisible(v.optionsButtonShown);
    // The menu's OPZIONI belongs to a chosen mode: without one there are no options to set.
    label29_[1]->setVisible(v.timesShown || v.pending);
    timeFrames_[0]->setVisible(v.activationShown && !v.flagNoteShown);
    timeFrames_[1]->setVisible(v.delayShown && !v.flagNoteShown);
    timeFrames_[2]->setVisible(v.switchOffShown && !v.flagNoteShown);
    frame11_->setVisible(v.flagNoteShown);
    for (std::size_t row = 0; row < 3; ++row) {
        const TimeBoxes& boxes = v.times[row];
        const std::array<QString, 4> texts{boxes.hours, boxes.minutes, boxes.seconds, boxes.tenths};
        for (std::size_t b = 0; b < 4; ++b) {
            setTextQuietly(*timeBoxes_[row][b], texts[b]);
        }
        timeBoxes_[row][3]->setVisible(v.tenthsShown[row]);
        tenthsLabels_[row]->setVisible(v.tenthsShown[row]);
    }
    label1_->setVisible(v.retriggerShown);
    check1_->setVisible(v.retriggerShown);
    check1_->setChecked(v.retriggerable);
    // "Ricaricabile": "SI" on red when ticked, "NO" on green when not.
    check1_->setText(v.retriggerable ? QStringLiteral("SI") : QStringLiteral("NO"));
    check1_->setStyleSheet(v.retriggerable ? QStringLiteral("color: #000000; background: #ff0000;")
                                           : QStringLiteral("color: #000000; background: #00ff00;"));
}

void Form9::renderBlink() {
    const BlinkPattern& blink = editor_.view().blink;
    const bool wasRendering = rendering_;
    rendering_ = true;
    option2_[0]->setChecked(blink.kind == BlinkPattern::Kind::Composite);
    option2_[1]->setChecked(blink.kind == BlinkPattern::Kind::Simple);
    option2_[2]->setChecked(blink.kind == BlinkPattern::Kind::Steady);
    for (std::size_t c = 0; c < 16; ++c) {
        image6_[c]->setPixmap(cellPicture(blink.cells[c]));
        image6_[c]->setProperty("lit", blink.cells[c]);
    }
    setTextQuietly(*text22_, blink.onTime);
    setTextQuietly(*text23_, blink.offTime);
    const LinkEditor::View& v = editor_.view();
    applyBlinkLook(v.blinkShown && !v.managementShown, blink.kind);
    rendering_ = wasRendering;
}

void Form9::timeEdited(int row) {
    const auto r = static_cast<std::size_t>(row);
    const TimeBoxes typed{timeBoxes_[r][0]->text(), timeBoxes_[r][1]->text(), timeBoxes_[r][2]->text(),
                          timeBoxes_[r][3]->text()};
    editor_.timeBoxesChanged(static_cast<TimeRow>(row), typed);
    rendering_ = true;
    renderTimes();
    rendering_ = false;
}

void Form9::blinkEdited() {
    BlinkPattern blink = editor_.view().blink;
    blink.kind = option2_[1]->isChecked()   ? BlinkPattern::Kind::Simple
                 : option2_[2]->isChecked() ? BlinkPattern::Kind::Steady
                                            : BlinkPattern::Kind::Composite;
    blink.onTime = clampBlinkTime(text22_->text());
    blink.offTime = clampBlinkTime(text23_->text());
    editor_.setBlink(blink);
    renderBlink();
}

void Form9::lightStoreButton(bool lit) {
    storeLit_ = lit;
    styleTextButton(*image4_[1], lit);
}

void Form9::showHelpPanel(bool shown) {
    frame5_->setVisible(shown);
}

void Form9::Image4_Click(int index) {
    if (index == 1) {
        editor_.store();
        render();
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
    const bool help = services_.editor.state.interface.AIUTO_ATTIVO != 0;
    showHelpPanel(help);
    if (index == 1) {
        if (editor_.view().pending) {
            label15_->setText(services_.editor.texts.text(292));
        } else {
            showHelpPanel(true);
            label15_->setText(editor_.view().instructions);
        }
    } else if (index == 2) {
        label15_->setText(services_.editor.texts.text(296));
    }
}

void Form9::backgroundHovered(bool showInstructions) {
    ULTIMO_PULSANTE_EVIDENZIATO = 20;
    if (showInstructions) {
        label15_->setText(editor_.view().instructions);
    }
    showHelpPanel(services_.editor.state.interface.AIUTO_ATTIVO != 0);
}

void Form9::mouseMoveEvent(QMouseEvent* event) {
    // Only the background: the panels and controls in front of it have hover texts of their own.
    QWidget* under = childAt(event->position().toPoint());
    if (under == nullptr || under == image1_) {
        backgroundHovered(true);
    }
    QWidget::mouseMoveEvent(event);
}

bool Form9::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        if (watched == label15_) {
            backgroundHovered(false);
        } else if (watched == frame6_ || watched == label21_) {
            // Back over the panel: the next button hovered shows its text again.
            ULTIMA_ETICHETTA_EVIDENZIATA = -1;
            editor_.showInstructions(309);
            label15_->setText(editor_.view().instructions);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Form9::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        fullScreen_.activated(*this, services_.editor.state.display);
    }
    QWidget::changeEvent(event);
}

void Form9::CARICA_COMBO() {
    editor_.CARICA_COMBO();
    render();
}

void Form9::returnFromModuleEditor() {
    editor_.CARICA_COMBO();
    editor_.RICARICO_OGGETTI();
    render();
}

bool Form9::showAdvancedOptionsDialog() {
    const LinkEditorServices& s = services_.editor;
    frame2_->hide();
    label25_->hide();
    AVANZATE dialog({s.state, s.database, s.texts, s.dialogs, services_.busLink, services_.clock},
                    editor_.advancedOptionsContext(), this);
    // The dialog lies over the link editor, so that its panels look like the editor's own.
    dialog.move(mapToGlobal(QPoint(0, 0)));
    const AdvancedCommit commit = dialog.run();
    frame2_->show();
    label25_->show();
    const QString& outcome = s.state.advancedOptions.ESITO_AVANZATE;
    if (outcome.isEmpty()) {
        editor_.advancedOptionsConfirmed(commit);
    }
    return outcome == u"SI";
}

void Form9::refreshLineStatus() {
    const ProgramState& state = services_.editor.state;
    const InterfaceTexts& texts = services_.editor.texts;
    label25_->setText(state.bus.PORTA_COM != 0 ? texts.text(100) + u' ' + QString::number(state.bus.PORTA_COM)
                                               : texts.text(101));
}

void Form9::Check3_Click() {
    ProgramState& state = services_.editor.state;
    learnMode_->expire();
    if (check3_->isChecked()) {
        state.bus.AUTOSELEZIONE = QStringLiteral("SI");
        if (state.bus.PORTA_COM == 0) {
            services_.editor.navigator.showConnectionDialog();
        }
    } else {
        state.bus.AUTOSELEZIONE = QStringLiteral("N0");
    }
    if (state.bus.PORTA_COM == 0) {
        check3_->setChecked(false);
        state.bus.AUTOSELEZIONE = QStringLiteral("N0");
    }
    refreshLineStatus();
}

void Form9::Label26_Click(int index) {
    ProgramState& state = services_.editor.state;
    if (index != 1000 && label26_[static_cast<std::size_t>(index)]->text().isEmpty()) {
        return;
    }
    const LinkEditor::ModuleEditorChoice choice =
        editor_.preparePointModule(index == 1);
    if (choice == LinkEditor::ModuleEditorChoice::None) {
        return;
    }
    const QPointer<Form9> self(this);
    openModuleEditor(choice);
    if (self) {
        check3_->setChecked(false);
        state.bus.AUTOSELEZIONE = QStringLiteral("N0");
    }
}

void Form9::openModuleEditor(LinkEditor::ModuleEditorChoice choice) {
    if (choice == LinkEditor::ModuleEditorChoice::SerialOutputEditor) {
        services_.editor.navigator.showSerialOutputEditor();
    } else {
        hide();
        services_.editor.navigator.showModuleEditor();
    }
    waitForModuleEditor();
}

void Form9::waitForModuleEditor() {
    // The module editor sets ATTESA_CHIUSURA_EDITOR to "NO" when it closes; its way back shows this
    // window again and reloads the lists.
    const ModuleEditorState& editor = services_.editor.state.moduleEditor;
    while (editor.ATTESA_CHIUSURA_EDITOR == u"SI") {
        QEventLoop loop;
        QTimer::singleShot(50, &loop, &QEventLoop::quit);
        loop.exec();
    }
}

void Form9::openNewModuleFromLearnMode() {
    openModuleEditor(editor_.prepareNewModuleFromLearnMode());
}

void Form9::openGroupBuilder() {
    if (!groupBuilder_) {
        groupBuilder_ = new Form17(editor_, services_.editor.texts, services_.editor.state.display);
        connect(groupBuilder_, &Form17::groupChanged, this, [this] { render(); });
    }
    groupBuilder_->showFor(editor_.MODO_GRUPPO);
}

void Form9::closeEvent(QCloseEvent* event) {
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
