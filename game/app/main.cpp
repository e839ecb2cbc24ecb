#include <exception>
#include <string>

#include "engine/app/Application.h"
#include "game/app/Game.h"
#include "platform/LeakChecker.h"
#include "platform/MessageBox.h"
#include "platform/StopSignal.h"

namespace {

const int kFailureStatus = 1;

// A game that was built stays until the process ends: the leak checker is told so.
int showFailure(const std::string& text, const Game* game)
{
    platform::LeakChecker::keepUntilExit(game);
    // The box waits for its button alone: Ctrl-C or SIGTERM meanwhile end the program with the
    // failure's status.
    platform::StopSignal::exitWith(kFailureStatus);
    platform::MessageBox::show(text, "warning");
    return kFailureStatus;
}

}

// Builds the game and runs it. Every failure ends here: its text is shown in a box and the
// program ends with a failure status. After a failure the game is not torn down.
int main()
{
    Game* game = nullptr;
    try {
        game = new Game;
        orv::Application::run(game);
        delete game;
    } catch (const std::string& text) {
        return showFailure(text, game);
    } catch (const char* text) {
        return showFailure(text, game);
    } catch (const std::exception& failure) {
        return showFailure(failure.what(), game);
    }
    return 0;
}
