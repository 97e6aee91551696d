#pragma once

#include "common/language.h"
#include "links/light_effect_session.h"

#include <QFrame>

#include <array>

class QCheckBox;
class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QSlider;

namespace quendel {

class PictureButton;

// The light-effect panel Frame8 of the advanced options: the 27 effect fields, the swatches, the
// colour box with its level slider and colour code, the channel bars, the two speed sliders with
// their ramp captions, the presets and the per-channel event ticks. It shows the editor session and
// passes every pointer and key event to it.
class LightEffectPanel final : public QFrame {
    Q_OBJECT
public:
    // `language` tells the user the range of a number the fields refuse.
    LightEffectPanel(LightEffectSession& session, Language language, QWidget* parent = nullptr);
    ~LightEffectPanel() override;

    // PREPARA_PAGINA_RGB or PREPARA_PAGINA_DIMMER.
    void preparePage(EffectPage page);
    // Shows the session as it stands.
    void refresh();
    // The full-screen scale factors (percent) the panel's controls were scaled by: what the panel
    // places afterwards is placed at the same scale.
    void setScale(int scaleX, int scaleY);

    // The ticks the commit reads, and the note of why colours are not sent to the lamp ("" when they are).
    std::array<bool, 3> channelEvents() const;
    void setChannelEvents(const std::array<bool, 3>& ticked);
    bool useLastSwitchOn() const;
    void setUseLastSwitchOn(bool ticked);
    void setForcingNote(const QString& note);
    // A colour code typed and not finished is told at the code box, which takes the keyboard to finish
    // it (true); false when there is none. The dialog does not close over it.
    bool tellUnfinishedCode();

signals:
    void confirmed();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class ColourBox;

    void buildFields(Language language);
    void buildColourPicker(Language language);
    void buildSliders();
    void setKeyboardOrder(QWidget* ok);
    QFrame* newLine(const char* name);
    void placeLine(QFrame* line, const QLine& twips);
    QRect scaled(int left, int top, int width, int height) const;
    void choosePreset(int position);
    // A press of swatch `n` (1 MAX, 2 MIN, 3 START), by its band or its row's caption.
    void pressSwatch(int n);
    // A click on field `index`, from the field or from where it stands under a click on the panel.
    void clickField(int index);
    // A key typed on a control that takes its row's code or level as typed (a swatch band; the colour
    // box, whose row is the one its colours go into): a character or Backspace goes into row `row`
    // (1 MAX, 2 MIN, 3 START), or is refused in a tip at `control`. False for a key that types nothing
    // (Space, Enter, an arrow, a shortcut), which the control handles as it does otherwise.
    bool typeIntoRow(QWidget& control, int row, const QKeyEvent& key);

    LightEffectSession& session_;
    Language language_;
    EffectPage page_ = EffectPage::None;
    bool refreshing_ = false;
    // The value field the user is typing in, -1 none.
    int typingField_ = -1;
    // What was typed on a band or the colour box into a row (1 MAX, 2 MIN, 3 START) since the control
    // took the keyboard or was pressed; row 0 none.
    struct BandTyping {
        int row = 0;
        QString text;
    };
    BandTyping bandTyping_;
    int scaleX_ = 100;
    int scaleY_ = 100;

    std::array<QLineEdit*, effect::valueCount> text9_{};
    std::array<QLabel*, 13> label7_{};
    std::array<PictureButton*, 3> swatches_{}; // Picture2, Picture3, Picture4
    ColourBox* picture1_ = nullptr;
    std::array<QFrame*, 3> shape8_{};
    QFrame* shape15_ = nullptr;
    std::array<QFrame*, 3> shape7_{};
    std::array<QFrame*, 3> channelLines_{}; // Line1 to Line3
    QSlider* slider1_ = nullptr;
    QLineEdit* text10_ = nullptr;
    std::array<QSlider*, 2> slider2_{};
    std::array<QLabel*, 2> label9_{};
    std::array<QFrame*, 6> frames_{}; // Shape20 to Shape25
    std::array<QFrame*, 8> lines_{};  // Line5 to Line12
    std::array<QCheckBox*, 3> check1_{};
    QFrame* frame2_ = nullptr;
    QComboBox* combo1_ = nullptr;
    QCheckBox* check3_ = nullptr;
    QLabel* forcingNote_ = nullptr;
};

} // namespace quendel
