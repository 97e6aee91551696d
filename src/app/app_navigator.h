#pragma once

#include "common/navigator.h"

namespace quendel {

class Application;

// Builds and shows the program's windows when the core or another window asks for them.
class AppNavigator final : public Navigator {
public:
    explicit AppNavigator(Application& application) : application_(application) {}

    void showStartWindow() override;
    void showConnectionDialog() override;
    void showNewProjectWindow() override;
    void showProjectWindow() override;
    void endProgram() override;

private:
    Application& application_;
};

} // namespace quendel
