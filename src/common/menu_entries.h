#pragma once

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

// The three pictures a menu entry can show: off (dark), ready (lit ring) or lit (glowing).
enum class MenuPicture { Off, Ready, Lit };

} // namespace quendel
