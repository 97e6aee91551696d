/*
 * Keeps the picture each project-menu entry shows and works out what the help panel does as the
 * pointer moves. modulesListed records whether the project is empty; resting derives each entry's
 * idle picture from that; the two pointer handlers rewrite the pictures from resting and light
 * only an entry that is ready. The help functions keep no state and map an entry number to a
 * catalogue entry.
 */
#include "shell/project_menu.h"

namespace quendel {

ProjectMenuPictures::ProjectMenuPictures() {
    pictures_.fill(MenuPicture::Off);
    pictures_[menu::addModule] = MenuPicture::Ready;
}

bool ProjectMenuPictures::needsModules(int entry) const {
    return entry == menu::modifyModule || entry == menu::linkModules || entry == menu::programInstallation;
}

MenuPicture ProjectMenuPictures::resting(int entry) const {
    if (entry == menu::unused || (projectIsEmpty_ && needsModules(entry))) {
        return MenuPicture::Off;
    }
    return MenuPicture::Ready;
}

void ProjectMenuPictures::modulesListed(bool projectIsEmpty) {
    projectIsEmpty_ = projectIsEmpty;
    if (!projectIsEmpty) {
        // Only the modify entry changes here; the next pointer move recomputes the other entries
        // from resting.
        pictures_[menu::modifyModule] = MenuPicture::Ready;
    }
}

void ProjectMenuPictures::pointerOverEntry(int entry) {
    // The export, unused and clone entries keep their pictures while the pointer is on the menu.
    for (int k = 0; k <= menu::busScan; ++k) {
        pictures_[static_cast<std::size_t>(k)] = resting(k);
    }
    // An entry resting off is never lit, so an empty project cannot light modify, link or program.
    if (entry >= 0 && entry <= menu::busScan && resting(entry) == MenuPicture::Ready) {
        pictures_[static_cast<std::size_t>(entry)] = MenuPicture::Lit;
    }
}

void ProjectMenuPictures::pointerOverBackground() {
    for (int k = 0; k < menu::entryCount; ++k) {
        pictures_[static_cast<std::size_t>(k)] = resting(k);
    }
}

HelpPanelUpdate helpOverMenuEntry(int entry, bool helpOn) {
    using Text = HelpPanelUpdate::Text;
    using Panel = HelpPanelUpdate::Panel;
    if (entry <= menu::backToStart) {
        if (!helpOn) {
            return {};
        }
        // Add, modify, link, (utility keeps the text), program, back to the start.
        static constexpr std::array<int, 6> entries{48, 49, 50, 0, 52, 53};
        // at() throws std::out_of_range outside the six places, so the entries up to backToStart
        // must be numbered 0 to 5.
        const int textEntry = entries.at(static_cast<std::size_t>(entry));
        // A 0 in the table keeps the current text but still shows the panel.
        return {textEntry == 0 ? Text::Unchanged : Text::Entry, textEntry, Panel::Show};
    }
    if (entry <= menu::busScan) {
        // The five reports, connection and bus scan: entries 77 to 83.
        return {Text::Entry, 77 + entry - menu::firstReport, Panel::Show};
    }
    switch (entry) {
    case menu::exportProject:
        return {Text::Empty, 0, Panel::Show};
    case menu::unused:
        return {Text::Unchanged, 0, Panel::Show};
    default:
        return {Text::Unchanged, 0, Panel::Hide};
    }
}

HelpPanelUpdate helpOverBackground(bool helpOn) {
    return {HelpPanelUpdate::Text::Entry, projectRestingHelpText,
            helpOn ? HelpPanelUpdate::Panel::Show : HelpPanelUpdate::Panel::Hide};
}

} // namespace quendel
