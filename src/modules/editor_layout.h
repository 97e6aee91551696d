#pragma once

#include "modules/editor_text.h"

#include <QList>
#include <QString>

#include <optional>

namespace quendel {

// Buttons of the module editor's bar that a type may show, by their index in the bar. Save (1) and
// exit (8) are always shown.
enum class EditorButton { Delete = 2, Replace = 3, Options = 4, GroupEvents = 5, Flags = 7 };

// How one input panel (`Frame_ingressi(input)`) is shown. Sizes and positions are in twips; -1
// leaves the control where and how large it is.
struct InputPanelLayout {
    int input = 0; // 1 to 8
    // The frame's caption; none leaves it as it was.
    std::optional<QString> caption;
    bool kindListShown = true;     // `Combo1(input)`
    bool valuesButtonShown = true; // `Image5(input)`
    bool markerShown = true;       // `Shape1(input)`
    bool cardBoxShown = false;     // `Text9(input)`, the badge reader's card entry
    int cardBoxWidth = -1;
    int kindListLeft = -1;
    int kindListWidth = -1;
    int nameLeft = -1; // `Text2(input)`

    bool operator==(const InputPanelLayout&) const = default;
};

// How one output panel (`Frame_out(output)`) is shown.
struct OutputPanelLayout {
    int output = 0; // 1 to 8
    std::optional<QString> caption;
    bool optionListShown = true; // `Combo2(output)`
    bool pictureShown = true;    // `Image8(output)`
    // False: the name box `Text1(output)` is disabled and grey, its name cannot be typed.
    bool nameEditable = true;
    int nameLeft = -1; // `Text1(output)`

    bool operator==(const OutputPanelLayout&) const = default;
};

// What "GRAFICABASE" lays out for a type, on an editor whose panels, parameter boxes and buttons 2
// to 7 have all been hidden first. Panels not listed stay hidden.
struct EditorLayout {
    // `Label8`; empty leaves the title as it was.
    EditorText title;
    QList<EditorButton> buttons;
    QList<InputPanelLayout> inputs;
    QList<OutputPanelLayout> outputs;
    // The input panels' background `Shape2`.
    bool inputBackgroundShown = true;
    int inputBackgroundHeight = -1;
    // The output panels' background `Shape4`.
    bool outputBackgroundShown = true;
    int outputBackgroundHeight = -1;
    int outputBackgroundWidth = -1;
    // Top of the inputs area `Frame1`.
    int inputAreaTop = -1;
    // The paired radio receiver's choice `Frame6` (radio commands).
    bool radioReceiverChoiceShown = false;

    bool operator==(const EditorLayout&) const = default;
};

// The layout of the editor for module `moduleCode` of type `type`; the door-phone pages take their
// captions from the page code. An empty layout for a type without an entry.
EditorLayout editorLayout(const QString& type, const QString& moduleCode);

// The caption of a door-phone page's input (1 to 8) or output (1 to 8); none for a code that is not a
// page or an output the page does not show.
std::optional<QString> doorPhoneInputCaption(const QString& pageCode, int input);
std::optional<QString> doorPhoneOutputCaption(const QString& pageCode, int output);

} // namespace quendel
