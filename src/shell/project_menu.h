#pragma once

#include "common/menu_entries.h"

#include <array>
#include <optional>

namespace quendel {

// Which picture each menu entry shows. The entries that need modules (modify, link, program) stay
// off, and are never lit, while the project is empty; the unused entry is off for the whole run.
class ProjectMenuPictures {
public:
    // The pictures at the window's load: everything off except the add-module entry.
    ProjectMenuPictures();

    // The module list has been built: the modify entry is ready when the project has modules.
    void modulesListed(bool projectIsEmpty);
    void pointerOverEntry(int entry);
    void pointerOverBackground();

    MenuPicture picture(int entry) const { return pictures_.at(static_cast<std::size_t>(entry)); }
    bool projectIsEmpty() const { return projectIsEmpty_; }

private:
    bool needsModules(int entry) const;
    MenuPicture resting(int entry) const;

    std::array<MenuPicture, menu::entryCount> pictures_{};
    bool projectIsEmpty_ = true;
};

// What the help panel does when the pointer moves: the catalogue entry its text takes (or empty text),
// and whether the panel is shown or hidden.
struct HelpPanelUpdate {
    enum class Text { Unchanged, Entry, Empty };
    enum class Panel { Unchanged, Show, Hide };
    Text text = Text::Unchanged;
    int entry = 0;
    Panel panel = Panel::Unchanged;

    friend bool operator==(const HelpPanelUpdate&, const HelpPanelUpdate&) = default;
};

// Help for the pointer over a menu entry. The main entries explain themselves only while help is on;
// the utility entries always do.
HelpPanelUpdate helpOverMenuEntry(int entry, bool helpOn);
// Help for the pointer over the window's background.
HelpPanelUpdate helpOverBackground(bool helpOn);

// The catalogue entry of the help panel's resting text ("Seleziona uno dei bottoni a sinistra").
constexpr int projectRestingHelpText = 57;

} // namespace quendel
