#pragma once

#include <QColor>
#include <QWidget>

namespace quendel {

class PictureButton;
class ShapeControl;

// The help marker of a window: an "i" on a round shape, yellow while the help panel is on and light
// grey while it is off. The marker itself (`pictureName`), its label and its shape carry the names
// the window gives them; a click anywhere on it toggles the help. Its picture is the last stop of
// the window's Tab order, after the boxes a person types into.
class HelpMarker final : public QWidget {
    Q_OBJECT
public:
    HelpMarker(const QString& pictureName, const QString& labelName, const QString& shapeName,
               QWidget* parent = nullptr);

    // The colours of the marker's shape while the help is on and while it is off.
    static QColor helpOnColour() { return {0xff, 0xff, 0x00}; }
    static QColor helpOffColour() { return {0xc0, 0xc0, 0xc0}; }

    void showHelpOn(bool on);
    QColor shapeColour() const;

signals:
    void clicked();

private:
    ShapeControl* shape_;
    PictureButton* picture_;
};

} // namespace quendel
