#pragma once

#include <array>
#include <optional>

namespace quendel {

// The menu of the project window: entries 0 to 5 in the left column (add module, modify module,
// link modules, utility, program the installation, back to the start), 6 to 14 on the utility panel
// (five reports, connection, bus scan, export, one unused entry) and 15, the clone entry.
namespace menu {
constexpr int addModule = 0;
constexpr int modifyModule = 1;
constexpr int linkModules = 2;
constexpr int utility = 3;
constexpr int programInstallation = 4;
constexpr int backToStart = 5;
constexpr int firstReport = 6;
constexpr int lastReport = 10;
constexpr int connection = 11;
constexpr int busScan = 12;
constexpr int exportProject = 13;
constexpr int unused = 14;
constexpr int cloneModules = 15;
constexpr int entryCount = 16;
} // namespace menu

// The three pictures a menu entry can show.
enum class MenuPicture { Off, Ready, Lit };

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
