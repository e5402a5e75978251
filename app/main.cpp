#include "app/game_app.h"

int main(int argc, char** argv) {
    vexlo::CGameApp app(argc, argv);
    if (!app.initInstance()) {
        return 1;
    }
    return vexlo::CGameApp::exec();
}
