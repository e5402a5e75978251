#include "app/display_check.h"
#include "app/game_app.h"

int main(int argc, char** argv) {
    vexlo::exitCleanlyWithoutDisplay(argc > 0 ? argv[0] : nullptr);
    vexlo::CGameApp app(argc, argv);
    if (!app.initInstance()) {
        return 1;
    }
    return vexlo::CGameApp::exec();
}
