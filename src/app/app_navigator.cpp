#include "app/app_navigator.h"

#include "app/application.h"

namespace quendel {

void AppNavigator::showStartWindow() {
    Q_UNUSED(application_)
}

} // namespace quendel
